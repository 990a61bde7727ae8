// How a frame meant for the screen is drawn, decided from its batches before any is drawn: whether it repeats the last,
// which quads the backdrops and panels hide, and which batches sample the nearest texel. Canvas::end() applies the
// plan. Each pixel comes out as in a picture of the frame, to the rounding of a colour: a popup's mask is drawn over
// what lies beneath it, as lending that the mask's look instead would round it to the darker colours at every layer.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/covers.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace cloudstep {

// A frame's batches, held until it is known whether it repeats the last one drawn.
struct HeldFrame {
    struct Batch {
        DrawState state;
        size_t count = 0;
    };
    std::optional<FrameSetup> setup;
    // The atlas's, when the frame ended.
    std::uint64_t revision = 0;
    std::vector<Batch> batches;
    std::vector<Quad> quads;

    // Pixels of the target for each point.
    float density() const { return setup->pixels.width / setup->view.width; }
};

// What the plan asks of the textures on the card.
class PageFacts {
public:
    virtual ~PageFacts() = default;
    // Every texel of the texture opaque.
    virtual bool isOpaque(GpuTextureId texture) const = 0;
    // What a quad shows of the texture within `uv` opaque, however it is filtered.
    virtual bool isOpaque(GpuTextureId texture, const Rect& uv) const = 0;
    // A shared page, whose white texel lies at Atlas::kWhiteUv.
    virtual bool isWhitePage(GpuTextureId texture) const = 0;
    // In texels; nothing for a texture that is not there.
    virtual PixelSize pageSize(GpuTextureId texture) const = 0;
    // The picture that a quad within `uv` shows, and which of its cells show; nothing where that is not known.
    virtual std::optional<ShownPart> shownPart(GpuTextureId texture, const Rect& uv) const = 0;
};

// Whether the frame would show just what `last` shows, from the same cards.
bool repeats(const HeldFrame& frame, const HeldFrame& last);
// The first quad that shows: none before the last that covers the whole view with an opaque picture, which hides them.
size_t firstShownQuad(const HeldFrame& frame, const PageFacts& pages);
// The large opaque rectangles of the frame from the quad `first` on, in order.
std::vector<Cover> opaqueCovers(const HeldFrame& frame, size_t first, const PageFacts& pages);
// Whether every texel of a page of that size that the quads show lies on a pixel of its own. A draw samples the
// nearest texel only where this holds and no mask is sampled beside it.
bool texelsOnPixels(std::span<const Quad> quads, PixelSize page, const Rect& view, float density);

// Into `windows`, rectangles of whole pixels of `target` in world points, apart, outside which the quad leaves every
// pixel as it was, as its picture is wholly transparent there: false where that is not known or saves too little to be
// worth the draws.
bool windowsOfWhatShows(const Quad& quad, const DrawState& state, const PageFacts& pages, const FrameSetup& target,
                        std::vector<Rect>& windows);

// One draw call of the plan: quads of the held frame, or pieces of them that the covers leave.
struct PlannedDraw {
    DrawState state;
    size_t from = 0;
    size_t to = 0;
    bool pieces = false;
};

struct FramePlan {
    FrameSetup setup;
    std::vector<PlannedDraw> draws;
    // What the covers leave of the batches that they hide in part.
    std::vector<Quad> pieces;

    std::span<const Quad> quadsOf(const PlannedDraw& draw, const HeldFrame& frame) const;
};

// The draws that show the frame, into `plan`, whose room is kept from frame to frame.
void planFrame(const HeldFrame& frame, const PageFacts& pages, FramePlan& plan);

}  // namespace cloudstep
