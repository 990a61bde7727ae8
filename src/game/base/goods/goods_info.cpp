/*
 * Answers questions about a goods id from its table row, with a fallback value where there is no
 * row. The getters share getGoodsCfgById, which passes over the zero id silently and logs any
 * other miss; sortGoodsByQuality reads the table directly.
 */
#include "game/base/goods/goods_info.h"

#include <algorithm>

#include "game/base/disciple/disciple_config.h"
#include "game/base/quality.h"
#include "game/base/xinfa_config.h"
#include "runtime/log.h"

namespace cloudstep {
namespace {

// Follows two links: `param1` finds the type row, and its `firstId` finds the xinfa. Null when
// either is missing.
const XinFaRow* firstXinFa(const GoodsRow& goods) {
    const XinFaTypeRow* type = config<XinFaTypeRow>().find(goods.param1);
    return type ? config<XinFaRow>().find(type->firstId) : nullptr;
}

}  // namespace

const GoodsRow* getGoodsCfgById(GoodsId goodsId) {
    if (!goodsId) return nullptr;
    const GoodsRow* row = config<GoodsRow>().find(goodsId);
    if (!row) printDebug("没有这个道具:{}", goodsId);
    return row;
}

bool isXinFaGood(GoodsId goodsId) {
    const GoodsRow* row = getGoodsCfgById(goodsId);
    return row && row->goodsType == GoodsType::XINFA;
}

std::string getGoodsName(GoodsId goodsId) {
    const GoodsRow* row = getGoodsCfgById(goodsId);
    if (!row) return {};
    if (row->goodsType != GoodsType::XINFA) return row->name;
    const XinFaRow* xinfa = firstXinFa(*row);
    return xinfa ? xinfa->name : "";
}

int getGoodsIcon(GoodsId goodsId) {
    const GoodsRow* row = getGoodsCfgById(goodsId);
    if (!row) return 0;
    if (row->goodsType != GoodsType::XINFA) return row->icon;
    const XinFaRow* xinfa = firstXinFa(*row);
    return xinfa ? xinfa->icon : 0;
}

int getGoodsBigIcon(GoodsId goodsId) {
    const GoodsRow* row = getGoodsCfgById(goodsId);
    return row ? row->bicon : 0;
}

std::string getGoodsDescription(GoodsId goodsId) {
    const GoodsRow* row = getGoodsCfgById(goodsId);
    return row ? row->desc : "";
}

Color getColorByGoodsId(GoodsId goodsId) {
    const GoodsRow* row = getGoodsCfgById(goodsId);
    return getColorByQuality(row ? row->quality : 1);
}

GoodsAmounts sortGoodsByQuality(GoodsAmounts goods) {
    std::ranges::stable_sort(goods, {}, [](const GoodsAmount& entry) {
        // Negating the quality puts the best first in an ascending sort: 5 and 3 become -5 and -3.
        // Entries that tie on both keys keep their given order, since the sort is stable.
        return std::pair(-config<GoodsRow>().at(entry.goodsId).quality, entry.goodsId);
    });
    return goods;
}

}  // namespace cloudstep
