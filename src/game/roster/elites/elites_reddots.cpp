#include "game/stores/reddot/reddot_const.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/reddot/reddot_rules.h"

namespace cloudstep {
namespace {

// A server's dot on a tab of the collection. While the collection's way in on the main screen is not open yet the
// tab and the main screen's button show it alone, raising nothing above them.
void permeatingRd(int redId) {
    RedDotModel& dots = redDots();
    if (RedDotModel::openVisible("btnHaoJie2", "sys_permeating_elite")) return dots.retainRedDotId(redId);
    dots.node(redId).setCountAlone(1);
    if (RedDot* button = dots.getRedDotModelByUIName("sys_main", "btnHaoJie")) button->setCountAlone(1);
}

}  // namespace

void addElitesRedDots() {
    static_assert(PERedDotCfg.size() == 4);
    RedDotRules& rules = redDotRules();
    rules.onTrackPoint(PERedDotCfg[0], [] { permeatingRd(PERedDotCfg[0]); });
    rules.onTrackPoint(PERedDotCfg[1], [] { permeatingRd(PERedDotCfg[1]); });
    rules.onTrackPoint(PERedDotCfg[2], [] { permeatingRd(PERedDotCfg[2]); });
    rules.onTrackPoint(PERedDotCfg[3], [] { permeatingRd(PERedDotCfg[3]); });
}

}  // namespace cloudstep
