/*
 * Breaks text into lines, places its glyphs and draws them, each stage on first demand. lines()
 * fills the cached lines and width, on which size(), boundsIn() and lineOrigin() rest; draw() adds
 * a cached set of glyphs placed relative to the block, so moving the box needs no new layout.
 * Coordinates are in points with y up. The caches change within const methods without a lock, so
 * two threads must not use one block at once.
 */
#include "engine/text/text_block.h"

#include <algorithm>
#include <cmath>

#include "engine/render/atlas.h"
#include "engine/render/canvas.h"
#include "engine/text/fonts.h"
#include "platform/services.h"
#include "platform/utf8.h"

namespace cloudstep {
namespace {

struct PlacedGlyph {
    GpuTextureId texture = 0;
    // From the top left corner of the block.
    Rect box;
    Rect uv;
    bool colored = false;
};

struct Ink {
    Pixel top;
    Pixel bottom;
    // For glyphs with colours of their own.
    Pixel emoji;
};

void drawGlyphs(Canvas& canvas, const Affine& m, const std::vector<PlacedGlyph>& glyphs, const Ink& ink) {
    for (const PlacedGlyph& glyph : glyphs) {
        const Pixel top = glyph.colored ? ink.emoji : ink.top;
        const Pixel bottom = glyph.colored ? ink.emoji : ink.bottom;
        const Vec2 origin = m.apply(glyph.box.origin());
        const Vec2 across = Vec2(m.a, m.b) * glyph.box.width;
        const Vec2 up = Vec2(m.c, m.d) * glyph.box.height;
        const Rect& uv = glyph.uv;
        Vertex* corners = canvas.addQuad(glyph.texture).corners;
        corners[0] = {origin, {uv.x, uv.maxY()}, bottom};
        corners[1] = {origin + across, {uv.maxX(), uv.maxY()}, bottom};
        corners[2] = {origin + across + up, {uv.maxX(), uv.y}, top};
        corners[3] = {origin + up, {uv.x, uv.y}, top};
    }
}

float fractionOf(HAlign align) {
    return align == HAlign::Left ? 0 : (align == HAlign::Center ? 0.5F : 1);
}

// As y points up, none of the spare room lies below the text at the bottom, and all of it at the
// top.
float fractionOf(VAlign align) {
    return align == VAlign::Bottom ? 0 : (align == VAlign::Center ? 0.5F : 1);
}

// Enlarged text is drawn from larger glyphs, so that it stays sharp, as long as they fit a shared page.
float glyphDensity(const Canvas& canvas, const Affine& m, float fontSize) {
    constexpr float largestGlyph = 256;
    // Two steps rather than the true scale, so growing text needs new glyphs only when it passes
    // 1.3. At canvas density 2, enlarged text of size 24 gets glyphs of 96 pixels; at size 100 the
    // cap gives a density of 2.56 instead of 4.
    const bool enlarged = m.a * m.a + m.b * m.b > 1.3F * 1.3F;
    return std::min(canvas.density() * (enlarged ? 2 : 1), largestGlyph / fontSize);
}

}  // namespace

// The glyphs of one block at one density, placed from its top left corner, so they outlast a move
// but not a change of text, style, wrapping or horizontal alignment.
struct TextBlock::Glyphs {
    float density = 0;
    // Stands for all the slots used, since shared pages go together.
    AtlasSlot witness;
    // Not while glyphs are still being rendered on other threads.
    bool complete = true;
    std::vector<PlacedGlyph> outlines;
    std::vector<PlacedGlyph> fills;

    Glyphs(const TextBlock& block, Atlas& atlas, float pixelsPerPoint, bool waits) : density(pixelsPerPoint) {
        const TextStyle& style = block._style;
        Font& font = service<Fonts>().font(style.font);
        const GlyphLook plain{style.size * density, 0, style.bold};
        const GlyphLook outlined{plain.size, style.outlineWidth * density, style.bold};
        const Size size = block.size();
        for (size_t index = 0; index < block._lines.size(); ++index) {
            // A box of the block's own size, with its top left corner at zero, leaves vertical
            // alignment without effect. At size 24 the first baseline is at y = -23.
            Vec2 pen = block.lineOrigin(index, {{0, -size.height}, size}) - Vec2(0, style.ascent());
            for (size_t at = block._lines[index].begin; at < block._lines[index].end;) {
                const char32_t character = utf8::next(block._text, at);
                if (isInvisible(character)) continue;
                // The loop goes on past glyphs that are not ready, so one pass asks for all of
                // them.
                if (outlined.outline > 0) place(outlines, font.glyph(character, outlined, atlas, waits), pen);
                place(fills, font.glyph(character, plain, atlas, waits), pen);
                pen.x += font.advance(character) * style.size + style.letterSpacing;
            }
        }
    }

