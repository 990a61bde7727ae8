/*
 * Builds the buttons of a group on a common base that applies name, font and title from the data.
 * One kind shows its state through a dark overlay, the other through its pressed picture, title
 * images and letter spacing. Selection is set from outside through setSelected(), which updates
 * these visuals.
 */
#include "ui/components/radio_button.h"

#include "engine/scene/clipping_node.h"
#include "engine/scene/color_layer.h"
#include "engine/widgets/image.h"
#include "platform/utf8.h"

namespace cloudstep {
namespace {

constexpr Color kTabTitleColor{218, 250, 255};

}  // namespace

PageButton::PageButton(const RadioButtonData& data, std::string_view normal, std::string_view pressed,
                       float usualFontSize)
    : Button(normal, pressed) {
    setName(data.name);
    getTitleLabel().setFontName(data.font);
    setTitleFontSize(data.fontSize.value_or(usualFontSize));
    setTitleColor(data.fontColor);
    setTitleText(data.text);
}

RadioButton::RadioButton(const RadioButtonData& data) : PageButton(data, data.image, data.image, 22) {
    auto& mask = addPart<StencilNode>();
    // The button's own picture is the stencil, stretched to the button's size, so the dark layer
    // follows its outline. The alpha threshold keeps the layer off the faint edges.
    Sprite& stencil = mask.makeStencil<Sprite>(data.image);
    stencil.setContentSize(getContentSize());
    stencil.setPosition(getContentSize().center());
    mask.setAlphaThreshold(0.5F);
    mask.add<ColorLayer>(Color::black.withAlpha(70), getContentSize());
    _mask = &mask;
    // Needs `_mask`, so it comes after the assignment. The qualified name makes plain that no
    // override of a subclass runs from a constructor.
    RadioButton::setSelected(data.selected);
}

void RadioButton::setSelected(bool selected) {
    PageButton::setSelected(selected);
    _mask->setVisible(!selected);
}

CustomButton::CustomButton(const RadioButtonData& data)
    : PageButton(data, data.normal, data.pressed, 21), _text(data.text) {
    if (data.name.empty()) setName("DEFAULT_BTN_NAME");
    setContentSize(getContentSize());
    if (data.titleImg) {
        _normalTitle = &add<Image>(data.titleImg->first);
        _normalTitle->pinTo(anchor::center, {10, 0});
        _selectedTitle = &add<Image>(data.titleImg->second);
        _selectedTitle->pinTo(anchor::center);
    }
    showTitle();
}

void CustomButton::setSelected(bool selected) {
    // A repeated state leaves the title as it is. A dimmed tab keeps its state in both directions,
    // so it cannot be deselected either.
    if (selected == isSelected() || !isBright()) return;
    PageButton::setSelected(selected);
    setHighlighted(selected);
    showTitle();
}

void CustomButton::touchEvent(const TouchEvent&) {
    // Puts the highlight back after a touch, so that the selected tab keeps its pressed look.
    if (isSelected()) setHighlighted(true);
}

void CustomButton::showTitle() {
    if (_normalTitle) _normalTitle->setVisible(!isSelected());
    if (_selectedTitle) _selectedTitle->setVisible(isSelected());
    std::string title;
    // Goes by whole UTF-8 characters, as a space between bytes would break a Chinese title.
    // Selected, "AB" becomes "A B " with a space at the end too.
    for (const std::string& character : utf8::characters(_text)) title += isSelected() ? character + ' ' : character;
    setTitleText(title);
    setTitleColor(kTabTitleColor);
    // The title is centred in what the padding leaves.
    FlowRules rules;
    rules.padding.left = isSelected() ? 14 : 16;
    setFlowRules(rules);
}

}  // namespace cloudstep
