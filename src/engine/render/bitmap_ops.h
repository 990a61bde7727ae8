// Work on pictures in memory, for the skin and for glyphs.
#pragma once

#include "engine/render/texture.h"
#include "platform/bitmap.h"

namespace cloudstep {

// Never less than one pixel either way.
PixelSize pixelSize(Size size, float density);
// What a missing or broken image looks like.
Bitmap plainTile(PixelSize size);

Bitmap resized(const Bitmap& source, PixelSize size);
// The insets are in pixels.
Bitmap resizedSliced(const Bitmap& source, PixelSize size, const SliceInsets& slice);
// A picture of `size` with the source drawn through `transform`, which works in pixels from the top left.
Bitmap transformed(const Bitmap& source, PixelSize size, const Affine& transform);
void mirror(Bitmap& bitmap, bool across, bool down);
// The block of wholly opaque pixels round the middle: the middle row as far as it stays opaque, grown up and down for
// as long as all of that span does. A side that stops short of the edge is drawn in by a pixel, which filtering still
// mixes with its neighbour. In pixels from the top left; empty when the middle shows through.
Rect opaqueCore(const Bitmap& bitmap);
// The cells of the picture that show, on a grid of cells of 8 pixels or more.
ShownCells shownCells(const Bitmap& bitmap);

void drawOver(Bitmap& target, const Bitmap& source, int x = 0, int y = 0);
// Draws only where the target, which has the same size, is not transparent.
void drawInside(Bitmap& target, const Bitmap& source);

// Multiplies each row by a colour that runs from `top` to `bottom`.
void multiply(Bitmap& bitmap, Color top, Color bottom);
// Middle grey becomes `color`; black and white stay.
void dye(Bitmap& bitmap, Color color);
void shiftHue(Bitmap& bitmap, float degrees);
// The shape of the source, blurred and in one colour, its alpha multiplied by `gain`.
Bitmap softSilhouette(const Bitmap& source, float radius, Color color, float gain);
// A white shape that reaches `radius` beyond the source's. It is larger by that, rounded up, on every side.
Bitmap dilated(const Bitmap& source, float radius);
void blur(Bitmap& bitmap, float radius);
// The specks and clouds of hand-made paper.
void addGrain(Bitmap& bitmap, float amount, float density);

}  // namespace cloudstep
