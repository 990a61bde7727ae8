#include "engine/scene/sprite.h"

#include "engine/render/canvas.h"
#include "engine/render/image_cache.h"

namespace cloudstep {

Sprite::Sprite(FrameRef frame) {
    setAnchorPoint(anchor::center);
    setSpriteFrame(std::move(frame));
}

Sprite::Sprite(std::string_view path) : Sprite() {
    setTexture(path);
}

void Sprite::setTexture(std::string_view path) {
    std::string kept(path);
    setSpriteFrame(images().frame(kept));
    _path = std::move(kept);
}

void Sprite::setSpriteFrame(FrameRef frame) {
    _frame = std::move(frame);
    _path.clear();
    setContentSize(_frame ? _frame->size : Size{});
}

std::unique_ptr<Node> Sprite::cloneSelf() const {
    return std::unique_ptr<Node>(new Sprite(*this));
}

void Sprite::draw(Canvas& canvas, const DrawContext& context) {
    if (_frame) canvas.drawImage(*_frame, context.world, getLocalBox(), {context.color, _additive, _flipX, _flipY});
}

}  // namespace cloudstep
