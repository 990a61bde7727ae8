// Whether what a node runs moves it, its position, size, scale or turn, rather than only changing how it looks or
// waiting, as a fade, a tint, a delay or a call do.
#pragma once

namespace cloudstep {

class Node;

struct NodeMotion {
    // In an action that ends.
    bool once = false;
    // In one that repeats for ever.
    bool forever = false;
};

// Of the node's running actions; a tween is taken to move it.
NodeMotion runningMotion(const Node& node);

}  // namespace cloudstep
