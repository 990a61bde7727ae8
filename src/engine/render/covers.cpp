#include "engine/render/covers.h"

#include <algorithm>
#include <cmath>

namespace cloudstep {
namespace {

// In pixels of the target: a smaller rectangle is not worth cutting.
constexpr float kLeastCut = 64 * 64;
// A rectangle cut by many covers is drawn whole, as its pieces would cost more than the pixels they save.
constexpr size_t kCoversMostPieces = 16;

Bounds boundsOf(const Quad& quad) {
    float left = quad.corners[0].position.x;
    float right = left;
    float bottom = quad.corners[0].position.y;
    float top = bottom;
    for (const Vertex& corner : quad.corners) {
        left = std::min(left, corner.position.x);
        right = std::max(right, corner.position.x);
        bottom = std::min(bottom, corner.position.y);
        top = std::max(top, corner.position.y);
    }
    return {left, bottom, right, top};
}

// Whether every corner shows the same texel in the same colour, as a plain shape does, so that any rectangle of it
// drawn alone shows just what the whole showed there. A picture cut so would be sampled a little off, as the renderer
// rounds where the texels fall from the new corners, and show a step or two apart where its texels change sharply.
bool uniform(const Quad& quad) {
    const Vertex& first = quad.corners[0];
    return std::all_of(std::begin(quad.corners) + 1, std::end(quad.corners),
                       [&](const Vertex& corner) { return corner.uv == first.uv && corner.color == first.color; });
}

// The uniform quad cut down to `piece`, its corners in the same order round it.
Quad pieceOf(const Quad& quad, const Bounds& box, const Bounds& piece) {
    Quad cut = quad;
    for (Vertex& corner : cut.corners) {
        const Vec2 at = corner.position;
        corner.position = {at.x == box.left ? piece.left : piece.right, at.y == box.bottom ? piece.bottom : piece.top};
    }
    return cut;
}

// What is left of `piece` round `hole`: up to four rectangles, below, above, left and right of it.
void addLeftOver(const Bounds& piece, const Bounds& hole, std::vector<Bounds>& pieces) {
    const float bottom = std::max(piece.bottom, hole.bottom);
    const float top = std::min(piece.top, hole.top);
    if (piece.bottom < bottom) pieces.push_back({piece.left, piece.bottom, piece.right, bottom});
    if (top < piece.top) pieces.push_back({piece.left, top, piece.right, piece.top});
    if (piece.left < hole.left) pieces.push_back({piece.left, bottom, hole.left, top});
    if (hole.right < piece.right) pieces.push_back({hole.right, bottom, piece.right, top});
}

// What is left of `box` round `covers` that meet it, into `pieces`; false where that takes too many pieces.
bool cutRound(const Bounds& box, std::span<const Cover> covers, std::vector<Bounds>& pieces) {
    pieces = {box};
    std::vector<Bounds> next;
    for (const Cover& cover : covers) {
        next.clear();
        for (const Bounds& piece : pieces) {
            piece.meets(cover.box) ? addLeftOver(piece, cover.box, next) : next.push_back(piece);
        }
        if (next.size() > kCoversMostPieces) return false;
        std::swap(pieces, next);
    }
    return true;
}

}  // namespace

std::optional<Bounds> axisBox(const Quad& quad) {
    const Vertex* c = quad.corners;
    const auto p = [c](int i) { return c[i].position; };
    const bool alongFirst = p(0).y == p(1).y && p(1).x == p(2).x && p(2).y == p(3).y && p(3).x == p(0).x;
    const bool acrossFirst = p(0).x == p(1).x && p(1).y == p(2).y && p(2).x == p(3).x && p(3).y == p(0).y;
    if (!alongFirst && !acrossFirst) return std::nullopt;
    const Bounds box = boundsOf(quad);
    if (box.right <= box.left || box.top <= box.bottom) return std::nullopt;
    return box;
}

Rect uvBounds(const Quad& quad) {
    Vec2 low = quad.corners[0].uv;
    Vec2 high = low;
    for (const Vertex& corner : quad.corners) {
        low = {std::min(low.x, corner.uv.x), std::min(low.y, corner.uv.y)};
        high = {std::max(high.x, corner.uv.x), std::max(high.y, corner.uv.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void keepUncovered(const Quad& quad, size_t order, std::span<const Cover> covers, const FrameSetup& target,
                   std::vector<Quad>& kept, std::vector<Rect>& through) {
    const auto later = std::upper_bound(covers.begin(), covers.end(), order,
                                        [](size_t order, const Cover& cover) { return order < cover.quad; });
    const std::span<const Cover> after(later, covers.end());
    if (after.empty()) return kept.push_back(quad);
    const Bounds bounds = boundsOf(quad);
    if (std::any_of(after.begin(), after.end(), [&](const Cover& cover) { return cover.box.holds(bounds); })) return;
    const std::optional<Bounds> box = axisBox(quad);
    // Pixels of the target for each point, across and up.
    const Rect& view = target.view;
    const float across = static_cast<float>(target.pixels.width) / view.width;
    const float up = static_cast<float>(target.pixels.height) / view.height;
    if (!box || box->area() * across * up < kLeastCut ||
        std::none_of(after.begin(), after.end(), [&](const Cover& cover) { return cover.box.meets(*box); })) {
        return kept.push_back(quad);
    }
    if (uniform(quad)) {
        std::vector<Bounds> pieces;
        if (!cutRound(*box, after, pieces)) return kept.push_back(quad);
        for (const Bounds& piece : pieces) kept.push_back(pieceOf(quad, *box, piece));
        return;
    }
    // A picture, in whole pixels: all that it may touch, and of each cover those that the cover fills whole, which
    // it paints over whatever lay there.
    const auto toPixels = [&](const Bounds& points, bool outward) {
        const auto round = [outward](float at, bool low) { return low == outward ? std::floor(at) : std::ceil(at); };
        return Bounds{round((points.left - view.x) * across, true), round((points.bottom - view.y) * up, true),
                      round((points.right - view.x) * across, false), round((points.top - view.y) * up, false)};
    };
    std::vector<Cover> holes;
    for (const Cover& cover : after) {
        const Bounds hole = toPixels(cover.box, false);
        if (hole.left < hole.right && hole.bottom < hole.top) holes.push_back({cover.quad, hole});
    }
    std::vector<Bounds> pieces;
    if (!cutRound(toPixels(*box, true), holes, pieces)) return kept.push_back(quad);
    if (pieces.empty()) return;
    for (const Bounds& piece : pieces) {
        through.push_back({view.x + piece.left / across, view.y + piece.bottom / up,
                           (piece.right - piece.left) / across, (piece.top - piece.bottom) / up});
    }
}

}  // namespace cloudstep
