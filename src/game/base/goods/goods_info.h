// What is known of a kind of goods without holding any. Other columns are read from `config<GoodsRow>()` itself.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/geometry.h"
#include "game/base/goods.h"
#include "game/base/goods/bag_config.h"

namespace cloudstep {

struct DiscipleAttrRow;

// Null for an id without a row.
const GoodsRow* getGoodsCfgById(GoodsId goodsId);
bool isXinFaGood(GoodsId goodsId);

// A xinfa goods is named and drawn after the first xinfa of its type. Empty or 0 for an id without a row.
std::string getGoodsName(GoodsId goodsId);
int getGoodsIcon(GoodsId goodsId);
int getGoodsBigIcon(GoodsId goodsId);
std::string getGoodsDescription(GoodsId goodsId);
// By the row's own quality, for the leader's goods too.
Color getColorByGoodsId(GoodsId goodsId);

// The best quality first, then by id.
GoodsAmounts sortGoodsByQuality(GoodsAmounts goods);

}  // namespace cloudstep
