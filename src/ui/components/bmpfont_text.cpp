/*
 * Lays out a text as a row of sprites from left to right and rebuilds the row when the text
 * changes. With a pool, the old sprites go back before new ones are asked for, so a text of the
 * same length reuses them.
 */
#include "ui/components/bmpfont_text.h"

#include "ui/atlas_table.h"

namespace cloudstep {

std::unique_ptr<Sprite> SpritePool::requireSprite() {
    if (_spare.empty()) return std::make_unique<Sprite>();
    auto sprite = std::move(_spare.back());
    _spare.pop_back();
    return sprite;
}

BmpfontText::BmpfontText(BmpfontParams params) : _params(std::move(params)) {
    if (!_params.fontFile.empty()) loadAtlasTable(_params.fontFile);
    setString(_params.text);
}

void BmpfontText::setString(const std::string& text) {
    if (text == std::exchange(_text, text)) return;
    SpritePool* pool = _params.spritePool.get();
    for (Sprite* sprite : std::exchange(_sprites, {})) {
        // The cast holds because _sprites is filled with nothing but Sprites.
        if (pool) pool->releaseSprite(std::unique_ptr<Sprite>(static_cast<Sprite*>(sprite->detach().release())));
    }
    removeAllChildren();

    Size size;
    for (const char character : text) {
        Sprite& glyph = addChild(pool ? pool->requireSprite() : std::make_unique<Sprite>());
        glyph.setTexture(_params.prefix + character + ".png");
        glyph.setPosition(size.width, 0);
        // Three glyphs 10 wide with a space of 2 stand at 0, 12 and 24, and the width is 36.
        size.width += glyph.getContentSize().width + _params.space;
        size.height = std::max(size.height, glyph.getContentSize().height);
        _sprites.push_back(&glyph);
    }
    setContentSize(size);
}

}  // namespace cloudstep
