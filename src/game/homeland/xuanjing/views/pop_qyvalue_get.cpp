// Where a resource of the homeland comes from: the functions and campaign levels to go to, and how much is held.
#include "game/base/goods/bag_config.h"
#include "game/base/quality.h"
#include "game/common/approach/path_row.h"
#include "game/common/item/item_cell.h"
#include "game/homeland/xuanjing/xuanjing_windows.h"
#include "game/inventory/shop/shop_model.h"
#include "game/stores/bag/bag_model.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

class PopQyvalueGet : public View<QyValueArgs> {
    void initWidget() override {
        Widget& holder = widget("pnlGoods");
        auto& cell = holder.add<ItemCell>();
        cell.setPosition(holder.getContentSize().at({0.5F, 0.5F}));
        cell.updateData({.goodsId = args().goodsId, .amount = 1});
        const GoodsRow* goods = config<GoodsRow>().find(args().goodsId);
        Text& name = text("txtName");
        name.setString(goods ? goods->name : "");
        name.setTextColor(getColorByQuality(goods ? goods->quality : 1));
        _paths.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlCell"), .interval = 10},
                      [this](TableViewCell& row, const SourcePath& path, int) {
                          showPath(row, {.go = "btnGo"}, path, guard([this, path] {
                                       jumpAlong(path);
                                       viewMgr().closeUI("pop_xuanjing_qyshop1");
                                       close();
                                   }));
                      });
    }

    void initEventFunc() override { refreshOn(model<ShopModel>().EVENT_UPDATE_JINGYI); }

    void redraw() override {
        // Held in the bag as well as among the role's resources: the bag store counts both.
        text("txtHave").setString(numberText(model<BagModel>().getGoodsCountById(args().goodsId)));
        _paths.set(listedPaths(args().goodsId), true);
        widget("txtNoPath").setVisible(_paths.empty());
    }

    ListOf<SourcePath> _paths;
};

}  // namespace

VIEW_CLASS(pop_qyvalue_get, PopQyvalueGet, {.desc = "获取途径", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
