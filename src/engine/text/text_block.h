// A piece of text in one style: measured and broken into lines on demand, without GL, and drawn from the glyph atlas.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/geometry.h"

namespace cloudstep {

class Canvas;

// Stands for the installed font when the file is not there.
inline constexpr std::string_view DEFAULT_FONT_NAME = "res/font/ccyt.ttf";

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct TextStyle {
    // A font file; empty means the default.
    std::string font;
    float size = 24;
    Color color = Color::white;
    // Shades each glyph from `color` at its top to this at its bottom.
    std::optional<Color> bottomColor;
    bool bold = false;
    bool underline = false;
    float outlineWidth = 0;
    Color outlineColor = Color::black;
    Color shadowColor = Color::clear;
    Vec2 shadowOffset{1, -2};
    float letterSpacing = 0;
    float lineSpacing = 0;

    // The same style with an outline of `width` round each glyph; 0 draws none.
    TextStyle withOutline(Color color, float width) const;
    // The same style with a copy of each glyph in `color` behind it, moved by `offset`; clear draws none.
    TextStyle withShadow(Color color, Vec2 offset) const;

    // 1.2 times the size, rounded up, in any font.
    float lineHeight() const;
    // From the top of a line down to its baseline.
    float ascent() const;
    bool operator==(const TextStyle&) const = default;
};

// Byte offsets into the text.
struct TextLine {
    size_t begin = 0;
    size_t end = 0;
    // Where the following line starts: past the line feed or the spaces at the break.
    size_t next = 0;
    float width = 0;
};

class TextBlock {
public:
    TextBlock();
    TextBlock(std::string text, TextStyle style);
    TextBlock(const TextBlock& other);
    TextBlock& operator=(const TextBlock& other);
    ~TextBlock();

    const std::string& text() const { return _text; }
    void setText(std::string text);
    const TextStyle& style() const { return _style; }
    void setStyle(const TextStyle& style);
    // Zero breaks at line feeds only.
    float wrapWidth() const { return _wrapWidth; }
    void setWrapWidth(float width);
    HAlign hAlign() const { return _hAlign; }
    VAlign vAlign() const { return _vAlign; }
    void setAlignment(HAlign horizontal, VAlign vertical = VAlign::Center);

    // The widest line by all the lines. An empty text is one line of no width.
    Size size() const;
    const std::vector<TextLine>& lines() const;
    // Where the text lies when aligned within `box`.
    Rect boundsIn(const Rect& box) const;
    // The caret before the byte `offset`, as a rectangle of no width, and the offset nearest to a point.
    Rect caretAt(size_t offset, const Rect& box) const;
    size_t offsetAt(Vec2 point, const Rect& box) const;

    // Aligned within `box`, which does not clip it. `tint` multiplies every colour; its alpha is the opacity.
    void draw(Canvas& canvas, const Affine& transform, const Rect& box, Color tint = Color::white) const;

private:
    struct Glyphs;

    Vec2 lineOrigin(size_t line, const Rect& box) const;
    void invalidate();

    std::string _text;
    TextStyle _style;
    float _wrapWidth = 0;
    HAlign _hAlign = HAlign::Left;
    VAlign _vAlign = VAlign::Center;
    mutable std::vector<TextLine> _lines;
    mutable float _width = 0;
    mutable std::unique_ptr<Glyphs> _glyphs;
    // Whether it has been drawn whole.
    mutable bool _shown = false;
};

// The width of the text on one line.
float measureText(std::string_view text, const TextStyle& style);
// The first line of `text` within `width` (zero: any). When the line `continues` one already begun, as in rich text,
// it may come back empty; otherwise it takes at least one character.
TextLine breakLine(std::string_view text, const TextStyle& style, float width, bool continues = false);
// Whether the font itself has every character of the text; emoji that only the fallback has do not count.
bool fontCovers(std::string_view text, std::string_view font = {});

}  // namespace cloudstep
