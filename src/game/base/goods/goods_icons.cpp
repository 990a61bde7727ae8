/*
 * Builds an icon path from two separate answers: the goods' row picks the image folder, and
 * goods_info gives the number within it. A number of 0 counts as missing and is logged and
 * replaced, so a path always comes out.
 */
#include "game/base/goods/goods_icons.h"

#include "game/base/goods/goods_info.h"
#include "runtime/log.h"

namespace cloudstep::iconMgr {
namespace {

constexpr IconKind kDiscipleHead{"icon/head/", 110122};
constexpr IconKind kGoods{"icon/goods/", 2505};
constexpr IconKind kSmallGoods{"icon/goods_small/", 6001};

int iconNumber(GoodsId goodsId, bool isBig) {
    if (const int icon = isBig ? getGoodsBigIcon(goodsId) : getGoodsIcon(goodsId)) return icon;
    printDebug("物品icon不存在 用默认1024代替:{}", goodsId);
    return 1024;
}

IconKind kindOfGoodsIcons(const GoodsRow* row, bool isBig) {
    // The null test sits inside the lambda, so `isDisciple` is read only once a row has matched.
    const auto is = [row](GoodsType type) { return row && row->goodsType == type; };
    if (is(GoodsType::DISCIPLE_SOUL) || (is(GoodsType::CARD) && row->isDisciple)) return kDiscipleHead;
    if (is(GoodsType::XINFA)) return getXinFaIconPath;
    return isBig ? getLargeItemPath : kGoods;
}

}  // namespace

std::string getGoodsIconPath(GoodsId goodsId, bool isBig) {
    return kindOfGoodsIcons(getGoodsCfgById(goodsId), isBig)(iconNumber(goodsId, isBig));
}

std::string getGoodsSmallIconPath(GoodsId goodsId) {
    return kSmallGoods(iconNumber(goodsId, false));
}

}  // namespace cloudstep::iconMgr
