/*
 * Shows the result of feeding a rune as floating lines, in the order listed.
 */
#include "game/roster/runes/runes_tips.h"

namespace cloudstep {

using namespace TipLine;

void runesUpgradeTips(const FeedResult& result) {
    ctrl<TipsCtrl>().show(
        {.lines = feedingLines(result, {runeUp, runeLevel, runeAttr, runeFed, runeExp}), .alone = false});
}

}  // namespace cloudstep
