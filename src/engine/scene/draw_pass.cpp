/*
 * Walks the tree from parent to child, handing down the world transform and colour. visit() draws
 * a node at once or, if its global order is above the current one, sets it aside for drawScene(),
 * which takes these lowest first. drawNow() wraps the node's effects around drawTree(), which by
 * default leads back through drawAmongChildren() to visit().
 */
#include "engine/scene/draw_pass.h"

#include <algorithm>

#include "engine/render/canvas.h"
#include "platform/fault.h"

namespace cloudstep {

void DrawPass::drawScene(Node& root) {
    _globalOrder = root._props.globalOrder;
    visit(root, {});
    while (!_raised.empty()) {
        // Drawing one may raise more, always of a higher order.
        const auto lowest =
            std::ranges::min_element(_raised, {}, [](const Raised& raised) { return raised.node->_props.globalOrder; });
        // Among equals the first is found, so nodes of one order draw as they were met. It is
        // copied because the erase, and nodes raised later, would invalidate a reference.
        const Raised raised = *lowest;
        _raised.erase(lowest);
        _globalOrder = raised.node->_props.globalOrder;
        // The ancestors' effects are popped by now. Their grey was noted and is applied again;
        // their clips and masks are not.
        drawNow(*raised.node, raised.inherited, std::max(raised.gray, raised.node->_props.gray));
    }
}

void DrawPass::visit(Node& node, const DrawContext& inherited) {
    if (!node._props.visible) return;
    if (node._props.globalOrder > _globalOrder) {
        _raised.push_back({&node, inherited, _gray});
    } else {
        drawNow(node, inherited, node._props.gray);
    }
}

void DrawPass::drawNow(Node& node, const DrawContext& inherited, float gray) {
    const Node::Properties& props = node._props;
    const DrawContext context{inherited.world * node.toParent(), inherited.color * props.color};
    const Color tint = props.cascadeColor ? context.color : Color::white;
    // Without the cascade children start again at 255, which also drops the fading inherited from
    // further up.
    const DrawContext forChildren{context.world, tint.withAlpha(props.cascadeOpacity ? context.color.a : 255)};

    const float outerGray = _gray;
    // Grey does not add up: inside 0.5, a node at 0.3 pushes nothing and one at 0.8 pushes 0.8.
    const bool grayer = gray > outerGray;
    const bool shining = props.shine > 0 && props.shine < 1;
    if (grayer) _canvas.pushGrey(_gray = gray);
    if (shining) _canvas.pushShine(context.world, node.getLocalBox(), props.shine);
    if (props.clipping) _canvas.pushClip(context.world, node.getLocalBox());
    const bool dyed = props.dye.a > 0;
    if (dyed) _canvas.pushDye(props.dye);
    const Node* mask = node.getAlphaMask();
    const SpriteFrame* cut = mask ? mask->getMaskPicture() : nullptr;
    if (cut) _canvas.pushMask(*cut, context.world * mask->toParent(), mask->getLocalBox());

    // With nothing left inside the clip the subtree is skipped, but the pops below must still
    // match the pushes.
    if (!props.clipping || !_canvas.visibleRect().empty()) node.drawTree(*this, context, forChildren);

    // Pops mirror the pushes, under the same conditions.
    if (cut) _canvas.pop();
    if (dyed) _canvas.pop();
    if (props.clipping) _canvas.pop();
    if (shining) _canvas.pop();
    if (grayer) _canvas.pop();
    _gray = outerGray;
}

void DrawPass::drawAmongChildren(Node& node, const DrawContext& context, const DrawContext& forChildren,
                                 const Node* except) {
    const auto& children = node.ownedNodes();
    size_t next = 0;
    for (; next < children.size() && children[next]->_props.zOrder < 0; ++next) {
        if (children[next].get() != except) visit(*children[next], forChildren);
    }
    // A fully clear node skips only its own drawing; children that do not inherit its opacity may
    // still show.
    if (context.color.a > 0) {
        _canvas.setSource(&node);
        contain("draw", [&] { node.draw(_canvas, context); });
    }
    for (; next < children.size(); ++next) {
        if (children[next].get() != except) visit(*children[next], forChildren);
    }
}

}  // namespace cloudstep
