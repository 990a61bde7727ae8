// A chapter box of the legends: what it holds, and its claim once the chapter's last level is cleared.
#include "game/base/goods/goods_info.h"
#include "game/base/windows/reward_windows.h"
#include "game/campaign/legend/legend_ctrl.h"
#include "game/campaign/legend/legend_windows.h"
#include "game/common/item/item_cell.h"
#include "runtime/text_format.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// The layout's slots, pnlGoods1 to pnlGoods3.
constexpr int kMostGoods = 3;

class PopHeroBoxAward : public View<HeroBoxArgs> {
    void initWidget() override {
        using LegendConst::BoxState;
        // The chapter's last level gives the tip its name, and the same row gives the claim its
        // chapter id.
        const GodLevelRow& last = config<GodLevelRow>().at(args().endLevel);
        widget("imgClaimed").setVisible(args().uiType == BoxState::claimed);
        widget("btnDown").setVisible(args().uiType == BoxState::ready);
        widget("txtTip").setVisible(args().uiType == BoxState::closed);
        text("txtTip").setString(fillText("通关$1可领取", last.levelName));
        _goods = LegendModel::getGoodsDropConf(args().finishRewardsId);
        // Cut before the goods are drawn, so the slots here and the list shown after the claim
        // hold the same goods.
        if (_goods.size() > kMostGoods) _goods.resize(kMostGoods);
        for (int slot = 1; slot <= kMostGoods; ++slot) {
            Widget& place = widget(fillText("pnlGoods$1", slot));
            // Slots count from 1 and goods from 0: with two goods, slot 2 shows `_goods[1]` and
            // slot 3 is hidden.
            place.setVisible(slot <= std::ssize(_goods));
            if (slot > std::ssize(_goods)) continue;
            child<ItemCell>(place, "itemView").show(_goods[slot - 1]);
            text(place, "txtName").setString(getGoodsName(_goods[slot - 1].goodsId));
        }
    }

    void initEventFunc() override {
        onClick("btnDown", [this] {
            LegendCtrl& legends = ctrl<LegendCtrl>();
            const int chapterId = config<GodLevelRow>().at(args().endLevel).chapterId;
            // The popup closes right after asking, so the callback is guarded by the controller
            // and carries its own copy of the goods. Tied to this view, it would be lost with it.
            legends.takeTreasure(chapterId, legends.guard([goods = _goods] {
                viewMgr().showUI(pop_tips_goods_list, {.goodsList = goods});
            }));
            close();
        });
    }

    GoodsAmounts _goods;
};

}  // namespace

VIEW_CLASS(pop_hero_box_award, PopHeroBoxAward, {.desc = "列传宝箱", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
