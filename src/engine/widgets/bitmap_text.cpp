#include "engine/widgets/bitmap_text.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "engine/render/canvas.h"
#include "engine/render/image_cache.h"
#include "engine/skin/skin.h"
#include "platform/fault.h"
#include "platform/files.h"
#include "platform/services.h"
#include "platform/utf8.h"

namespace cloudstep {

struct GlyphSheet {
    struct Glyph {
        SpriteFrame frame;
        // From the pen at the top of the line, y down.
        Vec2 offset;
        float advance = 0;
    };

    void add(char32_t character, const SpriteFrame& page, const Rect& region, Vec2 offset, float advance) {
        Glyph& glyph = glyphs[character];
        glyph.frame.texture = page.texture;
        glyph.frame.size = region.size();
        glyph.frame.region = {page.region.origin() + region.origin(), region.size()};
        glyph.offset = offset;
        glyph.advance = advance;
    }

    // Calls `visit` with each glyph of the text and the pen's place; answers the width of them all.
    template <class Visit>
    float walk(std::string_view text, float spacing, Visit visit) const {
        float pen = 0;
        for (const char32_t character : utf8::decode(text)) {
            const auto found = glyphs.find(character);
            if (found == glyphs.end()) continue;
            visit(found->second, pen);
            pen += found->second.advance + spacing;
        }
        return std::max(0.0F, pen - spacing);
    }

    std::map<char32_t, Glyph> glyphs;
    float lineHeight = 0;
};

namespace {

// A line of a font file: a word, then `key=value` fields.
class FontLine {
public:
    FontLine(const std::string& line, std::string origin) : _origin(std::move(origin)) {
        std::istringstream words(line);
        words >> kind;
        for (std::string word; words >> word;) {
            std::erase(word, '"');
            const size_t equals = word.find('=');
            if (equals != word.npos) _fields[word.substr(0, equals)] = word.substr(equals + 1);
        }
    }

    const std::string& text(const std::string& key) const {
        const auto found = _fields.find(key);
        if (found == _fields.end()) fail("{}: no {}", _origin, key);
        return found->second;
    }
    int number(const std::string& key) const { return std::atoi(text(key).c_str()); }

    std::string kind;

private:
    std::string _origin;
    std::map<std::string, std::string> _fields;
};

std::shared_ptr<const GlyphSheet> parseFont(const std::string& path, const std::string& source) {
    auto sheet = std::make_shared<GlyphSheet>();
    FrameRef page;
    std::istringstream lines(source);
    int number = 0;
    for (std::string text; std::getline(lines, text);) {
        const FontLine line(text, fmt::format("{}:{}", path, ++number));
        if (line.kind == "common") sheet->lineHeight = static_cast<float>(line.number("lineHeight"));
        if (line.kind == "page") page = images().frame(path.substr(0, path.rfind('/') + 1) + line.text("file"));
        if (line.kind != "char") continue;
        if (!page) fail("{}:{}: a character before any page", path, number);
        sheet->add(line.number("id"), *page,
                   {line.number("x"), line.number("y"), line.number("width"), line.number("height")},
                   {line.number("xoffset"), line.number("yoffset")}, static_cast<float>(line.number("xadvance")));
    }
    if (sheet->glyphs.empty()) fail("{}: no characters", path);
    return sheet;
}

// Font files, each parsed once. A missing or broken one is null; one that could not be read, as when descriptors ran
// out, is read again the next time, as a missing one is looked for, from what the files remember of it.
class GlyphSheets {
public:
    std::shared_ptr<const GlyphSheet> at(const std::string& path) {
        if (const auto kept = _sheets.find(path); kept != _sheets.end()) return kept->second;
        const auto source = isContainedPath(path) ? files().read(path) : std::nullopt;
        if (!source) return nullptr;
        auto& sheet = _sheets[path];
        contain("font", [&] { sheet = parseFont(path, *source); });
        return sheet;
    }

private:
    std::map<std::string, std::shared_ptr<const GlyphSheet>> _sheets;
};

}  // namespace

BitmapText::BitmapText(std::string text, std::string_view fontFile) : Text(std::move(text)) {
    if (!fontFile.empty()) setFntFile(fontFile);
}

std::unique_ptr<Node> BitmapText::cloneSelf() const {
    return std::unique_ptr<Node>(new BitmapText(*this));
}

void BitmapText::setFntFile(std::string_view fontFile) {
    _fontFile = fontFile;
    _sheet = service<GlyphSheets>().at(_fontFile);
    if (!_sheet) useSkinLettering();
    doLayout();
}

void BitmapText::setCharMap(std::string_view imagePath, Size glyphSize, char firstChar) {
    _fontFile = imagePath;
    _sheet.reset();
    if (glyphSize.width < 1 || !files().exists(imagePath)) {
        useSkinLettering();
        return doLayout();
    }
    const FrameRef strip = images().frame(imagePath);
    auto sheet = std::make_shared<GlyphSheet>();
    sheet->lineHeight = glyphSize.height;
    for (int i = 0; static_cast<float>(i + 1) * glyphSize.width <= strip->size.width; ++i) {
        sheet->add(firstChar + i, *strip, {Vec2(i * glyphSize.width, 0), glyphSize}, {}, glyphSize.width);
    }
    _sheet = std::move(sheet);
    doLayout();
}

void BitmapText::useSkinLettering() {
    contain("font", [this] {
        const std::optional<SkinEntry> entry = skin().find(_fontFile);
        if (!entry) fail("no file or skin entry for the font {}", _fontFile);
        setStyle(entry->layers.front().textStyle());
    });
}

Size BitmapText::measure(const Constraint& constraint) {
    if (!_sheet) return Text::measure({constraint.width, constraint.height});
    return {_sheet->walk(getString(), getStyle().letterSpacing, [](const auto&, float) {}), _sheet->lineHeight};
}

void BitmapText::draw(Canvas& canvas, const DrawContext& context) {
    if (!_sheet) return Text::draw(canvas, context);
    const Rect box = getInnerBox();
    _sheet->walk(getString(), getStyle().letterSpacing, [&](const GlyphSheet::Glyph& glyph, float pen) {
        const Vec2 corner{box.x + pen + glyph.offset.x, box.maxY() - glyph.offset.y - glyph.frame.size.height};
        canvas.drawImage(glyph.frame, context.world, {corner, glyph.frame.size}, {.color = context.color});
    });
}

AtlasText::AtlasText(std::string text, std::string_view imagePath, Size glyphSize, char firstChar)
    : BitmapText(std::move(text)) {
    setCharMap(imagePath, glyphSize, firstChar);
}

}  // namespace cloudstep
