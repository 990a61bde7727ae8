/*
 * Keeps a list of buttons and the position of the current one. A touch previews its button through
 * showState(), and its release makes that button current and calls the callback. Position, tag and
 * list order agree: the button at index 0 has tag 1. Buttons are expected before the group enters
 * the stage, when the current one is announced.
 */
#include "ui/components/radio_buttons.h"

namespace cloudstep {
namespace {

constexpr Color kLabelOutline{5, 43, 61};
constexpr Color kCurrentColor{0, 255, 255};

}  // namespace

RadioButtons::RadioButtons(RadioButtonsParams params) : _params(std::move(params)) {
    FlowRules rules;
    rules.flow = _params.aliginType == RadioButtonsParams::AliginType::VERTICAL ? Flow::Column : Flow::Row;
    rules.gap = {_params.spacing, _params.spacing};
    setFlowRules(rules);
}

Button& RadioButtons::addButton(Entry entry) {
    Button& button = add<Button>(_params.normalPath, _params.pressedPath);
    _buttons.push_back(&button);
    const int position = static_cast<int>(_buttons.size());
    button.setTag(position);

    Button& caption = button.add<Button>(entry.normaltxtPath, entry.pressetxtdPath);
    // The caption lies over the button and must let touches through to it.
    caption.setSwallowTouches(false);
    caption.pinTo(anchor::center);
    Text& label = button.add<Text>(entry.title, _params.fontSize);
    label.setFontName(_params.fontName);
    label.enableOutline(kLabelOutline);
    label.setTag(kLabelTag);
    label.pinTo(anchor::center);
    if (entry.attachNode) {
        entry.attachNode->setTag(kAttachTag);
        // Order 1 lifts the attached node above the caption and the label, which are added without
        // one.
        button.addChild(std::move(entry.attachNode), 1).setPosition(button.getContentSize().center());
    }
    button.onTouch(guard([this, position](const TouchEvent& event) {
        // While a finger is down the touched button looks current, though the index has not
        // changed; a cancelled touch brings the look back. Releasing on the current button does
        // not call the callback again.
        showState(event.cancelled() ? _params.currentButtonIndex : position);
        if (event.ended() && position != _params.currentButtonIndex) setCurrentButtonIndex(position);
    }));
    return button;
}

void RadioButtons::setCurrentButtonIndex(int position) {
    // A position without a button is ignored, so an empty group can enter the stage. The current
    // position is accepted again on purpose of onEnter(), which passes it to trigger the callback.
    if (position < 1 || position > std::ssize(_buttons)) return;
    _params.currentButtonIndex = position;
    showState(position);
    _params.callback(position, *_buttons[position - 1]);
}

std::vector<Node*> RadioButtons::getAttachNodes() const {
    std::vector<Node*> nodes;
    for (const Button* button : _buttons) {
        if (Node* node = button->getChildByTag(kAttachTag)) nodes.push_back(node);
    }
    return nodes;
}

void RadioButtons::showState(int position) {
    for (Button* button : _buttons) {
        const bool current = button->getTag() == position;
        button->setHighlighted(current);
        // The cast holds because addButton() gives each button a Text under this tag.
        static_cast<Text*>(button->getChildByTag(kLabelTag))->setTextColor(current ? kCurrentColor : Color::white);
    }
}

}  // namespace cloudstep
