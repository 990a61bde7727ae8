// The defeat of a tower fight: the enemies' hit points left, the revives left, and the ways to grow stronger.
#include "game/base/windows/daofa_windows.h"
#include "game/base/windows/dialog_windows.h"
#include "game/base/windows/disciple_windows.h"
#include "game/base/windows/equip_windows.h"
#include "game/battle/battle_ctrl.h"
#include "game/challenges/bloody/views/bloody_screen.h"
#include "runtime/text_format.h"

namespace cloudstep {
namespace {

constexpr float kDialogWidth = 400;

}  // namespace

// Closing this popup normally also closes the battle's cached view, through destroy(). Reviving
// and replaying clear _ends first, which leaves that step out.
class PopBloodyFailure : public View<> {
    void initWidget() override {
        const BloodyModel& tower = bloody::tower();
        const std::optional<int> saved = tower.getSaveLevelId();
        text("lblTile").setString(fillText("第$1关", saved ? BloodyModel::getStageIdx(*saved) : 0));
        text("txtDes").setString(fillText("敌方剩余血量:$1$2", tower.getEnemyHp(), "%"));
        const std::int64_t revives = tower.getLeftReviveTimes();
        Button& revive = button("btnResurgence");
        // With no revives left the button neither reacts nor looks active, and the text beside it
        // says they are used up.
        revive.setEnabled(revives > 0);
        revive.setBright(revives > 0);
        text("txtResurgence")
            .setString(revives > 0 ? fillText("剩余次数: $1", revives) : std::string("复活次数已用完"));
    }

    void initEventFunc() override {
        onClick("btnRecruiting", [this] { leaveFor(sys_disciple.name); });
        onClick("btnEquip", [this] { leaveFor(sys_equip_main.name); });
        onClick("btnDevelop", [this] { leaveFor(sys_daofa_main.name); });
        onClick("pnlTouch", [this] { askOnClose(); });
        onClick("btnClose1", [this] { askOnClose(); });
        onClick("btnResurgence", [this] {
            viewMgr().showUI(pop_two_btn,
                             {.desc = "您确定要复活吗", .cb2 = guard([this] { revive(); }), .textWidth = kDialogWidth});
        });
        onClick("btnPlayBack", [this] {
            // Cleared before the restart, so that when this popup goes away destroy() leaves the
            // cached view to the replayed battle.
            _ends = false;
            ctrl<BattleCtrl>().restartBattle();
        });
    }

    // _ends stays true here, so going off to grow stronger closes the cached battle view as a
    // plain close does.
    void leaveFor(std::string_view window) {
        viewMgr().showUI(window);
        close();
    }

    // With revives left, a tap to close first offers one: the first callback gives up and closes,
    // the second revives. At zero there is nothing to offer and the popup closes at once.
    void askOnClose() {
        if (bloody::tower().getLeftReviveTimes() <= 0) return close();
        viewMgr().showUI(pop_two_btn, {.desc = "您确定要复活吗",
                                       .title = "复活",
                                       .cb1 = guard([this] { close(); }),
                                       .cb2 = guard([this] { revive(); }),
                                       .textWidth = kDialogWidth});
    }

    // The battle is ended before the revive is requested, and _ends must be false before close(),
    // since destroy() reads it.
    void revive() {
        ctrl<BattleCtrl>().realEndBattle();
        ctrl<BloodyCtrl>().revive();
        _ends = false;
        close();
    }

    void destroy() override {
        if (_ends) ctrl<BattleCtrl>().closeCacheView();
    }

    bool _ends = true;
};

VIEW_CLASS(pop_bloody_failure, PopBloodyFailure, {.desc = "闯阵失败", .wtype = VC::POPUP})

}  // namespace cloudstep
