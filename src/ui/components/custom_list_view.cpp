/*
 * Places the items of a list in a grid by its own arithmetic. doLayout queues one tagged action,
 * which sizes the inner container and positions the items by rows or by columns, depending on the
 * scroll direction. addItem and the setters for margin and spare size do not call doLayout, so
 * call it after them.
 */
#include "ui/components/custom_list_view.h"

#include <algorithm>

namespace cloudstep {
namespace {

constexpr int kLayoutTag = 9131;

}  // namespace

CustomListView::CustomListView(const CustomListParams& params) : ListView(params.dir), _params(params) {
    // The layouts divide by the column count and step by it, so zero would divide by zero and
    // never end the height loop.
    _params.column = std::max(1, params.column);
    setFlowRules({});
    setContentSize({params.size.width + params.outerPadding.x, params.size.height + params.outerPadding.y});
}

Widget& CustomListView::addItem(std::unique_ptr<Widget> item) {
    // layOutColumns works out an item's right edge and layOutRows its left one, hence the two
    // anchors.
    item->setAnchorPoint(scrollsX() ? anchor::topRight : anchor::topLeft);
    item->setTouchEnabled(true);
    BoxRules rules = item->getBoxRules();
    rules.centred = false;
    item->setBoxRules(rules);
    return addChild(std::move(item));
}

void CustomListView::doLayout() {
    if (hasAction(kLayoutTag)) return;
    const auto layOut = [this] { scrollsX() ? layOutColumns() : layOutRows(); };
    callAfter(0, layOut, kLayoutTag);
}

void CustomListView::onExit() {
    // Drops a layout still waiting; onEnter asks for a new one.
    stopActionByTag(kLayoutTag);
}

void CustomListView::layOutRows() {
    const std::vector<Widget*> items = getItems();
    const auto [dir, column, size, padding] = _params;
    float height = 0;
    // The first item of each row stands for the row's height: seven items in three columns add up
    // items 0, 3 and 6.
    for (size_t i = 0; i < items.size(); i += column) height += items[i]->getContentSize().height + _margin.y;
    // A short list still fills the area, so its items start at the top and not at the bottom.
    height = std::max(height, size.height);
    setInnerContainerSize({size.width + padding.x + _spare.width, height + padding.y + _spare.height});

    // The margin comes on top of an equal share: width 300, three columns and a margin of 10 put
    // the items 110 apart.
    const float step = size.width / static_cast<float>(column) + _margin.x;
    float y = height - padding.y + _spare.height;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0 && i % column == 0) y -= items[i - 1]->getContentSize().height + _margin.y;
        items[i]->setPosition(padding.x + step * static_cast<float>(i % column), y);
    }
}

void CustomListView::layOutColumns() {
    const std::vector<Widget*> items = getItems();
    const auto [dir, column, size, padding] = _params;
    // The first item's size stands for all of them, so items of a horizontal list need to be
    // alike.
    const Size item = items.empty() ? Size() : items.front()->getContentSize();
    float x = item.width + padding.x;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0 && i % column == 0) x += item.width + _margin.x;
        items[i]->setPosition(x, size.height - static_cast<float>(i % column) * (item.height + _margin.y));
    }
    setInnerContainerSize({std::max(x, size.width) + _spare.width, size.height + _spare.height});
}

void CustomListView::descendantTouched(Node& holder, const Touch& touch) {
    ListView::descendantTouched(holder, touch);
    // A touch that ends off the node it holds is no click.
    if (touch.phase != TouchPhase::Ended || !holder.hitTest(touch.position)) return;
    for (Widget* item : getItems()) {
        if (holder.isWithin(*item)) return _onItemClicked(*item);
    }
}

}  // namespace cloudstep
