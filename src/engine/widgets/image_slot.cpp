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
    if (own.empty() || sliced() || constraint.width.has_value() == constraint.height.has_value()) return own;
    return own * (constraint.width ? *constraint.width / own.width : *constraint.height / own.height);
}

void ImageSlot::ensureSliced() {
    if (sliced()) return;
    const Size third = size() * (1.0F / 3);
    _slice = SliceInsets{third.width, third.height, third.width, third.height};
}

void ImageSlot::draw(Canvas& canvas, const Affine& transform, const Rect& box, const Paint& paint, bool gray,
                     const Rect& part) const {
    if (!_frame || box.empty() || part.empty()) return;
    if (gray) canvas.pushGrey();
    canvas.drawImage(*_frame, transform, box, paint, _slice.value_or(_frame->slice), part);
    if (gray) canvas.pop();
}

}  // namespace cloudstep
