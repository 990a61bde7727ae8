// What the boss campaign has dropped today and this week, and what it may drop today, four goods a row.
#include "engine/widgets/check_box.h"
#include "engine/widgets/text.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/common/item/item_cell.h"
#include "game/social/guild_dongzheng/guild_dongzheng_windows.h"
#include "game/stores/bag/bag_model.h"
#include "runtime/text_format.h"
#include "ui/components/chk_group.h"
#include "ui/components/list_of.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kDongzhengDropPerRow = 4;
constexpr int kLists = 3;

// All three lists are filled once when the window opens, and changing the tab only shows one and
// hides the others. A list's number from 1 ties together its box, its panel and, less one, its
// places in _goods and _lists.
class PopDongzhengDrop : public View<DzzgRecordArgs> {
    void initWidget() override {
        const DzzgRecord& record = args().record;
        // The order must match the boxes chk1 to chk3: today's drops, the week's, then what may
        // drop. The first two come from the record handed to the window, the third from the model.
        _goods = {toAmounts(*record.todayDrop), toAmounts(*record.weekDrop), model<DongzhengModel>().getDZDropAward()};
        std::vector<CheckBox*> boxes;
        // Found once: after the first list is made, its rows bear the template's name too.
        Widget& row = widget("pnlTiao");
        for (int list = 1; list <= kLists; ++list) {
            ListOf<GoodsAmount>& goods = _lists[static_cast<size_t>(list - 1)];
            // With four goods a row, nine goods fill two rows and leave one in a third.
            goods.createGrid(
                *this,
                {.parent = &widget(fillText("pnlReward$1", list)), .cell = &row, .interval = 16, .playAnim = false},
                "imgGoods", kDongzhengDropPerRow, [](Widget& slot, const GoodsAmount& item, int) {
                    slot.get<ItemCell>("cell").show(item);
                    auto& name = slot.get<Text>("txtName");
                    name.setString(getGoodsName(item.goodsId));
                    name.setTextColor(QualityNoOutlineColor(model<BagModel>().getGoodsQuality(item.goodsId)));
                });
            goods.set(_goods[static_cast<size_t>(list - 1)]);
            boxes.push_back(&child<CheckBox>(fillText("chk$1", list)));
        }
        _tabs = std::make_unique<ChkGroup>(boxes, guard([this](int list) { choose(list); }), 1);
        // Brings the panels and the empty text into line with the first box, ticked at the start.
        choose(1);
    }

    void choose(int chosen) {
        bool shown = false;
        for (int list = 1; list <= kLists; ++list) {
            // An empty list keeps its panel hidden even when chosen. If the week's list is empty,
            // choosing 2 hides all three panels and txtNull appears instead.
            const bool visible = list == chosen && !_goods[static_cast<size_t>(list - 1)].empty();
            widget(fillText("pnlReward$1", list)).setVisible(visible);
            shown = shown || visible;
        }
        widget("txtNull").setVisible(!shown);
    }

    // Kept after the lists are filled, because choose asks it which of them are empty.
    std::array<GoodsAmounts, kLists> _goods;
    std::array<ListOf<GoodsAmount>, kLists> _lists;
    std::unique_ptr<ChkGroup> _tabs;
};

}  // namespace

VIEW_CLASS(pop_dongzheng_drop, PopDongzhengDrop, {.desc = "东征掉落", .wtype = VC::POPUP, .open = VC::TOBIG})

}  // namespace cloudstep
