// A scrolling row or column of widgets, all of them built. For long lists see TableView.
// Its items are its children that are not templates; they count from 0.
#pragma once

#include "engine/widgets/scroll_view.h"

namespace cloudstep {

class ListView : public ScrollView {
public:
    explicit ListView(ScrollDirection direction = ScrollDirection::Vertical);

    // False, with a reported fault, when the list or the item is gone.
    bool pushBackCustomItem(std::unique_ptr<Widget> item);
    bool insertCustomItem(std::unique_ptr<Widget> item, int index);
    // Appends a visible copy of the template.
    Widget& pushBackClone(const Widget& itemTemplate) { return itemTemplate.cloneInto(*this); }
    std::vector<Widget*> getItems() const;
    int getItemCount() const { return static_cast<int>(getItems().size()); }
    // Null beyond the list.
    Widget* getItem(int index) const;
    // -1 for a stranger.
    int getIndex(const Widget& item) const;
    void removeItem(int index);
    void removeLastItem() { removeItem(getItemCount() - 1); }
    void removeAllItems();

    void setItemsMargin(float margin);
    float getItemsMargin() const;
    // Brings that item, counted from 1, to the middle.
    void jumpToLine(int line);
    // Makes the list exactly as long as its items.
    void resetContentSize();

protected:
    ListView(const ListView&) = default;
    std::unique_ptr<Node> cloneSelf() const override;

private:
    bool accepts(const Widget* item, std::string_view operation) const;
};

}  // namespace cloudstep
