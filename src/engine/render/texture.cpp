/*
 * Makes textures around a painter function, runs that painter on demand with a tile to fall back
 * on, and wraps a whole texture as a frame.
 */
#include "engine/render/texture.h"

#include "engine/render/bitmap_ops.h"
#include "platform/fault.h"

namespace cloudstep {

Texture::Texture(Size size, bool scalable, Painter painter, Painting painting)
    : _size(size),
      _scalable(scalable),
      _painting(painting),
      _painter(std::make_shared<const Painter>(std::move(painter))) {}

// One pixel counts as one point, whatever the density asked for. The painter keeps the bitmap and
// returns a copy, so it can be painted repeatedly.
std::shared_ptr<Texture> Texture::of(Bitmap bitmap) {
    const Size size(bitmap.width, bitmap.height);
    return std::make_shared<Texture>(size, false, [pixels = std::move(bitmap)](float) { return pixels; });
}

Bitmap Texture::paint(float density) const {
    Bitmap pixels;
    if (contain("image", [&] { pixels = (*_painter)(density); })) return pixels;
    return plainTile(pixelSize(_size, density));
}

FrameRef wholeFrame(std::shared_ptr<const Texture> texture, SliceInsets slice) {
    // Read first, because `texture` is moved from below.
    const Size size = texture->size();
    return std::make_shared<SpriteFrame>(
        SpriteFrame{.texture = std::move(texture), .size = size, .region = {{0, 0}, size}, .slice = slice});
}

}  // namespace cloudstep
