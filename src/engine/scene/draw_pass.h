// One walk over the scene that has every visible node draw itself, in order.
#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace cloudstep {

class DrawPass {
public:
    explicit DrawPass(Canvas& canvas) : _canvas(canvas) {}

    Canvas& canvas() const { return _canvas; }

    void drawScene(Node& root);
    // Draws a subtree, given what its parent passes on.
    void visit(Node& node, const DrawContext& inherited);
    // What Node::drawTree() does unless overridden; `except` is a child to leave out.
    void drawAmongChildren(Node& node, const DrawContext& context, const DrawContext& forChildren,
                           const Node* except = nullptr);

private:
    struct Raised {
        Node* node;
        DrawContext inherited;
        float gray;
    };

    void drawNow(Node& node, const DrawContext& inherited, float gray);

    Canvas& _canvas;
    std::vector<Raised> _raised;
    int _globalOrder = 0;
    float _gray = 0;
};

}  // namespace cloudstep
