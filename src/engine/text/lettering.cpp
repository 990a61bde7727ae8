/*
 * Lays text out once with a TextBlock, then paints it glyph by glyph into a bitmap, without the
 * atlas. The constructor takes the font from the Fonts service and fixes the lines and the size;
 * paint() changes none of this, so one lettering can be painted at several densities. Layout is in
 * points and becomes pixels only while stamping.
 */
#include "engine/text/lettering.h"

#include <cmath>

#include "engine/render/bitmap_ops.h"
#include "engine/text/fonts.h"
#include "platform/services.h"
#include "platform/utf8.h"

namespace cloudstep {

Lettering::Lettering(std::string text, TextStyle style)
    : _text(std::move(text)), _style(std::move(style)), _font(service<Fonts>().share(_style.font)) {
    const TextBlock block(_text, _style);
    _lines = block.lines();
    _linesHeight = block.size().height;
    // The same room on both sides: an outline of 2.5 gives ceil(3.5) = 4 on each, 8 in all.
    const float margin = 2 * std::ceil(_style.outlineWidth + 1);
    _size = {block.size().width + margin, _linesHeight + margin};
}

Bitmap Lettering::paint(float density) const {
    const PixelSize pixels = pixelSize(_size, density);
    Bitmap outlines(pixels.width, pixels.height);
    // Two layers, joined at the end, so that the outline of one glyph never covers the fill of its
    // neighbour.
    Bitmap fills = outlines;
    const TextStyle& style = _style;
    Vec2 pen(0, (_size.height - _linesHeight) / 2 + style.ascent());
    const auto stamp = [&](Bitmap& target, char32_t character, float outline, Color top, Color bottom) {
        GlyphImage image = _font->render(character, {style.size * density, outline * density, style.bold});
        if (!image.colored) multiply(image.pixels, top, bottom);
        // Rows run downwards here while image.top counts upwards from the baseline, hence the
        // minus.
        drawOver(target, image.pixels, std::lround(pen.x * density) + image.left,
                 std::lround(pen.y * density) - image.top);
    };
    for (const TextLine& line : _lines) {
        pen.x = (_size.width - line.width) / 2;
        for (size_t at = line.begin; at < line.end;) {
            const char32_t character = utf8::next(_text, at);
            if (isInvisible(character)) continue;
            if (style.outlineWidth > 0)
                stamp(outlines, character, style.outlineWidth, style.outlineColor, style.outlineColor);
            stamp(fills, character, 0, style.color, style.bottomColor.value_or(style.color));
            pen.x += _font->advance(character) * style.size + style.letterSpacing;
        }
        pen.y += style.lineHeight() + style.lineSpacing;
    }
    drawOver(outlines, fills);
    return outlines;
}

}  // namespace cloudstep
