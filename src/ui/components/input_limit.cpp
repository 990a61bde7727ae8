#include "ui/components/input_limit.h"

#include <fmt/core.h>

#include "platform/utf8.h"
#include "ui/view_mgr.h"

namespace cloudstep {

bool isOutTextCount(std::string_view text, int limitNum, bool isNotTip) {
    if (std::cmp_less_equal(utf8::length(text), limitNum)) return false;
    if (!isNotTip) viewMgr().showTip(fmt::format("输入内容不能大于{}个字", limitNum));
    return true;
}

LimitedText checkInputLimitLen(std::string_view text, int limitNum, bool isNotTip) {
    if (!isOutTextCount(text, limitNum, isNotTip)) return {std::string(text), false};
    return {utf8::substr(text, 0, static_cast<size_t>(std::max(limitNum, 0))), true};
}

std::optional<std::int64_t> typedWhole(std::string_view typed, std::int64_t most) {
    if (typed.empty() || typed.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    std::int64_t value = 0;
    for (const char digit : typed) {
        const int added = digit - '0';
        if (value > most / 10 || value * 10 > most - added) return most;
        value = value * 10 + added;
    }
    return value;
}

}  // namespace cloudstep
