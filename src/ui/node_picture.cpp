/*
 * Draws node trees off the screen and writes them as PNG files, using the canvas that
 * PictureCanvas::get() chooses.
 */
#include "ui/node_picture.h"

#include "engine/render/canvas.h"
#include "engine/scene/draw_pass.h"
#include "engine/scene/stage.h"
#include "platform/fault.h"
#include "platform/files.h"
#include "platform/services.h"

namespace cloudstep {

// Defined here, where Canvas is complete: the header only declares it, and the unique_ptr needs
// the whole type to delete it.
PictureCanvas::PictureCanvas() = default;
PictureCanvas::~PictureCanvas() = default;

Canvas& PictureCanvas::get() {
    // A canvas made earlier stays in _own during a loan and serves again afterwards.
    if (_lent) return *_lent;
    if (!_own) _own = std::make_unique<Canvas>(makeOffscreenRenderer());
    return *_own;
}

Canvas& pictureCanvas() {
    return service<PictureCanvas>().get();
}

Bitmap drawNodePicture(Node& root, PixelSize pixels) {
    Canvas& canvas = pictureCanvas();
    const FrameSetup setup{.view = root.getBoundingBox(), .pixels = pixels, .background = Color::clear};
    return canvas.capture(setup, [&] { contain("drawing a picture", [&] { DrawPass(canvas).drawScene(root); }); });
}

void saveNodePicture(Node& root, PixelSize pixels, const std::string& name, Callback<const std::string&> saved) {
    std::string path;
    contain("saving a picture", [&] {
        if (files().write(name, encodePng(drawNodePicture(root, pixels)))) path = files().dataDir() + name;
    });
    // `path` is still empty here unless the write succeeded.
    stage().scheduler().callAfter(0, root.guard([saved = std::move(saved), path] { saved(path); }));
}

}  // namespace cloudstep
