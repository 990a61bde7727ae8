// A chest of the grid: the goods a chest of its kind holds, or those an opened chest gave, handed over once.
#include "game/base/windows/reward_windows.h"
#include "game/challenges/penglai/penglaixianyu_ctrl.h"
#include "game/challenges/penglai/penglaixianyu_windows.h"
#include "game/common/item/item_cell.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kBaigujiguandongBoxCells = 3;
constexpr float kBaigujiguandongBoxNameSize = 24;

}  // namespace

class PopBaigujiguandongBox : public View<GridBoxArgs> {
    void initWidget() override {
        _goods = args().goodsList
                     ? *args().goodsList
                     : ctrl<PenglaixianyuCtrl>().getModel().getBoxAward(args().type).value_or(GoodsAmounts{});
        for (int slot = 1; slot <= kBaigujiguandongBoxCells; ++slot) {
            auto& cell = child<ItemCell>(fmt::format("nodeItem{}", slot));
            const bool shown = slot <= std::ssize(_goods);
            cell.setVisible(shown);
            if (!shown) continue;
            cell.show(_goods[static_cast<std::size_t>(slot - 1)]);
            cell.showGoodsName({.fontSize = kBaigujiguandongBoxNameSize});
        }
        const bool opened = args().isOpen;
        widget("btnGet").setVisible(opened);
        widget("lblTips").setVisible(!opened);
        widget("btnClose").setVisible(!opened);
    }

    void initEventFunc() override {
        onClick("btnGet", [this] { close(); });
    }

    // However an opened chest's popup goes, its goods are shown once and the grid goes on after them.
    void destroy() override {
        if (!args().isOpen) return;
        const Callback<> settled = args().cbk;
        if (!viewMgr().showUI(pop_tips_goods_list, {.goodsList = _goods, .cb = settled}) && settled) settled();
    }

    GoodsAmounts _goods;
};

VIEW_CLASS(pop_baigujiguandong_box, PopBaigujiguandongBox,
           {.desc = "百骨机关洞宝箱", .file = "penglai/pop_baigujiguandong_box", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
