// A developer screen that plays a layout's timelines: moving in, back to its place and out.
#include "game/editor/battle_edit/battle_edit_windows.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

class SysBattleEdit : public View<> {
    void initEventFunc() override {
        onClick("btnNew", [this] { playAnimation("animOrigin"); });
        onClick("btnCopy", [this] { playAnimation("animMovein"); });
        onClick("btnDel", [this] { playAnimation("animLeft"); });
        onClick("btnClose", [this] { close(); });
    }

    void onEnter() override { playAnimation("animMovein"); }
};

}  // namespace

VIEW_CLASS(sys_battle_edit_action_test, SysBattleEdit, {.desc = "动画测试", .wtype = VC::SYSTEM, .wneed = VC::NO})

}  // namespace cloudstep
