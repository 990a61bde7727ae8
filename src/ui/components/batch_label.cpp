/*
 * Keeps a text block and a position for each index and draws them all in one node's draw. The
 * style is shared, so a change goes through setStyle, which also restyles the blocks already
 * there.
 */
#include "ui/components/batch_label.h"

#include "platform/fault.h"

namespace cloudstep {

BatchLabel::BatchLabel(std::string font, float fontSize) {
    _style.font = std::move(font);
    _style.size = fontSize;
}

void BatchLabel::setTextColor(Color color) {
    TextStyle style = _style;
    style.color = color;
    setStyle(style);
}

int BatchLabel::addLabel(std::string text) {
    if (text.empty()) fail("a batch label needs a text");
    _labels[++_lastIndex].block = TextBlock(std::move(text), _style);
    return _lastIndex;
}

void BatchLabel::setLabelPosition(int index, float x, float y) {
    // An index that was removed or never given is ignored.
    if (const auto found = _labels.find(index); found != _labels.end()) found->second.position = {x, y};
}

void BatchLabel::draw(Canvas& canvas, const DrawContext& context) {
    for (const auto& [index, label] : _labels) {
        const Size size = label.block.size();
        // A text of 40 by 20 at {100, 50} gets a box that starts at {80, 40}.
        label.block.draw(canvas, context.world, {label.position - size.center(), size}, context.color);
    }
}

void BatchLabel::setStyle(const TextStyle& style) {
    _style = style;
    for (auto& [index, label] : _labels) label.block.setStyle(_style);
}

}  // namespace cloudstep
