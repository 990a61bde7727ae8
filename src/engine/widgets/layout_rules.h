// How a widget wants to be sized and placed by its parent (BoxRules), and how it places its children (FlowRules).
#pragma once

#include <limits>
#include <optional>

#include "engine/scene/geometry.h"

namespace cloudstep {

inline constexpr float kUnbounded = std::numeric_limits<float>::infinity();

struct Length {
    enum class Kind {
        Auto,  // As Fit, except that columns, grids and stretching rows take the width they are offered.
        Fit,
        Points,
        Percent,  // Of the parent, less its padding.
    };
    Kind kind = Kind::Auto;
    float value = 0;

    static constexpr Length fit() { return {Kind::Fit, 0}; }
    static constexpr Length points(float points) { return {Kind::Points, points}; }
    static constexpr Length percent(float percent) { return {Kind::Percent, percent}; }
    static constexpr Length fill() { return percent(100); }
    bool operator==(const Length&) const = default;
};

struct Edges {
    float top = 0;
    float right = 0;
    float bottom = 0;
    float left = 0;

    Size total() const { return {left + right, top + bottom}; }
};

// Start is the left or the top.
enum class Align { Start, Center, End, Stretch };
enum class Justify { Start, Center, End, Between, Evenly };
enum class Flow { Free, Row, Column, Grid };

struct BoxRules {
    Length width;
    Length height;
    Size minSize;
    Size maxSize{kUnbounded, kUnbounded};
    Edges margin;
    // The share of a row's or column's spare room.
    float grow = 0;
    std::optional<Align> alignSelf;
    // The scale that the layout makes room for; animations change only the node's own.
    float scale = 1;

    // Pins the box to this point of the parent (fractions, as in `anchor::`), outside any row or column.
    std::optional<Vec2> at;
    // Puts the anchor point here instead, measured from the parent's bottom-left corner.
    std::optional<Length> x;
    std::optional<Length> y;
    // Moves the box from wherever the other rules put it, y up.
    Vec2 offset;
    // In a free parent, and without `at`: centred, rather than left alone.
    bool centred = false;
    // Left alone by the parent.
    bool floating = false;
    // Keeps its room in a row or column while hidden.
    bool keepSpace = false;
    // Only there to be cloned: hidden, and no reason for the parent to be larger.
    bool isTemplate = false;
};

struct FlowRules {
    Flow flow = Flow::Free;
    Edges padding;
    // Between columns (x) and between rows (y).
    Vec2 gap;
    int columns = 1;
    // Across the flow.
    Align align = Align::Center;
    // Along the flow. A row that has one takes the width it is offered.
    std::optional<Justify> justify;
};

// What a parent settles about a child's size; the child decides the rest from its content.
struct Constraint {
    std::optional<float> width;
    std::optional<float> height;
    // Where text starts to wrap.
    float maxWidth = kUnbounded;

    bool operator==(const Constraint&) const = default;
};

}  // namespace cloudstep
