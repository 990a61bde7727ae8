// A rectangle of one flat colour, which is the node's own tint and opacity.
#pragma once

#include "engine/scene/node.h"

namespace cloudstep {

class ColorLayer : public Node {
public:
    // The colour's alpha becomes the opacity; children do not fade with it.
    ColorLayer(Color color, Size size);

protected:
    ColorLayer(const ColorLayer&) = default;
    std::unique_ptr<Node> cloneSelf() const override;
    void draw(Canvas& canvas, const DrawContext& context) override;
};

}  // namespace cloudstep
