// The paths of a goods' icons, by its kind. A goods without a row is drawn as plain goods.
#pragma once

#include "game/base/ids.h"
#include "ui/icon_mgr.h"

namespace cloudstep::iconMgr {

std::string getGoodsIconPath(GoodsId goodsId, bool isBig = false);
std::string getGoodsSmallIconPath(GoodsId goodsId);

}  // namespace cloudstep::iconMgr
