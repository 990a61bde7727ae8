// The length rule of typed text, in characters. Both tell the player of the limit unless `isNotTip`.
#pragma once

#include <string>
#include <string_view>

namespace cloudstep {

bool isOutTextCount(std::string_view text, int limitNum, bool isNotTip = false);

struct LimitedText {
    std::string text;
    bool wasCut = false;
};

LimitedText checkInputLimitLen(std::string_view text, int limitNum, bool isNotTip = false);

}  // namespace cloudstep
