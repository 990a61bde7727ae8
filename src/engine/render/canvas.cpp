#include "engine/render/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/render/atlas.h"
#include "platform/fault.h"

namespace cloudstep {
namespace {

// A stretch of one axis: where it is drawn, and which part of the frame it shows.
struct Span {
    float from = 0;
    float to = 0;
    float sourceFrom = 0;
    float sourceTo = 0;
};

struct Range {
    float low = 0;
    float high = 0;
};

struct Spans {
    Span items[3];
    int count = 0;

    // Adds what is left of the span within the frame's untrimmed pixels and within the part to show.
    void addCut(const Span& span, Range kept, Range shown) {
        if (span.to <= span.from) return;
        const float rate = (span.sourceTo - span.sourceFrom) / (span.to - span.from);
        float from = std::max(span.from, shown.low);
        float to = std::min(span.to, shown.high);
        if (kept.low > span.sourceFrom) from = std::max(from, span.from + (kept.low - span.sourceFrom) / rate);
        if (kept.high < span.sourceTo) to = std::min(to, span.to - (span.sourceTo - kept.high) / rate);
        if (to <= from) return;
        items[count++] = {from, to, span.sourceFrom + (from - span.from) * rate, span.sourceTo - (span.to - to) * rate};
    }
    const Span* begin() const { return items; }
    const Span* end() const { return items + count; }
};

// Borders shrink together when the box is too small for them.
Spans sliceAxis(Range box, float sourceLength, float lowInset, float highInset, Range kept, Range part) {
    const float length = box.high - box.low;
    const float borders = lowInset + highInset;
    const float shrink = borders > length ? length / borders : 1;
    const float edges[] = {box.low, box.low + lowInset * shrink, box.high - highInset * shrink, box.high};
    const float sourceEdges[] = {0, lowInset, sourceLength - highInset, sourceLength};
    const Range shown{box.low + part.low * length, box.low + part.high * length};
    Spans spans;
    for (int i = 0; i < 3; ++i) spans.addCut({edges[i], edges[i + 1], sourceEdges[i], sourceEdges[i + 1]}, kept, shown);
    return spans;
}

Affine flipped(const Affine& transform, const Rect& box, const Paint& paint) {
    if (!paint.flipX && !paint.flipY) return transform;
    const Vec2 center = box.center();
    return transform * Affine::translation(center) * Affine::scaling(paint.flipX ? -1 : 1, paint.flipY ? -1 : 1) *
           Affine::translation(-center);
}

Affine fromUnitSquare(const Rect& box) {
    return {box.width, 0, 0, box.height, box.x, box.y};
}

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

bool coversView(const DrawState& state, const Rect& view) {
    return !state.clip || state.clip->intersection(view) == view;
}

bool overlaps(const Affine& m, const Rect& box, const Rect& visible) {
    const Vec2 offset = m.apply(box.center()) - visible.center();
    const float width = std::abs(m.a * box.width) + std::abs(m.c * box.height);
    const float height = std::abs(m.b * box.width) + std::abs(m.d * box.height);
    return 2 * std::abs(offset.x) < width + visible.width && 2 * std::abs(offset.y) < height + visible.height;
}

}  // namespace

struct Canvas::Placed {
    GpuTextureId texture = 0;
    // From the untrimmed frame's points, y up.
    Affine toUv;
    Rect kept;
};

Pixel premultiplied(Color color, bool additive) {
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * color.a + 127) / 255); };
    return {scaled(color.r), scaled(color.g), scaled(color.b), additive ? std::uint8_t{0} : color.a};
}

Canvas::Canvas(std::unique_ptr<Renderer> renderer)
    : _renderer(std::move(renderer)), _atlas(std::make_unique<Atlas>(_renderer.get())) {}

Canvas::Canvas() : _atlas(std::make_unique<Atlas>(nullptr)) {}

void Canvas::setRenderer(std::unique_ptr<Renderer> renderer) {
    _renderer = std::move(renderer);
    _atlas->setRenderer(*_renderer);
}

Canvas::~Canvas() = default;

