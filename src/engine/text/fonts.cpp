#include "engine/text/fonts.h"

#include <fcntl.h>
#include <ft2build.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include "engine/render/atlas.h"
#include "engine/render/bitmap_ops.h"
#include "engine/text/text_block.h"
#include "platform/fault.h"
#include "platform/files.h"

namespace cloudstep {
namespace {

// The family's regular weight is too faint for small text over pictures.
constexpr const char* kInstalledFont = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf";
constexpr const char* kEmojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
constexpr float kEmojiAdvance = 1.15F;

// In the middle of a square.
Bitmap squared(const Bitmap& image, int side) {
    Bitmap square(side, side);
    drawOver(square, image, (side - image.width) / 2, (side - image.height) / 2);
    return square;
}

Bitmap copyOf(const FT_Bitmap& source) {
    Bitmap bitmap(source.width, source.rows);
    for (int y = 0; y < bitmap.height; ++y) {
        const unsigned char* in = source.buffer + y * source.pitch;
        for (int x = 0; x < bitmap.width; ++x) {
            if (source.pixel_mode == FT_PIXEL_MODE_BGRA) {
                bitmap.at(x, y) = {in[4 * x + 2], in[4 * x + 1], in[4 * x], in[4 * x + 3]};
            } else {
                // Half-covered pixels are strengthened, or the hair strokes of small characters fade away.
                const auto cover = static_cast<std::uint8_t>(in[x] + in[x] * (255 - in[x]) / 512);
                bitmap.at(x, y) = {cover, cover, cover, cover};
            }
        }
    }
    return bitmap;
}

// A clear border keeps the edges smooth when the glyph is scaled or turned.
void addBorder(GlyphImage& image) {
    Bitmap bordered(image.pixels.width + 2, image.pixels.height + 2);
    drawOver(bordered, image.pixels, 1, 1);
    image = {std::move(bordered), image.left - 1, image.top + 1, image.colored};
}

// A face whose file is read as its glyphs need it, not mapped whole: the pictures of colour emoji are most of their
// font, and the parts of a mapped file once read stay in the client's memory.
FT_Face openReadByParts(FT_Library library, const char* path) {
    const int file = ::open(path, O_RDONLY | O_CLOEXEC);
    struct stat status {};
    if (file < 0 || fstat(file, &status) != 0) {
        if (file >= 0) ::close(file);
        return nullptr;
    }
    auto* stream = new FT_StreamRec{};
    stream->descriptor.value = file;
    stream->size = static_cast<unsigned long>(status.st_size);
    stream->read = [](FT_Stream from, unsigned long offset, unsigned char* buffer, unsigned long count) {
        // Asked for nothing, it only moves: naught when that is within the file.
        if (count == 0) return offset <= from->size ? 0UL : 1UL;
        const ssize_t read = pread(static_cast<int>(from->descriptor.value), buffer, count, static_cast<off_t>(offset));
        return read < 0 ? 0UL : static_cast<unsigned long>(read);
    };
    // The face closes it when it is done, and when it cannot be opened.
    stream->close = [](FT_Stream from) {
        ::close(static_cast<int>(from->descriptor.value));
        delete from;
    };
    FT_Open_Args arguments{};
    arguments.flags = FT_OPEN_STREAM;
    arguments.stream = stream;
    FT_Face face = nullptr;
    return FT_Open_Face(library, &arguments, 0, &face) == 0 ? face : nullptr;
}

std::uint64_t keyOf(char32_t character, const GlyphLook& look) {
    const auto quarters = [](float pixels) { return static_cast<std::uint64_t>(pixels * 4 + 0.5F) & 0xFFFF; };
    return character | quarters(look.size) << 24 | quarters(look.outline) << 40 | std::uint64_t{look.bold} << 56;
}

}  // namespace

bool isInvisible(char32_t c) {
    const bool skinTone = c >= 0x1F3FB && c <= 0x1F3FF;
    return (c < ' ' && c != '\t') || (c >= 0x200B && c <= 0x200F) || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF ||
           skinTone;
}

Font::Font(std::shared_ptr<FT_LibraryRec_> library, FT_FaceRec_* face, std::shared_ptr<Font> fallback)
    : _library(std::move(library)), _face(face), _fallback(std::move(fallback)) {}

bool Font::covers(char32_t character) const {
    const std::scoped_lock lock(_faceLock);
    return FT_Get_Char_Index(_face, character) != 0;
}

bool Font::draws(char32_t character) const {
    return covers(character) || (_fallback && _fallback->draws(character));
}

bool Font::hasStrikes() const {
    // Set when the face is opened and read only.
    return !FT_IS_SCALABLE(_face);
}

float Font::advance(char32_t character) {
    {
        const std::scoped_lock lock(_cacheLock);
        if (const auto known = _advances.find(character); known != _advances.end()) return known->second;
    }
    if (isInvisible(character)) return 0;
    const float advance = character == '\t' ? 4 * this->advance(' ') : sourceOf(character).ownAdvance(character);
    const std::scoped_lock lock(_cacheLock);
    if (_advances.size() >= kAdvancesKept) _advances.clear();
    return _advances[character] = advance;
}

float Font::ownAdvance(char32_t character) {
    if (hasStrikes()) return kEmojiAdvance;
    const std::scoped_lock lock(_faceLock);
    FT_Fixed units = 0;
    FT_Get_Advance(_face, FT_Get_Char_Index(_face, character), FT_LOAD_NO_SCALE, &units);
    return static_cast<float>(units) / _face->units_per_EM;
}

GlyphImage Font::render(char32_t character, const GlyphLook& look) {
    if (isInvisible(character) || character == '\t') return {};
    Font& source = sourceOf(character);
    if (!source.hasStrikes()) return source.renderOutline(character, look);
    return look.outline > 0 ? GlyphImage{} : source.renderEmoji(character, look.size);
}

// What a glyph's painting finds out besides its pixels. Written on the thread that paints, read on the game thread.
struct Font::Shape {
    std::mutex lock;
    // In pixels from the pen, y up; empty when there is nothing to draw.
    Rect box;
    bool colored = false;
};

const AtlasGlyph* Font::glyph(char32_t character, const GlyphLook& look, Atlas& atlas, bool waits) {
    static const AtlasGlyph nothing;
    if (&atlas != _atlasSeen || atlas.starts() != _atlasStarts) forgetGlyphsOffPages(atlas);
    Glyph& glyph = _glyphs[keyOf(character, look)];
    if (glyph.blank) return &nothing;
    if (atlas.holds(glyph.placed.slot)) return &glyph.placed;
    if (!glyph.texture) {
        glyph.shape = std::make_shared<Shape>();
        // Holds the font only while it paints, so that the glyphs in its own table do not keep it.
        const auto paint = [font = weak_from_this(), character, look, shape = glyph.shape](float) {
            const std::shared_ptr<Font> alive = font.lock();
            GlyphImage image = alive ? alive->render(character, look) : GlyphImage{};
            if (!image.pixels.empty()) addBorder(image);
            const std::scoped_lock hold(shape->lock);
            shape->box = Rect(image.left, image.top - image.pixels.height, image.pixels.width, image.pixels.height);
            shape->colored = image.colored;
            return std::move(image.pixels);
        };
        glyph.texture =
            std::make_shared<Texture>(Size(look.size, look.size), false, paint, Texture::Painting::AnyThread);
    }
    const AtlasSlot* slot = atlas.slotOf(*glyph.texture, 1, waits);
    if (!slot) return nullptr;
    {
        const std::scoped_lock hold(glyph.shape->lock);
        glyph.blank = glyph.shape->box.empty();
        glyph.placed = {*slot, glyph.shape->box, glyph.shape->colored};
    }
    glyph.texture.reset();
    glyph.shape.reset();
    return glyph.blank ? &nothing : &glyph.placed;
}

// A glyph on a page that the atlas has let go is only a note of where it lay, to be painted again if it is shown
// again: each character that others' lines ever showed would else keep one for as long as the client runs.
void Font::forgetGlyphsOffPages(const Atlas& atlas) {
    _atlasSeen = &atlas;
    _atlasStarts = atlas.starts();
    std::erase_if(_glyphs, [&atlas](const auto& entry) {
        const Glyph& glyph = entry.second;
        return !glyph.texture && !atlas.holds(glyph.placed.slot);
    });
}

Font& Font::sourceOf(char32_t character) {
    for (Font* font = this; font; font = font->_fallback.get()) {
        if (font->covers(character)) return *font;
    }
    return *this;
}

GlyphImage Font::renderOutline(char32_t character, const GlyphLook& look) {
    const std::uint64_t key = keyOf(character, {.size = look.size, .bold = look.bold});
    const std::scoped_lock lock(_faceLock);
    if (std::exchange(_lastKey, key) != key) _last = renderPlain(character, look);
    const GlyphImage& image = _last;
    if (look.outline <= 0 || image.pixels.empty()) return image;
    const int margin = static_cast<int>(std::ceil(look.outline));
    return {dilated(image.pixels, look.outline), image.left - margin, image.top + margin};
}

// With the face locked.
GlyphImage Font::renderPlain(char32_t character, const GlyphLook& look) {
    if (FT_Set_Char_Size(_face, 0, std::lround(look.size * 64), 72, 72) != 0) return {};
    if (FT_Load_Char(_face, character, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0) return {};
    const FT_GlyphSlot slot = _face->glyph;
    if (look.bold) {
        const FT_Pos strength = std::lround(look.size * 64 / 36);
        FT_Outline_Embolden(&slot->outline, strength);
        FT_Outline_Translate(&slot->outline, -strength / 2, -strength / 2);
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};
    return {copyOf(slot->bitmap), slot->bitmap_left, slot->bitmap_top};
}

std::shared_ptr<const Bitmap> Font::strikeOf(char32_t character) {
    {
        const std::scoped_lock lock(_cacheLock);
        if (const auto known = _strikes.find(character); known != _strikes.end()) {
            _strikeUses.splice(_strikeUses.end(), _strikeUses, known->second.use);
            return known->second.picture;
        }
    }
    auto strike = std::make_shared<Bitmap>();
    if (hasStrikes()) {
        const std::scoped_lock lock(_faceLock);
        const bool loaded = FT_Select_Size(_face, 0) == 0 && FT_Load_Char(_face, character, FT_LOAD_COLOR) == 0;
        const FT_Bitmap& pixels = _face->glyph->bitmap;
        if (loaded && pixels.pixel_mode == FT_PIXEL_MODE_BGRA && pixels.width > 0) *strike = copyOf(pixels);
    }
    const std::scoped_lock lock(_cacheLock);
    // Another thread may have decoded it meanwhile; both are the same.
    const auto [kept, added] = _strikes.try_emplace(character, Strike{std::move(strike)});
    const std::shared_ptr<const Bitmap> picture = kept->second.picture;
    if (added) {
        kept->second.use = _strikeUses.insert(_strikeUses.end(), character);
        if (_strikes.size() > kStrikesKept) {
            _strikes.erase(_strikeUses.front());
            _strikeUses.pop_front();
        }
    }
    return picture;
}

size_t Font::strikeBytesKept() {
    const std::scoped_lock lock(_cacheLock);
    size_t bytes = 0;
    for (const auto& [character, strike] : _strikes) bytes += strike.picture->pixels.size() * sizeof(Pixel);
    return bytes;
}

size_t Font::recordsKept() {
    const std::scoped_lock lock(_cacheLock);
    return _glyphs.size() + _advances.size();
}

GlyphImage Font::renderEmoji(char32_t character, float size) {
    const std::shared_ptr<const Bitmap> strike = strikeOf(character);
    if (strike->empty()) return {};
    const PixelSize wanted = pixelSize(Size(strike->width, strike->height), size * kEmojiAdvance / strike->width);
    // Centred on the middle of a Chinese character.
    const int top = static_cast<int>(std::lround(size * 0.36F + wanted.height / 2.F));
    return {resized(*strike, wanted), 0, top, true};
}

Fonts::Fonts() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) fail("cannot start FreeType");
    _library.reset(library, FT_Done_FreeType);
    if (FT_Face face = openReadByParts(library, kEmojiFont)) _emoji = std::make_shared<Font>(_library, face, nullptr);
    _installed = open(kInstalledFont, _emoji);
    if (!_installed) fail("cannot open the font {}", kInstalledFont);
}

