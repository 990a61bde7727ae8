// What the widgets' touch handling needs from the layers above. Reached by `service<TouchHooks>()`; a hook that
// nobody sets does nothing.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/geometry.h"

namespace cloudstep {

class Node;

struct TouchHooks {
    // The instance name of the window that holds the node; empty for none.
    std::function<std::string(const Node&)> windowNameOf;
    std::function<void(int soundId)> playSound;
    std::function<void(std::string_view line)> log;
    std::function<bool()> isInGuide;
    // From stage points to the window's pixels, for the input method.
    std::function<Rect(const Rect&)> toPixels;
};

}  // namespace cloudstep