void Canvas::begin(const FrameSetup& setup) {
    _setup = setup;
    _visible = setup.view;
    _density = setup.pixels.width / setup.view.width;
    // A frame that ended in an exception may have left these behind.
    _state = {};
    _saved.clear();
    _quadCount = 0;
    _shapesWait = false;
    _atlas->beginFrame(setup.offscreen || setup.patient);
    _held.setup.reset();
    if (_sketching) return;
    if (setup.skipsRepeat && !setup.offscreen) {
        _held.setup = setup;
        _held.batches.clear();
        _held.quads.clear();
    } else {
        _shown.setup.reset();
        _renderer->beginFrame(setup);
    }
}

bool Canvas::end() {
    flush();
    if (!_held.setup) return true;
    _held.revision = _atlas->revision();
    if (_held.repeats(_shown)) return false;
    // On a renderer in software, a backdrop over a screen's mask saves filling a screenful of pixels, a popup's
    // opaque panel what lies beneath it, and its mask, when what lies beneath takes on the mask's look, a screenful.
    const size_t shown = firstShownQuad();
    const std::vector<Cover> covers = opaqueCovers(shown);
    const std::optional<size_t> veil = veilOver(shown);
    FrameSetup setup = *_held.setup;
    float keptLight = 1;
    Pixel veilLight;
    if (veil) {
        veilLight = _held.quads[*veil].corners[0].color;
        keptLight = 1 - veilLight.a / 255.F;
        const auto through = [&](std::uint8_t channel, std::uint8_t veiled) {
            return static_cast<int>(std::lround(veiled + channel * keptLight));
        };
        const Color back = setup.background;
        setup.background = {through(back.r, veilLight.r), through(back.g, veilLight.g), through(back.b, veilLight.b)};
    }
    _renderer->beginFrame(setup);
    // The quads from `low` to `high` of a batch, without what the covers hide.
    const auto drawShown = [&](DrawState state, size_t low, size_t high) {
        if (low >= high) return;
        std::span<const Quad> quads(&_held.quads[low], high - low);
        // What a stencil's shape lets through is drawn whatever covers it.
        if (!covers.empty() && low < covers.back().quad && state.stencil == DrawState::Stencil::Test) {
            _uncovered.clear();
            for (size_t quad = low; quad < high; ++quad)
                keepUncovered(_held.quads[quad], quad, covers, _density, _uncovered);
            quads = _uncovered;
        }
        if (quads.empty()) return;
        state.sharp = texelsOnPixels(state.texture, quads);
        _renderer->draw(state, quads);
    };
    size_t first = 0;
    for (const Frame::Batch& batch : _held.batches) {
        const size_t from = std::clamp(shown, first, first + batch.count);
        const size_t end = first + batch.count;
        first = end;
        if (!veil) {
            drawShown(batch.state, from, end);
            continue;
        }
        // What lies beneath the veil takes on its look, and the veil itself is left out.
        DrawState veiled = batch.state;
        veiled.keptLight = keptLight;
        veiled.veilLight = veilLight;
        drawShown(veiled, from, std::clamp(*veil, from, end));
        drawShown(batch.state, std::clamp(*veil + 1, from, end), end);
    }
    std::swap(_held, _shown);
    return true;
}

size_t Canvas::firstShownQuad() const {
    const Rect& view = _held.setup->view;
    size_t end = _held.quads.size();
    for (auto batch = _held.batches.rbegin(); batch != _held.batches.rend(); ++batch) {
        const size_t first = end - batch->count;
        const DrawState& state = batch->state;
        if (coversView(state, view) && paintsPlainly(state) && _atlas->isOpaque(state.texture)) {
            for (size_t quad = end; quad-- > first;) {
                if (opaqueColours(_held.quads[quad]) && holdsView(_held.quads[quad], view)) return quad;
            }
        }
        end = first;
    }
    return 0;
}

