// A transmigration is done: the disciple it became, and what came back of the old one's cultivation.
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/common/item/item_cell.h"
#include "game/homeland/xuanjing/fairy_windows.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/bag/disciple_goods.h"
#include "ui/components/effect_play.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kGodSuccessSuccessEffect = 5299;

// Shows only what its arguments carry, the new disciple's goods id and the goods returned, and
// sends no request.
class PopGodSuccess : public View<GodSuccessArgs> {
    void initWidget() override {
        playThenLoop(widget("imgBg"), kGodSuccessSuccessEffect);
        const GoodsId goodsId = args().goodsId;
        // Read once and used twice, so the rank tag and the colour of the name agree.
        const int quality = model<BagModel>().getGoodsQuality(goodsId);
        image("imgDisciple").loadTexture(getDisciplePainting(goodsId));
        image("imgDiscipleRank").loadTexture(getQualityTag(quality));
        Text& name = text("lblName");
        name.setString(getGoodsName(goodsId));
        name.setTextColor(getColorByQuality(quality));
        Widget& goods = widget("pnlGoods");
        // One cell for each entry given back, in the order received. An empty list leaves the
        // panel without cells. An entry must have its goodsId, while a missing count is shown as
        // 0.
        for (const Goods& back : *args().data.backList) {
            auto& cell = goods.add<ItemCell>();
            cell.updateData({.goodsId = *back.goodsId, .amount = back.count.orElse(0)});
            cell.showGoodsName({.fontSize = 20});
        }
    }
};

}  // namespace

VIEW_CLASS(pop_god_success, PopGodSuccess, {.desc = "转生成功", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
