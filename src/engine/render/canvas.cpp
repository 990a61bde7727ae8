/*
 * Turns drawing calls into textured quads and gathers them into batches that share one texture and
 * one draw state. An image call asks the atlas for its texture, works out the corners and adds
 * quads; flush() closes the batch before the texture or the state changes. A frame runs from
 * begin() to end(), and each push within it needs its pop(). Batches go straight to the renderer
 * or are held until end(), which draws them only if the frame differs from the one shown. While
 * sketching, quads are dropped, and what remains is what was asked of the atlas.
 */
#include "engine/render/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/render/atlas.h"
#include "platform/fault.h"

namespace cloudstep {
namespace {

// A stretch of one axis: where it is drawn, and which part of the frame it shows.
struct Span {
    // The first pair is in the points of the box, the second in those of the untrimmed frame.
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
        // Source points for each point drawn. A span from 0 to 100 that shows 0 to 50 has a rate
        // of 0.5; if the frame's pixels begin at 10, it is cut to start at 20. The return above
        // keeps the divisor from being zero.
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
    // Borders of 20 and 20 in a length of 30 become 15 each, and addCut() drops the empty middle.
    // The source edges do not shrink, so the whole border still shows, only smaller.
    const float edges[] = {box.low, box.low + lowInset * shrink, box.high - highInset * shrink, box.high};
    const float sourceEdges[] = {0, lowInset, sourceLength - highInset, sourceLength};
    // `part` is given in fractions of the box.
    const Range shown{box.low + part.low * length, box.low + part.high * length};
    Spans spans;
    for (int i = 0; i < 3; ++i) spans.addCut({edges[i], edges[i + 1], sourceEdges[i], sourceEdges[i + 1]}, kept, shown);
    return spans;
}

Affine flipped(const Affine& transform, const Rect& box, const Paint& paint) {
    if (!paint.flipX && !paint.flipY) return transform;
    const Vec2 center = box.center();
    // Mirrored about the middle of the box, so that the picture stays in its place.
    return transform * Affine::translation(center) * Affine::scaling(paint.flipX ? -1 : 1, paint.flipY ? -1 : 1) *
           Affine::translation(-center);
}

Affine fromUnitSquare(const Rect& box) {
    return {box.width, 0, 0, box.height, box.x, box.y};
}

// Compares the upright box round the transformed one with the visible part. A turned box may pass
// without really touching it, which costs a quad but loses no picture.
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
    // The part of the untrimmed frame that the texture has pixels for, in the frame's points.
    Rect kept;
};

// An additive colour keeps its scaled channels but has alpha 0, so that it adds light and covers
// nothing. A channel of 200 at an alpha of 128 becomes 100.
Pixel premultiplied(Color color, bool additive) {
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * color.a + 127) / 255); };
    return {scaled(color.r), scaled(color.g), scaled(color.b), additive ? std::uint8_t{0} : color.a};
}

// The atlas gets its pointer from the member, so `_renderer` has to be initialized before
// `_atlas`.
Canvas::Canvas(std::unique_ptr<Renderer> renderer)
    : _renderer(std::move(renderer)), _atlas(std::make_unique<Atlas>(_renderer.get())) {}

// Without a renderer only sketch() can run a frame, as any other reaches for the renderer in
// begin() or end().
Canvas::Canvas() : _atlas(std::make_unique<Atlas>(nullptr)) {}

void Canvas::setRenderer(std::unique_ptr<Renderer> renderer) {
    _renderer = std::move(renderer);
    // The atlas holds a bare pointer, so it has to be told whenever the renderer is replaced.
    _atlas->setRenderer(*_renderer);
}

Canvas::~Canvas() = default;

void Canvas::loseContext() {
    // The atlas forgets its pages before the renderer goes, and the held frame is dropped because
    // its quads name textures of the lost context.
    _atlas->loseCard();
    _renderer.reset();
    _held.setup.reset();
    forgetScreen();
}

