/*
 * Answers questions about runes by joining the bag's records with the goods table, and writes
 * server replies back into the bag. Nothing about a rune is stored here, so each answer reflects
 * the bag at the time of the call.
 */
#include "game/roster/runes/runes_model.h"

#include <algorithm>

#include "runtime/log.h"

namespace cloudstep {

std::string RunesConst::LearnPersonPath(int drawLevel) {
    // Figures and titles share one numbered series: draw level 1 gives huiwen_0005 here and
    // huiwen_0010 for the title, level 5 gives 0009 and 0014.
    return fmt::format("res/csbimages/runes/huiwen_{:04}.png", drawLevel + 4);
}

std::string RunesConst::LearnTipsTitlePath(int drawLevel) {
    return fmt::format("res/csbimages/runes/huiwen_{:04}.png", drawLevel + 9);
}

Items RunesModel::getRunesByGoodsId(GoodsId goodsId) {
    return model<BagModel>().getGoodsById(goodsId, BagType::RUNES);
}

std::vector<RecycleCandidate> RunesModel::getRecycleDataInRunesBag(const std::optional<std::vector<int>>& qualities) {
    std::vector<RecycleCandidate> candidates;
    for (const Item* rune : model<BagModel>().getBagDataByBagType(BagType::RUNES)) {
        const int quality = config<GoodsRow>().at(rune->goodsId).quality;
        // A rune still at its initial experience has nothing to give back. Worn runes do stay in
        // the list, marked by the flag added below.
        if (gainedExp(*rune) <= 0 || quality >= kUnrecyclableQuality) continue;
        if (qualities && std::count(qualities->begin(), qualities->end(), quality) == 0) continue;
        candidates.push_back({rune, getDiscipleRunesDress(rune->itemId).has_value()});
    }
    return candidates;
}

void RunesModel::updateRuneData(ItemId itemId, const RuneData& reply) {
    model<BagModel>().updateRuneInfo(itemId, reply);
}

void RunesModel::updateQualityUp(ItemId itemId, const M_Rune::QualityUpReply& reply) {
    // The reply is no RuneData, so one is built from its level and experience; confId goes along
    // separately.
    model<BagModel>().updateRuneInfo(itemId, {.level = reply.level, .normalExp = reply.normalExp}, reply.confId);
}

const GoodsRow* RunesModel::getRunesCfgById(GoodsId goodsId) {
    return findRuneRow(goodsId);
}

int RunesModel::getRunesIcon(GoodsId goodsId) {
    const GoodsRow* row = getRunesCfgById(goodsId);
    return row ? row->iconEffect : 0;
}

int RunesModel::getRunesBigIcon(GoodsId goodsId) {
    const GoodsRow* row = getRunesCfgById(goodsId);
    return row ? row->biconEffect : 0;
}

std::string RunesModel::getRunesBgByQuality(int quality, bool isFull) {
    return runeFrame(quality, isFull);
}

AttrPair RunesModel::attrAt(GoodsId goodsId, std::int64_t level) {
    const GoodsRow& row = config<GoodsRow>().at(goodsId);
    const AttrPair& growth = row.symbolAddAttrs.at(0).attrs.at(0);
    // Level 1 has the initial value alone: with 100 at first and a growth of 20, level 5 gives 100
    // + 20 * 4 = 180.
    return {growth.attrType, row.initSymbolAttrs.at(0).attrValue + growth.attrValue * (level - 1)};
}

Amount RunesModel::gainedExp(const Item& rune) {
    return rune.runeData.normalExp - config<GoodsRow>().at(rune.goodsId).initialExp;
}

}  // namespace cloudstep
