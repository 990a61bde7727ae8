// The disciples that a kind of draw can give, in three groups by quality, with the details of one of them.
#include <set>

#include "game/base/goods/bag_config.h"
#include "game/base/quality.h"
#include "game/base/windows/sougod_windows.h"
#include "game/common/item/item_cell.h"
#include "game/inventory/shop/shop_model.h"
#include "game/roster/sougod/sougod_model.h"
#include "game/roster/sougod/views/draw_parts.h"
#include "ui/components/tab_strip.h"
#include "ui/components/table_view_more.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Tabs are numbered from 1 throughout this view, as the loop in showGroup and the index in
// groupOfSougodBonus expect.
constexpr int kSougodBonusTabs = 3;
constexpr int kSougodBonusPerRow = 5;
constexpr float kSougodBonusSlide = 80;
constexpr GoodsId kSampleGoods{232001};

// One tab's content: the qualities it lists and the two images of its label.
struct SougodBonusGroup {
    std::vector<int> qualities;
    std::string normal;
    std::string selected;
};

// The high search begins one group higher than the low one.
SougodBonusGroup groupOfSougodBonus(SOUGODID kind, int tab) {
    // Ordered from the best quality down. The low search skips the first entry, so its tab 1 gives
    // quality 4 and its tab 3 gives 2 and 1; for the high search tab 1 gives 5 and tab 3 gives 3.
    // A tab outside 1 to 3 can run past the array, where at() throws.
    const std::array<SougodBonusGroup, 4> groups{{{{5}, "soushen-0037.png", "soushen-0090.png"},
                                                  {{4}, "soushen-0038.png", "soushen-0091.png"},
                                                  {{3}, "soushen-0086.png", "soushen-0088.png"},
                                                  {{2, 1}, "soushen-0087.png", "soushen-0089.png"}}};
    return groups.at(kind == SOUGODID::TEN ? tab - 1 : tab);
}

class SysSougodBonus : public View<SougodBonusArgs> {
    void initWidget() override {
        _tabs = TabStrip::create(widget("pnlTabs"), guard([this](int tab) { showGroup(tab); }));
        _tabs->select(1);
    }

    // The shop's cache outlives this view, so the frames that slots have put there are dropped
    // with it.
    void destroy() override { model<ShopModel>().clearItemData(); }

    // Rebuilds everything below the tabs. The entries and the mark must be renewed before the
    // table is created, because fillRow reads both.
    void showGroup(int selected) {
        for (int tab = 1; tab <= kSougodBonusTabs; ++tab) {
            const SougodBonusGroup group = groupOfSougodBonus(args().typed, tab);
            _tabs->getButton(tab).get<Image>("imgTab").loadTexture("res/csbimages/common/quality/" +
                                                                   (tab == selected ? group.selected : group.normal));
        }
        _entries = model<SougodModel>().getDisConf(groupOfSougodBonus(args().typed, selected).qualities);
        // An index into the old group would mark an unrelated disciple in the new one.
        _marked.reset();
        model<ShopModel>().clearItemData();
        widget("pnlTable").removeAllChildren();
        TableViewMore::create({
            .parent = &widget("pnlTable"),
            .max = rowsFor(_entries.size(), kSougodBonusPerRow),
            .cell = &widget("pnlRow"),
            .interval = 0,
            .dataCB = guard([this, selected](TableViewCell& row, int index) { fillRow(row, selected, index); }),
            .playAnim = false,
        });
        widget("pnlDetails").setVisible(!_entries.empty());
        // The first disciple's details show at once, though no slot is marked until the player
        // taps one. An empty group hides the panel instead.
        if (!_entries.empty()) showDetails(*_entries.front());
    }

