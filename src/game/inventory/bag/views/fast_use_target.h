// How the list and the confirmation of a level-up item show a target: the leader with the role's own name and head.
#pragma once

#include "game/common/item/goods_name.h"
#include "game/common/item/item_cell.h"
#include "game/stores/role/role_config.h"
#include "game/stores/role/role_model.h"
#include "ui/icon_mgr.h"

namespace cloudstep {

inline void showFastUseTarget(ItemCell& cell, Text& name, GoodsId goodsId) {
    ItemCellData data{.goodsId = goodsId, .amount = 1};
    const HeadIconRow* head = config<HeadIconRow>().find(*model<RoleModel>().getDetailInfo().icon);
    if (head && RoleModel::isLeadDiscipleByGoodsId(goodsId)) data.iconPath = iconMgr::getHeadIconPath(head->icon);
    cell.updateData(data);
    showGoodsName(name, goodsId);
}

}  // namespace cloudstep
