/*
 * Sizes, places and draws one picture in a widget's box. The fit is settled in one place, the
 * picture's box, which both drawing and the lookup of a part's position start from, so they agree.
 * A covering picture may reach beyond the widget, and each of the two trims it to the widget's
 * bounds.
 */
#include "engine/widgets/image.h"

#include <algorithm>

#include "engine/render/canvas.h"

namespace cloudstep {

Image::Image(std::string_view path) {
    loadTexture(path);
}

std::unique_ptr<Node> Image::cloneSelf() const {
    return std::unique_ptr<Node>(new Image(*this));
}

void Image::loadTexture(std::string_view path) {
    if (path == _picture.path()) return;
    _picture.load(path);
    doLayout();
}

void Image::shineWhite(double seconds, bool whiteToColor) {
    // The start value is set at once, so a new sweep begins at its end of the range: 0 to 1, or 1
    // to 0.
    setShineAmount(whiteToColor ? 0 : 1);
    runAction(act::shineTo(seconds, whiteToColor ? 1 : 0));
}

Size Image::measure(const Constraint& constraint) {
    // A picture that fills its parent is no reason for the parent to be as large as the picture.
    const BoxRules& box = getBoxRules();
    const Size size = _picture.sizeUnder(constraint);
    const Size padding = getFlowRules().padding.total();
    return {box.width.kind == Length::Kind::Percent ? 0 : size.width - padding.width,
            box.height.kind == Length::Kind::Percent ? 0 : size.height - padding.height};
}

Rect Image::pictureBox() const {
    const Size room = getContentSize();
    const Size own = _picture.size();
    if (_fit == Fit::Stretch || _picture.sliced() || own.empty() || room.empty()) return getLocalBox();
    const auto [smaller, larger] = std::minmax({room.width / own.width, room.height / own.height});
    // A 100 by 100 picture in a room of 200 by 100 has ratios 2 and 1. Contain shows it 100 by
    // 100, starting at x 50; Cover shows it 200 by 200, starting at y -50.
    const Size shown = own * (_fit == Fit::Cover ? larger : smaller);
    return {room.center() - shown.center(), shown};
}

Rect Image::placeOfPicture(const Rect& part) const {
    const Rect box = pictureBox();
    Rect place = _picture.placeOf(part, box);
    // Mirrored within the picture's box: in a box from 0 to 100, a part from 10 to 30 lands at 70
    // to 90.
    if (_flipX) place.x = box.x + box.maxX() - place.maxX();
    if (_flipY) place.y = box.y + box.maxY() - place.maxY();
    return place.intersection(getLocalBox());
}

void Image::draw(Canvas& canvas, const DrawContext& context) {
    const Paint paint{context.color, _additive, _flipX, _flipY};
    const Rect box = pictureBox();
    if (box == getLocalBox()) {
        _picture.draw(canvas, context.world, box, paint, isGray());
        return;
    }
    const Size room = getContentSize();
    // The share of the picture that fits, taken about its centre. A 200 by 200 box in a 200 by 100
    // room gives 1 by 0.5, starting at 0 and 0.25.
    const Size share{std::min(1.0F, room.width / box.width), std::min(1.0F, room.height / box.height)};
    _picture.draw(canvas, context.world, box, paint, isGray(), {anchor::center - share.center(), share});
}

}  // namespace cloudstep