void Canvas::begin(const FrameSetup& setup) {
    _setup = setup;
    _density = setup.pixels.width / setup.view.width;
    // The atlas may forget slots here, so this has to come before the frame's first drawing call.
    _atlas->beginFrame(setup.patient, setup.awaitsPictures);
    restart();
}

void Canvas::restart() {
    const FrameSetup& setup = _setup;
    _visible = setup.view;
    // A frame that ended in an exception may have left these behind.
    _state = {};
    _saved.clear();
    _quadCount = 0;
    _shapesWait = false;
    _held.setup.reset();
    if (_sketching) return;
    if (setup.skipsRepeat && !setup.offscreen) {
        _held.setup = setup;
        _held.batches.clear();
        _held.quads.clear();
    } else {
        // This frame is drawn directly, so the record of the last held one no longer tells what
        // was drawn last and must not serve to skip a later frame.
        _shown.setup.reset();
        _renderer->beginFrame(setup);
    }
}

namespace {

// What the frame's plan asks of the atlas.
class AtlasFacts : public PageFacts {
public:
    explicit AtlasFacts(Atlas& atlas) : _atlas(atlas) {}
    bool isOpaque(GpuTextureId texture) const override { return _atlas.isOpaque(texture); }
    bool isOpaque(GpuTextureId texture, const Rect& uv) const override { return _atlas.isOpaque(texture, uv); }
    // whitePage() gives back the page it is offered only if that is a shared one, so equality
    // answers the question.
    bool isWhitePage(GpuTextureId texture) const override { return _atlas.whitePage(texture) == texture; }
    PixelSize pageSize(GpuTextureId texture) const override { return _atlas.pageSize(texture); }
    std::optional<ShownPart> shownPart(GpuTextureId texture, const Rect& uv) const override {
        return _atlas.shownPart(texture, uv);
    }

private:
    Atlas& _atlas;
};

}  // namespace

// Returns false when the held frame repeats the one shown, in which case the renderer is not
// called at all.
bool Canvas::end() {
    flush();
    if (!_setup.offscreen) _screenLost = false;
    if (!_held.setup) return true;
    // The same quads can show other pixels once a texture was written, so the atlas's revision is
    // kept with the frame.
    _held.revision = _atlas->revision();
    if (repeats(_held, _shown)) return false;
    planFrame(_held, AtlasFacts(*_atlas), _plan);
    _renderer->beginFrame(_plan.setup);
    for (const PlannedDraw& draw : _plan.draws) _renderer->draw(draw.state, _plan.quadsOf(draw, _held));
    // The frame just drawn becomes the one to compare with, and the older one's vectors are used
    // again for the next.
    std::swap(_held, _shown);
    return true;
}

void Canvas::sketch(const FrameSetup& setup, const std::function<void()>& draw) {
    // Set before begin(), so that restart() returns without touching the renderer, which may be
    // null here.
    _sketching = true;
    begin(setup);
    contain("sketching", draw);
    _quadCount = 0;
    _sketching = false;
}

Bitmap Canvas::capture(FrameSetup setup, const std::function<void()>& draw) {
    // Offscreen, the frame is never held or skipped as a repeat; patient, it waits for its
    // textures and has no gaps.
    setup.offscreen = setup.patient = true;
    begin(setup);
    draw();
    end();
    return _renderer->readPixels();
}

Bitmap Canvas::picture() {
    return _renderer->readPixels();
}

void Canvas::drawImage(const SpriteFrame& frame, const Affine& transform, const Rect& box, const Paint& paint) {
    drawImage(frame, transform, box, paint, frame.slice);
}

