/*
 * Computes the celebration's two tab badges and registers its main button, controller and badge
 * rules. The exchange badge is worked out anew from the bag, shop and reminder ticks whenever the
 * activity rule or a shop update calls for it. The discount badge is set by the start-up rule and
 * put out by cleanAcLimitFuManExRd.
 */
#include "game/activities/activity/activity_buttons.h"
#include "game/activities/activity/activity_model.h"
#include "game/activities/fuman/fuman_ctrl.h"
#include "game/activities/fuman/fuman_rules.h"
#include "game/base/enter_game.h"
#include "game/base/shop/shop_config.h"
#include "game/inventory/shop/shop_model.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/open/main_buttons.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/reddot/reddot_rules.h"
#include "runtime/server_time.h"

namespace cloudstep {
namespace {

constexpr int kExchangeDot = 2811;
constexpr int kDiscountDot = 2812;

// The silver token that pays the exchanges: its latest-expiring stack must still be good.
bool silverTokenGood() {
    const Items stacks = model<BagModel>().getGoodsById(ActivityModel::getYinLingGoodsId());
    if (stacks.empty()) return false;
    std::optional<std::int64_t> latest;
    for (const Item* stack : stacks) {
        // One stack without an expiry time settles it, whatever the others say.
        if (!stack->expiredTime.has()) return true;
        // Stacks expiring at 500 and 900 give 900, so at time 700 the token is still good.
        latest = std::max(latest.value_or(*stack->expiredTime), *stack->expiredTime);
    }
    return !latest || *latest > serverTime().getTime();
}

}  // namespace

void fuManExtRd() {
    const ShopModel& shops = model<ShopModel>();
    // Until the shop data is there the badge is left as it was; the shop update event runs this
    // again.
    if (!shops.hasShopInfos(kFumanShop)) return;
    bool lit = false;
    if (silverTokenGood()) {
        const ActConfView conf = model<ActivityModel>().getActConfigById(kFuman);
        const FumanTabs tabs = groupFumanRows(conf);
        // Index 1 is the tab labelled 2, which holds the exchange rows.
        for (const ActivityConfRow* row : tabs[1]) {
            const ActShopRow* sold = config<ActShopRow>().find(static_cast<int>(row->number("params")));
            const M_RoleShop::Entry* entry = shops.getShopInfoData(kFumanShop, row->number("params"));
            if (!sold || !entry || !fumanReminder(row->id)) continue;
            const Amount held = model<BagModel>().getGoodsCountById(sold->moneyId);
            // An entry without a leftCount has no limit.
            const bool left = entry->leftCount.has() ? *entry->leftCount > 0 : true;
            // One row is enough: holding 40 tokens against a price of 30, with stock left and
            // canBuy set, lights the badge, and later rows cannot put it out.
            lit = lit || (held >= sold->nowPrice.value_or(0) && left && entry->canBuy);
        }
    }
    redDots().setRedDot(kExchangeDot, lit);
    redDots().sendUpEvent();
}

void cleanAcLimitFuManExRd() {
    redDots().setRedDot(kDiscountDot, false);
    redDots().sendUpEvent();
}

void installFuMan() {
    addMainButton(
        {.key = "FuMan", .window = "sys_limit_fuman", .text = "福满天下", .rank = 120, .open = limitedRunning<kFuman>});
    registerCtrl<FumanCtrl>("fuman");
    redDotRules().startUp.add({.name = "acLimitFuManExRd", .rank = 200}, [] {
        const ActivityModel& acts = model<ActivityModel>();
        const std::optional<std::int64_t> playEnd = fumanPlayEnd(acts.getActConfigById(kFuman));
        // Needs the player's activity state, a known end of play and a time before it.
        const bool playing = acts.getLimitDataById(kFuman) && playEnd && serverTime().getTime() < *playEnd;
        redDots().setRedDot(kDiscountDot, playing);
        redDots().sendUpEvent();
    });
    redDotRules().onLimit(kFuman, [] { fuManExtRd(); });
    redDotRules().watch([] {
        // The event reports updates for different shop types, so the others are filtered out.
        model<ShopModel>().EVENT_UPDATE_LUNJIAN.subscribe([](int shopType) {
            if (shopType == kFumanShop) fuManExtRd();
        });
    });
}

}  // namespace cloudstep
