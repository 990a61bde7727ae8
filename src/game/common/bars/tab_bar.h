// A strip of tabs, counted from 1 and named imgBtn1, imgBtn2... for red dots, the guide and jumps.
//
//     <TabBar name="nodeTopBar"/>     child<TabBar>("nodeTopBar").setTabs({"道具", "活动"}, guard([this](int tab)
//     {..}));
//
// `close="true"` gives it a back button that closes its window, for screens without a header; `ground="true"` a dark
// ground. `unit` picks the look: unit_top_bar (5 tabs), unit_top_bar_newtype or unit_menu_bar_newtype (4, smaller),
// unit_top_bar_list (any number, scrolling, each known by a key).
#pragma once

#include <string>
#include <vector>

#include "engine/widgets/button.h"
#include "engine/widgets/panel.h"

namespace cloudstep {

class TabBar : public Panel {
public:
    enum class Look { standard, newtype, list };

    explicit TabBar(Look look = Look::standard);

    // Captions and callback at once, then chooses `first`, which runs the callback.
    void setTabs(const std::vector<std::string>& captions, Callback<int> onChosen, int first = 1);
    // The list look names its tabs, and calls back, by `keys`; it chooses its first tab anew.
    void setBtnStr(const std::vector<std::string>& captions, const std::vector<int>& keys = {});
    void setBtnCB(Callback<int> onChosen) { _onChosen = std::move(onChosen); }

    // Waits for the screen's close check. A grey tab stays unselected, but the callback hears of it.
    void chooseBtn(int position);
    // By widget name: "imgBtn3".
    void clickBtn(std::string_view name);
    // Only marks the tab as selected.
    void exitPractice(int position);
    // Marks none, for a page that has no tab of its own; every tab can then be chosen.
    void unselect();
    int selected() const { return _selected; }
    Button& tab(int position) const;

    // Position 0 is every tab.
    void setBtnGrays(bool gray, int position = 0);
    void setBtnGraysByTag(bool gray, int key);
    void setBtnVisible(bool visible, int position);
    void setBtnSwallowTouches(bool swallow, int position = 0);
    void setTxtOutline(Color main, Color outline, Color small);
    // These two show their part when given true.
    void setHideBackground(bool shown);
    void setHideBackBtn(bool shown);
    Panel& getBgMask() const;
    // Kind 1 raises the back button; any other lowers it.
    void setCloseBtnPosType(int kind);
    // Has the tabs end at that x.
    void setListWidth(float x);

private:
    struct Tab {
        Button* button = nullptr;
        int key = 0;
    };

    void addTab(int key);
    void paint(int position);
    std::vector<Button*> tabsAt(int position) const;

    Look _look;
    Widget* _strip;
    std::vector<Tab> _tabs;
    Callback<int> _onChosen;
    std::optional<Color> _selectedOutline;
    int _selected = 1;
};

}  // namespace cloudstep