void Canvas::drawImage(const SpriteFrame& frame, const Affine& transform, const Rect& box, const Paint& paint,
                       const SliceInsets& slice, const Rect& part) {
    // What cannot be seen is turned away before place(), so that no texture is painted for it.
    if (!frame.texture || paint.color.a == 0 || box.empty() || !overlaps(transform, box, _visible)) return;
    const bool sliced = slice.any() && box.size() != frame.size;
    const auto found = place(frame, transform, box, sliced);
    if (!found) return;
    const Placed& placed = *found;
    const Affine toWorld = flipped(transform, box, paint);
    const Pixel color = premultiplied(paint.color, paint.additive);
    // Corners run from the low left round by the low right. Each quad may make addQuad() grow its
    // vector, so `corners` is good only until the next one.
    const auto emit = [&](const Span& x, const Span& y) {
        Vertex* corners = addQuad(placed.texture).corners;
        corners[0] = {toWorld.apply(Vec2(x.from, y.from)), placed.toUv.apply(Vec2(x.sourceFrom, y.sourceFrom)), color};
        corners[1] = {toWorld.apply(Vec2(x.to, y.from)), placed.toUv.apply(Vec2(x.sourceTo, y.sourceFrom)), color};
        corners[2] = {toWorld.apply(Vec2(x.to, y.to)), placed.toUv.apply(Vec2(x.sourceTo, y.sourceTo)), color};
        corners[3] = {toWorld.apply(Vec2(x.from, y.to)), placed.toUv.apply(Vec2(x.sourceFrom, y.sourceTo)), color};
    };
    // An untrimmed picture shown whole needs a single quad, and the cutting below is skipped.
    if (!sliced && part == Rect(0, 0, 1, 1) && placed.kept.size() == frame.size) {
        return emit({box.x, box.maxX(), 0, frame.size.width}, {box.y, box.maxY(), 0, frame.size.height});
    }
    const SliceInsets insets = sliced ? slice : SliceInsets{};
    const Spans columns = sliceAxis({box.x, box.maxX()}, frame.size.width, insets.left, insets.right,
                                    {placed.kept.x, placed.kept.maxX()}, {part.x, part.maxX()});
    // With y up, the bottom inset is the low one.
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
    // A fan round the first point that takes two triangles to a quad. With five points the quads
    // are 0 1 2 3 and 0 3 4 4, the index being held at the last point. Fewer than three points
    // draw nothing.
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
    // At right angles to the line and half its width long: from (0, 0) to (10, 0) with a width of
    // 4 it is (0, 2). The return above keeps the distance from being zero.
    const Vec2 side = Vec2(from.y - to.y, to.x - from.x) * (width / 2 / from.distance(to));
    const Vec2 points[] = {from - side, to - side, to + side, from + side};
    fillConvex(transform, points, paint);
}

void Canvas::pushClip(const Affine& transform, const Rect& box) {
    // The clip only ever narrows, and pop() takes `_visible` back from the restored state.
    push().clip = _visible = _visible.intersection(transform.apply(box));
}

// What follows is drawn at `level` + 1. Normally the shape raises its own area from `level` to
// that; inverted, the whole visible area is raised first and the shape lowers its part again.
// `drawShape` has to pop whatever it pushes.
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
    // The shape's last quads have to go out before the outer state returns, or they would be drawn
    // as picture and not into the stencil.
    flush();
    _state = outer;
    _state.stencilLevel = level + 1;
}

void Canvas::pushMask(const SpriteFrame& frame, const Affine& transform, const Rect& box) {
    // An empty clip hides everything inside a mask that cannot be shown, and still counts as the
    // one push that the caller will pop.
    if (!frame.texture || box.empty() || !transform.invertible()) return pushClip(transform, {});
    // What it lets through waits for another thread, a while. Without it, the frame leaves the mask out.
    const auto found = place(frame, transform, box, false, true);
    if (!found) return pushClip(transform, {});
    const Placed& placed = *found;
    const Affine frameToWorld =
        transform * fromUnitSquare(box) * Affine::scaling(1 / frame.size.width, 1 / frame.size.height);
    pushClip(transform, box);
    _state.mask = placed.texture;
    // Takes a place in the world to fractions of the part that has pixels, so that inside it both
    // coordinates lie between 0 and 1. The next line leads from there to the texture.
    _state.toMask = (frameToWorld * fromUnitSquare(placed.kept)).inverse();
    _state.maskToUv = placed.toUv * fromUnitSquare(placed.kept);
}

