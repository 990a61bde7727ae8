// Draws plain SVG: shapes, paths, strokes and gradients. A group's opacity applies to each of its shapes by itself.
#pragma once

#include <optional>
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

// Drawings made before, asked before a drawing is made: a drawing is the same pixels wherever it is made, so that
// programs that make the same ones many times, each in a process of its own, may make each once. There are none unless
// some are given.
class SvgDrawings {
public:
    virtual ~SvgDrawings() = default;
    // `key` holds all that the pixels follow from. Both are called from any thread.
    virtual std::optional<Bitmap> find(std::string_view key) = 0;
    virtual void keep(std::string_view key, const Bitmap& drawing) = 0;
};
// Given before the first drawing, and kept until the last has ended.
void keepSvgDrawingsIn(SvgDrawings* drawings);

}  // namespace cloudstep