    // The mark is kept by entry and not by widget, so a row that is filled again shows it
    // correctly, and _frame then follows to the widget that now carries it.
    void fillRow(TableViewCell& row, int tab, int index) {
        row.fillSlots("pnlSlot", kSougodBonusPerRow, index, _entries.size(), [this](Widget& slot, int entry) {
            ItemCell& cell = slot.get<ItemCell>("itemView");
            cell.showGoods(_entries[entry]->id);
            Widget& frame = slot.get("imgSelect");
            frame.setVisible(_marked == entry);
            if (frame.isVisible()) _frame = frame;
            cell.setTouchHandler(guard([this, entry, &frame] { mark(entry, frame); }));
        });
        // The emplace succeeds only the first time for a pair of tab and row, so a row that is
        // filled again while others still arrive does not slide twice.
        if (!_settledTabs.contains(tab) && _slidRows.emplace(tab, index).second) slideIn(row.rowView(), tab, index);
    }

    void slideIn(Widget& row, int tab, int index) {
        // The row is first moved 80 to the left and then travels 80 back, so it ends where the
        // table placed it. Each index adds 0.05 s of delay: index 4 waits 0.2 s and then moves for
        // 0.2 s.
        row.setPositionX(row.getPositionX() - kSougodBonusSlide);
        row.runAction(act::sequence(act::delay(0.05 * index),
                                    act::easeExpoInOut(act::moveBy(0.2, {kSougodBonusSlide, 0})),
                                    act::call(guard([this, tab] { _settledTabs.insert(tab); }))));
    }

    void mark(int entry, Widget& frame) {
        // The old frame is hidden before the new one shows, so a second tap on the marked slot
        // leaves its frame visible.
        if (_frame) _frame->setVisible(false);
        frame.setVisible(true);
        _frame = frame;
        _marked = entry;
        showDetails(*_entries[entry]);
    }

    void showDetails(const GoodsRow& disciple) {
        showPortrait(widget("pnlDetails"), disciple.id);
        image("imgQuality").loadTexture(getQualityTag(disciple.quality));
        widget("pnlEquip").setVisible(static_cast<bool>(disciple.equipId));
        // Without equipment the panel is hidden and its cell keeps whatever it last showed.
        if (!disciple.equipId) return;
        ItemCell& equip = child<ItemCell>("cellEquip");
        equip.showGoods(disciple.equipId);
        equip.showGoodsName({.fontSize = 22, .size = Size{240, 0}});
    }

    Weak<TabStrip> _tabs;
    // Points at the rows that SougodModel hands out; the vector does not own them.
    std::vector<const GoodsRow*> _entries;
    std::optional<int> _marked;
    Weak<Widget> _frame;
    // Rows slide in only until the first of their tab has arrived.
    std::set<int> _settledTabs;
    // Pairs of tab and row index. They are kept when the tab changes, so a return to a tab does
    // not replay its slides.
    std::set<std::pair<int, int>> _slidRows;
};

// A row of sample goods whose slots share one mark through the shop's cache.
class UnitSougodBonusCell : public View<> {
    void initWidget() override {
        onUpdate<SougodBonusRow>([this](const SougodBonusRow& row) {
            for (int column = 1; column <= kSougodBonusPerRow; ++column) {
                // Slots are numbered through all rows: row 1 holds 1 to 5, and column 3 of row 2
                // is (2 - 1) * 5 + 3 = 8.
                fillSlot(widget("pnlSlot" + std::to_string(column)), (row.index - 1) * kSougodBonusPerRow + column);
            }
        });
    }

    void fillSlot(Widget& slot, int number) {
        Widget& frame = slot.get("imgSelect");
        model<ShopModel>().setSaveItemData(frame, number);
        ItemCell& cell = slot.get<ItemCell>("itemView");
        cell.show({kSampleGoods, 2});
        cell.setTouchHandler(guard([&frame] {
            // Each slot has put its frame into the shared cache, so one pass can show the tapped
            // frame and hide those of the other rows as well. Entries whose widget has gone are
            // skipped.
            for (const auto& [index, cached] : model<ShopModel>().getItemData()) {
                if (cached) cached->setVisible(cached.get() == &frame);
            }
        }));
    }
};

}  // namespace

VIEW_CLASS(sys_sougod_bonus, SysSougodBonus, {.desc = "道友预览", .wtype = VC::SYSTEM, .wneed = VC::TOP})
VIEW_CLASS(unit_sougod_bonus_cell, UnitSougodBonusCell, {.desc = "道友预览行"})

}  // namespace cloudstep
