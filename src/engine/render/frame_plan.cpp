#include "engine/render/frame_plan.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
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

namespace {

// How an upright quad lays its texture out: where each texture coordinate takes a point, and whether u runs along x.
struct Layout {
    Vec2 origin;
    Vec2 perU;
    Vec2 perV;
    bool upright = true;
};

std::optional<Layout> layoutOf(const Quad& quad) {
    const Vertex* c = quad.corners;
    const Vec2 uvAlong = c[1].uv - c[0].uv;
    const Vec2 uvAcross = c[3].uv - c[0].uv;
    const float det = uvAlong.x * uvAcross.y - uvAlong.y * uvAcross.x;
    if (std::abs(det) < 1e-12F) return std::nullopt;
    const Vec2 along = c[1].position - c[0].position;
    const Vec2 across = c[3].position - c[0].position;
    Layout layout{.perU = (along * uvAcross.y - across * uvAlong.y) * (1 / det),
                  .perV = (across * uvAlong.x - along * uvAcross.x) * (1 / det)};
    const auto none = [](float part, float whole) { return std::abs(part) <= 1e-4F * std::abs(whole); };
    layout.upright = none(layout.perU.y, layout.perU.x) && none(layout.perV.x, layout.perV.y);
    if (!layout.upright && !(none(layout.perU.x, layout.perU.y) && none(layout.perV.y, layout.perV.x))) {
        return std::nullopt;
    }
    layout.origin = c[0].position - layout.perU * c[0].uv.x - layout.perV * c[0].uv.y;
    return layout;
}

// The first pixel whose centre lies at or past `at`, in pixels.
int firstPixel(float at) {
    return static_cast<int>(std::ceil(at - 0.5F));
}

// One way of a grid of cells over a picture, and of the target's pixels.
struct Axis {
    int cells = 0;
    int texels = 0;
    // Where the picture lies in the texture coordinate that runs this way.
    float start = 0;
    float extent = 0;
    // In pixels of the target: where the coordinate 0 falls, and how far a unit of it goes.
    float from = 0;
    float perUnit = 0;
    // The quad's pixels this way.
    int low = 0;
    int high = 0;
};

// For each cell, the pixels whose centres fall in it, the outer cells reaching to the quad's edges.
std::vector<std::pair<int, int>> cellPixels(const Axis& axis) {
    const auto boundary = [&](int cell) {
        if (cell == 0) return axis.perUnit > 0 ? axis.low : axis.high;
        if (cell == axis.cells) return axis.perUnit > 0 ? axis.high : axis.low;
        const float coordinate = axis.start + axis.extent *
                                                  static_cast<float>(ShownCells::edge(cell, axis.texels, axis.cells)) /
                                                  static_cast<float>(axis.texels);
        return std::clamp(firstPixel(axis.from + axis.perUnit * coordinate), axis.low, axis.high);
    };
    std::vector<std::pair<int, int>> ranges;
    for (int cell = 0; cell < axis.cells; ++cell) {
        const int from = boundary(cell);
        const int to = boundary(cell + 1);
        ranges.emplace_back(std::min(from, to), std::max(from, to));
    }
    return ranges;
}

// A rectangle of pixels, along u and along v.
struct Block {
    int uLow = 0;
    int uHigh = 0;
    int vLow = 0;
    int vHigh = 0;
};

// Each run of cells that show in a row of them, over the rows next to it that have the same; or, as `spans`, the
// cells from the first that shows in a row to the last.
std::vector<Block> blocksOf(const ShownCells& cells, const std::vector<std::pair<int, int>>& columns,
                            const std::vector<std::pair<int, int>>& rows, bool spans) {
    std::vector<Block> blocks;
    std::uint16_t last = 0;
    size_t lastFrom = 0;
    for (int row = 0; row < cells.down; ++row) {
        std::uint16_t mask = cells.rows[static_cast<size_t>(row)];
        if (spans && mask != 0) {
            const int low = std::countr_zero(mask);
            const int high = 16 - std::countl_zero(mask);
            mask = static_cast<std::uint16_t>(((1U << high) - 1) & ~((1U << low) - 1));
        }
        const auto [vLow, vHigh] = rows[static_cast<size_t>(row)];
        if (mask == last && mask != 0) {
            for (size_t block = lastFrom; block < blocks.size(); ++block) {
                blocks[block].vLow = std::min(blocks[block].vLow, vLow);
                blocks[block].vHigh = std::max(blocks[block].vHigh, vHigh);
            }
            continue;
        }
        last = mask;
        lastFrom = blocks.size();
        for (int cell = 0; cell < cells.across; ++cell) {
            if (((mask >> cell) & 1) == 0) continue;
            int end = cell;
            while (end < cells.across && ((mask >> end) & 1)) ++end;
            const auto& [firstLow, firstHigh] = columns[static_cast<size_t>(cell)];
            const auto& [lastLow, lastHigh] = columns[static_cast<size_t>(end - 1)];
            blocks.push_back({std::min(firstLow, lastLow), std::max(firstHigh, lastHigh), vLow, vHigh});
            cell = end;
        }
    }
    return blocks;
}

// Blocks of rows one after another, made one with a neighbour where that adds the fewest pixels, until there are no
// more than `most`.
void fewer(std::vector<Block>& blocks, size_t most) {
    const auto area = [](const Block& block) {
        return static_cast<int64_t>(block.uHigh - block.uLow) * (block.vHigh - block.vLow);
    };
    const auto joined = [](const Block& a, const Block& b) {
        return Block{std::min(a.uLow, b.uLow), std::max(a.uHigh, b.uHigh), std::min(a.vLow, b.vLow),
                     std::max(a.vHigh, b.vHigh)};
    };
    while (blocks.size() > most) {
        size_t best = 0;
        int64_t added = INT64_MAX;
        for (size_t at = 0; at + 1 < blocks.size(); ++at) {
            const int64_t more = area(joined(blocks[at], blocks[at + 1])) - area(blocks[at]) - area(blocks[at + 1]);
            if (more < added) {
                added = more;
                best = at;
            }
        }
        blocks[best] = joined(blocks[best], blocks[best + 1]);
        blocks.erase(blocks.begin() + static_cast<std::ptrdiff_t>(best) + 1);
    }
}

}  // namespace