bool Canvas::texelsOnPixels(GpuTextureId texture, std::span<const Quad> quads) const {
    // Looking costs more than it saves on many small quads, such as a line of text.
    constexpr size_t mostQuads = 8;
    if (quads.size() > mostQuads) return false;
    const PixelSize size = _atlas->pageSize(texture);
    const Rect& view = _held.setup->view;
    // Whole numbers, to the rounding of the coordinates.
    const auto whole = [](float value) { return std::abs(value - std::round(value)) < 1e-3F; };
    return size.width > 0 && std::all_of(quads.begin(), quads.end(), [&](const Quad& quad) {
               if (!axisBox(quad)) return false;
               // Across, a texel to a pixel; up the screen, the rows of the texture run down.
               const auto offsets = [&](const Vertex& corner) {
                   return Vec2((corner.position.x - view.x) * _density - corner.uv.x * size.width,
                               (corner.position.y - view.y) * _density + corner.uv.y * size.height);
               };
               const Vec2 offset = offsets(quad.corners[0]);
               return whole(offset.x) && whole(offset.y) &&
                      std::all_of(std::begin(quad.corners) + 1, std::end(quad.corners), [&](const Vertex& corner) {
                          const Vec2 other = offsets(corner);
                          return std::abs(other.x - offset.x) < 1e-3F && std::abs(other.y - offset.y) < 1e-3F;
                      });
           });
}

std::optional<size_t> Canvas::veilOver(size_t first) const {
    const Rect& view = _held.setup->view;
    // A background that shows through could not be seen through it.
    if (_held.setup->background.a != 255) return std::nullopt;
    const auto even = [](const Quad& quad) {
        const Pixel color = quad.corners[0].color;
        return color.a > 0 && color.a < 255 &&
               std::all_of(std::begin(quad.corners), std::end(quad.corners), [color](const Vertex& corner) {
                   return corner.color == color && corner.uv == Atlas::kWhiteUv;
               });
    };
    // Added light stops at white, and would have been veiled after that, as would a dye's or a shine's that goes past
    // white.
    const auto adds = [](const Quad& quad) {
        return std::any_of(std::begin(quad.corners), std::end(quad.corners), [](const Vertex& corner) {
            return corner.color.a == 0 && (corner.color.r | corner.color.g | corner.color.b) != 0;
        });
    };
    size_t end = _held.quads.size();
    for (auto batch = _held.batches.rbegin(); batch != _held.batches.rend() && end > first; ++batch) {
        const size_t from = std::max(first, end - batch->count);
        const DrawState& state = batch->state;
        if (coversView(state, view) && paintsPlainly(state) && _atlas->whitePage(state.texture) == state.texture) {
            for (size_t quad = end; quad-- > from;) {
                if (!even(_held.quads[quad]) || !holdsView(_held.quads[quad], view)) continue;
                const auto beneath = std::span(_held.batches).first(_held.batches.rend() - batch);
                const bool brightens = std::any_of(beneath.begin(), beneath.end(), [](const Frame::Batch& under) {
                    return under.state.dye.a != 0 || under.state.shine;
                });
                if (brightens || std::any_of(&_held.quads[first], &_held.quads[quad], adds)) return std::nullopt;
                return quad;
            }
        }
        end -= batch->count;
    }
    return std::nullopt;
}

std::vector<Cover> Canvas::opaqueCovers(size_t first) const {
    const Rect& view = _held.setup->view;
    std::vector<Cover> covers;
    size_t end = 0;
    for (const Frame::Batch& batch : _held.batches) {
        const size_t from = std::max(first, end);
        end += batch.count;
        const DrawState& state = batch.state;
        if (from >= end || !paintsPlainly(state)) continue;
        for (size_t index = from; index < end; ++index) {
            const Quad& quad = _held.quads[index];
            if (!opaqueColours(quad)) continue;
            const std::optional<Bounds> box = axisBox(quad);
            if (!box || box->area() * _density * _density < kLeastCover) continue;
            // Inside the view, a pixel of room, as the clip's edges are rounded to pixels and the quad's are not.
            const float pixel = 1 / _density;
            const Rect* clip = state.clip ? &*state.clip : nullptr;
            if (clip &&
                (clip->x > std::max(view.x, box->left - pixel) || clip->y > std::max(view.y, box->bottom - pixel) ||
                 clip->maxX() < std::min(view.maxX(), box->right + pixel) ||
                 clip->maxY() < std::min(view.maxY(), box->top + pixel))) {
                continue;
            }
            if (_atlas->isOpaque(state.texture, uvBounds(quad))) covers.push_back({index, *box});
        }
    }
    return covers;
}

