/*
 * Draws one image frame over the node's local box, wrapped round when a UV offset is set. Changing
 * the frame also changes the content size and forgets the path.
 */
#include "engine/scene/sprite.h"

#include <cmath>
#include <tuple>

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
    // Copied first, as the path may be a view of _path itself, which setSpriteFrame() clears. For
    // the same reason _path is set last.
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
    if (!_frame) return;
    const Paint paint{context.color, _additive, _flipX, _flipY};
    if (_uvOffset == Vec2{}) return canvas.drawImage(*_frame, context.world, getLocalBox(), paint);
    // Up to four pieces: the part of the picture past the offset first, then the part before it.
    const Rect box = getLocalBox();
    // floor() keeps the fraction for negative offsets too: -0.25 becomes 0.75.
    const float u = _uvOffset.x - std::floor(_uvOffset.x);
    const float v = _uvOffset.y - std::floor(_uvOffset.y);
    // With u = 0.25, the part from 0.25 to 1 moves left by a quarter of the box and the part from
    // 0 to 0.25 moves right by three quarters.
    for (const auto& [fromU, toU, shiftX] : {std::tuple{u, 1.0F, -u}, {0.0F, u, 1 - u}}) {
        for (const auto& [fromV, toV, shiftY] : {std::tuple{v, 1.0F, -v}, {0.0F, v, 1 - v}}) {
            if (toU <= fromU || toV <= fromV) continue;
            const Affine moved = context.world * Affine::translation({shiftX * box.width, shiftY * box.height});
            canvas.drawImage(*_frame, moved, box, paint, {}, Rect(fromU, fromV, toU - fromU, toV - fromV));
        }
    }
}

}  // namespace cloudstep
