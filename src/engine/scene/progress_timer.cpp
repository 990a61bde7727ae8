/*
 * Draws a sprite frame as a sector whose share of the whole is the percentage.
 */
#include "engine/scene/progress_timer.h"

#include <algorithm>

#include "engine/render/canvas.h"

namespace cloudstep {

void ProgressTimer::setPercent(float percent) {
    // NaN fails the comparison and so becomes 0, as negatives do; 130 becomes 100.
    _percent = percent > 0 ? std::min(percent, 100.F) : 0;
}

std::unique_ptr<Node> ProgressTimer::cloneSelf() const {
    return std::unique_ptr<Node>(new ProgressTimer(*this));
}

void ProgressTimer::draw(Canvas& canvas, const DrawContext& context) {
    if (!getSpriteFrame() || _percent == 0) return;
    const Paint paint{context.color, false, isFlippedX(), isFlippedY()};
    canvas.drawSector(*getSpriteFrame(), context.world, getLocalBox(), 0, _percent / 100, paint);
}

}  // namespace cloudstep
