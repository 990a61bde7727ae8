// The bonus goods of a draw, by grade, in a grid of which one slot can be marked.
#include <array>

#include "game/base/windows/shop_windows.h"
#include "game/common/item/goods_name.h"
#include "game/common/item/item_cell.h"
#include "game/inventory/shop/shop_model.h"
#include "ui/components/tab_strip.h"
#include "ui/components/table_view_more.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Builds a row of grade buttons and, under them, a table of five rows with five slots each. The
// window sends each cell its row number, and the cell turns that into slot numbers and saves its
// slots in ShopModel. Marking works through that shared store: a tapped slot walks all the saved
// ones, which is how it reaches slots in other rows. The store is therefore emptied before a table
// is rebuilt and again when the window goes.
constexpr int kSpidermanBonusRows = 5;
constexpr int kSlotsARow = 5;
constexpr float kSpidermanBonusRowHeight = 140;

class SysSpidermanBonus : public View<SpidermanBonusArgs> {
    void initWidget() override {
        _btnItem = button("btnItem");
        _pnlDown = widget("pnlDown");
    }

    void onEnter() override {
        using Grades = std::array<const char*, 3>;
        // The value 1 selects the first set of names; anything else, such as the 2 of the tenfold
        // screen, selects the second.
        for (const char* grade : args().typed == 1 ? Grades{"已级", "丙级", "丁级"} : Grades{"甲级", "已级", "丙级"}) {
            dynamic_cast<Button&>(_btnItem->cloneInto(*_pnlDown)).setTitleText(grade);
        }
        TabStrip::create(*_pnlDown, guard([this] { showGrade(); })).select(1);
    }

    void showGrade() {
        // The saved slots belong to the table removed on the next line, so they are dropped first.
        model<ShopModel>().clearItemData();
        widget("pnlTable").removeAllChildren();
        TableViewMore::create({
            .parent = &widget("pnlTable"),
            .max = kSpidermanBonusRows,
            .cellName = unit_spiderman_bonus_cell,
            .cellH = kSpidermanBonusRowHeight,
            .dataCB = [](TableViewCell& cell, int index) { cell.setData(SpidermanBonusRow{index + 1}); },
        });
    }

    void destroy() override { model<ShopModel>().clearItemData(); }

    Weak<Button> _btnItem;
    Weak<Widget> _pnlDown;
};

class UnitSpidermanBonusCell : public View<> {
    void initWidget() override {
        onUpdate<SpidermanBonusRow>([this](const SpidermanBonusRow& row) {
            for (int column = 1; column <= kSlotsARow; ++column) {
                // Rows and columns count from 1: row 3, column 2 gives (3 - 1) * 5 + 2 = 12, and
                // the last slot of the fifth row is 25.
                fillSlot(widget("pnlSlot" + std::to_string(column)), (row.index - 1) * kSlotsARow + column);
            }
        });
    }

    void fillSlot(Widget& slot, int number) {
        slot.get<ItemCell>("itemView").show({ResType::SILBER, 2});
        showGoodsName(slot.get<Text>("txtName"), ResType::SILBER);
        slot.get("imgSelect").setVisible(false);
        model<ShopModel>().setSaveItemData(slot, number);
        onClick(slot, [&slot] {
            for (const auto& [index, cached] : model<ShopModel>().getItemData()) {
                // A saved slot may be gone by now, hence the null test. The free widget function
                // is named in full because the view's own member would hide it.
                if (Node* other = cached.get()) cloudstep::widget(*other, "imgSelect").setVisible(other == &slot);
            }
        });
        // Touches pass on to what lies beneath, so a drag that starts on a slot can still scroll
        // the table.
        slot.setSwallowTouches(false);
    }
};

}  // namespace

VIEW_CLASS(sys_spiderman_bonus, SysSpidermanBonus, {.desc = "赠品一览", .wtype = VC::SYSTEM})
VIEW_CLASS(unit_spiderman_bonus_cell, UnitSpidermanBonusCell, {.desc = "赠品"})

}  // namespace cloudstep