bool Canvas::Frame::repeats(const Frame& last) const {
    const auto sameBatch = [](const Batch& a, const Batch& b) { return a.state == b.state && a.count == b.count; };
    return last.setup == setup && last.revision == revision &&
           std::equal(batches.begin(), batches.end(), last.batches.begin(), last.batches.end(), sameBatch) &&
           quads.size() == last.quads.size() &&
           std::memcmp(quads.data(), last.quads.data(), quads.size() * sizeof(Quad)) == 0;
}

void Canvas::sketch(const FrameSetup& setup, const std::function<void()>& draw) {
    _sketching = true;
    begin(setup);
    contain("sketching", draw);
    _quadCount = 0;
    _sketching = false;
}

Bitmap Canvas::capture(FrameSetup setup, const std::function<void()>& draw) {
    setup.offscreen = true;
    begin(setup);
    draw();
    end();
    return _renderer->readPixels();
}

void Canvas::drawImage(const SpriteFrame& frame, const Affine& transform, const Rect& box, const Paint& paint) {
    drawImage(frame, transform, box, paint, frame.slice);
}

void Canvas::drawImage(const SpriteFrame& frame, const Affine& transform, const Rect& box, const Paint& paint,
                       const SliceInsets& slice, const Rect& part) {
    if (!frame.texture || paint.color.a == 0 || box.empty() || !overlaps(transform, box, _visible)) return;
    const bool sliced = slice.any() && box.size() != frame.size;
    const auto found = place(frame, transform, box, sliced);
    if (!found) return;
    const Placed& placed = *found;
    const Affine toWorld = flipped(transform, box, paint);
    const Pixel color = premultiplied(paint.color, paint.additive);
    const auto emit = [&](const Span& x, const Span& y) {
        Vertex* corners = addQuad(placed.texture).corners;
        corners[0] = {toWorld.apply(Vec2(x.from, y.from)), placed.toUv.apply(Vec2(x.sourceFrom, y.sourceFrom)), color};
        corners[1] = {toWorld.apply(Vec2(x.to, y.from)), placed.toUv.apply(Vec2(x.sourceTo, y.sourceFrom)), color};
        corners[2] = {toWorld.apply(Vec2(x.to, y.to)), placed.toUv.apply(Vec2(x.sourceTo, y.sourceTo)), color};
        corners[3] = {toWorld.apply(Vec2(x.from, y.to)), placed.toUv.apply(Vec2(x.sourceFrom, y.sourceTo)), color};
    };
    if (!sliced && part == Rect(0, 0, 1, 1) && placed.kept.size() == frame.size) {
        return emit({box.x, box.maxX(), 0, frame.size.width}, {box.y, box.maxY(), 0, frame.size.height});
    }
    const SliceInsets insets = sliced ? slice : SliceInsets{};
    const Spans columns = sliceAxis({box.x, box.maxX()}, frame.size.width, insets.left, insets.right,
                                    {placed.kept.x, placed.kept.maxX()}, {part.x, part.maxX()});
    const Spans rows = sliceAxis({box.y, box.maxY()}, frame.size.height, insets.bottom, insets.top,
                                 {placed.kept.y, placed.kept.maxY()}, {part.y, part.maxY()});
    for (const Span& row : rows) {
        for (const Span& column : columns) emit(column, row);
    }
}

void Canvas::fillRect(const Affine& transform, const Rect& box, const Paint& paint) {
    const Vec2 points[] = {box.origin(), {box.maxX(), box.y}, {box.maxX(), box.maxY()}, {box.x, box.maxY()}};
    fillConvex(transform, points, paint);
}

