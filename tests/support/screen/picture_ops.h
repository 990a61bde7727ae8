// The tour's work on the pixels of its pictures, which runs at each of its thousands of stops and is optimised as the
// frame's code is: how far two pictures are apart, and a picture put shrunk on a contact sheet.
#pragma once

#include "engine/scene/geometry.h"
#include "platform/bitmap.h"

namespace cloudstep {

// How far a frame is from a picture of the same moment, in steps of a colour. The alpha is not seen.
struct Difference {
    // Those more than `allowed` steps of a colour apart.
    int pixels = 0;
    // Of every pixel.
    int mostSteps = 0;
    // Of the pixels counted, from the top left.
    Rect within;
};
// Pictures of two sizes are wholly apart.
Difference differenceOf(const Bitmap& frame, const Bitmap& picture, int allowed);

// Makes the picture that size, every pixel of that colour, in the memory that it has where that is large enough.
void refill(Bitmap& picture, int width, int height, Pixel colour);
// Puts the picture on the sheet with its top left at `left`, `top`, `shrink` times smaller: each pixel of the sheet is
// the mean of the first and the last of those it stands for, and opaque.
void pasteShrunk(const Bitmap& picture, int shrink, Bitmap& sheet, int left, int top);

}  // namespace cloudstep
