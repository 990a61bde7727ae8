// The font files, their measures, and the glyphs drawn from them so far.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/texture.h"
#include "platform/bitmap.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace cloudstep {

class Atlas;

// How a glyph is drawn, in pixels.
struct GlyphLook {
    float size = 0;
    // Above zero, the glyph is the solid shape that goes behind the plain one.
    float outline = 0;
    bool bold = false;
};

struct GlyphImage {
    // White, unless it is `colored`. Empty for a space.
    Bitmap pixels;
    // From the pen on the baseline to the top left corner, y up.
    int left = 0;
    int top = 0;
    bool colored = false;
};

struct AtlasGlyph {
    // Without a page when there is nothing to draw.
    AtlasSlot slot;
    // In pixels from the pen, y up.
    Rect box;
    bool colored = false;
};

// A character that it lacks comes from its fallback.
class Font {
public:
    Font(FT_FaceRec_* face, Font* fallback) : _face(face), _fallback(fallback) {}

    bool covers(char32_t character) const;
    // As a fraction of the font size.
    float advance(char32_t character);
    GlyphImage render(char32_t character, const GlyphLook& look);
    // A colour emoji at the one size that the font has it, or nothing when it has no such picture.
    Bitmap strikeOf(char32_t character);
    const AtlasGlyph& glyph(char32_t character, const GlyphLook& look, Atlas& atlas);

private:
    Font& sourceOf(char32_t character);
    GlyphImage renderPlain(char32_t character, const GlyphLook& look);
    GlyphImage renderOutline(char32_t character, const GlyphLook& look);
    GlyphImage renderEmoji(char32_t character, float size);

    FT_FaceRec_* _face;
    Font* _fallback;
    std::unordered_map<char32_t, float> _advances;
    std::unordered_map<std::uint64_t, AtlasGlyph> _glyphs;
    // Outlined text asks for each character twice running.
    std::uint64_t _lastKey = 0;
    GlyphImage _last;
};

class Fonts {
public:
    // Throws a Fault when not even the installed font is there.
    Fonts();
    ~Fonts();

    // The default font for an empty name or a file that is not there.
    Font& font(std::string_view file = {});
    // A square picture of a colour emoji, or of the plain character when there is no such emoji.
    Bitmap emoji(char32_t character, int side);
    // Paints the same on any thread, from a picture that the font gives once. Null when the font has no colour
    // emoji for the character.
    std::function<Bitmap(int side)> emojiPainter(char32_t character);

private:
    std::unique_ptr<Font> open(const std::string& fullPath, Font* fallback);

    std::shared_ptr<FT_LibraryRec_> _library;
    std::unique_ptr<Font> _emoji;
    std::unique_ptr<Font> _installed;
    std::map<char32_t, std::shared_ptr<const Bitmap>> _strikes;
    // Null for a file that is not there.
    std::map<std::string, std::unique_ptr<Font>, std::less<>> _files;
};

// Joiners, selectors and controls, which take no room and draw nothing.
bool isInvisible(char32_t character);

}  // namespace cloudstep
