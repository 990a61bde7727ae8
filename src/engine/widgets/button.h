// A picture with a title that reacts to being pressed. It is as large as its picture, or wider for a long title.
#pragma once

#include "engine/widgets/image_slot.h"
#include "engine/widgets/text.h"

namespace cloudstep {

class Button : public Widget {
public:
    explicit Button(std::string_view normal = {}, std::string_view pressed = {}, std::string_view disabled = {});

    // Without a pressed picture the normal one serves; without a disabled one, the normal one in grey.
    void loadTextures(std::string_view normal, std::string_view pressed = {}, std::string_view disabled = {});
    void loadTextureNormal(std::string_view path);
    const std::string& getTexturePath() const { return _normal.path(); }
    // Where a part of its normal picture, in the picture's points from its bottom left corner, is drawn in its own
    // space.
    Rect placeOfPicture(const Rect& part) const;
    // Without insets, the pictures' own slicing, or else thirds.
    void setCapInsets(SliceInsets insets);
    void setFlippedX(bool flipped) { _flipX = flipped; }
    void setFlippedY(bool flipped) { _flipY = flipped; }
    bool isFlippedY() const { return _flipY; }

    void setTitleText(std::string text) { _title->setString(std::move(text)); }
    const std::string& getTitleText() const { return _title->getString(); }
    void setTitleColor(Color color);
    Color getTitleColor() const { return _titleColor; }
    void setTitleFontSize(float size) { _title->setFontSize(size); }
    Text& getTitleLabel() const { return *_title; }

    // A tab's chosen state: it shows the selected picture and title colour.
    virtual void setSelected(bool selected);
    bool isSelected() const { return _selected; }
    void setSelectedLook(std::string_view path, std::optional<Color> titleColor = {});

    // How much larger it is drawn while pressed; below 0 it shrinks. A button that was given none keeps its size.
    void setZoomScale(float zoom) { _zoom = zoom; }
    float getZoomScale() const { return _zoom.value_or(0); }
    bool hasZoomScale() const { return _zoom.has_value(); }

protected:
    Button(const Button& other);
    std::unique_ptr<Node> cloneSelf() const override;
    Size measure(const Constraint& constraint) override;
    Size arrange(const Constraint& constraint) override;
    bool fitsPinnedChildren() const override { return _normal.empty(); }
    void applyGray(bool gray) override;
    bool clicksAloud() const override { return true; }
    void draw(Canvas& canvas, const DrawContext& context) override;
    void drawTree(DrawPass& pass, const DrawContext& context, const DrawContext& forChildren) override;

private:
    void showTitleColor();

    ImageSlot _normal;
    ImageSlot _pressed;
    ImageSlot _disabled;
    ImageSlot _chosen;
    Text* _title;
    Color _titleColor = Color::white;
    std::optional<Color> _selectedTitleColor;
    std::optional<Color> _lastTitleColor;
    // Colour and width, while it is grey.
    std::optional<std::pair<Color, float>> _ownOutline;
    std::optional<float> _zoom;
    bool _selected = false;
    bool _flipX = false;
    bool _flipY = false;
};

}  // namespace cloudstep
