// The legends' parts of the shared result windows: the exp, silver and drops of a won level, or the ways to grow
// after a lost one.
#include "engine/widgets/loading_bar.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/res_type.h"
#include "game/battle/battle_ctrl.h"
#include "game/battle/result_model.h"
#include "game/campaign/legend/legend_model.h"
#include "game/campaign/legend/legend_windows.h"
#include "game/campaign/result/result_parts.h"
#include "game/common/item/item_cell.h"
#include "game/stores/role/role_config.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Shows the exp, silver and drops of a won legend from the saved battle result. The role bar is
// read from RoleModel alone, with no snapshot from before the fight.
class UnitLegendWin : public View<> {
    void initWidget() override {
        const BattleResult& result = model<ResultModel>().getSaveData();
        const LegendResult* legend = result.as<LegendResult>();
        // Both labels start at 0 because normalRewars may lack either of the two goods, and the
        // result may not be a LegendResult at all.
        for (const GoodsId shown : {ResType::EXP, ResType::SILBER})
            text(fillText("lbl_reward$1", shown)).setString("0");
        if (legend) {
            for (const GoodsAmount& gained : legend->normalRewars) {
                if (gained.goodsId != ResType::EXP && gained.goodsId != ResType::SILBER) continue;
                // The goods id is part of the label's name. A second entry with the same id would
                // replace the first number, not add to it.
                text(fillText("lbl_reward$1", gained.goodsId)).setString(numberText(gained.amount));
            }
        }
        image("lbl_icon1").loadTexture(iconMgr::getGoodsSmallIconPath(ResType::EXP));
        image("lbl_icon2").loadTexture(iconMgr::getGoodsSmallIconPath(ResType::SILBER));
        // Comes before the return below, so the bar is shown even when legend is null.
        showRoleBar();
        Widget& drops = widget("pnlReward");
        drops.removeAllChildren();
        if (!legend) return;
        for (const GoodsAmount& drop : legend->dropRewards) {
            // Each drop gets its own copy of dropCell. The cast is unchecked, so the layout must
            // keep that widget an ItemCell.
            auto& cell = static_cast<ItemCell&>(widget("dropCell").cloneInto(drops));
            cell.setVisible(true);
            cell.show(drop);
            cell.showGoodsName({.fontSize = 20});
        }
    }

    void initEventFunc() override {
        onClick("btnPlayBack", [] { ctrl<BattleCtrl>().restartBattle(); });
    }

    // The bar as it stands now, without rolling.
    void showRoleBar() {
        Widget& part = widget("loadBg");
        part.setVisible(true);
        const int level = model<RoleModel>().getLv();
        const Amount exp = model<RoleModel>().getResNum(ResType::EXP);
        const ExpRow* row = config<ExpRow>().find(level);
        // A level without a row has need 0, which expPercent counts as full. With a row, exp 50 of
        // 200 fills 25 percent.
        const Amount need = row ? row->needExp : 0;
        text("txtLevel").setString(fillText("$1级", level));
        child<LoadingBar>("loadingBar").setPercent(expPercent(exp, need));
        text("txtLoadConsum1").setString(fillText("$1/$2", exp, need));
    }
};

class UnitLegendFail : public View<> {
    // A lost legend offers no replay, and the daofa at any level.
    void initWidget() override {
        // bindAdviceScreens gives this button no handler, so it is hidden here.
        widget("btnPlayBack").setVisible(false);
        bindAdviceScreens(getUiNode());
    }
};

}  // namespace

VIEW_CLASS(unit_legend_win, UnitLegendWin, {.desc = "列传胜利"})
VIEW_CLASS(unit_legend_fail, UnitLegendFail, {.desc = "列传失败"})

}  // namespace cloudstep
