// Nodes that show their children through a shape. Unlike Node::setClippingEnabled(), they leave touches alone.
#pragma once

#include "engine/scene/sprite.h"

namespace cloudstep {

// A hard edge: children show where the stencil node would have drawn, or everywhere else when inverted.
class StencilNode : public Node {
public:
    StencilNode() = default;

    // The stencil lies in this node's space and can be moved and animated like a child.
    template <class T, class... Args>
    T& makeStencil(Args&&... args) {
        return static_cast<T&>(setStencil(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Node& setStencil(std::unique_ptr<Node> stencil);

    // Parts of the stencil with no more alpha than this (0 to 1) do not count; at 1, all of it counts.
    void setAlphaThreshold(float threshold) { _threshold = threshold; }
    void setInverted(bool inverted) { _inverted = inverted; }

protected:
    StencilNode(const StencilNode& other);
    std::unique_ptr<Node> cloneSelf() const override;
    void drawTree(DrawPass& pass, const DrawContext& context, const DrawContext& forChildren) override;

private:
    Weak<Node> _stencil;
    float _threshold = 0.5F;
    bool _inverted = false;
};

// A soft edge: children are as opaque as the mask image is at each point.
class MaskNode : public Node {
public:
    // The node takes the image's size, and the mask starts out covering it.
    explicit MaskNode(std::string_view maskPath);

    // Move, scale or animate it to move the mask.
    Sprite& getMask() const { return _mask; }

protected:
    MaskNode(const MaskNode& other);
    std::unique_ptr<Node> cloneSelf() const override;
    void drawTree(DrawPass& pass, const DrawContext& context, const DrawContext& forChildren) override;

private:
    Sprite& _mask;
};

}  // namespace cloudstep
