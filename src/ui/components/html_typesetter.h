// The part of HTMLLabel that turns its runs into lines of nodes, and places them.
#pragma once

#include "engine/widgets/text.h"
#include "ui/components/html_label.h"

namespace cloudstep {

class HTMLLabel::Typesetter {
public:
    // A `wrapWidth` of 0 is one line.
    Typesetter(HTMLLabel& label, float wrapWidth);

    std::vector<Line> makeLines();
    // Places the label's lines and answers their size; with `hugsText`, only as wide as the widest.
    Size place(bool hugsText);

private:
    bool wraps() const { return _wrapWidth > 0; }
    void startLine();
    void addText(const MarkupRun& run);
    void wrapByCharacter(std::string_view text, const TextStyle& style, const MarkupRun& run);
    void wrapAsProse(std::string_view text, const TextStyle& style, const MarkupRun& run);
    void wrapByProportion(std::string_view text, const TextStyle& style, const MarkupRun& run);
    void addTextElement(std::string_view text, const TextStyle& style, const MarkupRun& run);
    void addImage(const MarkupRun& run);
    void addAnimatedImage(const MarkupRun& run);
    void addBox(Element entry);
    void bindEvent(Widget& element, const MarkupRun& run);
    void placeLine(const Line& line, Vec2 start);

    HTMLLabel& _label;
    const RichTextParams& _params;
    float _wrapWidth;
    float _remaining = 0;
    std::vector<Line> _lines;
};

}  // namespace cloudstep
