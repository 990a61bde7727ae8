/*
 * Builds the image paths of rune frames and narrows goods lookups to runes.
 */
#include "game/base/runes_config.h"

#include "runtime/log.h"
#include "runtime/text_format.h"

namespace cloudstep {

// The file number is offset by one here and by two in GoodsFullBg: quality 3 gives
// fuwenbeibao_0004 here and fuwenshenji_0005 there.
std::string RunesConst::GoodsBg(int quality) {
    return fmt::format("res/images/runes/fuwenbeibao_{:04}.png", quality + 1);
}

std::string RunesConst::GoodsFullBg(int quality) {
    return fmt::format("res/images/runes/fuwenshenji_{:04}.png", quality + 2);
}

const GoodsRow* findRuneRow(GoodsId goodsId) {
    const GoodsRow* row = config<GoodsRow>().find(goodsId);
    if (row && row->goodsType == GoodsType::RUNES) return row;
    printDebug("没有这个符文:{}", goodsId);
    return nullptr;
}

std::string runeFrame(int quality, bool isFull) {
    return isFull ? RunesConst::GoodsFullBg(quality) : RunesConst::GoodsBg(quality);
}

}  // namespace cloudstep
