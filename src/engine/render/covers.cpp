#include "engine/render/covers.h"

#include <algorithm>
#include <cmath>

namespace cloudstep {
namespace {

// In pixels of the target: a smaller rectangle is not worth cutting.
constexpr float kLeastCut = 64 * 64;
// A rectangle cut by many covers is drawn whole, as its pieces would cost more than the pixels they save.
constexpr size_t kMostPieces = 16;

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

// Whether the texture coordinates and colours run evenly over the quad, so that any rectangle of it can be drawn
// alone and show what the whole showed there.
bool even(const Quad& quad) {
    const Vertex* c = quad.corners;
    const Vec2 skew = c[0].uv + c[2].uv - c[1].uv - c[3].uv;
    const auto evenChannel = [c](auto channel) {
        return c[0].color.*channel + c[2].color.*channel == c[1].color.*channel + c[3].color.*channel;
    };
    return std::abs(skew.x) < 1e-6F && std::abs(skew.y) < 1e-6F && evenChannel(&Pixel::r) && evenChannel(&Pixel::g) &&
           evenChannel(&Pixel::b) && evenChannel(&Pixel::a);
}

// The corner of the quad at `point`, which lies in its rectangle, whose sides run along the axes.
Vertex cornerAt(const Quad& quad, Vec2 point) {
    const Vertex* c = quad.corners;
    for (int i = 0; i < 4; ++i) {
        if (c[i].position == point) return c[i];
    }
    const Vec2 along = c[1].position - c[0].position;
    const Vec2 across = c[3].position - c[0].position;
    const Vec2 offset = point - c[0].position;
    const float s = along.y == 0 ? offset.x / along.x : offset.y / along.y;
    const float t = across.y == 0 ? offset.x / across.x : offset.y / across.y;
    const auto channel = [&](std::uint8_t Pixel::*member) {
        const float value = c[0].color.*member + s * (c[1].color.*member - c[0].color.*member) +
                            t * (c[3].color.*member - c[0].color.*member);
        return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
    };
    return {point,
            c[0].uv + (c[1].uv - c[0].uv) * s + (c[3].uv - c[0].uv) * t,
            {channel(&Pixel::r), channel(&Pixel::g), channel(&Pixel::b), channel(&Pixel::a)}};
}

// The quad cut down to `piece`, its corners in the same order round it.
Quad pieceOf(const Quad& quad, const Bounds& box, const Bounds& piece) {
    Quad cut;
    for (int i = 0; i < 4; ++i) {
        const Vec2 at = quad.corners[i].position;
        cut.corners[i] = cornerAt(
            quad, {at.x == box.left ? piece.left : piece.right, at.y == box.bottom ? piece.bottom : piece.top});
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

void keepUncovered(const Quad& quad, size_t order, std::span<const Cover> covers, float density,
                   std::vector<Quad>& kept) {
    const auto later = std::upper_bound(covers.begin(), covers.end(), order,
                                        [](size_t order, const Cover& cover) { return order < cover.quad; });
    const std::span<const Cover> after(later, covers.end());
    if (after.empty()) return kept.push_back(quad);
    const Bounds bounds = boundsOf(quad);
    if (std::any_of(after.begin(), after.end(), [&](const Cover& cover) { return cover.box.holds(bounds); })) return;
    const std::optional<Bounds> box = axisBox(quad);
    const bool worthCutting = box && box->area() * density * density >= kLeastCut && even(quad);
    if (!worthCutting ||
        std::none_of(after.begin(), after.end(), [&](const Cover& cover) { return cover.box.meets(*box); })) {
        return kept.push_back(quad);
    }
    std::vector<Bounds> pieces{*box};
    std::vector<Bounds> next;
    for (const Cover& cover : after) {
        next.clear();
        for (const Bounds& piece : pieces) {
            piece.meets(cover.box) ? addLeftOver(piece, cover.box, next) : next.push_back(piece);
        }
        if (next.size() > kMostPieces) return kept.push_back(quad);
        std::swap(pieces, next);
    }
    for (const Bounds& piece : pieces) kept.push_back(pieceOf(quad, *box, piece));
}

}  // namespace cloudstep
