/*
 * Checks typed text against a limit of characters and reads whole numbers out of it. Both number
 * readers share readWhole(), which marks too large a number as `most` + 1; one of them then
 * refuses it and the other lowers it to `most`.
 */
#include "ui/components/input_limit.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/utf8.h"
#include "ui/view_mgr.h"

namespace cloudstep {

bool isOutTextCount(std::string_view text, int limitNum, bool isNotTip) {
    // Compares the unsigned length with the signed limit by value, so a negative limit makes even
    // an empty text too long.
    if (std::cmp_less_equal(utf8::length(text), limitNum)) return false;
    if (!isNotTip) viewMgr().showTip(fmt::format("输入内容不能大于{}个字", limitNum));
    return true;
}

LimitedText checkInputLimitLen(std::string_view text, int limitNum, bool isNotTip) {
    if (!isOutTextCount(text, limitNum, isNotTip)) return {std::string(text), false};
    return {utf8::substr(text, 0, static_cast<size_t>(std::max(limitNum, 0))), true};
}

namespace {

// The number, or `most` + 1 for a larger one, without passing the largest of the type.
std::optional<std::uint64_t> readWhole(std::string_view typed, std::int64_t most) {
    if (typed.empty() || typed.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    // Unsigned, so that adding 1 to the largest signed value does not overflow.
    const auto beyond = static_cast<std::uint64_t>(most) + 1;
    std::uint64_t value = 0;
    for (const char digit : typed) {
        // Tests before it multiplies, so the product cannot overflow. With `most` at 99, "250"
        // runs 2, 25, and then 100, as 25 is above 10.
        value = value > beyond / 10 ? beyond : std::min(value * 10 + static_cast<std::uint64_t>(digit - '0'), beyond);
    }
    return value;
}

}  // namespace

std::optional<std::int64_t> typedWhole(std::string_view typed, std::int64_t most) {
    const std::optional<std::uint64_t> value = readWhole(typed, most);
    if (!value || *value > static_cast<std::uint64_t>(most)) return std::nullopt;
    return static_cast<std::int64_t>(*value);
}

std::optional<std::int64_t> typedWholeUpTo(std::string_view typed, std::int64_t most) {
    const std::optional<std::uint64_t> value = readWhole(typed, most);
    if (!value) return std::nullopt;
    return static_cast<std::int64_t>(std::min(*value, static_cast<std::uint64_t>(most)));
}

}  // namespace cloudstep
