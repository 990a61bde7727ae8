/*
 * Decides whether the tower lights two dots, one on a tab of its equipment window and one on its
 * trials hub entry. The rule reads shop stock and role level, rewrites both dots and sends an
 * update event only when their combined state changes. A per-entry mark links the rule to the
 * window switch: unset becomes 1 when the rule first finds nothing to take, and opening the tower
 * turns 1 into 2.
 */
#include "game/challenges/bloody/bloody_reddots.h"

#include <algorithm>

#include "game/base/shop/shop_config.h"
#include "game/base/shop/shop_const.h"
#include "game/challenges/bloody/bloody_windows.h"
#include "game/challenges/lilian/lilian_reddots.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/reddot/reddot_rules.h"
#include "game/stores/role/role_model.h"

namespace cloudstep {
namespace {

constexpr int kBloodyReddotsTrialsHubPlace = 3;
constexpr std::string_view kBloodyReddotsTemp = "temp";

// Only mark 1 is used up here: an unset mark stays unset, so opening the tower before the rule has
// run does not spend the first-visit badge.
void cleanBloodyExRd() {
    if (!lilianModeOpen(kBloodyReddotsTrialsHubPlace, sys_bloody_main.name)) return;
    if (entryMark(kBloodyReddotsTrialsHubPlace, kBloodyReddotsTemp) != 1) return;
    redDots().cleanRedDotId(lilianEntryDot(kBloodyReddotsTrialsHubPlace));
    setEntryMark(kBloodyReddotsTrialsHubPlace, kBloodyReddotsTemp, 2);
}

}  // namespace

bool towerGoodTakeable(std::vector<const ShopGoodsRow*> rows, const ShopEntries& entries, int roleLevel) {
    // The vector is a by-value copy, so sorting leaves the caller's order alone.
    std::ranges::sort(rows, {}, &ShopGoodsRow::id);
    for (const ShopGoodsRow* row : rows) {
        if (row->needLevel > roleLevel) continue;
        const auto entry = std::ranges::find_if(entries, [row](const M_RoleShop::Entry& e) { return e.id == row->id; });
        // A row without a server entry, or an entry without canBuy, counts as not takeable.
        if (entry == entries.end() || !entry->canBuy.orElse(false)) continue;
        if (!entry->leftCount.has() || *entry->leftCount > 0) return true;
    }
    return false;
}

// The hub's entry shows the badge while a good can be taken, and as a first-visit badge from the first run that
// finds none until the tower is opened.
bool bloodyRd() {
    if (!lilianModeOpen(kBloodyReddotsTrialsHubPlace, sys_bloody_main.name)) return false;
    RedDotModel& dots = redDots();
    const int reward = dots.idOf(sys_bloody_equip, "btnItem4");
    const int entry = lilianEntryDot(kBloodyReddotsTrialsHubPlace);
    // Read before the reward dot is cleaned, or the comparison at the end would miss a dot going
    // dark.
    const bool wasLit = dots.isLit(reward) || dots.isLit(entry);
    dots.cleanRedDotId(reward);
    ShopModel& shop = model<ShopModel>();
    // Without shop data the mark stays untouched, so the first-visit badge waits for a run that
    // can really look at the stock.
    if (!shop.hasShopInfos(ShopTyped::XUEZHAN_AWARD)) {
        if (wasLit) dots.sendUpEvent();
        return false;
    }
    const bool takeable =
        towerGoodTakeable(ShopModel::getShopGoodsByType(ShopTyped::XUEZHAN_AWARD),
                          shop.getShopInfosByType(ShopTyped::XUEZHAN_AWARD, false), model<RoleModel>().getLv());
    bool lit = takeable;
    if (takeable) {
        dots.retainRedDotId(reward);
    } else if (!entryMark(kBloodyReddotsTrialsHubPlace, kBloodyReddotsTemp)) {
        setEntryMark(kBloodyReddotsTrialsHubPlace, kBloodyReddotsTemp, 1);
        lit = true;
    } else {
        lit = entryMark(kBloodyReddotsTrialsHubPlace, kBloodyReddotsTemp) == 1;
    }
    dots.setRedDot(entry, lit);
    if (wasLit != (dots.isLit(reward) || dots.isLit(entry))) dots.sendUpEvent();
    return lit;
}

void installBloodyRedDots() {
    addLilianRd(kBloodyReddotsTrialsHubPlace, [] { return bloodyRd(); });
    RedDotRules& rules = redDotRules();
    rules.onSwitch(sys_bloody_main.name, [] {
        cleanBloodyExRd();
        redDots().sendUpEvent();
    });
    rules.watch([] {
        ShopModel& shop = model<ShopModel>();
        shop.EVENT_UPDATE_SHIJUE.subscribe([](int) { bloodyRd(); });
        shop.EVENT_UPDATE_LUNJIAN.subscribe([](int) { bloodyRd(); });
    });
}

}  // namespace cloudstep
