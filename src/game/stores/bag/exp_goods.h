// Arithmetic over a family of experience goods, each worth its `param1`: pills, refine stones, books, quench stones.
#pragma once

#include <vector>

#include "game/base/goods.h"

namespace cloudstep {

// What all the held pieces are worth.
Amount heldExp(const std::vector<GoodsId>& family);
// Held pieces that cover `needed`, using each kind up before the next. Every kind has an entry, if only of 0.
GoodsAmounts planExpGoods(const std::vector<GoodsId>& family, Amount needed);
// `exp` paid back in whole pieces, the largest first. The family is listed from the smallest.
GoodsAmounts expAsGoods(const std::vector<GoodsId>& family, Amount exp);

}  // namespace cloudstep
