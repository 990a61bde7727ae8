// HTMLLabel shows rich-text markup (see docs/resources.md): styled runs, images, animated images, line breaks and
// links, on one line or wrapped to a width. In a layout it is <RichText>, and wraps by itself like a Text.
//
//     auto& label = parent.add<HTMLLabel>(RichTextParams{.text = text, .textWidth = 520, .fontSize = 22});
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/text_block.h"
#include "engine/widgets/widget.h"
#include "ui/components/label_parser.h"

namespace cloudstep {

// The colour of "#RRGGBB"; white when the text is none.
Color colorToRGB(std::string_view text);
// "#rrggbb", for markup.
std::string colorText(Color color);

struct RichTextParams {
    std::optional<std::string> text = {};
    // 0 is one line, on which <br/> does nothing.
    float textWidth = 0;
    float fontSize = 26;
    Color color = Color::white;
    int opacity = 255;
    // The gap under each line.
    float space = 0;
    // Cuts runs by proportion instead of measuring each character.
    bool systemFont = false;
    // Draws animated images smaller and lower.
    bool isChat = false;
    // Indents every line but the first.
    bool headSpace = false;
    // Whether <img url=...> is fetched. Only for text that no player wrote: notices and system mail.
    bool webImages = false;
    // Without a textWidth, wraps at the room that its parent offers.
    bool wrapsToParent = false;
    HAlign align = HAlign::Left;
};

class HTMLLabel : public Widget {
public:
    struct Element {
        Node* element = nullptr;
        int zorder = 0;
        std::optional<Vec2> offset = {};
        float drop = 0;
    };
    using Line = std::vector<Element>;

    explicit HTMLLabel(RichTextParams params = {});

    void setString(std::string text, bool notUpdate = false);
    // The text as last laid out: each layout wraps it in one more <font> pair.
    const std::string& getString() const { return _text; }
    void setTextWidth(float width, bool notUpdate = false);
    void setFontSize(float size);
    void setTextColor(Color color);
    // From the next layout on.
    void setWebImages(bool fetched) { _params.webImages = fetched; }

    // The widest line.
    float getContentWidth() const { return _contentWidth; }
    // What the player reads, without images.
    std::string getContentString() const;
    const std::vector<Line>& getElements() const { return _lines; }

    // The one handler of taps on runs and images with an `event`.
    void addInnerActionHandler(Callback<const MarkupValue&> handler) { _onAction = std::move(handler); }

    // Skips the first character and reads three pairs of hex digits, and `withAlpha` a fourth if it is there.
    static std::optional<Color> toRGB(std::string_view value, bool withAlpha = false);
    static std::string encode(std::string_view text);
    static std::string decode(std::string_view text);

protected:
    HTMLLabel(const HTMLLabel& other);
    std::unique_ptr<Node> cloneSelf() const override;
    void onCloned(const Node& source) override;
    Size measure(const Constraint& constraint) override;
    bool fitsPinnedChildren() const override { return false; }
    void onContentSizeChanged() override;

private:
    class Typesetter;

    void updateString();
    void typesetAgain();
    void placeBody();
    // The name of the downloaded picture, once it is there.
    std::optional<std::string> webFrame(const MarkupRun& run);

    RichTextParams _params;
    std::string _text;
    std::vector<MarkupRun> _runs;
    Node* _body;
    std::vector<Line> _lines;
    float _contentWidth = 0;
    Size _typesetSize;
    // What the parent last offered.
    std::optional<float> _givenWidth;
    float _room = kUnbounded;
    // The wrap width that the elements were made for.
    std::optional<float> _typesetWidth;
    std::map<std::string, std::optional<std::string>> _webFrames;
    Callback<const MarkupValue&> _onAction;
};

using RichText = HTMLLabel;

}  // namespace cloudstep
