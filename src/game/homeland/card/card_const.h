// The goods of the card forge that other features name.
#pragma once

#include <array>

#include "game/base/ids.h"

namespace cloudstep::CardConst {

inline constexpr std::array CARD_BOX_LIST{GoodsId{127001}, GoodsId{127002}, GoodsId{127003}, GoodsId{127004},
                                          GoodsId{127005}, GoodsId{127006}, GoodsId{127007}, GoodsId{127008}};

}  // namespace cloudstep::CardConst
