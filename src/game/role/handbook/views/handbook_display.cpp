/*
 * Lays a page of entries out as a scrolling list of five-slot rows and keeps one entry selected.
 * For goods, the page bar calls back with a page number; its goods are fetched once, kept in
 * _pages, and handed to showEntries as a count. That fits the rows to the count, fills them
 * through fillCell and selects the first entry, and each selection has describe fill the detail
 * panel. _page must be set before showEntries runs, because fillCell and describe look their goods
 * up through it.
 */
#include "game/role/handbook/views/handbook_display.h"

#include "engine/widgets/scroll_view.h"
#include "game/base/quality.h"
#include "game/common/item/item_cell.h"
#include "game/role/handbook/views/unit_sanjiepu_menu_bar.h"
#include "ui/icon_mgr.h"

namespace cloudstep {
namespace {

constexpr size_t kHandbookDisplayPerRow = 5;
constexpr float kSlideDistance = 80;

}  // namespace

void HandbookDisplay::initWidget() {
    image("screenBackdrop").loadTexture(iconMgr::getBGImage(6022));
}

void HandbookDisplay::showEntries(size_t count, int page) {
    auto& list = child<ScrollView>("lstEntries");
    // Rounds up so that a partly filled row counts: 11 entries give (11 + 4) / 5 = 3 rows, and 0
    // entries give none.
    const size_t rowCount = (count + kHandbookDisplayPerRow - 1) / kHandbookDisplayPerRow;
    for (; _rows.size() > rowCount; _rows.pop_back()) _rows.back()->removeFromParent();
    while (_rows.size() < rowCount) _rows.push_back(&widget("pnlRowTemplate").cloneInto(list));

    const bool firstVisit = _visitedPages.insert(page).second;
    for (size_t number = 0; number < rowCount; ++number) {
        Widget& row = *_rows[number];
        row.setName("pnlRow");
        // Rows are reused between pages, so one may still be sliding in from the last page; it is
        // stopped and put back in place before it is refilled.
        row.stopAllActions();
        row.shiftFromPlace({});
        fillRow(row, number, count);
        if (firstVisit) slideIn(row, number);
    }
    if (count > 0) select(_rows.front()->get("pnlSlot1"), 0);
    list.jumpToTop();
}

void HandbookDisplay::fillRow(Widget& row, size_t number, size_t count) {
    for (size_t column = 0; column < kHandbookDisplayPerRow; ++column) {
        Widget& slot = row.get("pnlSlot" + std::to_string(column + 1));
        const size_t index = number * kHandbookDisplayPerRow + column;
        slot.setVisible(index < count);
        // Slots past the last entry are hidden and skipped, as their index lies outside the page:
        // with 11 entries, row 2 fills index 10 and hides 11 to 14.
        if (index >= count) continue;
        slot.get("imgMask").setVisible(!fillCell(slot, index));
        onClick(slot, "pnlTouch", [this, &slot, index] { select(slot, index); });
    }
}

void HandbookDisplay::slideIn(Widget& row, size_t number) {
    row.shiftFromPlace({-kSlideDistance, 0});
    const auto slide = row.guard([&row](float done) { row.shiftFromPlace({-kSlideDistance * (1 - done), 0}); });
    // Rows start 0.05 s apart, so row number 3 waits 0.15 s and then slides for 0.2 s.
    row.runAction(act::sequence(act::delay(0.05 * static_cast<double>(number)), act::tween(0.2, slide)));
}

void HandbookDisplay::select(Widget& slot, size_t index) {
    // The reference is weak, since the selected slot may have left the list with a surplus row.
    if (_selection) _selection->setVisible(false);
    _selection = slot.get("imgSelected");
    _selection->setVisible(true);
    describe(index);
}

void GoodsDisplay::onEnter() {
    auto& bar =
        static_cast<UnitSanjieMenuBar&>(createUnitView(unit_sanjiepu_menu_bar, widget("nodePageBar"), {_pageCount}));
    bar.setBtnCB(guard([this](int page) {
        _page = page;
        if (!_pages.contains(page)) _pages[page] = handbookPage(_kind, page);
        showEntries(_pages[page].size(), page);
    }));
    // Opens the first page through the callback, which therefore has to be set before this call.
    bar.clickBtn(1);
}

bool GoodsDisplay::fillCell(Widget& slot, size_t index) {
    const GoodsRow& goods = *_pages[_page][index];
    showInCell(slot, goods);
    return _collected.contains(goods.id);
}

void GoodsDisplay::showInCell(Widget& slot, const GoodsRow& goods) {
    auto& cell = slot.get<ItemCell>("cell");
    cell.updateData({.goodsId = goods.id, .amount = 0, .notEffect = true});
    cell.showGoodsName();
}

void GoodsDisplay::describe(size_t index) {
    const GoodsRow& goods = *_pages[_page][index];
    text("txtEntryName").setString(goods.name);
    text("txtEntryName").setTextColor(getColorByQuality(goods.quality));
    if (Image* tag = getUiNode().find<Image>("imgQuality")) tag->loadTexture(getQualityTag(goods.quality));
    describeGoods(goods);
    onClick("pnlDesc", [this, &goods] { openDetails(goods); });
}

}  // namespace cloudstep
