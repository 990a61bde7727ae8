// ChatInputTextView: an edit box that cuts what is typed to a limit and reports each change. It serves chat, naming
// and every other line of text. In a layout it is <ChatInput>.
#pragma once

#include <optional>
#include <string>

#include "engine/widgets/edit_box.h"

namespace cloudstep {

struct ChatInputParams {
    Size contentSize{100, 100};
    float fontSize = 18;
    std::string bgRes = "res/csbimages/unpack/empty80.png";
    std::string placeholder = "最多输入60个字";
    // The wanted limit plus 10: the surplus lets the box notice, and say, that too much was typed.
    int maxInputLength = 60;
    Color textColor = Color::hex(0x545454);
    // Of the text and the placeholder after any edit.
    std::optional<Color> textColor2 = {};
    // Of the placeholder after an edit, while there is a change callback.
    std::optional<Color> textColor3 = {};
    // Above 1 the text wraps and hangs from the top, whatever the mode.
    int lines = 1;
    EditBox::InputMode mode = EditBox::InputMode::SingleLine;
    // Where the text begins: the middle of its left edge, or with `contentPoint` its top left corner.
    std::optional<Vec2> contentPos = {};
    bool contentPoint = false;
    bool isNoTips = false;
};

class ChatInputTextView : public EditBox {
public:
    static constexpr int kSurplus = 10;

    explicit ChatInputTextView(ChatInputParams params = {});

    // After every change by the player, with the text as cut.
    void setCallback(Callback<const std::string&> onChange) { _onChange = std::move(onChange); }
    void setReturnCallback(Callback<> onReturn) { _onReturn = std::move(onReturn); }
    // False locks the text against edits.
    void setIsCanClick(bool canClick) { setReadOnly(!canClick); }
    void setPlaceholderFontColor(Color color = Color::hex(0x454545)) { EditBox::setPlaceholderFontColor(color); }
    // The text after its first "/name:" prefix.
    std::string getChatContent() const;

protected:
    ChatInputTextView(const ChatInputTextView& other);
    std::unique_ptr<Node> cloneSelf() const override;

private:
    void listen();
    void placeText();
    void changed();

    ChatInputParams _params;
    Callback<const std::string&> _onChange;
    Callback<> _onReturn;
};

}  // namespace cloudstep
