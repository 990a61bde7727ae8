// What an edit box needs of the machine: the clipboard and the input method.
#pragma once

#include <string>

namespace cloudstep {

// By itself it keeps a private clipboard, which suits a run without a window. AppWindow is the real one.
class TextEntry {
public:
    virtual ~TextEntry() = default;

    virtual std::string clipboardText() const { return _clipboard; }
    virtual void setClipboardText(const std::string& text) { _clipboard = text; }
    // Starts TextInput events. The box, in pointer coordinates, tells the input method where to put its list.
    virtual void startTyping(float /*x*/, float /*y*/, float /*width*/, float /*height*/) {}
    virtual void stopTyping() {}

private:
    std::string _clipboard;
};

}  // namespace cloudstep
