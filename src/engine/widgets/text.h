// A label. It is as large as its text, and wraps where it has a width or would outgrow its parent.
#pragma once

#include "engine/text/text_block.h"
#include "engine/widgets/widget.h"

namespace cloudstep {

class Text : public Widget {
public:
    static constexpr float kDefaultFontSize = 26;

    // What a text does when it is too long for its width. Shrink and Ellipsis keep it from wrapping, unless it has
    // been given the height for more lines.
    enum class Overflow { Wrap, Shrink, Ellipsis };

    explicit Text(std::string text = {}, float fontSize = kDefaultFontSize);
    Text(std::string text, float fontSize, Color color);

    void setString(std::string text);
    template <class Number>
    requires std::is_convertible_v<Number, double>
    void setString(const Number& number) { setNumber(static_cast<double>(number), static_cast<std::int64_t>(number)); }
    const std::string& getString() const { return _text; }

    void setTextColor(Color color);
    Color getTextColor() const { return _style.color; }
    void setFontSize(float size);
    float getFontSize() const { return _style.size; }
    void setFontName(std::string font);
    void enableOutline(Color color, float width = 1);
    void enableShadow(Color color = Color::black, Vec2 offset = {1, -2});
    void disableEffect();
    // Drops every effect, then sets the colour and, unless its size is 0, an outline.
    void setTextOutline(Color color, float outlineSize = 0, Color outlineColor = Color::black);
    void setLineSpacing(float spacing);
    void setAdditionalKerning(float spacing);
    const TextStyle& getStyle() const { return _style; }
    void setStyle(const TextStyle& style);
    void setTextHorizontalAlignment(HAlign align);
    void setTextVerticalAlignment(VAlign align);
    // A side of 0 follows the text.
    void setTextAreaSize(Size size);
    void setOverflow(Overflow overflow);

    // Where the letters lie, in the widget's own space.
    Rect getTextBounds() const;
    // Whether the letters need more room than the widget has.
    bool isCutOff() const;

    // Each character followed by a line break, for upright captions.
    static std::string addLineBreakChar(std::string_view text);

    // A character of a text that the label's font cannot draw, and where it stands, counted in characters from 0.
    struct Undrawable {
        size_t position = 0;
        char32_t character = 0;
    };
    std::vector<Undrawable> findUndrawable(std::string_view text) const;

protected:
    Text(const Text&) = default;
    std::unique_ptr<Node> cloneSelf() const override;
    Size measure(const Constraint& constraint) override;
    bool fitsPinnedChildren() const override { return false; }
    void draw(Canvas& canvas, const DrawContext& context) override;

private:
    void setNumber(double number, std::int64_t whole);
    void shrinkInto(Size room);
    void shortenInto(Size room);

    std::string _text;
    TextStyle _style;
    // What is drawn: the text and style after overflow has had its way.
    TextBlock _block;
    Overflow _overflow = Overflow::Wrap;
};

}  // namespace cloudstep
