#include "game/homeland/card/card_reddots.h"

#include <algorithm>

#include "game/base/windows/main_windows.h"
#include "game/homeland/card/card_model.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/reddot/reddot_rules.h"
#include "game/stores/role/role_model.h"
#include "runtime/server_time.h"

namespace cloudstep {
namespace {

// The pending timer of the running compound, on the red-dot model so that it lasts the run.
constexpr std::string_view kComposeTimer = "cardCompose";

// Set while the compound button is lit for a finished compound, which collecting it clears.
struct ComposeMark {
    bool composite = false;
};

bool homelandOpenCardReddots() {
    return RedDotModel::openVisible("btnXuanJing", "sys_xuanjing");
}

int composeDot() {
    return redDots().idOf(sys_card_main.name, "btnComposite");
}

int shopDot() {
    return redDots().idOf(sys_card_main.name, "btnCardShop");
}

void clearClasses() {
    for (const int dot : CompositeRedDotCfg) redDots().cleanRedDotId(dot);
}

// The stove's next level is there and the bag holds what the rise to it costs.
void cardUpgradeRd() {
    if (!homelandOpenCardReddots()) return;
    RedDotModel& dots = redDots();
    const int dot = dots.idOf(sys_card_composite.name, "btnUpgrade");
    const int level = model<CardModel>().getStoveLv();
    const StoveLevelRow* current = stoveLevelRow(level);
    const BagModel& bag = model<BagModel>();
    const bool paid =
        stoveLevelRow(level + 1) && current && !current->needItem.empty() &&
        std::ranges::none_of(current->needItem, [&](const GoodsAmount& need) { return bag.isResLack(need); });
    dots.setRedDot(dot, paid);
    dots.sendUpEvent();
}

void startComposeTimer(std::int64_t seconds) {
    redDots().timerAt(serverTime().getTime() + seconds, kComposeTimer, [] { cardComposeRd(); });
}

void cardShopRd() {
    if (homelandOpenCardReddots()) redDots().retainRedDotId(shopDot());
}

void clearCardShopRd() {
    redDots().cleanRedDotId(shopDot(), true);
}

}  // namespace

// A compound started, sped up or collected: the timer follows the slot's end, and a slot that is done or empty is
// looked at at once.
void followJob() {
    if (!homelandOpenCardReddots()) return;
    redDots().cancelTimer(kComposeTimer);
    const CardJob* job = model<CardModel>().getJob();
    const std::int64_t left = job ? job->endTime.orElse(0) - serverTime().getTime() : 0;
    if (left <= 0) return cardComposeRd();
    clearClasses();
    startComposeTimer(left);
    redDots().sendUpEvent();
}

void cardComposeRd() {
    if (!homelandOpenCardReddots()) return;
    RedDotModel& dots = redDots();
    if (dots.hasTimer(kComposeTimer)) return;
    ComposeMark& mark = service<ComposeMark>();
    if (std::exchange(mark.composite, false)) dots.cleanRedDotId(composeDot());
    const CardModel& forge = model<CardModel>();
    for (std::size_t at = 0; at < CompositeRedDotCfg.size(); ++at) {
        const int dot = CompositeRedDotCfg[at];
        // The classes badge tabs, not widgets of their own, so their nodes are made here.
        dots.node(dot);
        dots.cleanRedDotId(dot);
        const auto sets = forge.getCompoundConfByTypr(static_cast<int>(at) + 1);
        if (std::ranges::any_of(sets, [](const CardSetEntry& entry) { return entry.consumeNum != 0; }))
            dots.retainRedDotId(dot);
    }
    cardUpgradeRd();
    if (!dots.isLit(composeDot())) {
        const CardJob* job = forge.getJob();
        if (job && job->endTime.has() && *job->endTime <= serverTime().getTime()) {
            dots.retainRedDotId(composeDot());
            mark.composite = true;
            dots.sendUpEvent();
        }
    }
    dots.sendUpEvent();
}

void cardComposeTimeLogic(std::int64_t seconds) {
    if (!homelandOpenCardReddots()) return;
    RedDotModel& dots = redDots();
    if (!dots.hasTimer(kComposeTimer)) {
        if (seconds <= 0) return;
        clearClasses();
        startComposeTimer(seconds);
        dots.sendUpEvent();
        return;
    }
    dots.cancelTimer(kComposeTimer);
    if (seconds > 1) return startComposeTimer(seconds);
    cardComposeRd();
}

void installCardRedDots() {
    RedDotRules& rules = redDotRules();
    rules.startUp.add({.name = "cardShopRd", .rank = 360}, [] { cardShopRd(); });
    rules.startUp.add({.name = "cardComposeRd", .rank = 380}, [] { cardComposeRd(); });
    rules.reset.add({.name = "cardComposeRd", .rank = 30}, [] { cardComposeRd(); });
    rules.onSwitch("pop_card_shop", [] { clearCardShopRd(); });
    rules.watch([] {
        CardModel& forge = model<CardModel>();
        forge.EVENT_UPDATE.subscribe([] {
            cardUpgradeRd();
            cardComposeRd();
        });
        forge.EVENT_STOVE.subscribe([] { cardUpgradeRd(); });
        forge.EVENT_JOB.subscribe([] { followJob(); });
        model<RoleModel>().EVENT_RES_INFO_CHANGED.subscribe([](const M_Role::SynResInfo&) { cardComposeRd(); });
    });
}

}  // namespace cloudstep
