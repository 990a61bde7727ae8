// A header whose title is an image, with a back button (btnBackUI) that closes its window and an optional help button.
// A screen with a plain text title uses the header of <Screen> instead.
//
//     <TitleBar name="nodeSingleTopBar"/>
#pragma once

#include "engine/widgets/panel.h"
#include "game/base/ids.h"

namespace cloudstep {

class ViewBase;

class TitleBar : public Panel {
public:
    TitleBar();

    // An empty path keeps the image. `window` is the one to close, when not the bar's own.
    void setImgPath(std::string_view path, ViewBase* window = nullptr);
    void setHelpID(SystemId system);
    void setShowBG();

private:
    Weak<ViewBase> _window;
};

// Has a help button open the rules of that system.
void bindHelp(Widget& button, SystemId system);

}  // namespace cloudstep
