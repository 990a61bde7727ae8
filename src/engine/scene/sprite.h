// An image, anchored at its centre. It takes the image's size, and stretches the image when given another.
#pragma once

#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace cloudstep {

class Sprite : public Node {
public:
    explicit Sprite(FrameRef frame = nullptr);
    explicit Sprite(std::string_view path);

    void setTexture(std::string_view path);
    void setSpriteFrame(FrameRef frame);
    const FrameRef& getSpriteFrame() const { return _frame; }
    // Empty when the sprite was given a frame.
    const std::string& getTexturePath() const { return _path; }

    // These mirror the image only, not the children.
    void setFlippedX(bool flipped) { _flipX = flipped; }
    void setFlippedY(bool flipped) { _flipY = flipped; }
    bool isFlippedX() const { return _flipX; }
    bool isFlippedY() const { return _flipY; }
    // Adds the image's light to what is behind it.
    void setAdditive(bool additive) { _additive = additive; }

    // Where the picture starts, in fractions of its size: it is drawn wrapped round, as a scrolling texture.
    void setUvOffset(Vec2 offset) { _uvOffset = offset; }
    const SpriteFrame* getMaskPicture() const override { return _frame.get(); }

protected:
    Sprite(const Sprite&) = default;
    std::unique_ptr<Node> cloneSelf() const override;
    void draw(Canvas& canvas, const DrawContext& context) override;

private:
    FrameRef _frame;
    std::string _path;
    bool _flipX = false;
    bool _flipY = false;
    bool _additive = false;
    Vec2 _uvOffset;
};

}  // namespace cloudstep
