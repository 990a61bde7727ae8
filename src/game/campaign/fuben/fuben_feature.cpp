/*
 * Connects the campaign to the rest of the game: its controller, the loading of chapters, the jump
 * to the chapter map and the red dots. The dots are rebuilt from the model's chapters by one
 * function, which runs at start-up, on a reset and whenever sys_fuben switches.
 */
#include "game/base/enter_game.h"
#include "game/campaign/campaign_hooks.h"
#include "game/campaign/fuben/fuben_ctrl.h"
#include "game/campaign/fuben/fuben_model.h"
#include "game/common/approach/source_paths.h"
#include "game/stores/open/jump_ctrl.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/reddot/reddot_rules.h"

namespace cloudstep {
namespace {

// Travel's dots are lit by the server; one of them carries its light into the rebuilt branch.
void raiseTravelDot() {
    for (const int dot : XiuXingRedDotCfg) {
        if (!redDots().isLit(dot)) continue;
        redDots().setRedDot(dot, true);
        return;
    }
}

void dungeonRd() {
    RedDotModel& dots = redDots();
    dots.createStartTable(RedDotIdCfg::Journey);
    dots.createStartTable(RedDotIdCfg::Dungeon);
    const std::vector<ChapterRecord>& chapters = model<FubenModel>().getChapterData();
    // Before the chapters arrive nothing below is built, and the two branches stay as they were
    // just created.
    if (chapters.empty()) return;
    for (size_t place = 0; place < chapters.size(); ++place) {
        // Places count from 0 but the dots from 1, so the first chapter gets sub-dot 1.
        const RedDotId key = subDotId(dots.idOf(sys_fuben, "pnlItem2"), static_cast<std::int64_t>(place) + 1);
        dots.createStartTable(key, RedDotIdCfg::Dungeon);
        if (!chapters[place].rewardFlag) continue;
        // Each waiting reward is entered on the chapter's own dot and on the parent: with two such
        // chapters out of five, two sub-dots are retained and Dungeon is retained twice.
        dots.retainRedDotId(key);
        dots.retainRedDotId(RedDotIdCfg::Dungeon);
    }
    if (!RedDotModel::openVisible("btnLegend", "sys_hero_legend")) return;
    campaignHooks().legendRd();
    campaignHooks().temperingRd();
    raiseTravelDot();
}

}  // namespace

void installFuben() {
    registerCtrl<FubenCtrl>("fuben");
    service<ApproachHooks>().isLevelOpen = [](LevelId levelId) { return model<FubenModel>().isLevelOpen(levelId); };
    addLoad({.name = "chapters", .rank = 20}, [] { ctrl<FubenCtrl>().reqChapters(); });
    ctrl<JumpCtrl>().addJumpTarget(sys_fuben,
                                   [](const JumpParam& param) { return ChapterMapArgs{ChapterId(param.chapterId)}; });

    redDotRules().startUp.add({.name = "dungeonRd", .rank = 10}, [] { dungeonRd(); });
    redDotRules().reset.add({.name = "dungeonRd", .rank = 10}, [] { dungeonRd(); });
    redDotRules().onSwitch(sys_fuben, [] {
        dungeonRd();
        redDots().sendUpEvent();
    });
}

}  // namespace cloudstep
