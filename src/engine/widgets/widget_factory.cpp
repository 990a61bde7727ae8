/*
 * Builds a label or a button from one record and hands it to the caller, who owns it. Both go
 * through the same step for the common settings before their own font, text and slices are set.
 */
#include "engine/widgets/widget_factory.h"

#include "engine/scene/stage.h"

namespace cloudstep::widgetFactory {
namespace {

void applyWidgetFactory(Widget& widget, const Common& params) {
    widget.setEnabled(params.enabled);
    widget.setVisible(params.visible);
    if (params.touch) widget.setTouchEnabled(true);
    // This has to follow setEnabled(), which sets the brightness to match. A disabled widget stays
    // dim even where the record asks for bright.
    widget.setBright(params.enabled && params.bright);
    if (params.foucs) stage().setFocus(&widget);
    widget.setLocalZOrder(params.z);
    widget.setName(params.name);
    widget.setTag(params.tag);
    widget.setColor(params.color);

    BoxRules rules;
    if (params.size) {
        const auto length = params.sType == Unit::Percent ? Length::percent : Length::points;
        rules.width = length(params.size->width);
        rules.height = length(params.size->height);
    }
    // A percentage goes into the rules, to be worked out by the layout; an absolute position is
    // set on the node directly.
    if (params.pType == Unit::Percent) {
        rules.x = Length::percent(params.x);
        rules.y = Length::percent(params.y);
    } else {
        widget.setPosition(params.x, params.y);
    }
    widget.setBoxRules(rules);
}

}  // namespace

std::unique_ptr<Text> label(const LabelParams& params) {
    auto text = std::make_unique<Text>(params.text, params.fontSize);
    applyWidgetFactory(*text, params.common);
    text->setFontName(std::string(params.font));
    return text;
}

std::unique_ptr<Button> button(const ButtonParams& params) {
    auto button = std::make_unique<Button>(params.normal, params.pressed, params.disabled);
    applyWidgetFactory(*button, params.common);
    if (params.scale9 && params.common.size) button->setCapInsets(params.capInsets);
    button->getTitleLabel().setFontName(std::string(params.font));
    button->setTitleFontSize(params.fontSize);
    button->setTitleText(params.text);
    return button;
}

}  // namespace cloudstep::widgetFactory
