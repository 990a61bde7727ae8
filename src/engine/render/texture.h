// Pictures that know their size at once but make their pixels only when first drawn, and frames cut from them.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/geometry.h"

namespace cloudstep {

struct Bitmap;
struct AtlasPage;
struct PendingPaint;

// Which cells of a grid over a picture hold a pixel that is not wholly transparent, or lie within two pixels of one:
// outside them, the picture shows nothing, filtered or not. Cell k across holds the columns from edge(k, width, across)
// up to edge(k + 1, width, across), and so down. A grid of no cells says nothing.
struct ShownCells {
    static constexpr int kMost = 16;
    int across = 0;
    int down = 0;
    // Bit i of a row is its cell i across; the rows run from the top.
    std::array<std::uint16_t, kMost> rows{};

    static int edge(int cell, int size, int cells) { return (cell * size + cells - 1) / cells; }
};

// A picture's place on its page, in texture coordinates, its size in texels, and which of its cells show.
struct ShownPart {
    Rect uv;
    int width = 0;
    int height = 0;
    ShownCells cells;
};

// Where some pixels lie on the graphics card.
struct AtlasSlot {
    std::shared_ptr<AtlasPage> page;
    // `uv.y` is the top edge.
    Rect uv;
    float density = 0;
};

class Texture {
public:
    // Makes the pixels at `density` pixels a point.
    using Painter = std::function<Bitmap(float density)>;

    // Where a painter may run.
    enum class Painting { OnGameThread, AnyThread };

    // A `scalable` texture is painted anew for the size at which it is shown. A painter for any thread uses nothing
    // but what it holds.
    Texture(Size size, bool scalable, Painter painter, Painting painting = Painting::OnGameThread);
    static std::shared_ptr<Texture> of(Bitmap bitmap);

    Size size() const { return _size; }
    bool scalable() const { return _scalable; }
    bool paintsOnAnyThread() const { return _painting == Painting::AnyThread; }
    // A broken image is a reported fault and a plain tile.
    Bitmap paint(float density) const;

private:
    friend class Atlas;

    Size _size;
    bool _scalable;
    Painting _painting;
    std::shared_ptr<const Painter> _painter;
    mutable std::vector<AtlasSlot> _slots;
    // Paintings under way on other threads.
    mutable std::vector<std::shared_ptr<PendingPaint>> _pending;
};

// The borders of a nine-slice, which keep their size when the frame is stretched.
struct SliceInsets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool any() const { return left > 0 || top > 0 || right > 0 || bottom > 0; }
    bool operator==(const SliceInsets&) const = default;
};

struct SpriteFrame {
    // Null for a frame that draws nothing.
    std::shared_ptr<const Texture> texture;
    // Before trimming.
    Size size;
    // The frame's pixels, from the texture's top left corner. Width and height are those before rotation.
    Rect region;
    // Stored a quarter turn clockwise.
    bool rotated = false;
    // From the centre of the untrimmed frame to the centre of what was kept, y up.
    Vec2 offset;
    SliceInsets slice;
};

// Holding one counts as a use of the frame and of its texture.
using FrameRef = std::shared_ptr<const SpriteFrame>;

FrameRef wholeFrame(std::shared_ptr<const Texture> texture, SliceInsets slice = {});

}  // namespace cloudstep
