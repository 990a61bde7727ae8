// The tower's badges: its shop's reward tab while a reward of the role's level can be taken, and its entry in the
// trials hub, which is also new in each run until the tower is opened.
#pragma once

#include <vector>

#include "game/inventory/shop/shop_model.h"

namespace cloudstep {

struct ShopGoodsRow;

// Whether some good of the shop's rows can be taken: of the rows that the role's level reaches, in id order, one with
// stock left (or no count of stock) that the server lets the role buy.
bool towerGoodTakeable(std::vector<const ShopGoodsRow*> rows, const ShopEntries& entries, int roleLevel);

bool bloodyRd();

void installBloodyRedDots();

}  // namespace cloudstep
