// What a slag bowl's exchange may give, or the goods on the alchemy plate, best first.
#include "game/base/goods/bag_config.h"
#include "game/common/item/goods_description.h"
#include "game/homeland/alchemy/alchemy_model.h"
#include "game/homeland/alchemy/alchemy_windows.h"
#include "runtime/log.h"
#include "ui/components/list_of.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Opening the window picks one source of goods, drops entries the goods table does not know, and
// hands the rest to the list in one go. Goods given by the caller win over the bowl index; they
// are sorted and get their own title. The bowl index is used only when that list is empty, and its
// drop goods keep the order getDropGoods gives them.
constexpr LogChannel log4alchemyAlchemyBowlPreview{"alchemy"};

// The plate's goods by a key, larger first: the great golden pill, then pill recipes, then quality.
std::vector<GoodsAmount> sortedPlate(const std::vector<GoodsAmount>& goods) {
    // The bonuses form tiers as long as qualities stay below 10: a recipe of quality 5 scores 15
    // and goes ahead of another good of quality 6. Goods without a row score no quality.
    const auto key = [](const GoodsAmount& entry) {
        const GoodsRow* row = config<GoodsRow>().find(entry.goodsId);
        return (entry.goodsId == GoodsId(123402) ? 100 : 0) + (row && row->goodsType == GoodsType::ZHOUFANG ? 10 : 0) +
               (row ? row->quality : 0);
    };
    // The window's arguments stay as they came; the copy is sorted, and goods with equal keys keep
    // their plate order.
    std::vector<GoodsAmount> sorted = goods;
    std::ranges::stable_sort(sorted, [&key](const GoodsAmount& a, const GoodsAmount& b) { return key(a) > key(b); });
    return sorted;
}

class PopAlchemyBowlPreview : public View<BowlPreviewArgs> {
    void initWidget() override {
        _goods.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlCell"), .interval = 6},
                      [](TableViewCell& row, const GoodsAmount& goods, int) { fillRow(row, goods); });
        std::vector<GoodsAmount> goods;
        if (!args().goodsList.empty()) {
            goods = sortedPlate(args().goodsList);
            text("txtTitle").setString("转盘奖励");
        } else if (const AlchemyLoseRewardRow* row = AlchemyModel::getAlchemyLoseRewardCfgById(args().index)) {
            goods = getDropGoods(row->rewardDrop);
        }
        // Both sources pass through this filter, so fillRow is handed only goods that have a row.
        std::erase_if(goods, [](const GoodsAmount& entry) {
            const bool known = config<GoodsRow>().has(entry.goodsId);
            if (!known) log4alchemyAlchemyBowlPreview.warn("the goods {} has no row; left out", entry.goodsId.value());
            return !known;
        });
        _goods.set(goods, true);
    }

    void initEventFunc() override {
        onClick("btnSure", [this] { close(); });
    }

    static void fillRow(TableViewCell& row, const GoodsAmount& goods) {
        showGoodsDescription(row, goodsDescription(goods));
    }

    ListOf<GoodsAmount> _goods;
};

}  // namespace

VIEW_CLASS(pop_alchemy_bowl_preview, PopAlchemyBowlPreview, {.desc = "奖励预览", .wtype = VC::POPUP})

}  // namespace cloudstep
