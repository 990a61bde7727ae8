/*
 * Works out four badges in one pass, from the number, shop and top battle models and the server's
 * clock, and announces them only when one has changed. The pass runs at start-up, as the trials
 * hub's rule, and on the reward, shop and number events watched below. It keeps no state of its
 * own between passes, but it may ask for the shop's goods or set the timer for nine o'clock.
 */
#include "game/challenges/topbattle/topbattle_reddots.h"

#include <algorithm>

#include "game/base/number_const.h"
#include "game/base/shop/shop_const.h"
#include "game/base/windows/main_windows.h"
#include "game/challenges/lilian/lilian_reddots.h"
#include "game/challenges/topbattle/sanzhenrong_config.h"
#include "game/challenges/topbattle/sanzhenrong_ctrl.h"
#include "game/challenges/topbattle/sanzhenrong_windows.h"
#include "game/inventory/shop/shop_ctrl.h"
#include "game/inventory/shop/shop_model.h"
#include "game/stores/number/number_model.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/reddot/reddot_rules.h"
#include "runtime/server_time.h"

namespace cloudstep {
namespace {

constexpr int kRewardClaimHour = 21;
constexpr int kTopbattleReddotsTrialsHubPlace = 7;

// True only while the free tries left equal the default maximum: with a maximum of 5, 5 left gives
// true and 4 gives false. A missing config row or number info gives false, and an absent count is
// read as 0.
bool noTryUsedToday() {
    const ThreeLineupConfigRow* row = config<ThreeLineupConfigRow>().find(1);
    if (!row) return false;
    const NumberInfo* info = model<NumberModel>().getNumberInfoByType(row->timesId);
    const NumberRow* number = config<NumberRow>().find(row->timesId);
    return info && number && info->freeNumber.orElse(0) == number->maxDefaultNumber;
}

// The shop's stage rewards, asked for at every pass while the shop has not been listed, so that a lost reply is
// made good by the next pass.
bool shopRewardWaits() {
    ShopModel& shop = model<ShopModel>();
    if (!shop.hasShopInfos(ShopTyped::SZR_SHOP_AWARD)) {
        ctrl<ShopCtrl>().reqShopGoods(ShopTyped::SZR_SHOP_AWARD);
        return false;
    }
    // An entry without a left count passes as having some left, while one without canBuy does not
    // pass.
    return std::ranges::any_of(
        shop.getShopInfosByType(ShopTyped::SZR_SHOP_AWARD, false),
        [](const M_RoleShop::Entry& entry) { return entry.canBuy.orElse(false) && entry.leftCount.orElse(1) != 0; });
}

}  // namespace

// Sets four badges but returns only the hub entry's state, which is what addLilianRd() is given.
// While the mode is closed it leaves before touching a badge, so they stay as they were.
bool topBattleRd() {
    if (!lilianModeOpen(kTopbattleReddotsTrialsHubPlace, sys_top_battle.name)) return false;
    RedDotModel& dots = redDots();
    const int entry = lilianEntryDot(kTopbattleReddotsTrialsHubPlace);
    const int reward = dots.idOf(sys_top_battle.name, "btnStageReward");
    const int mainButton = dots.idOf(sys_main.name, "btnDianFeng");
    const int shopTab = dots.idOf(sys_sanzhenrong_shop.name, "btnTab2");
    // Read once before the badges are set and once after; without the comparison every pass would
    // send the event.
    const auto states = [&] {
        return std::array{dots.isLit(entry), dots.isLit(reward), dots.isLit(mainButton), dots.isLit(shopTab)};
    };
    const auto before = states();
    dots.setRedDot(entry, noTryUsedToday());
    // Goes by the server's clock: 20:59 is early, 21:00 is late, and midnight makes it early
    // again.
    const bool late = serverTime().getTimeDate().hour >= kRewardClaimHour;
    const bool waiting = late && !model<SanzhenrongModel>().isGotDailyReware();
    // Before nine the data is asked for again at nine; a new timer replaces the one pending.
    if (!late) ctrl<SanzhenrongCtrl>().refreshAtNine();
    dots.setRedDot(reward, waiting);
    // The main button opens the screen that holds the reward button, so both carry the same state.
    dots.setRedDot(mainButton, waiting);
    dots.setRedDot(shopTab, shopRewardWaits());
    if (before != states()) dots.sendUpEvent();
    return dots.isLit(entry);
}

void installTopBattleRedDots() {
    addLilianRd(kTopbattleReddotsTrialsHubPlace, [] { return topBattleRd(); });
    RedDotRules& rules = redDotRules();
    rules.startUp.add({.name = "szrRd", .rank = 280}, [] { topBattleRd(); });
    rules.watch([] {
        ctrl<SanzhenrongCtrl>().reqSZRData();
        model<SanzhenrongModel>().EVENT_REWARD.subscribe([] { topBattleRd(); });
        model<ShopModel>().EVENT_UPDATE_LUNJIAN.subscribe([](int) { topBattleRd(); });
        model<NumberModel>().EVENT_CHANGE_NUMBER.subscribe([](const NumberInfo& info) {
            // The type is tested for presence before it is read; changes of other numbers start no
            // pass.
            if (info.numberType.has() && *info.numberType == NumberType::NUM_SANZHENRONG) topBattleRd();
        });
    });
}

}  // namespace cloudstep
