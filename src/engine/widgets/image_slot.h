// An image as a widget holds it: its path, its frame and how it is sliced.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/texture.h"

namespace cloudstep {

class Canvas;
struct Constraint;
struct Paint;

class ImageSlot {
public:
    // An empty path shows nothing.
    void load(std::string_view path);
    const std::string& path() const { return _path; }
    const FrameRef& frame() const { return _frame; }
    bool empty() const { return !_frame; }
    Size size() const { return _frame ? _frame->size : Size{}; }
    // Its size where a side may be given; unless it is sliced, the other side follows in proportion.
    Size sizeUnder(const Constraint& constraint) const;
    bool sliced() const { return _frame && _slice.value_or(_frame->slice).any(); }

    // Replaces the slicing that the image brings along; nothing returns to it.
    void setSlice(std::optional<SliceInsets> slice) { _slice = slice; }
    // Slices in thirds unless the image is sliced already.
    void ensureSliced();

    // Where a part of the frame, in its points from its bottom left corner, is drawn when the frame fills the box.
    Rect placeOf(const Rect& part, const Rect& box) const;

    // Shows only `part` of the box, in fractions.
    void draw(Canvas& canvas, const Affine& transform, const Rect& box, const Paint& paint, bool gray = false,
              const Rect& part = {0, 0, 1, 1}) const;

private:
    std::string _path;
    FrameRef _frame;
    std::optional<SliceInsets> _slice;
};

}  // namespace cloudstep
