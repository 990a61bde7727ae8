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
    bool _wraps() const { return _wrapWidth > 0; }
    void _startLine();
    void _addText(const MarkupRun& run);
    void _wrapByCharacter(std::string_view text, const TextStyle& style, const MarkupRun& run);
    void _wrapAsProse(std::string_view text, const TextStyle& style, const MarkupRun& run);
    void _wrapByProportion(std::string_view text, const TextStyle& style, const MarkupRun& run);
    void _addTextElement(std::string_view text, const TextStyle& style, const MarkupRun& run);
    void _addImage(const MarkupRun& run);
    void _addAnimatedImage(const MarkupRun& run);
    void _addBox(Element entry);
    void _bindEvent(Widget& element, const MarkupRun& run);
    void _placeLine(const Line& line, Vec2 start);

    HTMLLabel& _label;
    const RichTextParams& _params;
    float _wrapWidth;
    float _remaining = 0;
    std::vector<Line> _lines;
};

}  // namespace cloudstep
