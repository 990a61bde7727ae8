// The skill-show player: a show picked from the columns plays at once on the battle stage beside them.
#include "engine/skeleton/skeleton.h"
#include "game/battle/battle_mgr.h"
#include "game/battle/stage/battle_stage.h"
#include "game/battle/unit/unit.h"
#include "game/battle/unit/unit_model.h"
#include "game/editor/battle_edit/battle_edit_mgr.h"
#include "game/editor/battle_edit/battle_edit_windows.h"
#include "game/editor/battle_edit/views/skill_columns.h"
#include "platform/fault.h"
#include "runtime/log.h"
#include "ui/components/armature.h"
#include "ui/components/peer_text.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

using battle_edit::BattleEditorMgr;

// The pause between ending one battle and starting the next when a show is picked during play.
constexpr double kBattleEditPlayerRestartDelay = 0.1;
constexpr double kPlayerSpeedStep = 0.1;
constexpr Vec2 kKeyFrameOffset{30, -40};

class SysBattleEditPlayer : public View<> {
    // The battle reports to the window; the caster shows the frame it plays.
    struct Listener : IllustratedBattleListener {
        // A plain pointer back to the window that holds this listener, set in initWidget() before
        // the battle manager gets the listener.
        SysBattleEditPlayer* window = nullptr;
        void onPrepareFinished() override { window->showKeyFrame(); }
        void onBattleFault(const std::string& reason) override {
            // A fault only raises the flag and tells the reason. The panel stays up until the
            // battle reports its end.
            window->_faulted = true;
            window->sayFault(reason);
        }
        void onBattleEnd() override {
            // The flag is read and cleared in one step, so one fault closes the panel once. A
            // battle that ends without a fault leaves the panel open.
            if (std::exchange(window->_faulted, false)) window->widget("pnlBase").setVisible(false);
        }
    };

    void initWidget() override {
        _listener.window = this;
        _battle = std::make_unique<Manager>(_listener, widget("pnlBattle"));
        _battle->setModeType(MODE_TYPE::EDIT);
        _battle->showTestBtns({.skip = false, .speed = false});
        _columns.emplace(child<ListView>("listSkills"), widget("pnlColumn"), guard([this](int id) { pick(id); }));
        _columns->build(_mgr->getBattleCfg());
    }

    void initEventFunc() override {
        onClick("btnSubSpeed", [this] { alterSpeed(-kPlayerSpeedStep); });
        onClick("btnAddSpeed", [this] { alterSpeed(kPlayerSpeedStep); });
        onClick("btnSkip", [this] { hideBattle(); });
    }

    // Drops the battle when the window is torn down, without waiting for the members to be
    // destroyed.
    void destroy() override { _battle.reset(); }

    // The visibility of pnlBase tells whether a battle is up. If it is, the battle is ended and
    // the new show starts after a short delay; otherwise the panel opens and the show starts at
    // once.
    void pick(int id) {
        _columns->refreshSelBtn(id);
        if (widget("pnlBase").isVisible()) {
            _battle->terminateBattle();
            // Removes a start that is still waiting. Picking show 5 and then show 7 within the
            // delay plays only 7.
            cancelTimer("play");
            timerAfter(kBattleEditPlayerRestartDelay, "play", [this, id] { play(id); });
            return;
        }
        widget("pnlBase").setVisible(true);
        play(id);
    }

    void play(int id) {
        try {
            battle_edit::SkillReport made = _mgr->makeReport(id);
            // Has to be set before startBattle(), because showKeyFrame() looks the caster up by
            // this id once the battle is prepared.
            _mainAttackerId = made.mainAttackerId;
            _battle->resumeBattle();
            _battle->startBattle(std::move(made.report));
            // Each show starts at normal speed, whatever the speed buttons did to the one before.
            _battle->setSpeed(1);
        } catch (const std::exception& error) {
            // An exception from building the report or starting the battle ends here: it is
            // reported, shown as a tip, and the panel is closed again.
            reportCaught("skill show", error);
            sayFault(error.what());
            hideBattle();
        }
    }

    // A show that cannot be played says why; a battle that it cut short closes once it has ended.
    void sayFault(const std::string& reason) { viewMgr().showTip("播放失败：" + escapeText(reason)); }

    // Runs from onPrepareFinished(), since it needs the caster's unit and model to be on the
    // battle stage.
    void showKeyFrame() {
        contain("key frame", [&] {
            Skeleton& model = _battle->getStage().getUnit(_mainAttackerId).getModel().getArmature().getSkeleton();
            model.getKeyFrameLabel().setFontSize(30);
            model.setShowKeyFramePos(kKeyFrameOffset);
            model.getKeyFrameLabel().setGlobalZOrder(99);
            model.showKeyFrame(true);
        });
    }

    void alterSpeed(double step) {
        _battle->alterOirginSpeed(step);
        // The speed is read back from the manager, so the tip shows what the manager holds, to one
        // decimal.
        viewMgr().showTip(fmt::format("当前速度：{:.1f}", _battle->getOriginSpeed()));
    }

    void hideBattle() {
        // Without this, a start that pick() had scheduled would still fire and play a battle
        // behind the hidden panel.
        cancelTimer("play");
        _battle->terminateBattle();
        widget("pnlBase").setVisible(false);
    }

    std::shared_ptr<BattleEditorMgr> _mgr = std::make_shared<BattleEditorMgr>();
    std::optional<battle_edit::SkillColumns> _columns;
    // Declared before _battle, so it is destroyed after the manager that was given a reference to
    // it.
    Listener _listener;
    std::unique_ptr<Manager> _battle;
    UnitId _mainAttackerId;
    bool _faulted = false;
};

}  // namespace

VIEW_CLASS(sys_battle_edit_player, SysBattleEditPlayer, {.desc = "技能播放器", .wtype = VC::SYSTEM, .wneed = VC::NO})

}  // namespace cloudstep
