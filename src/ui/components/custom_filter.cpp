/*
 * Grey is set once on the node, while the dye is pushed around each drawing of the subtree;
 * without the matching pop it would reach later nodes too.
 */
#include "ui/components/custom_filter.h"

#include "engine/render/canvas.h"
#include "engine/scene/draw_pass.h"

namespace cloudstep {

CustomFilter::CustomFilter(const FilterParams& params) : _dye(params.dye) {
    setGrayAmount(params.grey);
}

void CustomFilter::drawTree(DrawPass& pass, const DrawContext& context, const DrawContext& forChildren) {
    pass.canvas().pushDye(_dye);
    Node::drawTree(pass, context, forChildren);
    pass.canvas().pop();
}

}  // namespace cloudstep