void Canvas::fillConvex(const Affine& transform, std::span<const Vec2> points, const Paint& paint) {
    if (paint.color.a == 0) return;
    const Pixel color = premultiplied(paint.color, paint.additive);
    const auto at = [&](size_t index) { return transform.apply(points[std::min(index, points.size() - 1)]); };
    for (size_t i = 1; i + 1 < points.size(); i += 2) addSolid({at(0), at(i), at(i + 1), at(i + 2)}, color, color);
}

void Canvas::fillEllipse(const Affine& transform, const Rect& box, const Paint& paint) {
    constexpr int sides = 64;
    Vec2 points[sides];
    for (int i = 0; i < sides; ++i) {
        const float angle = 2 * kPi * i / sides;
        points[i] = box.center() + Vec2(std::cos(angle) * box.width / 2, std::sin(angle) * box.height / 2);
    }
    fillConvex(transform, points, paint);
}

void Canvas::drawLine(const Affine& transform, Vec2 from, Vec2 to, float width, const Paint& paint) {
    if (from == to) return;
    const Vec2 side = Vec2(from.y - to.y, to.x - from.x) * (width / 2 / from.distance(to));
    const Vec2 points[] = {from - side, to - side, to + side, from + side};
    fillConvex(transform, points, paint);
}

void Canvas::pushClip(const Affine& transform, const Rect& box) {
    push().clip = _visible = _visible.intersection(transform.apply(box));
}

void Canvas::pushStencil(const std::function<void()>& drawShape, float alphaThreshold, bool inverted) {
    const DrawState outer = push();
    _saved.back().lowersStencil = true;
    const int level = outer.stencilLevel;
    if (inverted) coverView(DrawState::Stencil::Raise, level);
    _state = {.clip = outer.clip,
              .stencil = inverted ? DrawState::Stencil::Lower : DrawState::Stencil::Raise,
              .stencilLevel = inverted ? level + 1 : level,
              // Nothing has more alpha than one, so that threshold is taken to mean the whole shape.
              .alphaThreshold = alphaThreshold < 1 ? alphaThreshold : -1};
    // A shape that is missing for a frame would hide what it lets through.
    const bool shapesWaited = std::exchange(_shapesWait, true);
    drawShape();
    _shapesWait = shapesWaited;
    flush();
    _state = outer;
    _state.stencilLevel = level + 1;
}

void Canvas::pushMask(const SpriteFrame& frame, const Affine& transform, const Rect& box) {
    if (!frame.texture || box.empty() || !transform.invertible()) return pushClip(transform, {});
    // What it lets through must not wait for another thread. Only a sketch without a renderer finds none.
    const auto found = place(frame, transform, box, false, true);
    if (!found) return pushClip(transform, {});
    const Placed& placed = *found;
    const Affine frameToWorld =
        transform * fromUnitSquare(box) * Affine::scaling(1 / frame.size.width, 1 / frame.size.height);
    pushClip(transform, box);
    _state.mask = placed.texture;
    _state.toMask = (frameToWorld * fromUnitSquare(placed.kept)).inverse();
    _state.maskToUv = placed.toUv * fromUnitSquare(placed.kept);
}

void Canvas::pushGrey(float amount) {
    push().grey = std::max(_state.grey, amount);
}

void Canvas::pushDye(Color color) {
    push().dye = color;
}

void Canvas::pushShine(const Affine& transform, const Rect& box, float progress) {
    constexpr float slant = 0.4F;
    constexpr float halfWidth = 0.2F;
    const float center = mix(-slant - halfWidth, 1 + halfWidth, progress);
    const Affine acrossBand{1 / halfWidth, 0, -slant / halfWidth, 1, -center / halfWidth, 0};
    push().shine = acrossBand * (transform * fromUnitSquare(box)).inverse();
}

void Canvas::pop() {
    if (_saved.empty()) fail("Canvas::pop without a push");
    flush();
    const Saved saved = _saved.back();
    _saved.pop_back();
    _state = saved.state;
    _visible = _state.clip.value_or(_setup.view);
    if (saved.lowersStencil) coverView(DrawState::Stencil::Lower, _state.stencilLevel + 1);
}

