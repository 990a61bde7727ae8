// BmpfontText writes an ASCII text as one sprite a character, each the frame "<prefix><character>.png".
#pragma once

#include <string>
#include <vector>

#include "engine/scene/sprite.h"

namespace cloudstep {

// Keeps sprites for reuse by texts that change often.
class SpritePool {
public:
    std::unique_ptr<Sprite> requireSprite();
    void releaseSprite(std::unique_ptr<Sprite> sprite) { _spare.push_back(std::move(sprite)); }

private:
    std::vector<std::unique_ptr<Sprite>> _spare;
};

struct BmpfontParams {
    std::string prefix;
    std::shared_ptr<SpritePool> spritePool = {};
    // After every glyph, the last too.
    float space = 0;
    // An atlas table to load first; the sheets under res/atlas/ need no loading.
    std::string fontFile = {};
    std::string text = {};
};

class BmpfontText : public Node {
public:
    explicit BmpfontText(BmpfontParams params);

    void setString(const std::string& text);
    const std::vector<Sprite*>& getSprites() const { return _sprites; }

private:
    BmpfontParams _params;
    std::string _text;
    std::vector<Sprite*> _sprites;
};

}  // namespace cloudstep
