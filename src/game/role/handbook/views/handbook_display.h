// What the handbook's displays share: entries in rows of five, masked until collected, and the chosen one described.
#pragma once

#include <map>
#include <set>

#include "game/base/windows/handbook_windows.h"
#include "game/role/handbook/sanjiepu_model.h"
#include "ui/view.h"

namespace cloudstep {

class HandbookDisplay : public View<> {
protected:
    void initWidget() override;
    // Refills the list with that many entries and selects the first.
    void showEntries(size_t count, int page = 1);

    // Entries are known by their index on the page. Answers whether this one has been collected.
    virtual bool fillCell(Widget& slot, size_t index) = 0;
    virtual void describe(size_t index) = 0;

private:
    void fillRow(Widget& row, size_t number, size_t count);
    void slideIn(Widget& row, size_t number);
    void select(Widget& slot, size_t index);

    std::vector<Weak<Widget>> _rows;
    std::set<int> _visitedPages;
    Weak<Widget> _selection;
};

// A display of one kind of goods, on pages by quality.
class GoodsDisplay : public HandbookDisplay {
protected:
    GoodsDisplay(GoodsType kind, int pages, SanjiepuModel::Collected collected)
        : _kind(kind), _pageCount(pages), _collected(std::move(collected)) {}

    virtual void showInCell(Widget& slot, const GoodsRow& goods);
    // What follows the name and the quality tag.
    virtual void describeGoods(const GoodsRow& goods) = 0;
    virtual void openDetails(const GoodsRow& goods) = 0;

private:
    void onEnter() final;
    bool fillCell(Widget& slot, size_t index) final;
    void describe(size_t index) final;

    GoodsType _kind;
    int _pageCount;
    SanjiepuModel::Collected _collected;
    std::map<int, std::vector<const GoodsRow*>> _pages;
    int _page = 1;
};

}  // namespace cloudstep
