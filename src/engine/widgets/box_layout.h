// One round of laying out a widget's children: first their sizes, which give the widget's own, then their places.
#pragma once

#include <span>
#include <vector>

#include "engine/widgets/widget.h"

namespace cloudstep {

class BoxLayout {
public:
    BoxLayout(Widget& owner, const Constraint& constraint);

    // Answers the owner's size.
    Size run();

private:
    enum class Axis { X, Y };

    void sortChildren();
    void noteWantedRoom();
    Size sizeFor(Size content) const;

    // These size the children within `room` and answer how much of it they take.
    Size sizeChildren(const Constraint& room);
    Size sizePinned(const Constraint& room);
    Size sizeLine(const Constraint& room);
    Size sizeGrid(const Constraint& room);
    void squeezeRow(const Constraint& room, float excess);
    void shareOut(const Constraint& room, float spare);

    Constraint offer(Widget& child, const Constraint& room);
    std::optional<float> offerSide(Widget& child, Axis axis, std::optional<float> room);
    bool stretches(const Widget& child, Axis axis) const;
    float growthOf(const Widget& child) const;
    bool inLine(const Widget& child) const;
    Size lineSize() const;
    float gridRowHeight(size_t first) const;
    std::span<Widget* const> gridRow(size_t first) const;

    void placePinned(Widget& child, const Rect& area, Size whole) const;
    void placeLine(const Rect& area) const;
    void placeGrid(const Rect& area) const;
    float alignment(const Widget& child) const;
    static void putAt(Widget& child, Vec2 corner);

    Widget& _owner;
    const FlowRules& _flow;
    Constraint _constraint;
    Axis _main;
    // In the row, column or grid: all, and those that take up room.
    std::vector<Widget*> _lined;
    std::vector<Widget*> _shown;
    std::vector<Widget*> _pinned;
    // Some child stretches along a side that is not known yet.
    bool _needsSecondPass = false;
};

}  // namespace cloudstep
