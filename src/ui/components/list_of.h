// A scrolling list of items of one type: it keeps the items, sizes its table to them and hands each row its own
// item, so that a row is never filled from a count the items no longer have.
//
//     ListOf<Mail> _mails;
//
//     _mails.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlCell")},
//                   [this](TableViewCell& row, const Mail& mail, int) { row.text("txtTitle").setString(*mail.title);
//                   });
//     _mails.set(model<MailModel>().getRewrdList());
//
// A grid puts several items in a row, in the slots named `prefix` + 1 to `perRow`, and hides the slots beyond them.
// The owner given to create() is whoever holds the list: the rows go quiet with it.
#pragma once

#include <functional>
#include <vector>

#include "ui/components/table_view_more.h"

namespace cloudstep {

// All of a list that does not depend on the type of its items.
class ListBase {
public:
    // Null before create() and once the table is gone.
    TableViewMore* view() const { return _view.get(); }
    TableViewMore* operator->() const { return &*_view; }

protected:
    // Makes the table, empty, of `params` whose `dataCB` is already the list's.
    TableViewMore& adopt(TableViewParams& params, int perRow);
    // Sizes the table to that many items and fills the rows in sight again.
    void refreshFor(size_t items, bool keepScrollPosition);

private:
    Weak<TableViewMore> _view;
    int _perRow = 1;
};

template <class Item>
class ListOf : public ListBase {
public:
    using FillRow = std::function<void(TableViewCell& row, const Item& item, int index)>;
    using FillSlot = std::function<void(Widget& slot, const Item& item, int index)>;

    // `params.dataCB` and `params.max` are the list's own. The table starts empty, for set() or refresh() to fill.
    TableViewMore& create(const Owner& owner, TableViewParams params, FillRow fill) {
        params.dataCB = owner.guard([this, fill = std::move(fill)](TableViewCell& row, int index) {
            if (index >= 0 && index < std::ssize(_items)) fill(row, _items[index], index);
        });
        return adopt(params, 1);
    }
    TableViewMore& createGrid(const Owner& owner, TableViewParams params, std::string_view prefix, int perRow,
                              FillSlot fill) {
        params.dataCB = owner.guard(
            [this, prefix = std::string(prefix), perRow, fill = std::move(fill)](TableViewCell& row, int index) {
                row.fillSlots(prefix, perRow, index, _items.size(),
                              [&](Widget& slot, int item) { fill(slot, _items[item], item); });
            });
        return adopt(params, perRow);
    }

    // Takes the items and fills the rows in sight again. A list whose length changes goes back to the top unless
    // told to keep its position.
    void set(std::vector<Item> items, bool keepScrollPosition = false) {
        _items = std::move(items);
        refresh(keepScrollPosition);
    }
    // Fills the rows in sight again with the items as they are.
    void refresh(bool keepScrollPosition = true) { refreshFor(_items.size(), keepScrollPosition); }

    const std::vector<Item>& items() const { return _items; }
    const Item& operator[](size_t index) const { return _items.at(index); }
    size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

private:
    std::vector<Item> _items;
};

}  // namespace cloudstep
