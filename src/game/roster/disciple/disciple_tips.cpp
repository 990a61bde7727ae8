/*
 * Turns a disciple's progress into floaters, which pass through the shared TipsCtrl. A break and a
 * level gain list their lines first and their attribute gains after them, while a practice gain is
 * a single line with a sound.
 */
#include "game/roster/disciple/disciple_tips.h"

#include "game/base/disciple/disciple_config.h"
#include "game/common/tips/tips_ctrl.h"
#include "game/stores/bag/bag_model.h"
#include "ui/audio.h"

namespace cloudstep {
namespace {

using namespace TipLine;

constexpr int kPracticeSound = 6017;

}  // namespace

void discipleProgressTips(const BreakRow& next) {
    // A break that unlocks no talent shows nothing, not even its attribute gains.
    if (next.unLockGiftedDesc.empty()) return;
    TipLines lines{tipLine(talent, next.unLockGiftedDesc), tipLine(breakLevel, 1)};
    addAttrLines(lines, next.addAttrs);
    Floater floater = aboveComparison(std::move(lines));
    floater.alone = false;
    ctrl<TipsCtrl>().show(std::move(floater));
}

void discipleUpTips(ItemId itemId, const std::vector<AttrPair>& changes) {
    TipsCtrl& tips = ctrl<TipsCtrl>();
    TipLines lines{tipLine(discipleUp), tipLine(discipleLevel, *model<BagModel>().item(itemId).discipleData.level)};
    // A pending gain in fight points is zeroed before this floater goes out; a loss is left
    // pending.
    if (M_Tips::Changes& pending = tips.pending(); pending.fightPoint > 0) pending.fightPoint = 0;
    addAttrLines(lines, changes);
    tips.show(aboveComparison(std::move(lines)));
}

void practiceTips(std::int64_t value) {
    ctrl<TipsCtrl>().show({.lines = {tipLine(practice, value)}});
    audio().playSound(kPracticeSound);
}

}  // namespace cloudstep
