#include "engine/scene/stage.h"
#include "game/base/windows/main_windows.h"
#include "game/stores/open/main_buttons.h"
#include "platform/services.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// A screen opened from the bottom bar has none beneath it to go back to.
void showMainIfNoScreenIsLeft() {
    if (viewMgr().getEnterGameTag() && viewMgr().topSystemName().empty()) viewMgr().showUI(sys_main);
}

}  // namespace

MainHooks& mainHooks() {
    return service<MainHooks>();
}

void installMain() {
    addMainButton({.key = "YangCheng", .window = "sys_main", .text = "养成", .strip = MainStrip::features, .rank = 70});
    // Not at once, since whoever closes a screen may be about to open another.
    viewMgr().EVENT_WILL_CLOSE.subscribe([] { stage().atFrameEnd([] { showMainIfNoScreenIsLeft(); }); });
}

}  // namespace cloudstep
