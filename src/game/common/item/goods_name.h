// Writes a goods' name into a label on a pale ground, in the colour of its quality.
#pragma once

#include "game/base/ids.h"

namespace cloudstep {

class Text;

// The leader's goods takes the role's name and quality.
void showGoodsName(Text& label, GoodsId goodsId);

}  // namespace cloudstep
