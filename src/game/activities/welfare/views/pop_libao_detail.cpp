// What each disciple of a recharge pack is, to read before choosing.
#include "game/base/windows/first_flush_windows.h"
#include "game/common/item/goods_description.h"
#include "ui/components/list_of.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Lists the goods given in the arguments, one described row for each.
class PopLibaoDetail : public View<PackDetailArgs> {
    void initWidget() override {
        _rows.create(*this, {.parent = &widget("pnlVmList"), .cell = &widget("pnlAward"), .interval = 6},
                     [](TableViewCell& row, const GoodsId& goods, int) {
                         // The description is asked for with an amount of 0, and the row's count
                         // is then written as a fixed 1.
                         showGoodsDescription(row, goodsDescription({goods, 0}));
                         row.text("txtNum").setString("1");
                     });
        // The list is filled once, since its goods come from the arguments alone.
        _rows.set(args().goods);
    }

    ListOf<GoodsId> _rows;
};

}  // namespace

VIEW_CLASS(pop_libao_detail, PopLibaoDetail, {.desc = "礼包详情", .wtype = VC::POPUP})

}  // namespace cloudstep
