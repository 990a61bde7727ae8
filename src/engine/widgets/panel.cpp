/*
 * Draws a coloured ground with an image over it, and walks a node tree to report what is drawn.
 * Rows, columns and grids differ from a plain panel only in the flow rules that their constructors
 * set.
 */
#include "engine/widgets/panel.h"

#include <algorithm>

#include "engine/render/canvas.h"

namespace cloudstep {
namespace {

FlowRules lineOf(Flow flow, float gap) {
    FlowRules rules;
    rules.flow = flow;
    rules.gap = {gap, gap};
    return rules;
}

}  // namespace

Panel::Panel() {
    setAnchorPoint(anchor::bottomLeft);
}

Panel::Panel(Size size) : Panel() {
    setContentSize(size);
}

std::unique_ptr<Node> Panel::cloneSelf() const {
    return std::unique_ptr<Node>(new Panel(*this));
}

void Panel::draw(Canvas& canvas, const DrawContext& context) {
    // The fill goes first so that the image covers it; at zero alpha it is skipped.
    if (_fill.a > 0) canvas.fillRect(context.world, getLocalBox(), {.color = _fill * context.color});
    _background.draw(canvas, context.world, getLocalBox(), {.color = context.color});
}

Row::Row(float gap) {
    setFlowRules(lineOf(Flow::Row, gap));
}

Column::Column(float gap, Align align) {
    FlowRules rules = lineOf(Flow::Column, gap);
    rules.align = align;
    setFlowRules(rules);
}

Grid::Grid(int columns, float gap) {
    FlowRules rules = lineOf(Flow::Grid, gap);
    // A count of 0 or less becomes 1.
    rules.columns = std::max(1, columns);
    setFlowRules(rules);
}

// Goes parent first, and a hidden node ends the walk for all it holds. The area limit is strict:
// with `mostArea` 1000, a box of 50 by 20 is not visited, but its children still are.
void forEachDrawn(const Node& root, float mostArea, const std::function<void(const Node&, const Rect&)>& visit) {
    if (!root.isVisible()) return;
    const auto* panel = dynamic_cast<const Panel*>(&root);
    const bool drawn = panel ? !panel->getBackGroundImage().empty() || panel->getBackGroundColor().a > 0
                             : !root.getContentSize().empty();
    const Rect box = root.getWorldBox();
    if (drawn && box.width * box.height < mostArea) visit(root, box);
    for (const auto& held : root.ownedNodes()) forEachDrawn(*held, mostArea, visit);
}

}  // namespace cloudstep
