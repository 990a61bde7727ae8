// Makes the buttons in a row of a layout behave as tabs, one of them selected. Tabs count from 1.
//
//     <Row name="pnlTabs" style="tabs"><Button name="btnTab$i" style="tab" each="道具|装备">$item</Button></Row>
//
//     _tabs = TabStrip::create(widget("pnlTabs"), guard([this](int tab) { showPage(tab); }));
//     _tabs->select(1);
#pragma once

#include <functional>

#include "engine/widgets/button.h"

namespace cloudstep {

class TabStrip : public Node {
public:
    // No tab is selected yet.
    static TabStrip& create(Widget& row, Callback<int> onSelected);

    // Selects the tab and calls back, as a tap on another tab does.
    void select(int tab);
    // Changes only the look.
    void show(int tab);
    int getSelected() const { return _selected; }
    Button& getButton(int tab) const { return *_buttons.at(tab - 1); }

    // Asked before a tap takes effect; false refuses it.
    std::function<bool(int tab)> allows;

private:
    std::vector<Weak<Button>> _buttons;
    Callback<int> _onSelected;
    int _selected = 0;
};

}  // namespace cloudstep
