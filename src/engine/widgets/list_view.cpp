/*
 * Addresses the child widgets by an item index that skips templates and floating children. Lookup,
 * removal, jumping and sizing go through getItems(), which filters the widgets afresh on each
 * call, so an index holds only until the children change. Insertion turns the item index back into
 * a place among all the widgets.
 */
#include "engine/widgets/list_view.h"

#include <algorithm>

#include "platform/fault.h"

namespace cloudstep {

ListView::ListView(ScrollDirection direction) : ScrollView(direction) {
    FlowRules rules;
    rules.flow = direction == ScrollDirection::Horizontal ? Flow::Row : Flow::Column;
    setFlowRules(rules);
}

std::unique_ptr<Node> ListView::cloneSelf() const {
    return std::unique_ptr<Node>(new ListView(*this));
}

bool ListView::accepts(const Widget* item, std::string_view operation) const {
    if (alive() && item && item->alive()) return true;
    reportFault(fmt::format("ListView.{} {} isnull", operation, alive() ? "item" : "obj"));
    return false;
}

bool ListView::pushBackCustomItem(std::unique_ptr<Widget> item) {
    if (!accepts(item.get(), "pushBackCustomItem")) return false;
    addChild(std::move(item));
    return true;
}

bool ListView::insertCustomItem(std::unique_ptr<Widget> item, int index) {
    if (!accepts(item.get(), "insertCustomItem")) return false;
    const std::vector<Widget*> widgets = getWidgets();
    // Looked up before the new item joins. With widgets [template, A, B], index 1 finds B and
    // gives place 2. Past the last item getItem() is null, the search ends at widgets.end() and
    // the item goes last; a negative index counts as 0.
    const auto place = std::ranges::find(widgets, getItem(std::max(0, index)));
    addChild(std::move(item)).setLayoutIndex(static_cast<int>(place - widgets.begin()));
    return true;
}

std::vector<Widget*> ListView::getItems() const {
    std::vector<Widget*> items = getWidgets();
    std::erase_if(items, [](const Widget* item) {
        const BoxRules& box = item->getBoxRules();
        return box.isTemplate || box.floating;
    });
    return items;
}

Widget* ListView::getItem(int index) const {
    const std::vector<Widget*> items = getItems();
    return index >= 0 && index < std::ssize(items) ? items[index] : nullptr;
}

int ListView::getIndex(const Widget& item) const {
    const std::vector<Widget*> items = getItems();
    const auto found = std::ranges::find(items, &item);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

void ListView::removeItem(int index) {
    if (Widget* item = getItem(index)) item->removeFromParent();
}

void ListView::removeAllItems() {
    const LayoutBatch batch(getInnerContainer());
    // getItems() returns its own vector, so removing children does not upset the loop.
    for (Widget* item : getItems()) item->removeFromParent();
}

void ListView::setItemsMargin(float margin) {
    FlowRules rules = getFlowRules();
    rules.gap = {margin, margin};
    setFlowRules(rules);
}

float ListView::getItemsMargin() const {
    return scrollsX() ? getFlowRules().gap.x : getFlowRules().gap.y;
}

void ListView::jumpToLine(int line) {
    if (const Widget* item = getItem(line - 1)) jumpToTarget(*item);
}

void ListView::resetContentSize() {
    const std::vector<Widget*> items = getItems();
    const Size padding = getFlowRules().padding.total();
    // Starts one margin short, because the loop adds one per item and n items have n - 1 gaps.
    // With padding 20, margin 5 and three items of 100: 15 + 3 * 105 = 330. An empty list gets 0,
    // without its padding.
    float length = items.empty() ? 0 : (scrollsX() ? padding.width : padding.height) - getItemsMargin();
    for (const Widget* item : items) {
        length += (scrollsX() ? item->getContentSize().width : item->getContentSize().height) + getItemsMargin();
    }
    if (scrollsX()) return setWidth(length);
    setHeight(length);
}

}  // namespace cloudstep
