// What each disciple of a recharge pack is, to read before choosing.
#include "game/base/goods/bag_config.h"
#include "game/base/quality.h"
#include "game/base/windows/first_flush_windows.h"
#include "game/common/item/item_cell.h"
#include "ui/components/list_of.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

class PopLibaoDetail : public View<PackDetailArgs> {
    void initWidget() override {
        _rows.create(*this, {.parent = &widget("pnlVmList"), .cell = &widget("pnlAward"), .interval = 6},
                     [](TableViewCell& row, const GoodsId& goods, int) {
                         row.get<ItemCell>("pnlIcon").show({goods, 0});
                         const GoodsRow* conf = config<GoodsRow>().find(goods);
                         Text& name = row.text("txtDicipleName");
                         name.setString(conf ? conf->name : "");
                         if (conf) name.setTextColor(getColorByQuality(conf->quality));
                         row.text("txtNum").setString("1");
                         row.text("txtDes").setString(conf ? conf->desc : "");
                     });
        _rows.set(args().goods);
    }

    ListOf<GoodsId> _rows;
};

}  // namespace

VIEW_CLASS(pop_libao_detail, PopLibaoDetail, {.desc = "礼包详情", .wtype = VC::POPUP})

}  // namespace cloudstep
