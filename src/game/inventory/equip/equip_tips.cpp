/*
 * Builds the floating lines shown after a piece is strengthened, refined or given a star step.
 * Each function compares new data with old and passes the lines to TipsCtrl, tagged with the
 * strengthening window. For refining and stars the old data is read from the bag, so both must be
 * called before the reply is stored there. Master-level changes waiting in TipsCtrl are worked
 * into the strengthening and refining lines.
 */
#include "game/inventory/equip/equip_tips.h"

#include <iterator>

#include "game/base/attr/attr.h"
#include "game/base/windows/equip_windows.h"
#include "game/common/tips/tips_ctrl.h"
#include "game/inventory/equip/equip_model.h"

namespace cloudstep {
namespace {

using namespace TipLine;

bool hasEquipMaster(const M_Tips::Changes& changes) {
    return changes.wxds_streLevel.has() || changes.wxds_refineLv.has();
}

void appendEquipTips(TipLines& lines, TipLines more) {
    std::ranges::move(more, std::back_inserter(lines));
}

Floater onUpgradeScreenEquipTips(TipLines lines) {
    return {.lines = std::move(lines), .windowTag = std::string(sys_equip_strong_main.name)};
}

}  // namespace

void equipStreTips(const EquipData& oldData, const EquipData& newData, bool critOnly) {
    TipsCtrl& tips = ctrl<TipsCtrl>();
    // Earlier tips are cleared even when only a crit is to be shown, or nothing at all.
    tips.cleanTipsView();
    const std::int64_t doubled = newData.critCount;
    const std::int64_t tripled = newData.critCount2;
    if (critOnly) {
        if (doubled > 0 || tripled > 0) tips.showCrit();
        return;
    }
    const std::int64_t times = newData.trueTimes;
    const std::int64_t rise = newData.level - oldData.level;
    TipLines lines{tipLine(strengthenHead)};
    // Three wordings for crits: both kinds, one kind, or none. In the middle case one of the
    // counts is 0, so their sum is the other: 2 doubled and 0 tripled give 2.
    if (doubled > 0 && tripled > 0) {
        lines.push_back(tipLine(strengthenBoth, times, doubled, tripled, rise));
    } else if (doubled > 0 || tripled > 0) {
        lines.push_back(tipLine(doubled > 0 ? strengthenDoubled : strengthenTripled, times, doubled + tripled, rise));
    } else {
        lines.push_back(tipLine(strengthenPlain, times, rise));
    }
    // With a master change pending, the pushed lines take the place of the attribute gains;
    // otherwise the gains are worked out from the old and new attributes.
    hasEquipMaster(tips.pending()) ? appendEquipTips(lines, tips.pushedLines())
                                   : addGainLines(lines, oldData.streAttrs, newData.streAttrs);
    tips.show(onUpgradeScreenEquipTips(std::move(lines)));
}

void equipRfnTips(ItemId itemId, const EquipData& newData) {
    TipsCtrl& tips = ctrl<TipsCtrl>();
    TipLines lines{tipLine(refineHead), tipLine(refineLevel, *newData.refineLv)};
    // Unlike in strengthening, the pushed lines are added here and the gains still follow.
    if (hasEquipMaster(tips.pending())) appendEquipTips(lines, tips.pushedLines());
    addGainLines(lines, model<BagModel>().item(itemId).equipData.refineAttrs, newData.refineAttrs);
    tips.show(onUpgradeScreenEquipTips(std::move(lines)));
}

void equipWakeTips(ItemId itemId, const EquipData& newData) {
    TipsCtrl& tips = ctrl<TipsCtrl>();
    const Item& item = model<BagModel>().item(itemId);
    const auto* star = EquipModel::getEquipStarConf(newData.starLv, config<GoodsRow>().at(item.goodsId).upstarId);
    // Stage 0 is a new star, for which EquipCtrl opens a popup, so the floating tips are cleared
    // instead of shown. A level without a row ends the same way.
    if (!star || star->stage == 0) return tips.cleanTipsView();
    TipLines lines{tipLine(starUp, star->star, star->stage)};
    for (const auto& [type, attr] : newData.starAttrs) {
        const std::int64_t gain = gainOf(attr, item.equipData.starAttrs);
        // Attributes that did not grow get no line; 120 after 100 is reported as a gain of 20.
        if (gain <= 0) continue;
        const AttrDefineRow& define = config<AttrDefineRow>().at(static_cast<int>(type));
        lines.push_back(tipLine(attrUp, (define.isRatio ? "道友" : "") + define.name, attrValueText(define.id, gain)));
    }
    tips.show(onUpgradeScreenEquipTips(std::move(lines)));
}

}  // namespace cloudstep
