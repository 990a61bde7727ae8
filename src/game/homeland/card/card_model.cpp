/*
 * Keeps what the server last said about the forge and works out the lists, prices and costs that
 * the forge screens show. Setters store an answer or apply a confirmed action locally, and those
 * that change the forge record or lower a shop entry fire an event afterwards, so listeners read
 * the new state. Cards held are read from the bag model on each call, and only the marks of new
 * ones are kept here. Goods that no row describes are dropped with a log line before a list is
 * sorted or shown.
 */
#include "game/homeland/card/card_model.h"

#include <algorithm>

#include "game/base/goods/bag_config.h"
#include "game/base/res_type.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/role/vip.h"
#include "runtime/log.h"

namespace cloudstep {
namespace {

// Null for goods that the configuration doesn't know; callers test for it before reading the row,
// or have filtered such goods out beforehand.
const GoodsRow* rowOfCardModel(GoodsId goodsId) {
    return config<GoodsRow>().find(goodsId);
}

bool isSetCard(const GoodsRow& row) {
    return static_cast<bool>(row.cardSet);
}

}  // namespace

bool cardBefore(GoodsId a, GoodsId b) {
    const GoodsRow* first = rowOfCardModel(a);
    const GoodsRow* second = rowOfCardModel(b);
    // A known card goes before an unknown one, and two unknown ones fall back to their ids, so the
    // order stays consistent for sorting even without rows.
    if (!first || !second) {
        if (static_cast<bool>(first) != static_cast<bool>(second)) return first != nullptr;
        return a < b;
    }
    if (isSetCard(*first) != isSetCard(*second)) return isSetCard(*first);
    if (first->quality != second->quality) return first->quality > second->quality;
    return a < b;
}

void sortDrawResult(std::vector<Goods>& goodsList) {
    // Has to come before the sort, whose comparison dereferences each goodsId.
    std::erase_if(goodsList, [](const Goods& goods) {
        const GoodsId goodsId = goods.goodsId.orElse(GoodsId{});
        if (rowOfCardModel(goodsId)) return false;
        log4ui.warn("炼卡结果中的卡片不存在:{}", goodsId);
        return true;
    });
    std::ranges::stable_sort(goodsList,
                             [](const Goods& a, const Goods& b) { return cardBefore(*a.goodsId, *b.goodsId); });
}

void sortMeltResult(std::vector<Goods>& goodsList) {
    std::erase_if(goodsList, [](const Goods& goods) {
        const GoodsId goodsId = goods.goodsId.orElse(GoodsId{});
        if (rowOfCardModel(goodsId)) return false;
        log4ui.warn("熔炼结果中的物品不存在:{}", goodsId);
        return true;
    });
    // Both rows are dereferenced without a test, which relies on the pass above having removed the
    // goods without one.
    std::ranges::stable_sort(goodsList, [](const Goods& a, const Goods& b) {
        const GoodsRow& first = *rowOfCardModel(*a.goodsId);
        const GoodsRow& second = *rowOfCardModel(*b.goodsId);
        if (first.goodsType != second.goodsType) return first.goodsType < second.goodsType;
        if (first.quality != second.quality) return first.quality > second.quality;
        return first.id < second.id;
    });
}

CardConst::STATUS compoundStatus(const CardJob* job, std::int64_t now) {
    if (!job) return CardConst::STATUS::NOT_COM;
    // An end time equal to now already counts as done: with 100, the slot works at 99 and is done
    // at 100. A missing end time reads as 0, so such a job is done too.
    return job->endTime.orElse(0) > now ? CardConst::STATUS::COM_ING : CardConst::STATUS::COM_SUC;
}

std::optional<GoodsAmount> cardShopPrice(const CardShopEntry& entry) {
    const CardSellRow* row = config<CardSellRow>().find(entry.goodsId.orElse(GoodsId{}));
    const std::int64_t type = entry.sellType.orElse(0);
    // The sell type counts from 1 while the columns count from 0, so type 2 reads column 1. A type
    // outside the columns means no price.
    if (!row || type < 1 || type > static_cast<std::int64_t>(row->sellType.size())) return std::nullopt;
    const GoodsAmount& piece = row->sellType[static_cast<size_t>(type - 1)];
    if (!piece.goodsId) return std::nullopt;
    // The column prices one piece: 30 for a piece and a count of 5 give 150. A missing count
    // stands for one piece.
    return GoodsAmount{piece.goodsId, piece.amount * entry.count.orElse(1)};
}

std::vector<GoodsCardRow> cardCatalogue(int cardClass) {
    std::vector<GoodsCardRow> cards;
    for (const GoodsCardRow& row : config<GoodsCardRow>()) {
        if (row.subLabel != cardClass) continue;
        // Catalogue rows and goods rows are separate tables, so a card listed in the first may be
        // absent from the second.
        if (!rowOfCardModel(row.id)) {
            log4ui.warn("卡片图鉴中的卡片不存在:{}", row.id);
            continue;
        }
        cards.push_back(row);
    }
    std::ranges::stable_sort(cards, [](const GoodsCardRow& a, const GoodsCardRow& b) {
        if (static_cast<bool>(a.cardSet) != static_cast<bool>(b.cardSet)) return static_cast<bool>(a.cardSet);
        if (a.quality != b.quality) return a.quality > b.quality;
        return a.id < b.id;
    });
    return cards;
}

const StoveLevelRow* stoveLevelRow(int level) {
    return config<StoveLevelRow>().findIf([level](const StoveLevelRow& row) { return row.level == level; });
}

void CardModel::setCompoundData(const M_Card::ForgeData& data) {
    _forge = data;
    EVENT_UPDATE.fire();
}

int CardModel::getStoveLv() const {
    return _forge ? static_cast<int>(_forge->stoveLv.orElse(0)) : 0;
}

// Only the front entry of the list is the slot. An entry without compoundId or idx counts as
// empty, which is how a collected slot looks. The pointer leads into the stored record, so don't
// hold it across a change of that record.
const CardJob* CardModel::getJob() const {
    if (!_forge || !_forge->compoundList.has() || _forge->compoundList->empty()) return nullptr;
    const CardJob& job = _forge->compoundList->front();
    return job.compoundId.has() && job.idx.has() ? &job : nullptr;
}

void CardModel::onCompound(const CardJob& job) {
    if (!_forge) _forge.emplace();
    std::vector<CardJob>& list = _forge->compoundList.edit();
    // After a collect the front entry is still there but blank, so a new job overwrites it; one is
    // added only when the list is empty.
    if (list.empty()) {
        list.push_back(job);
    } else {
        list.front() = job;
    }
    EVENT_JOB.fire();
}

void CardModel::speedUp() {
    if (!getJob()) return;
    // Zero lies before the current server time, so compoundStatus reports the job as done. The job
    // itself stays, still to be collected.
    _forge->compoundList.edit().front().endTime = 0;
    EVENT_JOB.fire();
}

std::optional<GoodsAmount> CardModel::compoundSuc() {
    const CardJob* job = getJob();
    if (!job) return std::nullopt;
    // Copied before the slot is blanked, because job points at the very entry that the next line
    // overwrites.
    const GoodsAmount made{*job->compoundId, job->count.orElse(1)};
    _forge->compoundList.edit().front() = CardJob{};
    EVENT_JOB.fire();
    return made;
}

void CardModel::stoveLvUp() {
    if (!_forge) _forge.emplace();
    // The new level is counted here, not taken from an answer: level 3 becomes 4, and without a
    // record 0 becomes 1.
    _forge->stoveLv = getStoveLv() + 1;
    EVENT_STOVE.fire();
}

M_Card::RefineResult CardModel::meltShown(M_Card::RefineResult reply) {
    std::vector<Goods> gained = reply.goodsList.orElse({});
    sortMeltResult(gained);
    reply.goodsList = gained;
    // The extras keep the server's order; goods that no row has are left out of them too.
    std::vector<Goods> extra = reply.extraList.orElse({});
    std::erase_if(extra, [](const Goods& goods) {
        const GoodsId goodsId = goods.goodsId.orElse(GoodsId{});
        if (rowOfCardModel(goodsId)) return false;
        log4ui.warn("熔炼结果中的物品不存在:{}", goodsId);
        return true;
    });
    reply.extraList = extra;
    return reply;
}

void CardModel::addNewCard(const std::vector<Goods>& drawn) {
    for (const Goods& goods : drawn) {
        // Marks go by goods id, so drawing the same card twice leaves one mark, and every bag
        // record of that card shows as new.
        if (goods.goodsId.has()) _newCards.insert(*goods.goodsId);
    }
}

void CardModel::setCardShopData(const M_Card::SellList& reply) {
    // The old list goes first, so a reply without a list leaves the shop empty. No event is fired
    // here.
    _shop.clear();
    _shopIndex.clear();
    if (!reply.sellList.has()) return;
    for (const CardShopEntry& entry : *reply.sellList) {
        // The position is the reply's, whatever is left out of the list.
        const int position = static_cast<int>(_shopIndex.size()) + 1;
        const GoodsId goodsId = entry.goodsId.orElse(GoodsId{});
        if (!rowOfCardModel(goodsId) || !cardShopPrice(entry)) {
            log4ui.warn("卡片商店的物品不存在或没有价格:{}", goodsId);
            _shopIndex.emplace(GoodsId{}, position);
            continue;
        }
        _shopIndex[goodsId] = position;
        _shop.push_back(entry);
    }
    _shopIndex.erase(GoodsId{});
}

// The pointers lead into the stored list: a purchase changes the entries in place, but the next
// setCardShopData makes them invalid.
std::vector<const CardShopEntry*> CardModel::getCardShopData() const {
    std::vector<const CardShopEntry*> list;
    for (const CardShopEntry& entry : _shop) list.push_back(&entry);
    std::ranges::stable_sort(list, [](const CardShopEntry* a, const CardShopEntry* b) {
        const bool aLeft = a->canBuyCount.orElse(0) > 0;
        const bool bLeft = b->canBuyCount.orElse(0) > 0;
        if (aLeft != bLeft) return aLeft;
        if (a->sellType.orElse(0) != b->sellType.orElse(0)) return a->sellType.orElse(0) < b->sellType.orElse(0);
        return a->goodsId.orElse(GoodsId{}) < b->goodsId.orElse(GoodsId{});
    });
    return list;
}

std::optional<int> CardModel::getGoodeIndex(GoodsId goodsId) const {
    const auto found = _shopIndex.find(goodsId);
    return found == _shopIndex.end() ? std::nullopt : std::optional(found->second);
}

void CardModel::buySuc(GoodsId goodsId) {
    for (CardShopEntry& entry : _shop) {
        if (entry.goodsId.orElse(GoodsId{}) != goodsId) continue;
        // One purchase is taken off, however many pieces it brought, and the number never falls
        // below 0.
        entry.canBuyCount = std::max<std::int64_t>(entry.canBuyCount.orElse(0) - 1, 0);
    }
    EVENT_SHOP.fire();
}

std::vector<CardRecord> CardModel::getBagGoodsListByType(int cardClass, bool checkNew) {
    std::vector<CardRecord> list;
    for (const Item* item : model<BagModel>().getBagDataByBagType(BagType::CARD)) {
        const GoodsId goodsId = item->goodsId.orElse(GoodsId{});
        const GoodsRow* row = rowOfCardModel(goodsId);
        if (!row) {
            log4ui.warn("卡箱中的卡片不存在:{}", goodsId);
            continue;
        }
        if (row->subLabel != cardClass) continue;
        // The new flag is copied into the record here, so it outlives the clearing of the marks at
        // the end.
        list.push_back({.item = item, .newCard = isNew(goodsId)});
    }
    std::ranges::stable_sort(list, [checkNew](const CardRecord& a, const CardRecord& b) {
        if (checkNew && a.newCard != b.newCard) return a.newCard;
        const GoodsId first = *a.item->goodsId;
        const GoodsId second = *b.item->goodsId;
        // Records of the same card are ordered by size, the larger stack first.
        if (first == second) return a.item->count.orElse(0) > b.item->count.orElse(0);
        return cardBefore(first, second);
    });
    if (checkNew) _newCards.clear();
    return list;
}

std::vector<CardSetEntry> CardModel::getCompoundConfByTypr(int cardClass) const {
    // Sets are gathered from the cards held, so a set with no card in the bag isn't listed. Three
    // cards of one set still give one entry.
    std::set<GoodsId> sets;
    for (const Item* item : model<BagModel>().getBagDataByBagType(BagType::CARD)) {
        if (const GoodsRow* row = rowOfCardModel(item->goodsId.orElse(GoodsId{})); row && row->cardSet)
            sets.insert(row->cardSet);
    }
    std::vector<CardSetEntry> list;
    for (const GoodsId setId : sets) {
        const CardCompoundRow* set = config<CardCompoundRow>().find(setId);
        if (!set || set->type != cardClass) continue;
        list.push_back({.set = *set, .consumeNum = countCanConsumeNum(setId)});
    }
    std::ranges::stable_sort(list, [](const CardSetEntry& a, const CardSetEntry& b) {
        // Sets that can be made now come first; those still lacking a card follow with a
        // consumeNum of 0.
        if ((a.consumeNum > 0) != (b.consumeNum > 0)) return a.consumeNum > 0;
        const GoodsRow* first = rowOfCardModel(a.set.id);
        const GoodsRow* second = rowOfCardModel(b.set.id);
        const int firstQuality = first ? first->quality : 0;
        const int secondQuality = second ? second->quality : 0;
        if (firstQuality != secondQuality) return firstQuality > secondQuality;
        return a.set.id < b.set.id;
    });
    return list;
}

// The scarcest card decides: holding 3, 1 and 2 of a set's cards makes 1 piece, and one missing
// card makes 0. An unknown set or one without cards also gives 0.
Amount CardModel::countCanConsumeNum(GoodsId setId) const {
    const CardCompoundRow* set = config<CardCompoundRow>().find(setId);
    if (!set || set->items.empty()) return 0;
    std::optional<Amount> least;
    for (const GoodsId card : set->items) {
        const Amount held = model<BagModel>().getGoodsCountById(card, BagType::CARD);
        if (held <= 0) return 0;
        least = least ? std::min(*least, held) : held;
    }
    return least.value_or(0);
}

GoodsAmount CardModel::countCompoundConsume(GoodsId setId, Amount pieces) {
    const CardCompoundRow* set = config<CardCompoundRow>().find(setId);
    if (!set) return {ResType::SILBER, 0};
    // The cost grows with the pieces: 200 for one gives 600 for three. An unknown set costs 0
    // silver.
    return {set->resource.goodsId, set->resource.amount * pieces};
}

GoodsAmount CardModel::countMeltingConsume(Amount cards) {
    const CardRefineRow* row = config<CardRefineRow>().find(1);
    // Three numbers are read below, so a shorter row gives a cost of 0 instead.
    if (!row || row->resource.size() < 3) return {ResType::SILBER, 0};
    // The middle number is the goods id and the outer two multiply: with 5 and 2 around it, 10
    // cards cost 100.
    return {GoodsId{row->resource[1]}, row->resource[0] * row->resource[2] * cards};
}

int CardModel::getCardBoxMax() const {
    const BagRow& row = config<BagRow>().at(BagType::CARD);
    return row.capacity + static_cast<int>(getVipBuyNum(row.vipPrivil));
}

}  // namespace cloudstep
