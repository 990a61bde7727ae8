#include "engine/render/frame_plan.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/atlas.h"

namespace cloudstep {
namespace {

// Drawn as the quads' pictures and colours say, touching only colours.
bool paintsPlainly(const DrawState& state) {
    return state.stencil == DrawState::Stencil::Test && state.stencilLevel == 0 && state.alphaThreshold < 0 &&
           state.grey == 0 && state.dye.a == 0 && !state.shine && !state.mask;
}

bool opaqueColours(const Quad& quad) {
    return std::all_of(std::begin(quad.corners), std::end(quad.corners),
                       [](const Vertex& corner) { return corner.color.a == 255; });
}

// In pixels of the target: a smaller one hides too little to be worth looking for what it hides.
constexpr float kLeastCover = 64 * 64;

// Each corner of the view on the same side of every edge: the quad, which is convex, holds the view.
bool holdsView(const Quad& quad, const Rect& view) {
    const Vec2 viewCorners[] = {
        view.origin(), {view.maxX(), view.y}, {view.maxX(), view.maxY()}, {view.x, view.maxY()}};
    float turn = 0;
    for (int i = 0; i < 4; ++i) {
        const Vec2 from = quad.corners[i].position;
        const Vec2 edge = quad.corners[(i + 1) % 4].position - from;
        for (const Vec2 corner : viewCorners) {
            const float side = edge.x * (corner.y - from.y) - edge.y * (corner.x - from.x);
            if (side != 0 && turn * side < 0) return false;
            if (turn == 0) turn = side;
        }
    }
    return turn != 0;
}

// Every corner shows the white texel of its page.
bool whiteFramePlan(const Quad& quad) {
    return std::all_of(std::begin(quad.corners), std::end(quad.corners),
                       [](const Vertex& corner) { return corner.uv == Atlas::kWhiteUv; });
}

float areaOf(const Quad& quad) {
    const Vec2 along = quad.corners[1].position - quad.corners[0].position;
    const Vec2 across = quad.corners[3].position - quad.corners[0].position;
    return std::abs(along.x * across.y - along.y * across.x);
}

bool coversView(const DrawState& state, const Rect& view) {
    return !state.clip || state.clip->intersection(view) == view;
}

}  // namespace

bool repeats(const HeldFrame& frame, const HeldFrame& last) {
    const auto sameBatch = [](const HeldFrame::Batch& a, const HeldFrame::Batch& b) {
        return a.state == b.state && a.count == b.count;
    };
    return last.setup == frame.setup && last.revision == frame.revision &&
           std::equal(frame.batches.begin(), frame.batches.end(), last.batches.begin(), last.batches.end(),
                      sameBatch) &&
           frame.quads.size() == last.quads.size() &&
           std::memcmp(frame.quads.data(), last.quads.data(), frame.quads.size() * sizeof(Quad)) == 0;
}

size_t firstShownQuad(const HeldFrame& frame, const PageFacts& pages) {
    const Rect& view = frame.setup->view;
    size_t end = frame.quads.size();
    for (auto batch = frame.batches.rbegin(); batch != frame.batches.rend(); ++batch) {
        const size_t first = end - batch->count;
        const DrawState& state = batch->state;
        if (coversView(state, view) && paintsPlainly(state) && pages.isOpaque(state.texture)) {
            for (size_t quad = end; quad-- > first;) {
                if (opaqueColours(frame.quads[quad]) && holdsView(frame.quads[quad], view)) return quad;
            }
        }
        end = first;
    }
    return 0;
}

std::vector<Cover> opaqueCovers(const HeldFrame& frame, size_t first, const PageFacts& pages) {
    const Rect& view = frame.setup->view;
    const float density = frame.density();
    std::vector<Cover> covers;
    size_t end = 0;
    for (const HeldFrame::Batch& batch : frame.batches) {
        const size_t from = std::max(first, end);
        end += batch.count;
        const DrawState& state = batch.state;
        if (from >= end || !paintsPlainly(state)) continue;
        for (size_t index = from; index < end; ++index) {
            const Quad& quad = frame.quads[index];
            if (!opaqueColours(quad)) continue;
            const std::optional<Bounds> box = axisBox(quad);
            if (!box || box->area() * density * density < kLeastCover) continue;
            // Inside the view, a pixel of room, as the clip's edges are rounded to pixels and the quad's are not.
            const float pixel = 1 / density;
            const Rect* clip = state.clip ? &*state.clip : nullptr;
            if (clip &&
                (clip->x > std::max(view.x, box->left - pixel) || clip->y > std::max(view.y, box->bottom - pixel) ||
                 clip->maxX() < std::min(view.maxX(), box->right + pixel) ||
                 clip->maxY() < std::min(view.maxY(), box->top + pixel))) {
                continue;
            }
            if (pages.isOpaque(state.texture, uvBounds(quad))) covers.push_back({index, *box});
        }
    }
    return covers;
}

bool texelsOnPixels(std::span<const Quad> quads, PixelSize page, const Rect& view, float density) {
    // Looking costs more than it saves on many small quads, such as a line of text.
    constexpr size_t mostQuads = 8;
    if (quads.size() > mostQuads) return false;
    // Whole numbers, to the rounding of the coordinates.
    const auto whole = [](float value) { return std::abs(value - std::round(value)) < 1e-3F; };
    return page.width > 0 && std::all_of(quads.begin(), quads.end(), [&](const Quad& quad) {
               if (!axisBox(quad)) return false;
               // Across, a texel to a pixel; up the screen, the rows of the texture run down.
               const auto offsets = [&](const Vertex& corner) {
                   return Vec2((corner.position.x - view.x) * density - corner.uv.x * page.width,
                               (corner.position.y - view.y) * density + corner.uv.y * page.height);
               };
               const Vec2 offset = offsets(quad.corners[0]);
               return whole(offset.x) && whole(offset.y) &&
                      std::all_of(std::begin(quad.corners) + 1, std::end(quad.corners), [&](const Vertex& corner) {
                          const Vec2 other = offsets(corner);
                          return std::abs(other.x - offset.x) < 1e-3F && std::abs(other.y - offset.y) < 1e-3F;
                      });
           });
}

std::span<const Quad> FramePlan::quadsOf(const PlannedDraw& draw, const HeldFrame& frame) const {
    const std::vector<Quad>& quads = draw.pieces ? pieces : frame.quads;
    return std::span(quads).subspan(draw.from, draw.to - draw.from);
}

void planFrame(const HeldFrame& frame, const PageFacts& pages, FramePlan& plan) {
    // On a renderer in software, a backdrop over a screen's mask saves filling a screenful of pixels, and a popup's
    // opaque panel what lies beneath it, its mask's part too.
    const size_t shown = firstShownQuad(frame, pages);
    const std::vector<Cover> covers = opaqueCovers(frame, shown, pages);
    const Rect& view = frame.setup->view;
    const float density = frame.density();
    plan.setup = *frame.setup;
    plan.draws.clear();
    plan.pieces.clear();
    const auto addDraw = [&](PlannedDraw draw, bool plainColour) {
        if (draw.from == draw.to) return;
        const std::span<const Quad> quads = plan.quadsOf(draw, frame);
        draw.state.plainColour = plainColour;
        // Every texture that a draw samples takes its filter, and a mask, stretched over its box, stays soft.
        draw.state.sharp = !draw.state.mask && texelsOnPixels(quads, pages.pageSize(draw.state.texture), view, density);
        draw.state.opaque = paintsPlainly(draw.state) && std::all_of(quads.begin(), quads.end(), [&](const Quad& quad) {
                                return opaqueColours(quad) && pages.isOpaque(draw.state.texture, uvBounds(quad));
                            });
        plan.draws.push_back(draw);
    };
    // A large run of quads of one colour each, such as a dim layer, is drawn apart, in its colours alone.
    const auto add = [&](const PlannedDraw& draw) {
        if (!paintsPlainly(draw.state) || !pages.isWhitePage(draw.state.texture)) return addDraw(draw, false);
        const std::span<const Quad> quads = plan.quadsOf(draw, frame);
        const auto part = [&](size_t from, size_t to) {
            PlannedDraw some = draw;
            some.from = draw.from + from;
            some.to = draw.from + to;
            return some;
        };
        size_t added = 0;
        for (size_t at = 0; at < quads.size();) {
            size_t end = at;
            float area = 0;
            for (; end < quads.size() && whiteFramePlan(quads[end]); ++end)
                area += areaOf(quads[end]) * density * density;
            if (end == at) {
                ++at;
                continue;
            }
            if (area >= kLeastCover) {
                addDraw(part(added, at), false);
                addDraw(part(at, end), true);
                added = end;
            }
            at = end;
        }
        addDraw(part(added, quads.size()), false);
    };
    std::vector<Rect> through;
    size_t first = 0;
    for (const HeldFrame::Batch& batch : frame.batches) {
        const size_t low = std::clamp(shown, first, first + batch.count);
        const size_t high = first + batch.count;
        first = high;
        if (low >= high) continue;
        // What a stencil's shape lets through is drawn whatever covers it.
        if (covers.empty() || low >= covers.back().quad || batch.state.stencil != DrawState::Stencil::Test) {
            add({.state = batch.state, .from = low, .to = high});
            continue;
        }
        // The quads that the covers leave, in their order: runs of them and their pieces, and between those each
        // picture hidden in part, drawn through the rectangles round what hides it.
        size_t run = plan.pieces.size();
        for (size_t quad = low; quad < high; ++quad) {
            through.clear();
            keepUncovered(frame.quads[quad], quad, covers, *frame.setup, plan.pieces, through);
            if (through.empty()) continue;
            add({.state = batch.state, .from = run, .to = plan.pieces.size(), .pieces = true});
            for (const Rect& window : through) {
                PlannedDraw draw{.state = batch.state, .from = quad, .to = quad + 1};
                draw.state.clip = batch.state.clip ? batch.state.clip->intersection(window) : window;
                if (!draw.state.clip->empty()) add(draw);
            }
            run = plan.pieces.size();
        }
        add({.state = batch.state, .from = run, .to = plan.pieces.size(), .pieces = true});
    }
}

}  // namespace cloudstep
