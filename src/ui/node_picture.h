// Pictures of node trees drawn off the screen, such as an image composed to be handed to another application. They
// are drawn on the canvas that the machine draws with: the shell lends its own, and otherwise one with a graphics
// context of its own is made on first use.
#pragma once

#include <memory>
#include <string>

#include "platform/bitmap.h"
#include "platform/lifetime.h"

namespace cloudstep {

class Canvas;
class Node;

// A service of the machine's scope.
class PictureCanvas {
public:
    PictureCanvas();
    ~PictureCanvas();

    Canvas& get();
    // Until it is lent null again, pictures are drawn on `canvas`, which draws the window too.
    void lend(Canvas* canvas) { _lent = canvas; }

private:
    Canvas* _lent = nullptr;
    std::unique_ptr<Canvas> _own;
};

Canvas& pictureCanvas();

// The tree under `root`, whose box fills the picture, drawn into `pixels` cleared to transparent.
Bitmap drawNodePicture(Node& root, PixelSize pixels);
// Draws it, writes it as a PNG file to `name` in the writable folder and calls back in the next step with the file's
// full path, or with an empty one when it could not be written. The call back goes with the root.
void saveNodePicture(Node& root, PixelSize pixels, const std::string& name, Callback<const std::string&> saved);

}  // namespace cloudstep
