// One walk over the scene that has every visible node draw itself, in order.
#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace cloudstep {

class DrawPass {
public:
    explicit DrawPass(Renderer& renderer) : _renderer(renderer) {}

    Renderer& renderer() const { return _renderer; }

    void drawScene(Node& root);
    // Draws a subtree, given what its parent passes on.
    void visit(Node& node, const DrawState& inherited);
    // What Node::drawTree() does unless overridden; `except` is a child to leave out.
    void drawAmongChildren(Node& node, const DrawState& state, const DrawState& forChildren,
                           const Node* except = nullptr);

private:
    struct Raised {
        Node* node;
        DrawState inherited;
    };

    void drawNow(Node& node, const DrawState& inherited);

    Renderer& _renderer;
    std::vector<Raised> _raised;
    int _globalOrder = 0;
};

}  // namespace cloudstep
