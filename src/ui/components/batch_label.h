// BatchLabel draws many short texts of one style, such as names over units, at the cost of one node.
#pragma once

#include <map>
#include <string>

#include "engine/scene/node.h"
#include "engine/text/text_block.h"

namespace cloudstep {

class BatchLabel : public Node {
public:
    BatchLabel(std::string font, float fontSize);

    void enableGlow(Color color) { enableOutline(color.withAlpha(color.a / 2), 2); }
    void enableOutline(Color color, float width = 1) { setStyle(_style.withOutline(color, width)); }
    void enableShadow(Color color = Color::black, Vec2 offset = {1, -2}) { setStyle(_style.withShadow(color, offset)); }
    void setTextColor(Color color);
    // Styles every text, those to come too.
    void setStyle(const TextStyle& style);

    // Gives the text's index: 1, 2, 3 and on, never reused. An empty text throws.
    int addLabel(std::string text);
    void removeLabel(int index) { _labels.erase(index); }
    // Centres the text on the point.
    void setLabelPosition(int index, float x, float y);

protected:
    void draw(Canvas& canvas, const DrawContext& context) override;

private:
    struct Label {
        TextBlock block;
        Vec2 position;
    };

    TextStyle _style;
    std::map<int, Label> _labels;
    int _lastIndex = 0;
};

}  // namespace cloudstep