bool windowsOfWhatShows(const Quad& quad, const DrawState& state, const PageFacts& pages, const FrameSetup& target,
                        std::vector<Rect>& windows) {
    windows.clear();
    // A stencil's shape changes the stencil wherever it is drawn, whatever it shows.
    if (state.stencil != DrawState::Stencil::Test) return false;
    const std::optional<Bounds> box = axisBox(quad);
    if (!box) return false;
    const Rect& view = target.view;
    const float across = static_cast<float>(target.pixels.width) / view.width;
    const float up = static_cast<float>(target.pixels.height) / view.height;
    // The quad's pixels, within the target.
    const int left = std::max(0, firstPixel((box->left - view.x) * across));
    const int right = std::min(target.pixels.width, firstPixel((box->right - view.x) * across));
    const int bottom = std::max(0, firstPixel((box->bottom - view.y) * up));
    const int top = std::min(target.pixels.height, firstPixel((box->top - view.y) * up));
    const float whole = static_cast<float>(std::max(0, right - left)) * static_cast<float>(std::max(0, top - bottom));
    if (whole < kLeastCover) return false;
    const std::optional<ShownPart> part = pages.shownPart(state.texture, uvBounds(quad));
    if (!part || part->cells.across == 0) return false;
    const std::optional<Layout> layout = layoutOf(quad);
    if (!layout) return false;
    const bool upright = layout->upright;
    const Vec2 from = layout->origin - view.origin();
    const Axis xAxis{.from = from.x * across, .low = left, .high = right};
    const Axis yAxis{.from = from.y * up, .low = bottom, .high = top};
    Axis u = upright ? xAxis : yAxis;
    Axis v = upright ? yAxis : xAxis;
    u.cells = part->cells.across;
    u.texels = part->width;
    u.start = part->uv.x;
    u.extent = part->uv.width;
    u.perUnit = upright ? layout->perU.x * across : layout->perU.y * up;
    v.cells = part->cells.down;
    v.texels = part->height;
    v.start = part->uv.y;
    v.extent = part->uv.height;
    v.perUnit = upright ? layout->perV.y * up : layout->perV.x * across;
    const auto columns = cellPixels(u);
    const auto rows = cellPixels(v);
    // Each costs a draw call.
    constexpr size_t mostWindows = 12;
    std::vector<Block> blocks = blocksOf(part->cells, columns, rows, false);
    if (blocks.size() > mostWindows) {
        blocks = blocksOf(part->cells, columns, rows, true);
        fewer(blocks, mostWindows);
    }
    float kept = 0;
    for (const Block& block : blocks) {
        const int x0 = upright ? block.uLow : block.vLow;
        const int x1 = upright ? block.uHigh : block.vHigh;
        const int y0 = upright ? block.vLow : block.uLow;
        const int y1 = upright ? block.vHigh : block.uHigh;
        if (x1 <= x0 || y1 <= y0) continue;
        kept += static_cast<float>(x1 - x0) * static_cast<float>(y1 - y0);
        windows.push_back({view.x + static_cast<float>(x0) / across, view.y + static_cast<float>(y0) / up,
                           static_cast<float>(x1 - x0) / across, static_cast<float>(y1 - y0) / up});
    }
    if (whole - kept < kLeastCover) {
        windows.clear();
        return false;
    }
    return true;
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
    std::vector<Rect> shows;
    size_t first = 0;
    for (const HeldFrame::Batch& batch : frame.batches) {
        const size_t low = std::clamp(shown, first, first + batch.count);
        const size_t high = first + batch.count;
        first = high;
        if (low >= high) continue;
        // What a stencil's shape lets through is drawn whatever covers it.
        if (batch.state.stencil != DrawState::Stencil::Test) {
            add({.state = batch.state, .from = low, .to = high});
            continue;
        }
        // The quads that the covers leave, in their order: runs of them and their pieces, and between those each
        // picture hidden in part, drawn through the rectangles round what hides it, and each large picture that is
        // transparent round what it shows, drawn through the rectangle round that.
        size_t run = plan.pieces.size();
        for (size_t quad = low; quad < high; ++quad) {
            through.clear();
            const size_t kept = plan.pieces.size();
            const Quad& each = frame.quads[quad];
            keepUncovered(each, quad, covers, *frame.setup, plan.pieces, through);
            if (windowsOfWhatShows(each, batch.state, pages, *frame.setup, shows)) {
                if (plan.pieces.size() == kept + 1 && std::memcmp(&plan.pieces.back(), &each, sizeof(Quad)) == 0) {
                    plan.pieces.pop_back();
                    through = shows;
                } else {
                    const std::vector<Rect> round = through;
                    through.clear();
                    for (const Rect& window : round) {
                        for (const Rect& shown : shows) {
                            const Rect both = window.intersection(shown);
                            if (!both.empty()) through.push_back(both);
                        }
                    }
                }
            }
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
