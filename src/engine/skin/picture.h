// Something of a known size that can be painted at any size: what a skin entry, or one layer of it, comes down to.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/skin/skin_entry.h"
#include "platform/bitmap.h"

namespace cloudstep {

struct Picture {
    // What to do with a box of another shape.
    enum class Fit { Stretch, Contain, Cover };

    Size size;
    SliceInsets slice;
    Fit fit = Fit::Stretch;
    // Whether `paint` may run on any thread: it then uses nothing but what it holds.
    bool anyThread = false;
    // Fills a box of that many points. It reads no skin entry, so it may be kept and called later.
    std::function<Bitmap(Size box, float density)> paint;
    // Where the letters of its caption lie, in its points from its bottom left corner.
    std::optional<Rect> caption;
};

// These throw a Fault that names the file and line.

// The file at the path, or else its skin entry.
Picture pictureOf(std::string_view path);
// Where the letters of the caption that the skin draws for the path lie, as Picture::caption says: none for a file.
std::optional<Rect> captionPlace(std::string_view path);
// The layer's options are the drawing's variables.
Picture svgPicture(const SkinLayer& layer);
// A rect, pill, circle, diamond or glow, for a box of the given size if that is known.
Picture shapePicture(const SkinLayer& layer, std::optional<Size> box);

}  // namespace cloudstep
