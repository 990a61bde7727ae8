/*
 * Turns the lineup store's announcements into floaters. The two ids of a change decide the
 * wording, and lines that other code has already pushed to the tips controller are joined to the
 * same floater, so that one change shows as one message.
 */
#include "game/roster/lineup/lineup_tips.h"

#include <iterator>

#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/base/windows/lineup_windows.h"
#include "game/common/tips/tips_ctrl.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/lineup/lineup_model.h"
#include "ui/view_mgr.h"

namespace cloudstep {

void embattleTips(ItemId oldId, ItemId newId, bool inFateLineup) {
    TipsCtrl& tips = ctrl<TipsCtrl>();
    // From zero to 8 reads as placed, from 8 to zero as taken out, and from 8 to 9 as replaced.
    TipLines lines{tipLine(!oldId ? TipLine::placed : !newId ? TipLine::takenOut : TipLine::replaced)};
    std::ranges::move(tips.pushedLines(), std::back_inserter(lines));
    Floater floater{
        .lines = std::move(lines), .layout = std::string(sys_lineup.name), .windowTag = std::string(sys_lineup.name)};
    // The combined skill window waits until the floater closes, and opens only for a disciple who
    // entered a grid, not a fate slot.
    if (newId && !inFateLineup) {
        floater.onClosed = tips.guard([newId] {
            // Looked up at closing time, so a disciple without a goods id by then opens nothing.
            const GoodsId disciple = model<BagModel>().getDiscipleGoodsIdByItemId(newId);
            if (disciple && !model<LineupModel>().getCombines(disciple).empty()) {
                viewMgr().showUI(pop_lineup_combine, {.goodsId = disciple});
            }
        });
    }
    tips.show(std::move(floater));
}

void fitTips(ItemId oldId, ItemId newId) {
    TipsCtrl& tips = ctrl<TipsCtrl>();
    // Names the new piece, or the old one when something is only taken off.
    const Item* item = model<BagModel>().getGoodsInfoByItemId(newId ? newId : oldId);
    const GoodsRow* row = item ? getGoodsCfgById(item->goodsId) : nullptr;
    // Without a name there is nothing to show, so the tips view is cleaned instead.
    if (!row || row->name.empty()) return tips.cleanTipsView();
    // The piece's own quality sets the colour, and the configured one stands in when it has none.
    const std::string color(getQuality16Color(item->equipData.quality.orElse(row->quality)));
    TipLines lines{tipLine(!oldId ? TipLine::worn : !newId ? TipLine::takenOff : TipLine::swapped, color, row->name)};
    std::ranges::move(tips.pushedLines(), std::back_inserter(lines));
    tips.show(
        {.lines = std::move(lines), .layout = std::string(sys_lineup.name), .windowTag = std::string(sys_lineup.name)});
}

void watchLineupTips() {
    TipsCtrl& tips = ctrl<TipsCtrl>();
    auto& lineup = model<LineupModel>();
    lineup.EVENT_WILL_PLACE_DISCIPLE.subscribe(tips.guard(
        [](const Replacement& change) { embattleTips(change.oldItemId, change.newItemId, change.inFateLineup); }));
    lineup.EVENT_WILL_FIT_GEAR.subscribe(
        tips.guard([](const Replacement& change) { fitTips(change.oldItemId, change.newItemId); }));
}

}  // namespace cloudstep
