// Lets a shared widget reach the window or unit that it stands in.
#pragma once

#include "ui/view.h"

namespace cloudstep {

// Null outside every window.
inline ViewBase* hostViewOf(const Node& node) {
    for (Node* above = node.getParent(); above; above = above->getParent()) {
        if (auto* view = dynamic_cast<ViewBase*>(above)) return view;
    }
    return nullptr;
}

}  // namespace cloudstep
