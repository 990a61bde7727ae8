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

// The largest whole number that a request's integer field carries.
inline constexpr std::int64_t kMostWhole = std::numeric_limits<std::int64_t>::max();

// The whole number that a field of digits holds. Nothing for an empty text, one with anything but the digits 0 to 9
// in it, such as the signs, "*" and "#" that a phone's digits keyboard also offers, or a number larger than `most`,
// the largest that what the field is for carries: the caller refuses it, as it would be sent as another.
std::optional<std::int64_t> typedWhole(std::string_view typed, std::int64_t most);
// The same, but a larger number reads as `most`: for a field that is held to its largest.
std::optional<std::int64_t> typedWholeUpTo(std::string_view typed, std::int64_t most);

}  // namespace cloudstep