Fonts::~Fonts() = default;

Font& Fonts::font(std::string_view file) {
    return *share(file);
}

std::shared_ptr<Font> Fonts::share(std::string_view file) {
    if (file.empty()) file = DEFAULT_FONT_NAME;
    auto known = _files.find(file);
    if (known == _files.end()) {
        // A font that a style names is one of the resources; the installed one stands in for any other.
        const auto found = isContainedPath(file) ? files().resolve(file) : std::nullopt;
        known = _files.emplace(file, open(found.value_or(""), _installed)).first;
    }
    if (known->second) return known->second;
    return file == DEFAULT_FONT_NAME ? _installed : share();
}

Bitmap Fonts::emoji(char32_t character, int side) {
    if (const auto painter = emojiPainter(character)) return painter(side);
    Font& source = _emoji && _emoji->covers(character) ? *_emoji : *_installed;
    return squared(source.render(character, {.size = side / kEmojiAdvance}).pixels, side);
}

std::function<Bitmap(int side)> Fonts::emojiPainter(char32_t character) {
    if (isInvisible(character) || !_emoji || !_emoji->hasStrikes() || !_emoji->covers(character)) return nullptr;
    return [emoji = _emoji, character](int side) {
        const std::shared_ptr<const Bitmap> strike = emoji->strikeOf(character);
        // As the plain character would be drawn from a font that has only pictures.
        if (strike->empty()) return Bitmap(side, side);
        const float size = side / kEmojiAdvance;
        return squared(
            resized(*strike, pixelSize(Size(strike->width, strike->height), size * kEmojiAdvance / strike->width)),
            side);
    };
}

size_t Fonts::emojiBytesKept() const {
    return _emoji ? _emoji->strikeBytesKept() : 0;
}

std::shared_ptr<Font> Fonts::open(const std::string& fullPath, std::shared_ptr<Font> fallback) {
    FT_Face face = nullptr;  // The library frees it.
    if (fullPath.empty() || FT_New_Face(_library.get(), fullPath.c_str(), 0, &face) != 0) return nullptr;
    return std::make_shared<Font>(_library, face, std::move(fallback));
}

}  // namespace cloudstep
