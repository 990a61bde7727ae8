// A toast: it grows in, stays a moment, rises while it fades, and removes itself.
#pragma once

#include "engine/widgets/panel.h"

namespace cloudstep {

class Tip : public Panel {
public:
    // The text may hold rich-text markup.
    explicit Tip(std::string_view text);

    void start();

    // Where toasts stand while they are read, before they rise and fade, in world coordinates. A window that toasts
    // must not hide keeps what it shows out of this band.
    static Rect lane();
};

}  // namespace cloudstep
