/*
 * Lights the recycling tab's dot through a start-up rule and clears it on request.
 */
#include "game/roster/runes/runes_reddots.h"

#include "game/roster/runes/runes_model.h"
#include "game/stores/lineup/lineup_model.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/reddot/reddot_rules.h"

namespace cloudstep {
namespace {

constexpr int kRecycleTabDot = RunesRedDotCfg[1];

void runesRecycling() {
    // Both conditions must hold: something to recycle, and a lineup whose rune slots are full, so
    // that spare runes are not needed there.
    if (RunesModel::getRecycleDataInRunesBag().empty() || !model<LineupModel>().isRunesFull()) return;
    redDots().retainRedDotId(kRecycleTabDot);
}

}  // namespace

void installRunesRedDots() {
    redDotRules().startUp.add({.name = "runesRecycling", .rank = 290}, [] { runesRecycling(); });
}

void cleanRunesRecycling() {
    redDots().cleanRedDotId(kRecycleTabDot, true);
}

}  // namespace cloudstep
