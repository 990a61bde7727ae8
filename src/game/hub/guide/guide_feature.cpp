#include "engine/widgets/touch_hooks.h"
#include "game/base/enter_game.h"
#include "game/base/windows/guide_windows.h"
#include "game/base/windows/open_windows.h"
#include "game/base/windows/story_windows.h"
#include "game/common/bars/bar_windows.h"
#include "game/hub/guide/guide_ctrl.h"
#include "ui/view_conf.h"

namespace cloudstep {
namespace {

void addWindows() {
    addWindow<pop_guide_layer>(
        {.desc = "新手引导", .file = "guide/pop_guide_layer", .wtype = VC::GUIDE, .noreport = true});
    addWindow<pop_story_view>(
        {.desc = "剧情对话", .file = "guide/pop_story_view", .wtype = VC::SYS_POPUP, .mask = false, .z = 45});
    addWindow<unit_guide_toast>({.desc = "引导气泡", .file = "guide/unit_guide_toast"});
    addWindow<pop_guide_ghost>({.desc = "捉鬼引导", .file = "guide/pop_guide_ghost", .wtype = VC::POPUP});
    addWindow<pop_system_open>(
        {.desc = "升级", .file = "guide/pop_system_open", .wtype = VC::POPUP, .close = true, .maskText = 0.12F});
    addWindow<pop_xiao_shi>({.desc = "功能预告", .file = "guide/pop_xiao_shi", .wtype = VC::POPUP, .close = true});
}

}  // namespace

void installGuide() {
    registerCtrl<GuideCtrl>("guide");
    setGuide([]() -> Guide& { return ctrl<GuideCtrl>(); });
    addWindows();
    addEnterHook(EnterStep::guide, [] { guide().getGuide(); });

    service<TouchHooks>().isInGuide = [] { return guide().getIsInGuide(); };
}

}  // namespace cloudstep
