// The filler of "%s" templates from tables, beside fillText's "$n" markers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cloudstep {

// Puts the values in place of the text's "%s" in one pass; a "%s" without a value stays, values without one go.
// Inserted text is never scanned again.
std::string fillPercentSlots(std::string_view text, const std::vector<std::string>& values);

}  // namespace cloudstep
