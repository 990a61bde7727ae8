// A field that the player types in. A tap gives it the keyboard; Enter, or a tap elsewhere, ends the editing.
#pragma once

#include "engine/text/text_block.h"
#include "engine/widgets/panel.h"

namespace cloudstep {

enum class EditEvent { Began, Changed, Ended, Return };

class EditBox : public Panel {
public:
    enum class InputMode { SingleLine, Any, Numeric, PhoneNumber };

    explicit EditBox(Size size = {320, 64}, std::string_view background = {});

    // Calls nobody. With `checkLen`, a text of more characters than the maximum is refused.
    bool setText(std::string_view text, bool checkLen = true);
    const std::string& getText() const { return _text; }
    // Puts the clipboard's text into the box, if it fits, and gives it either way.
    std::string getClipText();
    // In characters; 0 is no limit.
    void setMaxLength(int length) { _maxLength = length; }
    // `Any` takes several lines.
    void setInputMode(InputMode mode);
    void setPassword(bool password);
    // Takes the keyboard but no edits.
    void setReadOnly(bool readOnly) { _readOnly = readOnly; }

    void setPlaceHolder(std::string text) { _placeholder.setText(std::move(text)); }
    void setPlaceholderFontColor(Color color);
    void setFontColor(Color color);
    void setFontSize(float size);
    void setTextHorizontalAlignment(HAlign align);
    // What the player sees: the text, its dots, or the placeholder.
    const std::string& getShownText() const;

    void onEditHandler(Callback<EditEvent> handler) { _handler = std::move(handler); }
    void openKeyboard();
    void closeKeyboard();
    bool isEditing() const { return _editing; }
    // A touch that begins on the node leaves the editing on, as a tap on the button that sends what was typed does.
    void keepEditingThrough(Node& node) { _keptThrough.emplace_back(node); }

protected:
    EditBox(const EditBox& other);
    std::unique_ptr<Node> cloneSelf() const override;
    bool isContainer() const override { return false; }
    bool clicksAloud() const override { return false; }
    void onContentSizeChanged() override { refresh(); }
    void update(float seconds) override;
    void draw(Canvas& canvas, const DrawContext& context) override;
    void touchEnded(const Touch& touch) override;
    void focusChanged(bool focused) override;
    bool keyChanged(const KeyInput& key) override;
    void textEntered(std::string_view text) override;
    void textComposed(std::string_view unfinished) override;

private:
    bool multiLine() const { return _mode == InputMode::Any; }
    bool accepts(char32_t character) const;
    // Replaces characters, counted in code points, as the player's own edit.
    void edit(size_t first, size_t count, std::string_view replacement);
    void replaceSelection(std::string_view replacement);
    bool shortcut(int code);
    void enter();
    void moveCaret(size_t position);
    void moveCaretTo(Vec2 point);
    void refresh();
    Rect textBox() const;
    Rect caretBox() const;

    std::string _text;
    std::string _unfinished;
    TextBlock _block;
    TextBlock _placeholder;
    Callback<EditEvent> _handler;
    // Where the text has been moved to keep the caret in sight.
    Vec2 _scroll;
    size_t _caret = 0;
    float _blink = 0;
    int _maxLength = 0;
    InputMode _mode = InputMode::SingleLine;
    bool _password = false;
    bool _readOnly = false;
    bool _editing = false;
    bool _allSelected = false;
    bool _watchesTouches = false;
    std::vector<Weak<Node>> _keptThrough;
};

}  // namespace cloudstep
