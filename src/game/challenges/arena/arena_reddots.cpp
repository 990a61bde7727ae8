#include "game/challenges/arena/arena_reddots.h"

#include "game/base/windows/main_windows.h"
#include "game/challenges/arena/argue_model.h"
#include "game/challenges/arena/argue_windows.h"
#include "game/challenges/lilian/lilian_reddots.h"
#include "game/inventory/shop/shop_model.h"
#include "game/social/mail/mail_model.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/reddot/reddot_rules.h"

namespace cloudstep {
namespace {

constexpr int kArenaReddotsTrialsHubPlace = 1;
// Set once the arena was first opened in this run.
constexpr std::string_view kArenaReddotsEnterCount = "enterCount";

bool arenaOpen() {
    return lilianModeOpen(kArenaReddotsTrialsHubPlace, sys_argue_main.name);
}

// A reward target that can be claimed, and a rank reward that can be exchanged. The hub's entry shows either, and is
// new in each run until the arena is first opened.
void argueRd() {
    RedDotModel& dots = redDots();
    const int receive = dots.idOf(sys_argue_main.name, "btn_receive");
    const int ranks = dots.idOf(sys_argue_shop.name, "btn_page2");
    const int entry = dots.idOf(sys_main.name, "btnDouFa");
    const int hubEntry = lilianEntryDot(kArenaReddotsTrialsHubPlace);
    const bool before = dots.isLit(entry) || dots.isLit(ranks) || dots.isLit(hubEntry);
    bool claimable = false;
    for (const PrestigeTarget& target : model<ArgueModel>().getPrestigeParam()) claimable = claimable || target.status;
    bool exchangeable = false;
    for (const M_RoleShop::Entry& entry : model<ShopModel>().getShopInfosByType(ShopTyped::LUNJIAN_AWARD)) {
        exchangeable = exchangeable || (entry.canBuy && (!entry.leftCount.has() || entry.leftCount > 0));
    }
    dots.setRedDot(receive, claimable);
    dots.setRedDot(ranks, exchangeable);
    dots.setRedDot(entry, claimable);
    const bool firstVisit = !entryMark(kArenaReddotsTrialsHubPlace, kArenaReddotsEnterCount);
    dots.setRedDot(hubEntry, arenaOpen() && (firstVisit || claimable || exchangeable));
    if (before != (dots.isLit(entry) || dots.isLit(ranks) || dots.isLit(hubEntry))) dots.sendUpEvent();
}

// The first opening of the arena in a run takes the first-visit badge from the hub's entry.
void cleanArgueTempRd() {
    if (!arenaOpen() || entryMark(kArenaReddotsTrialsHubPlace, kArenaReddotsEnterCount)) return;
    setEntryMark(kArenaReddotsTrialsHubPlace, kArenaReddotsEnterCount, 1);
    redDots().cleanRedDotId(lilianEntryDot(kArenaReddotsTrialsHubPlace));
    argueRd();
}

}  // namespace

void installArenaRedDots() {
    RedDotRules& rules = redDotRules();
    rules.startUp.add({.name = "argueTempRd", .rank = 270}, [] { argueRd(); });
    rules.onSwitch(sys_argue_main.name, [] {
        cleanArgueTempRd();
        redDots().sendUpEvent();
    });
    addLilianRd(kArenaReddotsTrialsHubPlace,
                [] { return arenaOpen() && redDots().isLit(lilianEntryDot(kArenaReddotsTrialsHubPlace)); });
    rules.watch([] {
        model<ShopModel>().EVENT_UPDATE_LUNJIAN.subscribe([](int) { argueRd(); });
        model<MailModel>().EVENT_ADD_MAIL.subscribe([](const Mail&) { argueRd(); });
        model<MailModel>().EVENT_GET_REWARD.subscribe([](const auto&) { argueRd(); });
        model<ArgueModel>().UPDATE_ARGUE_MAIN_LIST.subscribe([] { argueRd(); });
    });
}

}  // namespace cloudstep
