/*
 * Makes the table of a list and later sizes it in rows, from the number of items and the items per
 * row.
 */
#include "ui/components/list_of.h"

namespace cloudstep {

TableViewMore& ListBase::adopt(TableViewParams& params, int perRow) {
    _perRow = perRow;
    params.max = 0;
    TableViewMore& table = TableViewMore::create(std::move(params));
    _view = table;
    return table;
}

void ListBase::refreshFor(size_t items, bool keepScrollPosition) {
    // Does nothing before adopt() or once the table is gone.
    if (TableViewMore* table = _view.get()) table->setMax(rowsFor(items, _perRow), keepScrollPosition);
}

}  // namespace cloudstep
