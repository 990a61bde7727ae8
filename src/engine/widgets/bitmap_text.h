// One line of text whose letters are pictures: a bitmap font (".fnt") or a strip of equally wide glyphs.
// Where the font has no file, the lettering that the skin gives for its path stands in.
#pragma once

#include "engine/widgets/text.h"

namespace cloudstep {

struct GlyphSheet;

class BitmapText : public Text {
public:
    explicit BitmapText(std::string text = {}, std::string_view fontFile = {});

    void setFntFile(std::string_view fontFile);
    // The image holds the glyphs in the order of their codes, starting with `firstChar`.
    void setCharMap(std::string_view imagePath, Size glyphSize, char firstChar);

protected:
    BitmapText(const BitmapText&) = default;
    std::unique_ptr<Node> cloneSelf() const override;
    Size measure(const Constraint& constraint) override;
    void draw(Canvas& canvas, const DrawContext& context) override;

private:
    void useSkinLettering();

    std::string _fontFile;
    std::shared_ptr<const GlyphSheet> _sheet;
};

// Digits from a strip of glyphs.
class AtlasText : public BitmapText {
public:
    AtlasText(std::string text, std::string_view imagePath, Size glyphSize, char firstChar = '0');
};

}  // namespace cloudstep
