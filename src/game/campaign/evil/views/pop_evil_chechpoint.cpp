// An evil spirit before the fight: its terms, its prize and the tries left.
#include "game/base/goods/source_const.h"
#include "game/base/windows/evil_windows.h"
#include "game/campaign/evil/evil_ctrl.h"
#include "game/campaign/evil/views/evil_tries.h"
#include "game/common/widgets/reward_row.h"
#include "game/stores/open/open_ctrl.h"
#include "game/stores/open/open_model.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

class PopEvilCheckpoint : public View<EvilCheckpointArgs> {
    void initWidget() override {
        const Devil* devil = model<EvilModel>().getEvilLevelData(args().levelId);
        // Without a spirit on this level there are no terms to show, so the popup closes before
        // _devil is filled or the tries are bound.
        if (!devil) return close();
        // A copy is kept, so that the buttons go on using the spirit shown here even if the
        // model's list is replaced while the popup is open.
        _devil = *devil;
        const VictoryModeRow& mode = EvilModel::getModelConf(_devil);
        image("imgPerson").loadTexture(EvilConst::ImgTyped2(_devil.type));
        image("imgModel1").loadTexture(mode.badge());
        image("imgModel2").loadTexture(EvilConst::ImgTyped(_devil.type));
        text("txtEvilDes").setString(EvilModel::getEvilDes());
        text("txtDes").setString(mode.text(_devil.extra));
        child<RewardRow>("pnlGood").setGoods(toAmounts(_devil.rewards));
        _tries.bind(widget("pnlTries"), static_cast<int>(LogSource::DEVIL_BUY_TIMES));
    }

    void initEventFunc() override {
        onClick("btnGo", [this] { challenge(); });
        onClick("btnEmbattle", [this] {
            EmbattleArgs embattle = EvilModel::getEnemy(_devil.monsterGroup);
            // The way through the formation ends in the same challenge() as btnGo, so the test of
            // the system holds for both buttons.
            embattle.callBack = guard([this] { challenge(); });
            viewMgr().showUI(pop_argue_embattle, embattle);
        });
    }

    void challenge() {
        const SystemId system = EvilModel::systemOfType(_devil.type);
        // A type that yields a zero system has nothing to be unlocked and goes straight to the
        // battle. Where the system is still closed, the popup stays open and no battle starts.
        if (system && !ctrl<OpenCtrl>().isFuncOpen(system)) return;
        ctrl<EvilCtrl>().startBattle(args().levelId);
        close();
    }

    Devil _devil;
    EvilTries _tries;
};

}  // namespace

VIEW_CLASS(pop_evil_chechpoint, PopEvilCheckpoint,
           {.desc = "邪灵挑战", .wtype = VC::POPUP, .open = VC::TOBIG, .close = true})

}  // namespace cloudstep
