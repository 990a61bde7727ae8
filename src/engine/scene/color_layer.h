// Nodes of one flat colour, which is the node's own tint and opacity: a rectangle and a polygon.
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

class PolygonNode : public Node {
public:
    // Filled as a fan from the first point, so every other point must be in sight of that one.
    explicit PolygonNode(std::vector<Vec2> points, Color color = Color::white);

protected:
    PolygonNode(const PolygonNode&) = default;
    std::unique_ptr<Node> cloneSelf() const override;
    void draw(Canvas& canvas, const DrawContext& context) override;

private:
    std::vector<Vec2> _points;
};

}  // namespace cloudstep
