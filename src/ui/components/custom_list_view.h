// A list that sets its items out in a grid by itself, a frame after being asked to.
#pragma once

#include "engine/widgets/list_view.h"

namespace cloudstep {

struct CustomListParams {
    ScrollDirection dir = ScrollDirection::Vertical;
    // Items in a row, or in a column of a horizontal list.
    int column = 1;
    // The area for the items.
    Size size;
    Vec2 outerPadding = {};
};

class CustomListView : public ListView {
public:
    explicit CustomListView(const CustomListParams& params);

    Widget& addItem(std::unique_ptr<Widget> item);
    void setItemMargin(float marginX, float marginY) { _margin = {marginX, marginY}; }
    // Added to the area that can be scrolled.
    void setSparedSize(Size size) { _spare = size; }
    // Places the items in the next frame, however often it is called until then.
    void doLayout();
    Panel& getContainer() const { return getInnerContainer(); }
    void setItemClickedHandler(Callback<Widget&> handler) { _onItemClicked = std::move(handler); }

protected:
    void onEnter() override { doLayout(); }
    void onExit() override;
    void descendantTouched(Node& holder, const Touch& touch) override;

private:
    void layOutRows();
    void layOutColumns();

    CustomListParams _params;
    Vec2 _margin;
    Size _spare;
    Callback<Widget&> _onItemClicked;
};

}  // namespace cloudstep
