#include "engine/scene/progress_timer.h"

#include <algorithm>

#include "engine/render/canvas.h"

namespace cloudstep {

void ProgressTimer::setPercent(float percent) {
    _percent = percent > 0 ? std::min(percent, 100.F) : 0;
}

std::unique_ptr<Node> ProgressTimer::cloneSelf() const {
    return std::unique_ptr<Node>(new ProgressTimer(*this));
}

void ProgressTimer::draw(Canvas& canvas, const DrawContext& context) {
    if (!getSpriteFrame() || _percent == 0) return;
    const SpriteFrame& frame = *getSpriteFrame();
    const Paint paint{context.color, false, isFlippedX(), isFlippedY()};
    const auto sector = [&](float from, float to) {
        canvas.drawSector(frame, context.world, getLocalBox(), from, to, paint);
    };
    const auto bar = [&](Rect part) {
        canvas.drawImage(frame, context.world, getLocalBox(), paint, frame.slice, part);
    };

    const float share = _percent / 100;
    switch (_sweep) {
        case Sweep::Clockwise: return sector(0, share);
        case Sweep::Counterclockwise: return sector(1 - share, 1);
        case Sweep::Right: return bar({0, 0, share, 1});
        case Sweep::Left: return bar({1 - share, 0, share, 1});
        case Sweep::Up: return bar({0, 0, 1, share});
        case Sweep::Down: return bar({0, 1 - share, 1, share});
    }
}

}  // namespace cloudstep
