// Text drawn into a picture in memory, for captions that are part of an image.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/text/text_block.h"
#include "platform/bitmap.h"

namespace cloudstep {

class Font;

// Laid out where it is made, with the fonts of the application; painted on any thread, from what it holds.
class Lettering {
public:
    Lettering(std::string text, TextStyle style);

    // The room that the lettering takes, outline included.
    Size size() const { return _size; }
    // Lines are centred.
    Bitmap paint(float density) const;

private:
    std::string _text;
    TextStyle _style;
    std::shared_ptr<Font> _font;
    std::vector<TextLine> _lines;
    float _linesHeight = 0;
    Size _size;
};

}  // namespace cloudstep