bool Canvas::isPainting() const {
    return _atlas->isPainting();
}

Quad& Canvas::addQuad(GpuTextureId texture) {
    if (texture != _state.texture) {
        flush();
        _atlas->noteChange(std::exchange(_state.texture, texture), texture);
    }
    if (_quadCount == _quads.size()) _quads.resize(_quadCount * 2 + 256);
    return _quads[_quadCount++];
}

Affine Canvas::snapped(Affine transform) const {
    const Rect& view = _setup.view;
    transform.tx = view.x + std::floor((transform.tx - view.x) * _density + 0.5F) / _density;
    transform.ty = view.y + std::floor((transform.ty - view.y) * _density + 0.5F) / _density;
    return transform;
}

std::optional<Canvas::Placed> Canvas::place(const SpriteFrame& frame, const Affine& m, const Rect& box, bool sliced,
                                            bool waits) {
    const Size whole = frame.texture->size();
    float scale = std::sqrt(std::max(m.a * m.a + m.b * m.b, m.c * m.c + m.d * m.d));
    if (!sliced) scale *= std::min(box.width / frame.size.width, box.height / frame.size.height);
    // Painting a large image twice costs more than showing it a little soft.
    constexpr float largeArea = 300 * 300;
    if (whole.width * whole.height > largeArea) scale = std::min(std::max(scale, 0.6F), 1.F);
    // Titles and flashes pass through many sizes in a few frames, and would each be painted at the largest.
    constexpr float middlingArea = 120 * 120;
    if (whole.width * whole.height > middlingArea) scale = std::min(scale, 1.5F);
    const AtlasSlot* found = _atlas->slotOf(*frame.texture, _density * scale, waits || _shapesWait);
    if (!found) return std::nullopt;
    const AtlasSlot& slot = *found;

    const Rect& region = frame.region;
    const Rect kept(frame.size.center() + frame.offset - region.size().center(), region.size());
    const Affine toTexture = frame.rotated ? Affine{0, 1, 1, 0, region.x - kept.y, region.y - kept.x}
                                           : Affine{1, 0, 0, -1, region.x - kept.x, region.y + kept.maxY()};
    const Affine toSlot{slot.uv.width / whole.width, 0, 0, slot.uv.height / whole.height, slot.uv.x, slot.uv.y};
    return Placed{slot.page->texture, toSlot * toTexture, kept};
}

void Canvas::addSolid(const Vec2 (&corners)[4], Pixel top, Pixel bottom) {
    Quad& quad = addQuad(_atlas->whitePage(_state.texture));
    for (int i = 0; i < 4; ++i) quad.corners[i] = {corners[i], Atlas::kWhiteUv, i < 2 ? bottom : top};
}

void Canvas::coverView(DrawState::Stencil change, int level) {
    const DrawState outer = _state;
    _state = {.clip = outer.clip, .stencil = change, .stencilLevel = level};
    fillRect({}, _visible.expanded(1), {});
    flush();
    _state = outer;
}

DrawState& Canvas::push() {
    flush();
    _saved.push_back({_state});
    return _state;
}

void Canvas::setTracer(Tracer tracer) {
    flush();
    _tracer = std::move(tracer);
}

void Canvas::setSource(const void* source) {
    if (_tracer && source != _source) flush();
    _source = source;
}

void Canvas::flush() {
    if (_sketching) _quadCount = 0;
    if (_quadCount == 0) return;
    if (_tracer) _tracer(_source, {_quads.data(), _quadCount}, _state);
    if (_held.setup) {
        _held.batches.push_back({_state, _quadCount});
        _held.quads.insert(_held.quads.end(), _quads.begin(), _quads.begin() + static_cast<std::ptrdiff_t>(_quadCount));
    } else {
        _renderer->draw(_state, {_quads.data(), _quadCount});
    }
    _quadCount = 0;
}

}  // namespace cloudstep
