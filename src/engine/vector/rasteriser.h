// Fills outlines into a bitmap, with smooth edges. Only the pixels on an edge are worked out one by one; what lies
// between them is filled in runs.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/vector/outline.h"
#include "platform/bitmap.h"

namespace cloudstep {

struct GradientStop {
    float offset = 0;
    Color color;
};

// A gradient's colours from its start to its end.
using Ramp = std::array<Pixel, 256>;
// There must be at least one stop.
Ramp rampOf(std::span<const GradientStop> stops);

struct Brush {
    // Used when there is no ramp.
    Color color = Color::black;
    const Ramp* ramp = nullptr;
    // Maps a pixel to where the ramp runs from x = 0 to 1 or, if it is radial, from the origin to the unit circle.
    Affine toRamp;
    bool radial = false;
    float opacity = 1;
};

// Its work is bounded, so that a picture from outside cannot ask for endless time or memory.
class Rasteriser {
public:
    enum class Rule { NonZero, EvenOdd };
    // Pixels that edges pass through, for all the outlines filled into one target.
    static constexpr std::int64_t kMostCrossings = 1 << 23;
    // Pixels swept, row by row, by all the outlines filled into one target.
    static constexpr std::int64_t kMostSweptPixels = std::int64_t{1} << 30;

    explicit Rasteriser(Bitmap& target);

    // Throws a Fault when either bound would be passed.
    void fill(const Outline& outline, const Affine& toPixels, const Brush& brush, Rule rule = Rule::NonZero);

private:
    // An edge's passage through one pixel: how it changes the cover of that pixel, and further that of the next.
    struct Crossing {
        int column;
        float here;
        float next;
        // The row's previous crossing.
        int link;
    };

    void addEdge(Vec2 from, Vec2 to);
    void addWithinRow(int row, float left, float right, float height);
    void addCrossing(int row, int column, float height, float middle);
    void sweepRow(int row, const Brush& brush, Rule rule);
    void shadeRun(std::span<Pixel> run, Vec2 start, int cover, const Brush& brush);

    Bitmap& _target;
    std::vector<Crossing> _crossings;
    // For each row its last crossing, or -1.
    std::vector<int> _lastCrossing;
    int _firstRow = 0;
    int _endRow = 0;
    std::int64_t _sweptPixels = 0;
    std::int64_t _crossingCount = 0;
    // For the row being swept: the change of cover at each column, and a bit for every column that has one.
    std::vector<float> _changes;
    std::vector<std::uint64_t> _changed;
    // For the run being shaded.
    std::vector<int> _places;
    std::vector<Pixel> _shades;
};

}  // namespace cloudstep
