// The cover that shows the editor's version while the editor or the player starts.
#include "engine/layout/timeline.h"
#include "game/editor/battle_edit/battle_edit_const.h"
#include "game/editor/battle_edit/battle_edit_windows.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

class PopBattleEditLoading : public View<> {
    void initWidget() override { text("txtVersion").setString(fmt::format("Ver:{}", battle_edit::VERSION)); }

    void onEnter() override {
        // Played round, it closes the first time it reaches its end.
        playAnimation("animation0", true).setLastFrameCallFunc(guard([this] { close(); }));
    }
};

}  // namespace

VIEW_CLASS(pop_battle_edit_loading, PopBattleEditLoading, {.desc = "编辑器封面", .wtype = VC::SYS_POPUP, .mask = false})

}  // namespace cloudstep
