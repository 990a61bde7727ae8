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

PolygonNode::PolygonNode(std::vector<Vec2> points, Color color) : _points(std::move(points)) {
    setColor(color);
    setOpacity(color.a);
}

std::unique_ptr<Node> PolygonNode::cloneSelf() const {
    return std::unique_ptr<Node>(new PolygonNode(*this));
}

void PolygonNode::draw(Canvas& canvas, const DrawContext& context) {
    for (size_t i = 2; i < _points.size(); ++i) {
        const Vec2 triangle[] = {_points[0], _points[i - 1], _points[i]};
        canvas.fillConvex(context.world, triangle, {context.color});
    }
}

}  // namespace cloudstep
