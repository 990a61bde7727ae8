/*
 * Sets up an edit box from its parameters and passes edits on to the owner's callbacks. A change
 * is first cut to the length limit and coloured, and only then reported.
 */
#include "ui/components/chat_input_text_view.h"

#include "ui/components/input_limit.h"

namespace cloudstep {

ChatInputTextView::ChatInputTextView(ChatInputParams params)
    : EditBox(params.contentSize, params.bgRes), _params(std::move(params)) {
    setAnchorPoint(anchor::bottomLeft);
    setFontSize(_params.fontSize);
    setFontColor(_params.textColor);
    setPlaceHolder(_params.placeholder);
    setPlaceholderFontColor(_params.textColor);
    setMaxLength(_params.maxInputLength);
    setInputMode(_params.lines > 1 ? InputMode::Any : _params.mode);
    placeText();
    listen();
}

ChatInputTextView::ChatInputTextView(const ChatInputTextView& other) : EditBox(other), _params(other._params) {
    // The handler captures this, so a copy needs one of its own.
    listen();
}

std::unique_ptr<Node> ChatInputTextView::cloneSelf() const {
    return std::unique_ptr<Node>(new ChatInputTextView(*this));
}

// Gives what follows the first balanced run, where "/" opens and ":" closes: "/1/2:3:hi" gives
// "hi". If the run from one "/" never closes, the next "/" is tried, so "/x/1:hi" gives "hi" too.
// With no balanced run the whole text comes back.
std::string ChatInputTextView::getChatContent() const {
    const std::string& text = getText();
    for (size_t start = text.find('/'); start != std::string::npos; start = text.find('/', start + 1)) {
        int depth = 0;
        for (size_t at = start; at < text.size(); ++at) {
            depth += (text[at] == '/') - (text[at] == ':');
            if (depth == 0) return text.substr(at + 1);
        }
    }
    return text;
}

void ChatInputTextView::listen() {
    onEditHandler(guard([this](EditEvent event) {
        if (event == EditEvent::Changed) changed();
        if (event == EditEvent::Return) _onReturn();
    }));
}

void ChatInputTextView::placeText() {
    if (!_params.contentPos && !_params.contentPoint) return;
    const float height = _params.contentSize.height;
    const Vec2 start = _params.contentPos.value_or(Vec2(0, height - 10));
    const float halfText = _params.fontSize * static_cast<float>(_params.lines) * 0.6F;
    // With contentPoint set, y is the text's top edge, otherwise its middle. For height 100, font
    // size 20, one line and y 50, halfText is 12 and top is 62, which leaves 38 above and below.
    const float top = _params.contentPoint ? start.y : start.y + halfText;

    FlowRules rules = getFlowRules();
    rules.padding.left = start.x;
    rules.padding.top = std::max(0.F, height - top);
    rules.padding.bottom = std::max(0.F, top - 2 * halfText);
    setFlowRules(rules);
}

void ChatInputTextView::changed() {
    // The limit lies kSurplus below the box's own maximum, so the box lets a text run over and the
    // excess can be noticed here.
    const LimitedText limited = checkInputLimitLen(getText(), _params.maxInputLength - kSurplus, _params.isNoTips);
    if (limited.wasCut) setText(limited.text);
    if (_onChange) setPlaceholderFontColor(_params.textColor3.value_or(_params.textColor));
    // Coming last, textColor2 also overrides the placeholder colour set just above.
    if (_params.textColor2) {
        setFontColor(*_params.textColor2);
        setPlaceholderFontColor(*_params.textColor2);
    }
    _onChange(limited.text);
}

}  // namespace cloudstep
