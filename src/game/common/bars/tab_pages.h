// The pages under a tab bar, each a unit view that is made when first shown and hidden while another is.
//
//     <TabBar name="nodeTopBar"/> <TabPages name="pages" grow="1" width="fill"/>
//
//     auto& pages = child<TabPages>("pages");
//     pages.addPage("强  化", unit_equip_strong, {.itemId = id});
//     pages.addPage("精  炼", unit_equip_refine, {.itemId = id}).system = systemOf("imgBtn2", getConfName());
//     pages.attach(child<TabBar>("nodeTopBar"));
#pragma once

#include <functional>

#include "game/base/ids.h"
#include "game/common/bars/tab_bar.h"
#include "ui/view.h"

namespace cloudstep {

class TabPages : public Panel {
public:
    using Maker = std::function<ViewBase&(Node& parent)>;

    struct Page {
        std::string caption;
        Maker make;
        SystemId system = {};  // While it is closed the tab is grey, and a tap says why.
        Weak<ViewBase> view = {};
    };

    // The reference lasts until the next page is added.
    template <class Args>
    Page& addPage(std::string caption, const Window<Args>& unit, const ArgsOf<Args>& args = {}) {
        return addPage(std::move(caption), [this, unit, args](Node& parent) -> ViewBase& {
            return hostWindow().createUnitView(unit, parent, args);
        });
    }
    // For a page whose arguments are known only when it is made.
    Page& addPage(std::string caption, Maker make);
    // Gives the bar its captions and shows that page, counted from 1.
    void attach(TabBar& bar, int first = 1);

    int current() const { return _current; }
    // Null for a page that has not been made.
    ViewBase* page(int position) const;
    // Drops every page and makes the current one anew.
    void rebuild();

private:
    ViewBase& hostWindow() const;
    void show(int position);
    void gate();

    std::vector<Page> _pages;
    Weak<TabBar> _bar;
    int _current = 0;
};

}  // namespace cloudstep
