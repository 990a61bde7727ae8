// A drop-down list over widgets of a layout. Entries count from 1. Keep it as long as the widgets.
#pragma once

#include "engine/widgets/widget.h"

namespace cloudstep {

struct CombListParams {
    int max = 0;
    // Shows the choice, and is the template of the entries.
    Widget* combCell = nullptr;
    Widget* btnOpen = nullptr;
    float interval = 0;
    Callback<int> clickCB = {};
    // Fills the widget with that entry.
    Callback<Widget&, int> cellDataCB = {};
    int defaultSelectIndex = 1;
};

class CombList : public Owner {
public:
    explicit CombList(CombListParams params);

    bool isOpen() const { return _open; }

private:
    void toggle();
    void choose(int entry);

    CombListParams _params;
    std::vector<Weak<Widget>> _entries;
    bool _open = false;
};

}  // namespace cloudstep
