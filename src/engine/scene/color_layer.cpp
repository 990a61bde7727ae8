/*
 * Fills the node's box with the colour of the draw context, in which the node's own tint is
 * already multiplied by the inherited one.
 */
#include "engine/scene/color_layer.h"

#include "engine/render/canvas.h"

namespace cloudstep {

ColorLayer::ColorLayer(Color color, Size size) {
    setContentSize(size);
    setColor(color);
    setOpacity(color.a);
    setCascadeOpacityEnabled(false);
}

std::unique_ptr<Node> ColorLayer::cloneSelf() const {
    return std::unique_ptr<Node>(new ColorLayer(*this));
}

void ColorLayer::draw(Canvas& canvas, const DrawContext& context) {
    canvas.fillRect(context.world, getLocalBox(), {context.color});
}

}  // namespace cloudstep