void Canvas::pushGrey(float amount) {
    // Grey within grey takes the stronger of the two and does not add up.
    push().grey = std::max(_state.grey, amount);
}

void Canvas::pushDye(Color color) {
    push().dye = color;
}

void Canvas::pushShine(const Affine& transform, const Rect& box, float progress) {
    constexpr float slant = 0.4F;
    constexpr float halfWidth = 0.2F;
    // In fractions of the box, with the band leaning by `slant` over its height. The centre runs
    // from -0.6 to 1.2, so the band lies just outside the box at either end of the progress.
    const float center = mix(-slant - halfWidth, 1 + halfWidth, progress);
    // Across the band, x runs from -1 to 1, with 0 on its slanted middle line.
    const Affine acrossBand{1 / halfWidth, 0, -slant / halfWidth, 1, -center / halfWidth, 0};
    push().shine = acrossBand * (transform * fromUnitSquare(box)).inverse();
}

void Canvas::pop() {
    if (_saved.empty()) fail("Canvas::pop without a push");
    // The quads gathered so far belong to the inner state, so they go out before the outer one
    // returns.
    flush();
    const Saved saved = _saved.back();
    _saved.pop_back();
    _state = saved.state;
    _visible = _state.clip.value_or(_setup.view);
    // Takes back the raise of pushStencil(). It comes after `_visible` is restored, so that it
    // covers the same area the shape was drawn in.
    if (saved.lowersStencil) coverView(DrawState::Stencil::Lower, _state.stencilLevel + 1);
}

bool Canvas::isPainting() const {
    return _atlas->isPainting();
}

bool Canvas::leavesOut() const {
    return _atlas->leavesOut();
}

bool Canvas::leavesOutAnew() const {
    return _atlas->leavesOutAnew();
}

bool Canvas::awaitLeftOut(double milliseconds) {
    return _atlas->awaitLeftOut(milliseconds);
}

bool Canvas::awaitLeftOutAnew(double milliseconds) {
    return _atlas->awaitLeftOutAnew(milliseconds);
}

bool Canvas::standsIn() const {
    return _atlas->standsIn();
}

void Canvas::tileLeftOut() {
    _atlas->tileLeftOut();
}

// Without the held setup, end() neither compares nor draws what was recorded.
void Canvas::dropFrame() {
    _quadCount = 0;
    _held.setup.reset();
}

Quad& Canvas::addQuad(GpuTextureId texture) {
    // A batch has one texture, which is part of its state, so the old quads must leave before it
    // changes.
    if (texture != _state.texture) {
        flush();
        _atlas->noteChange(std::exchange(_state.texture, texture), texture);
    }
    if (_quadCount == _quads.size()) _quads.resize(_quadCount * 2 + 256);
    return _quads[_quadCount++];
}

Affine Canvas::snapped(Affine transform) const {
    const Rect& view = _setup.view;
    // Rounded to whole pixels counted from the view's corner: at a density of 2 and a corner of 0,
    // 10.3 becomes 10.5.
    transform.tx = view.x + std::floor((transform.tx - view.x) * _density + 0.5F) / _density;
    transform.ty = view.y + std::floor((transform.ty - view.y) * _density + 0.5F) / _density;
    return transform;
}

