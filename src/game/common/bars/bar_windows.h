// What features tell the top and bottom bars (`win_top` and `win_botton` of ui/window.h).
//
// The top bar's four slots for a window are rows of the tables in win_top_const.h.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/base/goods.h"
#include "runtime/event.h"
#include "ui/window.h"

namespace cloudstep {

// To the top bar: the shop hall has turned to the jade market ("mallThree") or to another page ("mallOne").
struct ShopHallPage {
    bool jadeMarket = false;
};

// To the bottom bar. It is touchable again each time it is shown.
struct SetBottomTouchable {
    bool touchable = true;
};
// To the bottom bar: the button at that position, from 1, swells once after two seconds.
struct AcScaleEff {
    int position = 1;
};

// The guide's hint bubbles for the buttons of that window.
struct GuideToastArgs {
    std::string viewName;
};
inline constexpr Window<GuideToastArgs> unit_guide_toast{"unit_guide_toast"};

struct GuildSummary {
    std::string guildName;
    int level = 0;
    Amount exp = 0;
    std::optional<Amount> needExp;
    GoodsId fundId;
    Amount funds = 0;
};

// Features set these from install() and fire the events.
struct BarHooks {
    // The alliance: nothing while the role has none.
    std::function<std::optional<GuildSummary>()> guild = [] { return std::nullopt; };
    Event<> EVENT_UPDATE_GUILD;

    // Fired by the bar at each press on the homeland button, before any check.
    Event<> EVENT_HOMELAND_PRESSED;
};

BarHooks& barHooks();

}  // namespace cloudstep
