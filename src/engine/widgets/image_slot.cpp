/*
 * Holds a picture's frame and slicing for widgets, and answers how large it is, where a part of it
 * lands and how it is drawn. Slicing set on the slot takes precedence over the frame's own and
 * stays when another picture is loaded. Finding a part repeats the arithmetic of sliced drawing,
 * so the two must stay in step.
 */
#include "engine/widgets/image_slot.h"

#include "engine/render/canvas.h"
#include "engine/render/image_cache.h"
#include "engine/widgets/layout_rules.h"

namespace cloudstep {

void ImageSlot::load(std::string_view path) {
    if (path == _path) return;
    _frame = path.empty() ? nullptr : images().frame(path);
    _path = path;
}

Size ImageSlot::sizeUnder(const Constraint& constraint) const {
    const Size own = size();
    // Only a single given side scales the picture: 100 by 50 under a width of 200 becomes 200 by
    // 100. With both or neither given, it keeps its own size.
    if (own.empty() || sliced() || constraint.width.has_value() == constraint.height.has_value()) return own;
    return own * (constraint.width ? *constraint.width / own.width : *constraint.height / own.height);
}

void ImageSlot::ensureSliced() {
    if (sliced()) return;
    // Taken from the current frame, so the picture must be loaded first; the insets do not follow
    // a later one.
    const Size third = size() * (1.0F / 3);
    _slice = SliceInsets{third.width, third.height, third.width, third.height};
}

namespace {

// Where a point of the frame's side lands in the box's, through the borders that stay as they are and the middle that
// stretches; the borders shrink together where the box is too small for them, as they are drawn.
float placeAlong(float at, float length, float low, float high, float boxFrom, float boxLength) {
    if (low + high <= 0) return boxFrom + at * boxLength / length;
    const float shrink = low + high > boxLength ? boxLength / (low + high) : 1;
    if (at <= low) return boxFrom + at * shrink;
    if (at >= length - high) return boxFrom + boxLength - (length - at) * shrink;
    // With a length of 90, borders of 30 and a box of 150, the middle 30 stretches to 90, so point
    // 45 lands at 30 + 15 * 90 / 30 = 75.
    const float middle = length - low - high;
    const float stretched = boxLength - (low + high) * shrink;
    return boxFrom + low * shrink + (middle > 0 ? (at - low) * stretched / middle : 0);
}

}  // namespace

Rect ImageSlot::placeOf(const Rect& part, const Rect& box) const {
    const Size own = size();
    // Also keeps the lines below from reading a missing frame or dividing by a zero length.
    if (own.empty()) return box;
    const SliceInsets slice = box.size() != own ? _slice.value_or(_frame->slice) : SliceInsets{};
    // Each edge is mapped on its own, since a part may begin in a border and end in the stretched
    // middle.
    const float left = placeAlong(part.x, own.width, slice.left, slice.right, box.x, box.width);
    const float right = placeAlong(part.maxX(), own.width, slice.left, slice.right, box.x, box.width);
    const float bottom = placeAlong(part.y, own.height, slice.bottom, slice.top, box.y, box.height);
    const float top = placeAlong(part.maxY(), own.height, slice.bottom, slice.top, box.y, box.height);
    return {left, bottom, right - left, top - bottom};
}

void ImageSlot::draw(Canvas& canvas, const Affine& transform, const Rect& box, const Paint& paint, bool gray,
                     const Rect& part) const {
    if (!_frame || box.empty() || part.empty()) return;
    // The push and the pop must stay paired, or the grey would spread to what is drawn next.
    if (gray) canvas.pushGrey();
    canvas.drawImage(*_frame, transform, box, paint, _slice.value_or(_frame->slice), part);
    if (gray) canvas.pop();
}

}  // namespace cloudstep
