// Text drawn into a picture in memory, for captions that are part of an image.
#pragma once

#include "engine/text/text_block.h"
#include "platform/bitmap.h"

namespace cloudstep {

// The room that the lettering takes, outline included.
Size letteringSize(const std::string& text, const TextStyle& style);
// Lines are centred.
Bitmap paintLettering(const std::string& text, const TextStyle& style, float density);

}  // namespace cloudstep
