// The choice of fragments to spend on a piece's star.
#include <limits>

#include "engine/widgets/check_box.h"
#include "engine/widgets/scroll_view.h"
#include "game/base/windows/equip_windows.h"
#include "game/common/item/item_cell.h"
#include "game/common/widgets/stepper.h"
#include "game/inventory/equip/chip_choice.h"
#include "game/inventory/equip/equip_model.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr size_t kCellsInSight = 4;

// _choice holds what is ticked and counted, and the widgets are repainted from it. A tick or the
// whole button changes _choice and then calls redraw, while the stepper goes through step. The
// confirmed choice travels as ChipsChosen to the pop_equip_wake_gain window, if that is open.
class PopEquipWakeChoose : public View<> {
    void initWidget() override {
        _btnWhole = button("btnWhole");
        _choice = ChipChoice(EquipModel::getEquipWakeGood());
        // Up to four kinds of fragment go into the fixed panel; with a fifth they go into the
        // scrolling list instead.
        const bool scrolls = _choice.held().size() > kCellsInSight;
        widget("listView").setVisible(scrolls);
        widget("pnlFew").setVisible(!scrolls);
        for (const GoodsAmount& chip : _choice.held()) addCell(widget(scrolls ? "listView" : "pnlFew"), chip);
        if (scrolls) {
            child<ScrollView>("listView").onScroll(guard([this] { showArrows(); }));
            // No scroll has happened yet, so the arrows are set once by hand.
            showArrows();
        }
        stepper().setPickerHold();
        // The stepper's own range is left wide open, because ChipChoice decides what a step does.
        // The rule ignores the count passed to it and uses just the change `by`.
        stepper().setRange(0, std::numeric_limits<Amount>::max());
        stepper().setRule([this](Amount, int by) { return step(by); });
    }

    void initEventFunc() override {
        onClick("btnWhole", [this] {
            _choice.toggleWhole();
            redraw();
        });
        onClick("btnSure", [this] {
            if (ViewBase* exchange = viewMgr().findShowPopUI(pop_equip_wake_gain)) {
                exchange->updateData(ChipsChosen{_choice.chosen()});
            }
            close();
        });
    }

    Stepper& stepper() { return child<Stepper>("stepper"); }

    void addCell(Widget& parent, const GoodsAmount& chip) {
        Widget& cell = widget("pnlChipTemplate").cloneInto(parent);
        cell.setName("pnlChip");
        cell.get<ItemCell>("cell").show(chip);
        cell.get<ItemCell>("cell").setCountVisible(true);
        // Taken before the cell is appended, so it is the cell's place both in _cells and in
        // _choice.held(), whose order initWidget follows. Skipping or reordering a cell would make
        // its ticks count for another fragment.
        const size_t index = _cells.size();
        const auto tick = [this, index](bool ticked) {
            _choice.tick(index, ticked);
            redraw();
        };
        cell.get<CheckBox>("chk").onEvent(guard(tick));
        _cells.emplace_back(cell);
    }

    // The field is returned after a refused step too, so the stepper gets what _choice holds.
    // showCounts is enough here, as the returned value does the work of redraw's setCount.
    Amount step(int by) {
        if (!_choice.step(by)) viewMgr().showTip("全选状态下无法进行增减操作");
        showCounts();
        return _choice.field();
    }

    void redraw() override {
        stepper().setCount(_choice.field());
        _btnWhole->setTitleText(_choice.isWhole() ? "取消全选" : "全  选");
        showCounts();
    }

    void showCounts() {
        for (size_t index = 0; index < _cells.size(); ++index) {
            Widget& cell = *_cells[index].get();
            text(cell, "lblNum").setString(fmt::format("已选:{}", _choice.countAt(index)));
            image(cell, "imgBg").loadTexture(BagConst::ChoosePrizeCellImg[_choice.isFocused(index) ? 0 : 1]);
            // While the whole is chosen the boxes are ticked together, not just the focused one.
            cell.get<CheckBox>("chk").setSelected(_choice.isFocused(index) || _choice.isWhole());
        }
        text("txtChooseNum").setString(fmt::format("已选碎片数量{}", _choice.total()));
        widget("btnSure").setEnabled(_choice.total() > 0);
    }

    // The offset is 0 at the left end and falls towards minContainerOffset at the right, with a
    // few units of slack at both ends. With a minimum of -300, offset 0 shows just the right
    // arrow, -150 shows both and -300 just the left.
    void showArrows() {
        const auto& list = child<ScrollView>("listView");
        widget("imgLeft").setVisible(list.getContentOffset().x < -5);
        widget("imgRight").setVisible(list.getContentOffset().x > list.minContainerOffset().x + 10);
    }

    ChipChoice _choice;
    std::vector<Weak<Widget>> _cells;
    Weak<Button> _btnWhole;
};

}  // namespace

VIEW_CLASS(pop_equip_wake_choose, PopEquipWakeChoose, {.desc = "选择碎片", .wtype = VC::POPUP})

}  // namespace cloudstep
