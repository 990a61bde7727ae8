#include "game/common/item/goods_name.h"

#include "engine/widgets/text.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/role/role_model.h"

namespace cloudstep {

void showGoodsName(Text& label, GoodsId goodsId) {
    const bool isLeader = RoleModel::isLeadDiscipleByGoodsId(goodsId);
    label.setString(isLeader ? model<RoleModel>().getName() : getGoodsName(goodsId));
    if (!getGoodsCfgById(goodsId)) return;
    // The white of the lowest quality would not read on a pale ground.
    const int quality = model<BagModel>().getGoodsQuality(goodsId);
    label.setTextColor(quality > 1 ? QualityNoOutlineColor(quality) : Color::hex(0x5E5A54));
}

}  // namespace cloudstep
