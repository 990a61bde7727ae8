// What the widgets' touch handling needs from the layers above. Reached by `service<TouchHooks>()`; a hook that
// nobody sets does nothing.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace cloudstep {

class Node;

struct TouchHooks {
    // The instance name of the window that holds the node; empty for none.
    std::function<std::string(const Node&)> windowNameOf;
    std::function<void(int soundId)> playSound;
    std::function<void(std::string_view line)> log;
    std::function<bool()> isInGuide;
};

}  // namespace cloudstep
