// The choice of which kind of monster a targeted refresh brings: 天罡, 地煞 or 星宿.
#include <array>

#include "game/challenges/ziwei/ziwei_windows.h"
#include "game/common/item/item_cell.h"
#include "runtime/text_format.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Shows a goods icon for each of three choices and hands the number of the tapped one, 1 to 3, to
// the caller's callback. The array follows that numbering, so choice 2 takes the goods at index 1.
constexpr std::array kBranchGoods{GoodsId(100038), GoodsId(100039), GoodsId(100040)};

class PopZiweiTarget : public View<ZwgTargetArgs> {
    void initWidget() override {
        for (int branch = 1; branch <= 3; ++branch) {
            child<ItemCell>(widget(fillText("pnl_type$1", branch)), "cell")
                .updateData({.goodsId = kBranchGoods[static_cast<std::size_t>(branch - 1)], .amount = 0});
        }
    }

    void initEventFunc() override {
        for (int branch = 1; branch <= 3; ++branch) {
            onClick(fillText("btn_type$1", branch), [this, branch] {
                // Copied before close(), so the call does not depend on the view's arguments once
                // it is closed.
                const auto choose = args().callBack;
                close();
                if (choose) choose(branch);
            });
        }
    }
};

}  // namespace

VIEW_CLASS(pop_ziwei_target, PopZiweiTarget, {.desc = "指定刷新", .wtype = VC::POPUP})

}  // namespace cloudstep
