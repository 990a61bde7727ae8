#include "game/base/enter_game.h"
#include "game/campaign/campaign_hooks.h"
#include "game/campaign/fuben/fuben_ctrl.h"
#include "game/campaign/fuben/fuben_model.h"
#include "game/common/approach/source_paths.h"
#include "game/stores/open/jump_model.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/reddot/reddot_rules.h"
#include "ui/view_conf.h"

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
    if (chapters.empty()) return;
    for (size_t place = 0; place < chapters.size(); ++place) {
        const RedDotId key = subDotId(dots.idOf(sys_fuben, "pnlItem2"), static_cast<std::int64_t>(place) + 1);
        dots.createStartTable(key, RedDotIdCfg::Dungeon);
        if (!chapters[place].rewardFlag) continue;
        dots.retainRedDotId(key);
        dots.retainRedDotId(RedDotIdCfg::Dungeon);
    }
    if (!RedDotModel::openVisible("btnLegend", "sys_hero_legend")) return;
    campaignHooks().legendRd();
    campaignHooks().temperingRd();
    raiseTravelDot();
}

WindowRow popupRow(std::string_view desc, std::string_view file) {
    return {.desc = desc, .file = file, .wtype = VC::POPUP, .open = VC::TOBIG, .close = true};
}

WindowRow sceneRow(std::string_view desc, std::string_view file) {
    return {.desc = desc, .file = file, .wtype = VC::POPUP};
}

void addWindows() {
    addWindow<sys_fuben>({.desc = "副本章节界面", .file = "fuben/sys_fuben", .wtype = VC::SYSTEM});
    addWindow<sys_fuben_info>(
        {.desc = "副本关卡界面", .file = "fuben/sys_fuben_info", .wtype = VC::SYSTEM, .wneed = VC::TOP});
    addWindow<sys_fuben_illustrated>(
        {.desc = "征途图鉴", .file = "fuben/sys_fuben_illustrated", .wtype = VC::SYSTEM, .wneed = VC::TOP});
    addWindow<pop_fuben_checkpoint>(popupRow("关卡挑战", "fuben/pop_fuben_checkpoint"));
    addWindow<pop_box_reward>(popupRow("宝箱奖励", "fuben/pop_box_reward"));
    addWindow<pop_fuben_xxrank>(popupRow("星星排行", "fuben/pop_fuben_xxrank"));
    addWindow<pop_fuben_quick>(sceneRow("连闯结果", "fuben/pop_fuben_quick"));
    addWindow<pop_chapter_preface>(sceneRow("章节序言", "fuben/pop_chapter_preface"));
    addWindow<pop_chapter_over>(sceneRow("章节终章", "fuben/pop_chapter_over"));
    addWindow<pop_xiao_wu>(sceneRow("小舞台", "fuben/pop_xiao_wu"));
    addWindow<pop_fuben_juqing_1_3>(sceneRow("剧情", "fuben/pop_fuben_juqing_1_3"));
}

}  // namespace

void installFuben() {
    registerCtrl<FubenCtrl>("fuben");
    service<ApproachHooks>().isLevelOpen = [](LevelId levelId) { return model<FubenModel>().isLevelOpen(levelId); };
    addLoad(LoadStep::chapters, [] { ctrl<FubenCtrl>().reqChapters(); });
    addWindows();
    model<JumpModel>().addJumpTarget(sys_fuben,
                                     [](const JumpParam& param) { return ChapterMapArgs{ChapterId(param.chapterId)}; });

    redDotRules().startUp.add(StartRule::dungeonRd, [] { dungeonRd(); });
    redDotRules().reset.add(ResetRule::dungeonRd, [] { dungeonRd(); });
    redDotRules().onSwitch(sys_fuben, [] {
        dungeonRd();
        redDots().sendUpEvent();
    });
}

}  // namespace cloudstep
