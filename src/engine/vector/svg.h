// Draws plain SVG: shapes, paths, strokes and gradients. A group's opacity applies to each of its shapes by itself.
#pragma once

#include <string_view>

#include "engine/scene/geometry.h"
#include "platform/bitmap.h"

namespace pugi {
class xml_node;
}

namespace cloudstep {

// Stretches `view` over a picture of that size. Throws a Fault that names what it cannot read.
Bitmap drawSvg(const pugi::xml_node& root, const Rect& view, PixelSize size);
// `elements` is what would stand within the root.
Bitmap drawSvg(std::string_view elements, const Rect& view, PixelSize size);

}  // namespace cloudstep
