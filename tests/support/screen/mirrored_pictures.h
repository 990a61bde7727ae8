// Pictures drawn on a canvas that keeps a copy of every texture that it uploads, so that a check of the look can ask
// how much of what a quad shows is seen where it lies: a ring is drawn on a square, a letter on its box. The frames
// that it draws for the screen, as the shell does, go into a picture of their own, so that what the screen would show
// can be told from the picture that the tour takes.
#pragma once

#include <memory>

#include "engine/render/renderer.h"
#include "platform/bitmap.h"

namespace cloudstep {

class Canvas;

// While it lives, the pictures of the machine are drawn on its canvas. It outlives nothing that it draws.
class MirroredPictures {
public:
    MirroredPictures();
    ~MirroredPictures();
    MirroredPictures(const MirroredPictures&) = delete;
    MirroredPictures& operator=(const MirroredPictures&) = delete;

    // The alpha of the texture at the point given as a share of its width and height, from 0 to 255; a texture that
    // it never saw counts as opaque.
    int alphaAt(GpuTextureId texture, Vec2 uv) const;
    // What the screen shows: the last frame that was drawn for it, not one that was skipped as a repeat.
    const Bitmap& screen();
    // How many pictures, since it was last asked, were drawn at one moment just as the one before them with nothing
    // changed between, which gives the same pixels again.
    int takePicturesDrawnAgain();
    // The game has moved on: a picture is no longer held against those before.
    void passMoment();
    // Takes back a picture that it drew, once read, whose memory serves the next of its size: a picture the size of a
    // screen is megabytes, which a new one takes from the system a page at a time.
    void recycle(Bitmap picture);
    // Draws on the same card with an atlas of its own, for pictures at another size than the screen's: what they paint
    // at their own density takes no room from the screen's pictures there, and stands in for none of them, as nothing
    // of the kind would on a player's screen.
    Canvas& otherSizes() { return *_otherSizes; }

private:
    class Mirror;
    class Sharing;

    Mirror* _mirror;
    std::unique_ptr<Canvas> _canvas;
    std::unique_ptr<Canvas> _otherSizes;
};

}  // namespace cloudstep
