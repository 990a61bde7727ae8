// The choice of how far the server runs a series of island fights from a point.
#include "engine/widgets/check_box.h"
#include "game/challenges/penglai/penglaixianyu_ctrl.h"
#include "game/challenges/penglai/penglaixianyu_windows.h"
#include "ui/audio.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kSureSound = 6050;

}  // namespace

class PopLianchuangTips : public View<M_Ebi::Place> {
    enum LCH_MODEL { TO_DIE = 1, NO_CNT = 2 };

    void initWidget() override { showChoice(); }

    void initEventFunc() override {
        for (const LCH_MODEL mode : {TO_DIE, NO_CNT}) {
            child<CheckBox>(boxOf(mode)).onEvent(guard([this, mode](bool selected) {
                if (selected) _mode = mode;
                showChoice();
            }));
        }
        onClick("btnSure", [this] {
            audio().playSound(kSureSound);
            ctrl<PenglaixianyuCtrl>().challengeContinuousJinAoDao(
                {.chapter = args().chapter, .pointId = args().pointId, .type = static_cast<int>(_mode)});
            close();
        });
        onClick("btnCancel", [this] { close(); });
    }

    static const char* boxOf(LCH_MODEL mode) { return mode == TO_DIE ? "chk1" : "chk2"; }

    // Exactly one box stays ticked: tapping the ticked one leaves it so.
    void showChoice() {
        for (const LCH_MODEL mode : {TO_DIE, NO_CNT}) child<CheckBox>(boxOf(mode)).setSelected(mode == _mode);
    }

    LCH_MODEL _mode = TO_DIE;
};

VIEW_CLASS(pop_lianchuang_tips, PopLianchuangTips, {.desc = "连闯", .wtype = VC::POPUP})

}  // namespace cloudstep