    void place(std::vector<PlacedGlyph>& into, const AtlasGlyph* rendered, Vec2 pen) {
        complete = complete && rendered;
        if (!rendered || !rendered->slot.page) return;
        const AtlasGlyph& glyph = *rendered;
        witness = glyph.slot;
        // Rounding the pen to whole pixels keeps the glyph on the pixel grid: a pen at 10.3 with
        // density 2 goes to pixel 21, which is 10.5 points.
        const Vec2 corner = glyph.box.origin() + Vec2(std::round(pen.x * density), std::round(pen.y * density));
        const Rect box(corner / density, glyph.box.size() * (1 / density));
        into.push_back({glyph.slot.page->texture, box, glyph.slot.uv, glyph.colored});
    }
};

TextStyle TextStyle::withOutline(Color color, float width) const {
    TextStyle style = *this;
    style.outlineColor = color;
    style.outlineWidth = width;
    return style;
}

TextStyle TextStyle::withShadow(Color color, Vec2 offset) const {
    TextStyle style = *this;
    style.shadowColor = color;
    style.shadowOffset = offset;
    return style;
}

TextBlock::TextBlock() = default;

TextBlock::TextBlock(std::string text, TextStyle style) : _text(std::move(text)), _style(std::move(style)) {}

TextBlock::TextBlock(const TextBlock& other) {
    *this = other;
}

// The next draw rebuilds the glyphs. _shown is not copied: a target that was already shown goes on
// waiting for its glyphs rather than flickering.
TextBlock& TextBlock::operator=(const TextBlock& other) {
    _text = other._text;
    _style = other._style;
    _wrapWidth = other._wrapWidth;
    _hAlign = other._hAlign;
    _vAlign = other._vAlign;
    _lines = other._lines;
    _width = other._width;
    _glyphs.reset();
    return *this;
}

TextBlock::~TextBlock() = default;

void TextBlock::setText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    invalidate();
}

void TextBlock::setStyle(const TextStyle& style) {
    if (style == _style) return;
    _style = style;
    invalidate();
}

void TextBlock::setWrapWidth(float width) {
    if (width == _wrapWidth) return;
    _wrapWidth = width;
    invalidate();
}

void TextBlock::setAlignment(HAlign horizontal, VAlign vertical) {
    // Horizontal alignment shifts lines within the block; vertical alignment moves the block as a
    // whole, which leaves the placed glyphs valid.
    if (horizontal != _hAlign) _glyphs.reset();
    _hAlign = horizontal;
    _vAlign = vertical;
}

Size TextBlock::size() const {
    // lines() must run before _width is read. It gives at least one line, so count - 1 cannot wrap
    // round. Three lines of size 24 with a spacing of 4 are 3 * 29 + 2 * 4 = 95 high.
    const size_t count = lines().size();
    return {_width, count * _style.lineHeight() + (count - 1) * _style.lineSpacing};
}

const std::vector<TextLine>& TextBlock::lines() const {
    if (!_lines.empty()) return _lines;
    _width = 0;
    for (size_t at = 0;;) {
        const TextLine line = breakLine(std::string_view(_text).substr(at), _style, _wrapWidth);
        _lines.push_back({at, at + line.end, at + line.next, line.width});
        _width = std::max(_width, std::ceil(line.width - 0.005F));
        at += line.next;
        // A feed at the end opens one more, empty line: "ab" and a feed give lines that begin at 0
        // and 3. The empty line has next 0, which ends the loop and also keeps at - 1 in range for
        // an empty text.
        const bool endsInFeed = line.next > 0 && _text[at - 1] == '\n';
        if (at == _text.size() && !endsInFeed) break;
    }
    // Rounding up may pass the wrap width. Below the font size there is no cap, as a single
    // character may be wider than that.
    if (_wrapWidth >= _style.size) _width = std::min(_width, _wrapWidth);
    return _lines;
}

Rect TextBlock::boundsIn(const Rect& box) const {
    const Size own = size();
    return {{box.x + (box.width - own.width) * fractionOf(_hAlign),
             box.y + (box.height - own.height) * fractionOf(_vAlign)},
            own};
}

