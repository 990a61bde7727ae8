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

}  // namespace cloudstep
