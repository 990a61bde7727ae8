/*
 * Supplies the layouts with two factories, for rich text and for chat input. Each reads the
 * attributes of a layout element into a parameter struct and builds its widget from that. The
 * registration has to run before a layout that uses one of the two names is built.
 */
#include "ui/components/layout_elements.h"

#include "engine/layout/layout_element.h"
#include "engine/layout/layouts.h"
#include "ui/components/chat_input_text_view.h"
#include "ui/components/html_label.h"

namespace cloudstep {
namespace {

std::unique_ptr<Widget> makeRichText(const LayoutElement& element) {
    const TextStyle style = element.textStyle();
    RichTextParams params;
    params.fontSize = style.size;
    params.color = style.color;
    params.space = style.lineSpacing;
    params.headSpace = element.flag("headSpace", false);
    params.webImages = element.flag("webImages", false);
    params.wrapsToParent = element.flag("wrap", true);
    params.align = element.choice("align", HAlign::Left,
                                  {{"left", HAlign::Left}, {"center", HAlign::Center}, {"right", HAlign::Right}});
    // An element without content leaves the text of the parameters at its default.
    if (std::string text = element.content(); !text.empty()) params.text = std::move(text);
    return std::make_unique<HTMLLabel>(std::move(params));
}

std::unique_ptr<Widget> makeChatInput(const LayoutElement& element) {
    using Mode = EditBox::InputMode;
    ChatInputParams params;
    params.fontSize = element.number("fontSize", 24);
    params.textColor = element.color("color").value_or(params.textColor);
    params.placeholder = element.text("placeholder", params.placeholder);
    // The widget's own limit lies above that of the layout: 50 arrives as 50 + kSurplus.
    params.maxInputLength = static_cast<int>(element.number("limit", 50)) + ChatInputTextView::kSurplus;
    params.lines = static_cast<int>(element.number("lines", 1));
    params.isNoTips = element.flag("noTips", false);
    params.mode = element.choice("mode", Mode::SingleLine,
                                 {{"line", Mode::SingleLine}, {"lines", Mode::Any}, {"phone", Mode::PhoneNumber}});
    // The parameters are not moved here, because the placeholder's colour is derived from them
    // below.
    auto input = std::make_unique<ChatInputTextView>(params);
    input->setPlaceholderFontColor(params.textColor.withAlpha(150));
    return input;
}

}  // namespace

void registerComponentElements() {
    layouts().registerElement("RichText", makeRichText);
    layouts().registerElement("ChatInput", makeChatInput);
}

}  // namespace cloudstep
