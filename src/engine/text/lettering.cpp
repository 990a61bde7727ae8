#include "engine/text/lettering.h"

#include <cmath>

#include "engine/render/bitmap_ops.h"
#include "engine/text/fonts.h"
#include "platform/services.h"
#include "platform/utf8.h"

namespace cloudstep {

Size letteringSize(const std::string& text, const TextStyle& style) {
    const Size size = TextBlock(text, style).size();
    const float margin = 2 * std::ceil(style.outlineWidth + 1);
    return {size.width + margin, size.height + margin};
}

Bitmap paintLettering(const std::string& text, const TextStyle& style, float density) {
    const TextBlock block(text, style);
    const Size size = letteringSize(text, style);
    const PixelSize pixels = pixelSize(size, density);
    Bitmap outlines(pixels.width, pixels.height);
    Bitmap fills = outlines;
    Font& font = service<Fonts>().font(style.font);
    Vec2 pen(0, (size.height - block.size().height) / 2 + style.ascent());
    const auto stamp = [&](Bitmap& target, char32_t character, float outline, Color top, Color bottom) {
        GlyphImage image = font.render(character, {style.size * density, outline * density, style.bold});
        if (!image.colored) multiply(image.pixels, top, bottom);
        drawOver(target, image.pixels, std::lround(pen.x * density) + image.left,
                 std::lround(pen.y * density) - image.top);
    };
    for (const TextLine& line : block.lines()) {
        pen.x = (size.width - line.width) / 2;
        for (size_t at = line.begin; at < line.end;) {
            const char32_t character = utf8::next(text, at);
            if (isInvisible(character)) continue;
            if (style.outlineWidth > 0)
                stamp(outlines, character, style.outlineWidth, style.outlineColor, style.outlineColor);
            stamp(fills, character, 0, style.color, style.bottomColor.value_or(style.color));
            pen.x += font.advance(character) * style.size + style.letterSpacing;
        }
        pen.y += style.lineHeight() + style.lineSpacing;
    }
    drawOver(outlines, fills);
    return outlines;
}

}  // namespace cloudstep
