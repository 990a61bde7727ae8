// What an evil spirit's fight shows: its terms during the battle, its result units, and the prize afterwards.
#include "game/base/windows/evil_windows.h"
#include "game/base/windows/reward_windows.h"
#include "game/campaign/evil/evil_model.h"
#include "game/campaign/result/result_parts.h"
#include "game/common/widgets/reward_row.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kRepelledEffect = 5342;

// Shows the victory condition of the spirit being fought, found through the level that startBattle
// saved.
class UnitBattleEvil : public View<> {
    void onEnter() override {
        // Fills once on entering and again at each FillEvilBanner, looking the spirit up anew each
        // time.
        fill();
        onUpdate<FillEvilBanner>([this] { fill(); });
    }

    void fill() {
        const Devil* devil = model<EvilModel>().getEvilLevelData(model<EvilModel>().getSaveLevelId());
        // The spirit may have left the list, by a refresh or after a win. The banner then keeps
        // what it last showed.
        if (!devil) return;
        const VictoryModeRow& mode = EvilModel::getModelConf(*devil);
        image("imgModel1").loadTexture(mode.badge());
        text("txtDes").setString(mode.text(devil->extra));
    }
};

class UnitEvilWin : public View<> {
    void initWidget() override {
        Widget& main = widget("pnlMain");
        // Placed at half the width and seven tenths of the height of the main panel.
        playEffect(kRepelledEffect,
                   {.parent = &main, .autoRemove = false, .position = main.getContentSize().at({0.5F, 0.7F})});
        bindReplay(getUiNode());
    }
};

class UnitEvilFailure : public View<> {
    void initWidget() override { bindAdvice(getUiNode()); }
};

// Shows the prize of a won fight and, on its way out, hands the same goods to the tips window.
class PopEvilRepuplse : public View<> {
    void initWidget() override { child<RewardRow>("pnlGood").setGoods(_goods); }

    void initEventFunc() override {
        onClick("btnGo", [this] { close(); });
    }

    // Done here and not in the button's handler, so the tips do not depend on btnGo being the way
    // the window was closed.
    void destroy() override {
        if (!_goods.empty()) viewMgr().showUI(pop_tips_goods_list, {.goodsList = _goods});
    }

    // A copy taken when the window is created, so the row and the tips show the same goods even if
    // the model's prize is replaced meanwhile.
    const GoodsAmounts _goods = model<EvilModel>().getSaveReward();
};

}  // namespace

// The defeat unit names a file of its own, the campaign's failure layout; the other three name
// none.
VIEW_CLASS(unit_battle_evil, UnitBattleEvil, {.desc = "邪灵胜利条件"})
VIEW_CLASS(unit_evil_win, UnitEvilWin, {.desc = "邪灵胜利"})
VIEW_CLASS(unit_evil_failure, UnitEvilFailure, {.desc = "邪灵失败", .file = "result/unit_fuben_failure"})
VIEW_CLASS(pop_evil_repuplse, PopEvilRepuplse, {.desc = "击退邪灵", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