std::optional<Canvas::Placed> Canvas::place(const SpriteFrame& frame, const Affine& m, const Rect& box, bool sliced,
                                            bool waits) {
    const Size whole = frame.texture->size();
    // The longer of the two transformed axes, so that a picture stretched one way is painted
    // sharply enough for it.
    float scale = std::sqrt(std::max(m.a * m.a + m.b * m.b, m.c * m.c + m.d * m.d));
    // The borders of a sliced picture keep their size however large the box is, so the box does
    // not count there.
    if (!sliced) scale *= std::min(box.width / frame.size.width, box.height / frame.size.height);
    // Painting a large image twice costs more than showing it a little soft.
    constexpr float largeArea = 300 * 300;
    if (whole.width * whole.height > largeArea) scale = std::min(std::max(scale, 0.6F), 1.F);
    // Titles and flashes pass through many sizes in a few frames, and would each be painted at the largest.
    constexpr float middlingArea = 120 * 120;
    if (whole.width * whole.height > middlingArea) scale = std::min(scale, 1.5F);
    const AtlasSlot* found = _atlas->slotOf(*frame.texture, _density * scale, waits || _shapesWait);
    if (!found) return std::nullopt;
    // The slot is good only until the atlas is asked again, so what is needed of it is copied into
    // the result.
    const AtlasSlot& slot = *found;

    const Rect& region = frame.region;
    const Rect kept(frame.size.center() + frame.offset - region.size().center(), region.size());
    // From the frame's points, with y up, to the texture's, with y down. Upright, the top left of
    // `kept` lands on the region's origin; rotated, x and y change places and its bottom left
    // lands there.
    const Affine toTexture = frame.rotated ? Affine{0, 1, 1, 0, region.x - kept.y, region.y - kept.x}
                                           : Affine{1, 0, 0, -1, region.x - kept.x, region.y + kept.maxY()};
    const Affine toSlot{slot.uv.width / whole.width, 0, 0, slot.uv.height / whole.height, slot.uv.x, slot.uv.y};
    return Placed{slot.page->texture, toSlot * toTexture, kept};
}

void Canvas::addSolid(const Vec2 (&corners)[4], Pixel top, Pixel bottom) {
    // The current page is offered first, so that a plain shape after a picture on a shared page
    // goes into the same batch.
    Quad& quad = addQuad(_atlas->whitePage(_state.texture));
    for (int i = 0; i < 4; ++i) quad.corners[i] = {corners[i], Atlas::kWhiteUv, i < 2 ? bottom : top};
}

void Canvas::coverView(DrawState::Stencil change, int level) {
    const DrawState outer = _state;
    _state = {.clip = outer.clip, .stencil = change, .stencilLevel = level};
    // One point larger all round, so that no pixel at the edge is missed; the clip, if there is
    // one, still holds.
    fillRect({}, _visible.expanded(1), {});
    flush();
    _state = outer;
}

DrawState& Canvas::push() {
    // Earlier quads must not get the state that the caller is about to change. The reference
    // returned is to the live state, the copy being already saved.
    flush();
    _saved.push_back({_state});
    return _state;
}

void Canvas::setTracer(Tracer tracer) {
    // What was gathered before still goes to the former tracer.
    flush();
    _tracer = std::move(tracer);
}

void Canvas::setSource(const void* source) {
    // A traced batch names a single source, so it ends where the source changes. Without a tracer
    // the batches stay whole.
    if (_tracer && source != _source) flush();
    _source = source;
}

void Canvas::flush() {
    if (_sketching) _quadCount = 0;
    if (_quadCount == 0) return;
    // The tracer hears of a batch even if end() later finds the frame to be a repeat.
    if (_tracer) _tracer(_source, {_quads.data(), _quadCount}, _state);
    if (_held.setup) {
        _held.batches.push_back({_state, _quadCount});
        _held.quads.insert(_held.quads.end(), _quads.begin(), _quads.begin() + static_cast<std::ptrdiff_t>(_quadCount));
    } else {
        _renderer->draw(_state, {_quads.data(), _quadCount});
    }
    // Only the count goes back, so that the vector keeps its room for the next batch.
    _quadCount = 0;
}

}  // namespace cloudstep
