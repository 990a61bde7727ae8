// Shows an image, at its own size unless given one. Given only a width or a height, it keeps its proportions.
#pragma once

#include "engine/widgets/image_slot.h"
#include "engine/widgets/widget.h"

namespace cloudstep {

class Image : public Widget {
public:
    // How an image that is not nine-sliced meets a box of another shape.
    enum class Fit { Stretch, Contain, Cover };

    explicit Image(std::string_view path = {});

    void loadTexture(std::string_view path);
    const std::string& getTexturePath() const { return _picture.path(); }
    Size getTextureSize() const { return _picture.size(); }
    void setCapInsets(SliceInsets insets) { _picture.setSlice(insets); }
    void setFit(Fit fit) { _fit = fit; }
    void setFlippedX(bool flipped) { _flipX = flipped; }
    void setFlippedY(bool flipped) { _flipY = flipped; }
    bool isFlippedX() const { return _flipX; }
    bool isFlippedY() const { return _flipY; }
    // Adds its light to what lies behind.
    void setAdditive(bool additive) { _additive = additive; }
    // A band of white light sweeps across it, one way or the other.
    void shineWhite(double seconds, bool whiteToColor = true);
    const SpriteFrame* getMaskPicture() const override { return _picture.frame().get(); }
    // Where a part of its picture, in the picture's points from its bottom left corner, is shown in its own space.
    Rect placeOfPicture(const Rect& part) const;

protected:
    Image(const Image&) = default;
    std::unique_ptr<Node> cloneSelf() const override;
    Size measure(const Constraint& constraint) override;
    bool fitsPinnedChildren() const override { return false; }
    void applyGray(bool /*gray*/) override {}
    void draw(Canvas& canvas, const DrawContext& context) override;

private:
    // Where its picture is drawn, which may reach beyond its box to cover it.
    Rect pictureBox() const;

    ImageSlot _picture;
    Fit _fit = Fit::Stretch;
    bool _flipX = false;
    bool _flipY = false;
    bool _additive = false;
};

}  // namespace cloudstep
