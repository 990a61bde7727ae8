#include "game/aide/plays/aide_plays.h"
#include "game/base/enter_game.h"
#include "game/base/windows/result_windows.h"
#include "game/campaign/campaign_hooks.h"
#include "game/campaign/legend/legend_ctrl.h"
#include "game/campaign/legend/legend_windows.h"
#include "game/stores/number/number_model.h"
#include "game/stores/reddot/reddot_model.h"

namespace cloudstep {
namespace {

// The legends' dot is lit while tries are left or a box is ready; a chapter's dot, while its box is ready.
void legendRd() {
    RedDotModel& dots = redDots();
    dots.createStartTable(RedDotIdCfg::TALE);
    const std::vector<LegendChapter>& chapters = model<LegendModel>().getChaptersInfo();
    bool boxReady = false;
    for (size_t place = 0; place < chapters.size(); ++place) {
        const LegendChapter& chapter = chapters[place];
        const GodBiographyRow* row = LegendModel::getGodBiographyConfById(chapter.chapterId);
        const RedDotId key = subDotId(RedDotIdCfg::TALE, static_cast<std::int64_t>(place) + 1);
        dots.createStartTable(key, RedDotIdCfg::TALE);
        if (!row || row->isBoss() || !chapter.isPass || chapter.rewardFlag) continue;
        dots.retainRedDotId(key);
        boxReady = true;
    }
    const Amount tries = model<NumberModel>().getCurCountByType(NumberType(LegendConst::kTriesCounter));
    if (boxReady || tries > 0) dots.retainRedDotId(RedDotIdCfg::TALE);
}

}  // namespace

void installLegend() {
    registerCtrl<LegendCtrl>("legend");
    addLoad({.name = "legend", .rank = 150}, [] { ctrl<LegendCtrl>().getChaptersInfo(); });
    resultUnits().victory.add(GAME_TYPED::LEGEND, unit_legend_win);
    resultUnits().defeat.add(GAME_TYPED::LEGEND, unit_legend_fail);
    campaignHooks().legendRd = [] { legendRd(); };
    // A legend sweep run by the one-key assistant changes the chapters' tries and stars.
    aidePlays().add(AideType::Liezhuan,
                    {.afterRun = [](const M_Role::XZSRow&) { ctrl<LegendCtrl>().getChaptersInfo(); }});
    model<LegendModel>().EVENT_UPDATE_LEGEND.subscribe([](const LegendUpdate&) {
        legendRd();
        redDots().sendUpEvent();
    });
}

}  // namespace cloudstep
