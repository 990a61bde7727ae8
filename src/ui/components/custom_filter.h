// A node that draws its children through the canvas's colour filters.
#pragma once

#include "engine/scene/node.h"

namespace cloudstep {

struct FilterParams {
    // From 0 to 1.
    float grey = 0;
    // Recolours towards it; its alpha is the strength.
    Color dye = Color::clear;
};

class CustomFilter : public Node {
public:
    explicit CustomFilter(const FilterParams& params);

protected:
    void drawTree(DrawPass& pass, const DrawContext& context, const DrawContext& forChildren) override;

private:
    Color _dye;
};

}  // namespace cloudstep
