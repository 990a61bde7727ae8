// A box that holds other widgets, with an optional background. Row, Column and Grid are panels that line theirs up.
#pragma once

#include <functional>

#include "engine/widgets/image_slot.h"
#include "engine/widgets/widget.h"

namespace cloudstep {

class Panel : public Widget {
public:
    // Anchored at its bottom-left corner. Without a size it fits the children that it lays out.
    Panel();
    explicit Panel(Size size);

    // The colour's alpha is the background's opacity.
    void setBackGroundColor(Color color) { _fill = color; }
    Color getBackGroundColor() const { return _fill; }
    void setBackGroundColorOpacity(int opacity) { _fill = _fill.withAlpha(opacity); }
    void setBackGroundImage(std::string_view path) { _background.load(path); }
    const std::string& getBackGroundImage() const { return _background.path(); }
    // A silent panel makes no click sound.
    void setSilence(bool silence) { _silence = silence; }

protected:
    Panel(const Panel&) = default;
    std::unique_ptr<Node> cloneSelf() const override;
    void draw(Canvas& canvas, const DrawContext& context) override;
    bool isContainer() const override { return true; }
    bool clicksAloud() const override { return !_silence; }

private:
    ImageSlot _background;
    Color _fill = Color::clear;
    bool _silence = false;
};

// Visits what the node and all it holds draw, with its box in the world: each node shown that has a size, but a panel
// only where it draws a ground of its own; one as large as `mostArea` or more, as a layer is, only by what it holds.
void forEachDrawn(const Node& root, float mostArea, const std::function<void(const Node&, const Rect&)>& visit);

class Row : public Panel {
public:
    explicit Row(float gap = 0);
};

class Column : public Panel {
public:
    explicit Column(float gap = 0, Align align = Align::Center);
};

class Grid : public Panel {
public:
    explicit Grid(int columns, float gap = 0);
};

}  // namespace cloudstep
