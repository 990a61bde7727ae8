/*
 * Builds a widget for each element kind registered here by reading attributes from a LayoutElement
 * and handing them to the widget's setters. registerEngineElements binds kind names to the maker
 * functions, and each maker returns a widget that the caller owns. Asking for an attribute also
 * marks it as known, so a maker that stops asking for one makes it an unknown attribute, unless
 * other code reads it. The text kinds share readTextBox, and the scrolling kinds share one
 * template.
 */
#include "engine/layout/element_kinds.h"

#include "engine/layout/layout_element.h"
#include "engine/layout/layouts.h"
#include "engine/widgets/bitmap_text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/check_box.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/image.h"
#include "engine/widgets/page_view.h"
#include "engine/widgets/slider.h"

namespace cloudstep {
namespace {

using Made = std::unique_ptr<Widget>;

HAlign textAlignOf(const LayoutElement& element) {
    return element.choice("align", HAlign::Left,
                          {{"left", HAlign::Left}, {"center", HAlign::Center}, {"right", HAlign::Right}});
}

// One number serves all four insets and two repeat as a pair: "12" gives 12 12 12 12, "10 20"
// gives 10 20 10 20. No numbers means no slice, so the callers leave the widget's insets alone.
// Three numbers are rejected.
std::optional<SliceInsets> sliceOf(const LayoutElement& element) {
    const std::vector<float> given = element.numbers("slice");
    switch (given.size()) {
        case 0: return std::nullopt;
        case 1:
        case 2: return SliceInsets{given.front(), given.back(), given.front(), given.back()};
        case 4: return SliceInsets{given[0], given[1], given[2], given[3]};
        default: element.reject("slice", "one, two or four numbers");
    }
}

// Texts and buttons both take their caption from here, so `vertical` means the same on either. The
// upright form loses its last character, and the empty check is needed because pop_back on an
// empty string is undefined.
std::string captionOfElementKinds(const LayoutElement& element) {
    if (!element.flag("vertical", false)) return element.content();
    std::string upright = Text::addLineBreakChar(element.content());
    if (!upright.empty()) upright.pop_back();
    return upright;
}

Made makeImage(const LayoutElement& element) {
    using enum Image::Fit;
    auto image = std::make_unique<Image>(element.image("src"));
    if (const auto slice = sliceOf(element)) image->setCapInsets(*slice);
    image->setFit(element.choice("fit", Stretch, {{"stretch", Stretch}, {"contain", Contain}, {"cover", Cover}}));
    image->setFlippedX(element.flag("flipX", false));
    image->setFlippedY(element.flag("flipY", false));
    image->setAdditive(element.flag("additive", false));
    return image;
}

// Takes a Text reference so that the styled, bitmap and atlas texts read the same attributes. When
// left out, `align` is left, `valign` is center and `overflow` is wrap.
void readTextBox(Text& text, const LayoutElement& element) {
    using enum Text::Overflow;
    text.setTextHorizontalAlignment(textAlignOf(element));
    text.setTextVerticalAlignment(element.choice(
        "valign", VAlign::Center, {{"top", VAlign::Top}, {"center", VAlign::Center}, {"bottom", VAlign::Bottom}}));
    text.setOverflow(element.choice("overflow", Wrap, {{"wrap", Wrap}, {"shrink", Shrink}, {"ellipsis", Ellipsis}}));
    text.setString(captionOfElementKinds(element));
}

Made makeText(const LayoutElement& element) {
    auto text = std::make_unique<Text>();
    text->setStyle(element.textStyle());
    readTextBox(*text, element);
    return text;
}

Made makeBitmapText(const LayoutElement& element) {
    // Unlike in makeText, `font` is mandatory here, and its value is passed on as written, without
    // the theme lookup that image() does.
    if (!element.has("font")) element.reject("font", "the path of a .fnt file");
    auto text = std::make_unique<BitmapText>("", element.text("font"));
    readTextBox(*text, element);
    return text;
}

Made makeAtlasText(const LayoutElement& element) {
    // A single number gives a square cell, so glyph="24" means 24 by 24. Of `first`, just the
    // first character counts, and '0' stands in when the attribute is missing.
    const Vec2 glyph = element.pair("glyph", {});
    auto text =
        std::make_unique<AtlasText>("", element.image("src"), Size(glyph.x, glyph.y), element.text("first", "0")[0]);
    readTextBox(*text, element);
    return text;
}

Made makeButton(const LayoutElement& element) {
    auto button = std::make_unique<Button>(element.image("src"), element.image("pressed"), element.image("disabled"));
    const TextStyle style = element.textStyle();
    button->getTitleLabel().setStyle(style);
    button->setTitleColor(style.color);
    button->setTitleText(captionOfElementKinds(element));
    button->setSelectedLook(element.image("selectedSrc"), element.color("selectedColor"));
    button->setSelected(element.flag("selected", false));
    if (const auto slice = sliceOf(element)) button->setCapInsets(*slice);
    button->setFlippedX(element.flag("flipX", false));
    button->setFlippedY(element.flag("flipY", false));
    // The fallback 0 is not reached, because has() guards it; without `zoom` the button keeps the
    // scale it was built with.
    if (element.has("zoom")) button->setZoomScale(element.number("zoom", 0));
    return button;
}

Made makeCheckBox(const LayoutElement& element) {
    auto box = std::make_unique<CheckBox>(element.image("src"), element.image("selectedSrc"));
    box->getTitleLabel().setStyle(element.textStyle());
    box->getTitleLabel().setString(element.content());
    box->setSelected(element.flag("selected", false));
    return box;
}

Made makeLoadingBar(const LayoutElement& element) {
    using enum LoadingBar::Direction;
    auto bar = std::make_unique<LoadingBar>(element.image("src"), element.image("track"));
    bar->setDirection(
        element.choice("from", Left, {{"left", Left}, {"right", Right}, {"bottom", Bottom}, {"top", Top}}));
    bar->setPercent(element.number("percent", 0));
    return bar;
}

Made makeSlider(const LayoutElement& element) {
    auto slider = std::make_unique<Slider>();
    // A texture is loaded just when its attribute is present, so a slider without `thumb` makes no
    // load call for an empty path.
    if (element.has("src")) slider->loadTexture(element.image("src"));
    if (element.has("track")) slider->loadTrackTexture(element.image("track"));
    if (element.has("thumb")) slider->loadThumbTexture(element.image("thumb"));
    slider->setPercent(element.number("percent", 0));
    return slider;
}

// `usual` applies when `direction` is missing, which is how a PageView comes out horizontal while
// ScrollView and ListView are vertical.
template <class View, ScrollDirection usual>
Made makeScrolling(const LayoutElement& element) {
    using enum ScrollDirection;
    const ScrollDirection direction = element.choice(
        "direction", usual, {{"vertical", Vertical}, {"horizontal", Horizontal}, {"both", Both}, {"none", None}});
    auto view = std::make_unique<View>(direction);
    FlowRules rules;
    // The flow follows the scroll direction: both gives Free, horizontal gives Row, and vertical
    // and none give Column. A PageView without `direction` therefore starts as a Row.
    rules.flow = direction == Both ? Flow::Free : (direction == Horizontal ? Flow::Row : Flow::Column);
    view->setFlowRules(rules);
    view->setBounceEnabled(element.flag("bounce", true));
    const Vec2 inner = element.pair("innerSize", {});
    view->setInnerContainerSize({inner.x, inner.y});
    return view;
}

Made makeEditBox(const LayoutElement& element) {
    using enum EditBox::InputMode;
    auto box = std::make_unique<EditBox>();
    box->setFontSize(element.textStyle().size);
    box->setFontColor(element.textStyle().color);
    box->setPlaceHolder(element.text("placeholder"));
    box->setPlaceholderFontColor(element.color("placeholderColor").value_or(Color::gray));
    box->setInputMode(element.choice(
        "mode", SingleLine, {{"line", SingleLine}, {"lines", Any}, {"number", Numeric}, {"phone", PhoneNumber}}));
    box->setTextHorizontalAlignment(textAlignOf(element));
    box->setPassword(element.flag("password", false));
    // parseNumber has already limited the value to a magnitude of one million, so the cast cannot
    // overflow. A fraction is cut off, 12.9 becoming 12.
    box->setMaxLength(static_cast<int>(element.number("maxLength", 0)));
    box->setText(element.content());
    return box;
}

Made makePanel(const LayoutElement&) {
    return std::make_unique<Panel>();
}

}  // namespace

// LayoutExpander compares some of these names as well, so renaming a kind can change its layout. A
// name ending in "Text" turns a one-word `size` into a font size, and a labelled "Button" without
// `src` gets the style `primary`.
void registerEngineElements(Layouts& layouts) {
    // They differ only in their styles.
    for (const char* kind : {"Panel", "Row", "Column", "Grid", "Spacer", "Node"})
        layouts.registerElement(kind, makePanel);
    layouts.registerElement("Image", makeImage);
    layouts.registerElement("Text", makeText);
    layouts.registerElement("BitmapText", makeBitmapText);
    layouts.registerElement("AtlasText", makeAtlasText);
    layouts.registerElement("Button", makeButton);
    layouts.registerElement("CheckBox", makeCheckBox);
    layouts.registerElement("LoadingBar", makeLoadingBar);
    layouts.registerElement("Slider", makeSlider);
    layouts.registerElement("ScrollView", makeScrolling<ScrollView, ScrollDirection::Vertical>);
    layouts.registerElement("ListView", makeScrolling<ListView, ScrollDirection::Vertical>);
    layouts.registerElement("PageView", makeScrolling<PageView, ScrollDirection::Horizontal>);
    layouts.registerElement("EditBox", makeEditBox);
}

}  // namespace cloudstep
