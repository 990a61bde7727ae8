// The font files, their measures, and the glyphs drawn from them so far.
#pragma once

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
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

// A character that it lacks comes from its fallback. Captions, emoji and new glyphs paint on other threads, so all but
// glyph() may be called on any thread.
class Font : public std::enable_shared_from_this<Font> {
public:
    // The face stays open as long as the library, which the font holds.
    Font(std::shared_ptr<FT_LibraryRec_> library, FT_FaceRec_* face, std::shared_ptr<Font> fallback);

    bool covers(char32_t character) const;
    // Whether this font or one of its fallbacks has the character.
    bool draws(char32_t character) const;
    // Whether its glyphs are colour pictures of fixed sizes rather than outlines.
    bool hasStrikes() const;
    // As a fraction of the font size.
    float advance(char32_t character);
    GlyphImage render(char32_t character, const GlyphLook& look);
    // A colour emoji at the one size that the font has it, decoded anew unless it was drawn lately; empty when it has
    // no such picture.
    std::shared_ptr<const Bitmap> strikeOf(char32_t character);
    // The bytes of the emoji pictures that it holds decoded.
    size_t strikeBytesKept();
    // How many glyphs and measures of characters it holds.
    size_t recordsKept();
    // On the game thread only, which owns the atlas. A new glyph is rendered on another thread, unless the frame is
    // patient or the caller `waits`, and is null until it is done.
    const AtlasGlyph* glyph(char32_t character, const GlyphLook& look, Atlas& atlas, bool waits = false);

private:
    struct Shape;
    struct Glyph {
        // Once painted, or without a page.
        AtlasGlyph placed;
        // Known once painted: a space or a character that the fonts draw as nothing.
        bool blank = false;
        // While it is being painted.
        std::shared_ptr<Texture> texture;
        std::shared_ptr<Shape> shape;
    };

    Font& sourceOf(char32_t character);
    void forgetGlyphsOffPages(const Atlas& atlas);
    float ownAdvance(char32_t character);
    GlyphImage renderOutline(char32_t character, const GlyphLook& look);
    GlyphImage renderPlain(char32_t character, const GlyphLook& look);
    GlyphImage renderEmoji(char32_t character, float size);

    std::shared_ptr<FT_LibraryRec_> _library;
    FT_FaceRec_* _face;
    std::shared_ptr<Font> _fallback;
    // Guards the face, which FreeType lets only one thread use at a time, and the last rendering.
    mutable std::mutex _faceLock;
    // Outlined text asks for each character twice running.
    std::uint64_t _lastKey = 0;
    GlyphImage _last;
    // Guards the advances and strikes, so that a look-up need not wait for a rendering.
    std::mutex _cacheLock;
    std::unordered_map<char32_t, float> _advances;
    // The emoji pictures decoded lately, the last drawn at the back of the uses: others' lines may in time show every
    // emoji there is, and a picture takes some 70 KB. One is needed only to paint a glyph of a size not yet on the
    // atlas, so few are kept.
    static constexpr size_t kStrikesKept = 16;
    struct Strike {
        std::shared_ptr<const Bitmap> picture;
        std::list<char32_t>::iterator use;
    };
    std::unordered_map<char32_t, Strike> _strikes;
    std::list<char32_t> _strikeUses;
    // Past so many, the measures start afresh: others' lines may in time show any character there is.
    static constexpr size_t kAdvancesKept = 1 << 14;
    // The game thread's.
    std::unordered_map<std::uint64_t, Glyph> _glyphs;
    // The atlas as the glyphs last saw it: those on the pages that it has let go since are forgotten.
    const Atlas* _atlasSeen = nullptr;
    int _atlasStarts = 0;
};

class Fonts {
public:
    // Throws a Fault when not even the installed font is there.
    Fonts();
    ~Fonts();

    // The default font for an empty name or a file that is not there.
    Font& font(std::string_view file = {});
    // The same, for what paints on another thread and may outlive this.
    std::shared_ptr<Font> share(std::string_view file = {});
    // A square picture of a colour emoji, or of the plain character when there is no such emoji.
    Bitmap emoji(char32_t character, int side);
    // Paints the same on any thread, from a picture that the font decodes when it paints, unless it was drawn lately.
    // Null when the font has no colour emoji for the character.
    std::function<Bitmap(int side)> emojiPainter(char32_t character);
    // The bytes of the emoji pictures held decoded.
    size_t emojiBytesKept() const;

private:
    std::shared_ptr<Font> open(const std::string& fullPath, std::shared_ptr<Font> fallback);

    std::shared_ptr<FT_LibraryRec_> _library;
    std::shared_ptr<Font> _emoji;
    std::shared_ptr<Font> _installed;
    // Null for a file that is not there.
    std::map<std::string, std::shared_ptr<Font>, std::less<>> _files;
};

// Joiners, selectors and controls, which take no room and draw nothing.
bool isInvisible(char32_t character);

}  // namespace cloudstep
