// What the settings popups of the assistant's tabs share: a row for each settable play of the tab, redrawn whenever a
// scheme changes, whose button opens that play's settings. Each popup fills its rows in its own way.
#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "game/aide/assistant/aide_windows.h"
#include "game/aide/plays/aide_config.h"
#include "ui/view.h"

namespace cloudstep {

class AideSetPopup : public View<AideTabArgs> {
protected:
    // The rows go into the list `listName`, made from the template "pnlItem". The play `ownPlay` has settings of a
    // window of its own, which `openOwn` opens, and this popup then closes; every other play's are the sweep count.
    AideSetPopup(int tab, std::string_view listName, int ownPlay, std::function<void()> openOwn);

    virtual void fill(Widget& row, const AideRow& play) = 0;

private:
    void initWidget() override;
    void initEventFunc() override;
    void redraw() override;
    void openSettings(int playId);

    int _tab;
    std::string_view _listName;
    int _ownPlay;
    std::function<void()> _openOwn;
    std::vector<std::pair<const AideRow*, Weak<Widget>>> _rows;
};

}  // namespace cloudstep