Rect TextBlock::caretAt(size_t offset, const Rect& box) const {
    // An offset equal to next belongs to the following line; one among the spaces dropped at a
    // break is held to the end of its line.
    size_t index = 0;
    while (index + 1 < lines().size() && offset >= _lines[index].next) ++index;
    const TextLine& line = _lines[index];
    const auto before = std::string_view(_text).substr(line.begin, std::min(offset, line.end) - line.begin);
    const Vec2 origin = lineOrigin(index, box);
    return {origin.x + measureText(before, _style), origin.y - _style.lineHeight(), 0, _style.lineHeight()};
}

size_t TextBlock::offsetAt(Vec2 point, const Rect& box) const {
    const float row = (boundsIn(box).maxY() - point.y) / (_style.lineHeight() + _style.lineSpacing);
    const auto index = static_cast<size_t>(std::clamp(row, 0.F, _lines.size() - 1.F));
    Font& font = service<Fonts>().font(_style.font);
    float x = lineOrigin(index, box).x;
    for (size_t at = _lines[index].begin; at < _lines[index].end;) {
        const size_t start = at;
        const char32_t character = utf8::next(_text, at);
        if (isInvisible(character)) continue;
        const float advance = font.advance(character) * _style.size + _style.letterSpacing;
        // The middle of a character decides between the offsets before and after it.
        if (point.x < x + advance / 2) return start;
        x += advance;
    }
    return _lines[index].end;
}

void TextBlock::draw(Canvas& canvas, const Affine& transform, const Rect& box, Color tint) const {
    if (_text.empty() || tint.a == 0 || _style.size <= 0) return;
    const Rect bounds = boundsIn(box);
    // Half a font size of margin allows for outlines and shadows that reach beyond the bounds.
    if (!transform.apply(bounds.expanded(_style.size / 2)).intersects(canvas.visibleRect())) return;
    const float density = glyphDensity(canvas, transform, _style.size);
    if (!_glyphs || !_glyphs->complete || _glyphs->density != density || !canvas.atlas().holds(_glyphs->witness)) {
        // Text that has been shown is never left out for a frame, as it would flicker; new text may come a frame or
        // so late, as pictures do, and then comes whole.
        _glyphs = std::make_unique<Glyphs>(*this, canvas.atlas(), density, _shown);
        // Nothing is drawn this time; the next draw builds the set again with whatever has been
        // rendered since.
        if (!_glyphs->complete) return;
        _shown = true;
    }

    // Snapped, so that glyphs rounded to pixels within the block also meet the pixels of the
    // canvas.
    const auto placedAt = [&](Vec2 offset) {
        return canvas.snapped(transform * Affine::translation(Vec2(bounds.x, bounds.maxY()) + offset));
    };
    if (_style.shadowColor.a > 0) {
        const Pixel shadow = premultiplied(_style.shadowColor * tint);
        // With an outline, its wider shapes cast the shadow.
        const auto& shapes = _glyphs->outlines.empty() ? _glyphs->fills : _glyphs->outlines;
        drawGlyphs(canvas, placedAt(_style.shadowOffset), shapes, {shadow, shadow, {}});
    }
    const Affine placed = placedAt({});
    const Pixel outline = premultiplied(_style.outlineColor * tint);
    // All outlines go before the fills, so that none covers a neighbour's fill.
    drawGlyphs(canvas, placed, _glyphs->outlines, {outline, outline, {}});
    const Color top = _style.color * tint;
    const Color bottom = _style.bottomColor.value_or(_style.color) * tint;
    // Emoji take the tint but not the text colour, apart from its opacity.
    drawGlyphs(canvas, placed, _glyphs->fills,
               {premultiplied(top), premultiplied(bottom), premultiplied(tint.withAlpha(top.a))});

    for (size_t index = 0; _style.underline && index < _lines.size(); ++index) {
        const Vec2 start = lineOrigin(index, box) - Vec2(0, _style.lineHeight());
        canvas.fillRect(transform, {start, {_lines[index].width, std::ceil(_style.size / 16)}}, {.color = bottom});
    }
}

// The top left corner of a line.
Vec2 TextBlock::lineOrigin(size_t line, const Rect& box) const {
    // Must come first, as it fills _lines by way of size().
    const Rect bounds = boundsIn(box);
    return {bounds.x + (bounds.width - _lines[line].width) * fractionOf(_hAlign),
            bounds.maxY() - line * (_style.lineHeight() + _style.lineSpacing)};
}

// _shown stays set, so that changed text waits for its glyphs at the next draw instead of
// vanishing for some frames.
void TextBlock::invalidate() {
    _lines.clear();
    _glyphs.reset();
}

}  // namespace cloudstep
