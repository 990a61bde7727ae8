// The main hall's windows: the hall, and the question a visited disciple asks.
#pragma once

#include "game/base/goods.h"
#include "ui/window.h"

namespace cloudstep {

inline constexpr Window<> sys_dadian{"sys_dadian"};

struct DadianQuestionArgs {
    GoodsId discipleId;
};
inline constexpr Window<DadianQuestionArgs> pop_dadian_question{"pop_dadian_question"};

}  // namespace cloudstep
