// The goods of a nwjs chest not yet opened.
#include "game/activities/nwjs/nwjs_windows.h"
#include "game/base/goods/goods_info.h"
#include "game/common/item/item_cell.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kMostShown = 6;

class PopLimitNwjsPreview : public View<NwjsPreviewArgs> {
    void initWidget() override {
        const GoodsAmounts& goods = args().goodsList;
        for (int slot = 1; slot <= kMostShown; ++slot) {
            Widget& cell = widget(fmt::format("pnlGoods{}", slot));
            cell.setVisible(slot <= std::ssize(goods));
            if (slot > std::ssize(goods)) continue;
            const GoodsAmount& entry = goods[static_cast<std::size_t>(slot - 1)];
            ItemCell& item = child<ItemCell>(cell, "item");
            item.show(entry);
            item.setCountVisible(true);
            text(cell, "txtName").setString(getGoodsName(entry.goodsId));
        }
    }
};

}  // namespace

VIEW_CLASS(pop_limit_nwjs_preview, PopLimitNwjsPreview, {.desc = "翻牌宝箱", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
