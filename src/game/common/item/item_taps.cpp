/*
 * Keeps a shared list of claims, filled by addItemTap(), and on a tap runs the first one that fits
 * the goods' type and filter. Claims are tried in the order they were added, so a filtered claim
 * must be added before a general one of its type.
 */
#include "game/common/item/item_taps.h"

#include "game/base/goods/goods_info.h"
#include "game/common/item/item_windows.h"
#include "platform/services.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

struct ItemTaps {
    struct Claim {
        GoodsType type;
        Callback<GoodsId> open;
        GoodsFilter only;
    };
    std::vector<Claim> claims;
};

}  // namespace

void addItemTap(GoodsType type, Callback<GoodsId> open, GoodsFilter only) {
    service<ItemTaps>().claims.push_back({type, std::move(open), only});
}

void showGoodsDetails(GoodsId goodsId) {
    const GoodsRow* row = getGoodsCfgById(goodsId);
    // Unknown goods open nothing, not even the plain description.
    if (!row) return;
    for (const auto& claim : service<ItemTaps>().claims) {
        if (claim.type == row->goodsType && (!claim.only || claim.only(*row))) return claim.open(goodsId);
    }
    viewMgr().showUI(pop_item_des_tip, {.goodsId = goodsId});
}

}  // namespace cloudstep
