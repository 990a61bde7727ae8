// The goods that the player has just gained, shown one at a time.
#include "game/base/goods/goods_info.h"
#include "game/base/guide.h"
#include "game/base/windows/reward_windows.h"
#include "game/common/item/item_cell.h"
#include "game/common/item/item_taps.h"
#include "game/common/reward/views/reward_popup.h"

namespace cloudstep {
namespace {

class PopTipsGoods : public RewardPopup<TipsGoodsArgs> {
    void initWidget() override {
        celebrate();
        // Both hooks are set before the branch below, so they hold for cards as well.
        addCloseHook(args().cb);
        addCloseHook([] { guide().checkHasGuide(); });

        const GoodsAmount goods{args().goodsId, args().amount};
        const GoodsRow* row = getGoodsCfgById(goods.goodsId);
        auto& cell = child<ItemCell>("imgGoods");
        // Cards get their own look only when a maker is installed; without one, or without a row,
        // the goods go on to the ordinary cell.
        if (const auto& makeCard = service<CardLooks>().makeCell; makeCard && row && row->storePlace == BagType::CARD) {
            cell.setVisible(false);
            // The card joins the parent because a child of the hidden cell would be hidden too.
            allowDetails(cell.getParent()->addChild(makeCard(goods)));
            return;
        }
        cell.show(goods);
        cell.showGoodsName({.fontSize = 22, .size = Size{400, 40}, .position = Vec2{0, -12}});
        // For resources the number is written out in full, so 15000 reads X15000.
        if (row && row->goodsType == GoodsType::RES)
            cell.setNumberString(fmt::format("X{}", goods.amount), kCountFontSize);
        allowDetails(cell);
    }
};

}  // namespace

VIEW_CLASS(pop_tips_goods, PopTipsGoods,
           {.desc = "获得物品", .file = "tips/pop_tips_goods", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
