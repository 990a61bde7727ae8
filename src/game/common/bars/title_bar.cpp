/*
 * Loads the header layout and wires its back button on construction; the setters then fill in the
 * image, the help button and the background.
 */
#include "game/common/bars/title_bar.h"

#include "engine/layout/layouts.h"
#include "game/common/help/help_windows.h"
#include "game/common/widgets/host_view.h"
#include "runtime/log.h"

namespace cloudstep {

TitleBar::TitleBar() {
    addChild(layouts().load("common/unit_single_top_bar"));
    get("btnBackUI").setClickFunc(guard([this] {
        // The target is chosen at the tap, so without a window from setImgPath the view that hosts
        // the bar closes.
        if (ViewBase* window = _window ? _window.get() : hostViewOf(*this)) window->close();
    }));
}

void TitleBar::setImgPath(std::string_view path, ViewBase* window) {
    if (!path.empty()) get<Image>("imgTitle").loadTexture(path);
    _window = window;
}

void TitleBar::setHelpID(SystemId system) {
    if (!system) return printDebug("ID是空的～！");
    get("btnHelp").setVisible(true);
    bindHelp(get("btnHelp"), system);
}

void TitleBar::setShowBG() {
    get("pnlImgBg").setVisible(true);
}

void bindHelp(Widget& button, SystemId system) {
    button.setClickFunc(button.guard([system] { viewMgr().showUI(pop_game_tips, {.systemId = system}); }));
}

}  // namespace cloudstep
