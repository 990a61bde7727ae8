#include "engine/widgets/button.h"

#include <algorithm>

#include "engine/render/canvas.h"
#include "engine/scene/stage.h"

namespace cloudstep {
namespace {

constexpr Color kGrayTitleEdge{244, 244, 240};
constexpr Color kGrayPlateLight{170, 170, 170};

}  // namespace

Button::Button(std::string_view normal, std::string_view pressed, std::string_view disabled)
    : _title(&addPart<Text>()) {
    _title->setOverflow(Text::Overflow::Shrink);
    _title->setTextHorizontalAlignment(HAlign::Center);
    setTouchEnabled(true);
    loadTextures(normal, pressed, disabled);
}

Button::Button(const Button& other)
    : Widget(other),
      _normal(other._normal),
      _pressed(other._pressed),
      _disabled(other._disabled),
      _chosen(other._chosen),
      _title(static_cast<Text*>(&adoptPart(other._title->clone()))),
      _titleColor(other._titleColor),
      _selectedTitleColor(other._selectedTitleColor),
      _lastTitleColor(other._lastTitleColor),
      _ownOutline(other._ownOutline),
      _zoom(other._zoom),
      _selected(other._selected),
      _flipX(other._flipX),
      _flipY(other._flipY) {}

std::unique_ptr<Node> Button::cloneSelf() const {
    return std::unique_ptr<Node>(new Button(*this));
}

void Button::loadTextures(std::string_view normal, std::string_view pressed, std::string_view disabled) {
    _pressed.load(pressed);
    _disabled.load(disabled);
    loadTextureNormal(normal);
}

void Button::loadTextureNormal(std::string_view path) {
    _normal.load(path);
    doLayout();
}

Rect Button::placeOfPicture(const Rect& part) const {
    const Rect box = getLocalBox();
    Rect place = _normal.placeOf(part, box);
    if (_flipX) place.x = box.maxX() - place.maxX();
    if (_flipY) place.y = box.maxY() - place.maxY();
    return place;
}

void Button::setCapInsets(SliceInsets insets) {
    for (ImageSlot* picture : {&_normal, &_pressed, &_disabled, &_chosen}) {
        picture->setSlice(insets.any() ? std::optional(insets) : std::nullopt);
        picture->ensureSliced();
    }
}

void Button::setTitleColor(Color color) {
    _titleColor = color;
    showTitleColor();
}

void Button::setSelected(bool selected) {
    _selected = selected;
    showTitleColor();
}

void Button::setSelectedLook(std::string_view path, std::optional<Color> titleColor) {
    _chosen.load(path);
    _selectedTitleColor = titleColor;
    showTitleColor();
}

void Button::showTitleColor() {
    _title->setTextColor(_selected ? _selectedTitleColor.value_or(_titleColor) : _titleColor);
}

void Button::applyGray(bool gray) {
    setBright(!gray);
    if (gray && !_lastTitleColor) _lastTitleColor = _titleColor;
    if (_lastTitleColor) setTitleColor(gray ? Color::gray : *_lastTitleColor);

    // Grey letters need a pale edge to be read on a grey button.
    const TextStyle& style = _title->getStyle();
    if (gray && !_ownOutline) _ownOutline = {style.outlineColor, style.outlineWidth};
    if (gray) _title->enableOutline(kGrayTitleEdge, 2);
    if (!gray && _ownOutline) _title->enableOutline(_ownOutline->first, _ownOutline->second);
    if (!gray) _ownOutline.reset();
}

Size Button::measure(const Constraint& constraint) {
    const Size padding = getFlowRules().padding.total();
    const float most = constraint.width.value_or(getBoxRules().maxSize.width - padding.width);
    constrain(*_title, {std::nullopt, std::nullopt, most});
    const Size title = getTitleText().empty() ? Size() : _title->getContentSize();

    Constraint whole = constraint;
    if (whole.width) *whole.width += padding.width;
    if (whole.height) *whole.height += padding.height;
    const Size picture = _normal.sizeUnder(whole);
    return {std::max(title.width, picture.width - padding.width),
            std::max(title.height, picture.height - padding.height)};
}

Size Button::arrange(const Constraint& constraint) {
    const Size size = Widget::arrange(constraint);
    const Edges& padding = getFlowRules().padding;
    _title->setPosition(size.center() + Vec2(padding.left - padding.right, padding.bottom - padding.top) / 2);
    return size;
}

void Button::draw(Canvas& canvas, const DrawContext& context) {
    const ImageSlot* picture = &_normal;
    if ((isHighlighted() || _selected) && !_pressed.empty()) picture = &_pressed;
    if (_selected && !_chosen.empty()) picture = &_chosen;
    const bool dimmed = !isBright() && !(_selected && !_chosen.empty());
    if (dimmed && !_disabled.empty()) picture = &_disabled;
    const bool gray = isGray() || (dimmed && _disabled.empty());
    picture->draw(canvas, context.world, getLocalBox(), {context.color, false, _flipX, _flipY}, gray);
    if (!isGray() || getTitleText().empty()) return;
    // A paler plate, on which the grey title reads.
    picture->draw(canvas, context.world, getLocalBox(), {context.color * kGrayPlateLight, true, _flipX, _flipY}, true);
}

// Pressing changes only how it is drawn, which leaves its scale and its hit area to their other users.
void Button::drawTree(DrawPass& pass, const DrawContext& context, const DrawContext& forChildren) {
    if (!isHighlighted() || !stage().holdsTouch(*this)) return Widget::drawTree(pass, context, forChildren);
    const Vec2 centre = getContentSize().center();
    const Affine world = context.world * Affine::translation(centre) *
                         Affine::scaling(1 + getZoomScale(), 1 + getZoomScale()) * Affine::translation(-centre);
    Widget::drawTree(pass, {world, context.color}, {world, forChildren.color});
}

}  // namespace cloudstep
