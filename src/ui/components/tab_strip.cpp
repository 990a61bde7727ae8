/*
 * Numbers the buttons of a row as tabs and turns their taps into selections, which change the look
 * first and then call back.
 */
#include "ui/components/tab_strip.h"

namespace cloudstep {

TabStrip& TabStrip::create(Widget& row, Callback<int> onSelected) {
    TabStrip& strip = row.add<TabStrip>();
    strip._onSelected = std::move(onSelected);
    for (Widget* child : row.getWidgets()) {
        auto* button = dynamic_cast<Button*>(child);
        if (!button || button->getBoxRules().isTemplate) continue;
        strip._buttons.emplace_back(button);
        // The size is read after the button was added, so the first gets 1; skipped templates use
        // up no number.
        button->setClickFunc(strip.guard([&strip, tab = static_cast<int>(strip._buttons.size())] {
            if (tab != strip._selected && (!strip.allows || strip.allows(tab))) strip.select(tab);
        }));
    }
    return strip;
}

void TabStrip::select(int tab) {
    show(tab);
    _onSelected(tab);
}

void TabStrip::show(int tab) {
    _selected = tab;
    for (int i = 0; i < std::ssize(_buttons); ++i) {
        if (_buttons[i]) _buttons[i]->setSelected(i + 1 == tab);
    }
}

}  // namespace cloudstep
