// A wheel: items hang on an arc whose rightmost point is the view's centre, and a swipe moves them on by one.
// Items count from 1.
#pragma once

#include "engine/widgets/panel.h"

namespace cloudstep {

struct CircleScrollParams {
    Size size = {100, 100};
    float radius = 450;
    Size itemSize = {100, 100};
    // Given the current index after each move.
    Callback<int> callback = {};
};

class CircleScrollView : public Panel {
public:
    explicit CircleScrollView(CircleScrollParams params);

    Widget& addItem(std::unique_ptr<Widget> item);
    const std::vector<Widget*>& getItems() const { return _items; }
    Widget* getCurrentItem() const { return _items.empty() ? nullptr : _items[_index - 1]; }
    int getCurrentIndex() const { return _index; }
    // Does nothing beyond the items.
    void setCurrentIndex(int index);

private:
    void swiped(float travel);
    void layOutItems();

    CircleScrollParams _params;
    Node& _strip;
    std::vector<Widget*> _items;
    int _index = 1;
    bool _dirty = false;
};

}  // namespace cloudstep
