// The colours that skin files name, and the shades that follow from them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/geometry.h"

namespace cloudstep {

// "light", "pale", "dark" or "deep"; nothing for another word.
std::optional<Color> shadeOf(Color color, std::string_view shade);
// "#RRGGBB".
std::string hexOf(Color color);
// Well mixed, and the same on every machine.
std::uint32_t stableHash(std::string_view text);

}  // namespace cloudstep
