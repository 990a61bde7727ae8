// Reads the table that the server sends as the configuration of an activity. The text is data only: one table
// literal after `return` (or bound to a local name that is then returned). Nothing in it is ever run.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/json.h"

namespace cloudstep {

inline constexpr std::size_t kActTextMostBytes = std::size_t{1} << 20;
inline constexpr int kActTextMostDepth = 32;

// A table whose keys run 1..n reads as a list, any other as an object whose keys are the texts of its keys
// ("-1", "desc"). Truth values read as 1 and 0.
struct ActTextResult {
    std::optional<Json> table;
    std::string error;  // Why the text was refused, with its line.
};

ActTextResult readActText(std::string_view text);

}  // namespace cloudstep
