// The rules of typed text: its length in characters, and the whole number that it reads as.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace cloudstep {

// Both tell the player of the limit unless `isNotTip`.
bool isOutTextCount(std::string_view text, int limitNum, bool isNotTip = false);

struct LimitedText {
    std::string text;
    bool wasCut = false;
};

LimitedText checkInputLimitLen(std::string_view text, int limitNum, bool isNotTip = false);

// The whole number that a field of digits holds, and `most` for a larger one. Nothing for an empty text or one with
// anything but the digits 0 to 9 in it, such as the signs, "*" and "#" that a phone's digits keyboard also offers.
std::optional<std::int64_t> typedWhole(std::string_view typed,
                                       std::int64_t most = std::numeric_limits<std::int64_t>::max());

}  // namespace cloudstep
