// What the result units of all modes are made of. The layouts are in res/layout/result/: a unit puts
// <Use part="result/role_exp"/> or <Use part="result/advice"/> into its own and calls the matching function.
#pragma once

#include "game/base/goods.h"
#include "platform/lifetime.h"

namespace cloudstep {

class LoadingBar;
class Widget;

struct BarRoll {
    float from = 0;  // Percent.
    int steps = 0;   // Of one percent each; the bar starts again at 0 when it is full.
    double stepSeconds = 0;
    Callback<> onLevel = {};
    Callback<float> onStep = {};
};
void rollBar(LoadingBar& bar, const BarRoll& roll);

// A level without a need counts as full.
float expPercent(Amount exp, Amount need);

// How a unit rolls the role's bar. A defeat keeps the figures from before the fight in its text.
struct RoleExpRoll {
    double stepSeconds = 0.025;
    bool keepsText = false;
    bool levelSound = true;
};
// Rolls the role's bar up from the snapshot taken before the fight.
void rollRoleExp(Widget& unit, const RoleExpRoll& roll = {});

// Fills a column with a line "获得银两: 500" for each goods, in the order of their ids.
void showRewardLines(Widget& column, GoodsAmounts goods);

// `btnPlayBack` plays the battle again.
void bindReplay(Widget& unit);
// The replay, and the buttons that lead from a defeat to where the lineup is strengthened.
void bindAdvice(Widget& unit);
// Only the buttons to those screens, at any level.
void bindAdviceScreens(Widget& unit);

}  // namespace cloudstep
