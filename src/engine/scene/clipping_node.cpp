/*
 * Draws children through a shape that is pushed on the canvas before them and popped after. The
 * shape is itself a part of the node, so drawAmongChildren() is told to leave it out.
 */
#include "engine/scene/clipping_node.h"

#include "engine/render/canvas.h"
#include "engine/scene/draw_pass.h"

namespace cloudstep {

StencilNode::StencilNode(const StencilNode& other)
    : Node(other), _threshold(other._threshold), _inverted(other._inverted) {
    // clone() passes over parts, so the copy has to bring its own stencil.
    if (other._stencil) setStencil(other._stencil->clone());
}

Node& StencilNode::setStencil(std::unique_ptr<Node> stencil) {
    if (_stencil) _stencil->removeFromParent();
    Node& added = adoptPart(std::move(stencil));
    _stencil = added;
    return added;
}

std::unique_ptr<Node> StencilNode::cloneSelf() const {
    return std::unique_ptr<Node>(new StencilNode(*this));
}

void StencilNode::drawTree(DrawPass& pass, const DrawContext& context, const DrawContext& forChildren) {
    const auto drawShape = [&] {
        // Fading the node must not shrink its shape.
        if (_stencil) pass.visit(*_stencil, {context.world, Color::white});
    };
    // Only alpha above the threshold counts, so at 1 nothing could; -1 lets even fully clear parts
    // count.
    pass.canvas().pushStencil(drawShape, _threshold >= 1 ? -1 : _threshold, _inverted);
    pass.drawAmongChildren(*this, context, forChildren, _stencil.get());
    pass.canvas().pop();
}

MaskNode::MaskNode(std::string_view maskPath) : _mask(addPart<Sprite>(maskPath)) {
    setContentSize(_mask.getContentSize());
    _mask.setPosition(getContentSize().center());
}

// As a part, the mask has to be cloned here. The cast relies on a Sprite cloning to a Sprite.
MaskNode::MaskNode(const MaskNode& other) : Node(other), _mask(static_cast<Sprite&>(adoptPart(other._mask.clone()))) {}

std::unique_ptr<Node> MaskNode::cloneSelf() const {
    return std::unique_ptr<Node>(new MaskNode(*this));
}

void MaskNode::drawTree(DrawPass& pass, const DrawContext& context, const DrawContext& forChildren) {
    // Without a picture to mask by, the children are not drawn either.
    if (!_mask.getSpriteFrame()) return;
    pass.canvas().pushMask(*_mask.getSpriteFrame(), context.world * _mask.toParent(), _mask.getLocalBox());
    pass.drawAmongChildren(*this, context, forChildren, &_mask);
    pass.canvas().pop();
}

}  // namespace cloudstep
