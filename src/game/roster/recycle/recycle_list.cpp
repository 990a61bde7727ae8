/*
 * Builds the rows of a recycle tab and turns chosen rows into preview orders. The kind of item
 * picks a row builder, which asks that item's model for candidates, attaches the estimated refund
 * and gives each row a score; getRecycleRows() then sorts by it. The rows come back in through
 * previewOfOne() or previewOfAll(), which only build the order and leave the sending to the
 * caller. No state is kept between calls.
 */
#include "game/roster/recycle/recycle_list.h"

#include <algorithm>

#include "game/base/res_type.h"
#include "game/inventory/daofa/daofa_model.h"
#include "game/inventory/equip/equip_model.h"
#include "game/roster/disciple/disciple_model.h"
#include "game/roster/recycle/recycle_model.h"
#include "game/roster/runes/runes_model.h"
#include "game/stores/lineup/lineup_model.h"
#include "runtime/text_format.h"

namespace cloudstep {
namespace {

using Rows = std::vector<RecycleRow>;
using Use = RecycleRow::Use;

// An exclusive bound: quality 4 still goes with the one-key order, quality 5 does not.
constexpr int kOneKeyBelowQuality = 5;

// `worth` is what raising it has put in: the kinds of goods that come back, or a rune's experience.
std::int64_t scoreOf(const RecycleRow& row, std::int64_t worth, std::int64_t level) {
    // A free row with 3 kinds of refund, level 20 and quality 4 scores 4500 + 200 + 4 = 4704. The
    // same row scores -495296 as fateLineup and -995296 under any other use, so among such rows
    // fateLineup comes ahead of the other uses.
    std::int64_t score = 1500 * worth + 10 * level + row.quality;
    if (row.use != Use::none) score -= row.use == Use::fateLineup ? 500'000 : 1'000'000;
    return score;
}

// The name and quality are those of the goods table; builders whose items carry their own
// overwrite them afterwards. The score stays 0 until the builder sets it.
RecycleRow rowOfRecycleList(const Item& item, Use use, GoodsAmounts refund) {
    const GoodsRow& goods = config<GoodsRow>().at(item.goodsId);
    return {.itemId = item.itemId,
            .goodsId = item.goodsId,
            .name = goods.name,
            .quality = goods.quality,
            .use = use,
            .refund = std::move(refund)};
}

RecycleRow rowOfRecycleList(const RecycleCandidate& gear, GoodsAmounts refund) {
    return rowOfRecycleList(*gear.item, gear.isWorn ? Use::worn : Use::none, std::move(refund));
}

// The first match wins, so a disciple that is both an aid and in a lineup shows as aid. fateLineup
// comes last because it costs the least score and must not hide a stronger use.
Use useOf(const DiscipleToRecycle& disciple) {
    if (model<LineupModel>().getDiscipleIsYuanFormItemId(disciple.item->itemId)) return Use::aid;
    if (disciple.isLineupRecycle) return Use::lineup;
    return disciple.isYuanFenRecycle ? Use::fateLineup : Use::none;
}

Rows discipleRows() {
    Rows rows;
    for (const DiscipleToRecycle& disciple : model<DiscipleModel>().getRecycleDataInDiscipleBag()) {
        const Item& item = *disciple.item;
        const DiscipleData& data = item.discipleData;
        // One item in gives one refund out, so front() exists. It is copied because the vector is
        // a temporary that is gone after this line.
        const RecycleRefund refund = model<RecycleModel>().calculateRecycleResourceDisciple({&item}).front();
        // The reference holds only until the next emplace_back, which may move the rows, so each
        // row is finished within its own pass.
        RecycleRow& row = rows.emplace_back(rowOfRecycleList(item, useOf(disciple), refund.goodsList));
        row.name = DiscipleModel::getDiscipleName(item.goodsId);
        if (data.breakLv != 0) row.name += fillText("+$1", *data.breakLv);
        // Set before the score, because scoreOf() reads the quality from the row.
        row.quality = static_cast<int>(data.quality);
        row.score = scoreOf(row, std::ssize(row.refund), data.level);
    }
    return rows;
}

Rows equipRows(const RecycleFilter& filter) {
    Rows rows;
    for (const RecycleCandidate& piece : EquipModel::getRecycleDataInEquipBag(filter.subType)) {
        const RecycleRefund refund = RecycleModel::calculateRecycleResourceEquip({piece.item}).front();
        RecycleRow& row = rows.emplace_back(rowOfRecycleList(piece, refund.goodsList));
        row.quality = static_cast<int>(piece.item->equipData.quality);
        row.score = scoreOf(row, std::ssize(row.refund), piece.item->equipData.level);
    }
    return rows;
}

Rows daofaRows(const RecycleFilter& filter) {
    Rows rows;
    for (const RecycleCandidate& daofa : DaofaModel::getRecycleDataInDaofaBag(filter.qualities)) {
        const RecycleRefund refund = RecycleModel::calculateRecycleResourceDaoFa({daofa.item}).front();
        RecycleRow& row = rows.emplace_back(rowOfRecycleList(daofa, refund.goodsList));
        // The quality stays that of the goods table here, unlike for disciples and equipment.
        row.score = scoreOf(row, std::ssize(row.refund), daofa.item->daofaData.level);
    }
    return rows;
}

Rows exclusiveRows() {
    Rows rows;
    // These pieces come without a worn mark, so all count as free. Their refund is the table's
    // resolve reward alone, and level 0 leaves the level out of the score.
    for (const Item* piece : EquipModel::getRecycleDataInExclusiveBag()) {
        RecycleRow& row =
            rows.emplace_back(rowOfRecycleList(*piece, Use::none, config<GoodsRow>().at(piece->goodsId).resolve));
        row.score = scoreOf(row, std::ssize(row.refund), 0);
    }
    return rows;
}

Rows runeRows(const RecycleFilter& filter) {
    Rows rows;
    for (const RecycleCandidate& rune : RunesModel::getRecycleDataInRunesBag(filter.qualities)) {
        const RuneData& data = rune.item->runeData;
        RecycleRow& row = rows.emplace_back(rowOfRecycleList(rune, {{ResType::RUNE_EXP, data.normalExp}}));
        // The experience itself is the worth, not the single kind of goods: 200 experience at
        // level 5 and quality 3 scores 300000 + 50 + 3 = 300053.
        row.score = scoreOf(row, data.normalExp, data.level);
    }
    return rows;
}

Rows unsortedRows(RecycleConst::ItemType kind, const RecycleFilter& filter) {
    switch (kind) {
        case RecycleConst::disciple: return discipleRows();
        case RecycleConst::equip: return equipRows(filter);
        case RecycleConst::daofa: return daofaRows(filter);
        case RecycleConst::exclusive: return exclusiveRows();
        case RecycleConst::rune: return runeRows(filter);
    }
    // Reached only by a kind that no case handles; the tab is then empty.
    return {};
}

RecycleRequest previewOf(RecycleConst::ItemType kind, const Rows& rows) {
    // Daofa orders need the second confirmation whatever their quality; for other kinds a single
    // row of high enough quality demands it for the whole order.
    RecycleRequest preview{.order = {.flag = true, .type = kind}, .secondConfirm = kind == RecycleConst::daofa};
    for (const RecycleRow& row : rows) {
        preview.order.itemIdList.push_back(row.itemId);
        if (row.quality >= RecycleConst::kSecondConfirmQuality) preview.secondConfirm = true;
    }
    return preview;
}

}  // namespace

std::vector<RecycleRow> getRecycleRows(RecycleConst::ItemType kind, const RecycleFilter& filter) {
    Rows rows = unsortedRows(kind, filter);
    // The stable sort keeps rows of equal score in the order in which the model gave them.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.score > b.score; });
    return rows;
}

RecycleRequest previewOfOne(RecycleConst::ItemType kind, const RecycleRow& row) {
    return previewOf(kind, {row});
}

std::optional<RecycleRequest> previewOfAll(RecycleConst::ItemType kind, const std::vector<RecycleRow>& rows) {
    Rows chosen = rows;
    // Works on a copy, so the caller's list keeps its rows. Of a free row of quality 4, a worn one
    // of quality 4 and a free one of quality 5, only the first remains.
    std::erase_if(chosen, [](const auto& row) { return row.use != Use::none || row.quality >= kOneKeyBelowQuality; });
    if (chosen.empty()) return std::nullopt;
    RecycleRequest preview = previewOf(kind, chosen);
    preview.tipsType = ChooseCellType::OneKeyResolve;
    return preview;
}

}  // namespace cloudstep
