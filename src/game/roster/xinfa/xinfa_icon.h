// How a level of a xinfa is pictured.
#pragma once

#include <string_view>

#include "game/base/xinfa_config.h"

namespace cloudstep {

class Image;

// The icon with its moving light, at the image's size.
void showXinFaIcon(Image& holder, const XinFaRow& level);
// The seal that says which level it is.
std::string_view xinfaLevelImage(const XinFaRow& level);

}  // namespace cloudstep
