/*
 * Keeps the fragments held and the daofa pending as the server lists them, and derives from both
 * the sorted table of rows. The table is not patched in place: a change goes into the lists first,
 * then setTab builds it anew, then EVENT_UPDATE tells the listeners where one is needed. Questions
 * about completeness read the table, so they are right only after that rebuild. The activity's
 * extra drops are filtered out of rewards separately, from the goods ids the activity lists at
 * that moment.
 */
#include "game/challenges/canzhang/canzhang_model.h"

#include <algorithm>
#include <set>

#include "game/activities/activity/activity_model.h"
#include "game/base/goods/bag_config.h"
#include "runtime/log.h"

namespace cloudstep {
namespace {

const GoodsRow* goodsOfCanzhangModel(GoodsId id) {
    return config<GoodsRow>().find(id);
}

// A goods id without a row counts as quality 1, so sorting and pricing still have a value to work
// with.
int qualityOfCanzhangModel(GoodsId id) {
    const GoodsRow* row = goodsOfCanzhangModel(id);
    return row ? row->quality : 1;
}

// A row is full unless one of its slots, from 1 up to the first number it lacks, holds none.
bool fullOf(const FragmentRow& row) {
    for (int slot = 1;; ++slot) {
        const auto found = row.lst.find(slot);
        if (found == row.lst.end()) return true;
        if (found->second.count == 0) return false;
    }
}

std::set<GoodsId> extraDropIds() {
    std::set<GoodsId> ids;
    for (const GoodsAmount& drop : model<ActivityModel>().getActivityDrops(ActivityConst::ExtraDropType::Duocan)) {
        ids.insert(drop.goodsId);
    }
    return ids;
}

}  // namespace

// Gives all slots the same count: setTab passes 0 for rows to be filled from the held fragments
// and 1 for a pending daofa, whose pieces are already spent. An unknown daofa gives a row without
// slots.
FragmentRow CanZhangModel::rowOf(GoodsId daofa, Amount count) {
    FragmentRow row{.daofaId = daofa};
    const GoodsRow* goods = goodsOfCanzhangModel(daofa);
    if (!goods) {
        log4ui.warn("no goods row for the daofa {}", daofa.value());
        return row;
    }
    for (const GoodsId fragment : goods->lackchapList) {
        const GoodsRow* piece = goodsOfCanzhangModel(fragment);
        if (!piece || piece->subType <= 0) {
            log4ui.warn("the fragment {} of {} has no slot", fragment.value(), daofa.value());
            continue;
        }
        row.lst[piece->subType] = {fragment, count};
    }
    return row;
}

void CanZhangModel::setLst(const M_LackChapter::Info& info) {
    _held = *info.lackChapterList;
    _pending = *info.RandomList;
    if (info.protectTime.has()) {
        _protectTime = *info.protectTime;
    } else {
        // A reply without a protect time must clear the old one, or an ended protection would
        // linger.
        _protectTime.reset();
    }
    setTab();
}

// An empty result means the fragment is not listed at all, which differs from a listed count of 0.
std::optional<Amount> CanZhangModel::heldOf(GoodsId fragment) const {
    for (const M_LackChapter::Held& held : _held) {
        if (held.goodsId == fragment) return *held.count;
    }
    return std::nullopt;
}

void CanZhangModel::setTab() {
    std::vector<FragmentRow> table;
    // These daofa get a row even when the player holds none of their fragments.
    for (const GoodsId daofa : commonConfig<std::vector<GoodsId>>("initDaoFa", {})) table.push_back(rowOf(daofa, 0));
    for (const M_LackChapter::Pending& pending : _pending) {
        FragmentRow row = rowOf(pending.goodsId, 1);
        row.isFull = true;
        row.pending = pending;
        table.insert(table.begin(), std::move(row));
    }
    for (const M_LackChapter::Held& held : _held) {
        const GoodsRow* piece = goodsOfCanzhangModel(held.goodsId);
        if (!piece || !piece->compound) {
            log4ui.warn("the fragment {} belongs to no daofa", held.goodsId->value());
            continue;
        }
        const GoodsId daofa = piece->compound;
        auto row = std::find_if(table.begin(), table.end(), [&](const FragmentRow& each) {
            // A pending daofa may have changed its id by re-randomising, so its row also answers
            // to quondamId.
            return each.daofaId == daofa || (each.pending && each.pending->quondamId == daofa);
        });
        if (row == table.end()) {
            table.push_back(rowOf(daofa, 0));
            // push_back may move the vector's storage, so the iterator has to be taken again.
            row = table.end() - 1;
        }
        // A slot that the row has not, which no table gives it, is left out.
        const auto slot = row->lst.find(piece->subType);
        if (slot != row->lst.end()) slot->second.count = held.count;
        // Worked out again after each fragment; the value that counts is the one after the row's
        // last fragment.
        row->isFull = fullOf(*row);
    }
    std::stable_sort(table.begin(), table.end(), [](const FragmentRow& a, const FragmentRow& b) {
        // False sorts before true and the numbers are negated, so full rows come first, then among
        // them pending ones, newer flagId first, then higher quality, then higher id. A full row
        // of quality 3 precedes a full one of quality 2, and both precede an incomplete one of
        // quality 5.
        const auto key = [](const FragmentRow& row) {
            return std::tuple(!row.isFull, !row.isPending(), row.pending ? -*row.pending->flagId : 0,
                              -qualityOfCanzhangModel(row.daofaId), -row.daofaId.value());
        };
        return key(a) < key(b);
    });
    _table = std::move(table);
}

void CanZhangModel::updateCanZhang(const M_LackChapter::Lost& push) {
    const std::vector<M_LackChapter::Held>& listed = *push.lackChapterList;
    if (push.flag) {
        for (const M_LackChapter::Held& gone : listed) {
            std::erase_if(_held, [&](const M_LackChapter::Held& held) {
                return held.goodsId == gone.goodsId && held.count < gone.count;
            });
        }
        setTab();
        const GoodsRow* first = listed.empty() ? nullptr : goodsOfCanzhangModel(listed.front().goodsId);
        // The table is rebuilt in any case. For a daofa that can be re-randomised the event is
        // held back here, and addRmdLst fires it once the compound reply brings the pending
        // record.
        if (!first || !isRerandomDf(first->compound)) EVENT_UPDATE.fire();
        return;
    }
    bool appended = false;
    for (const M_LackChapter::Held& change : listed) {
        bool found = false;
        for (M_LackChapter::Held& held : _held) {
            if (held.goodsId != change.goodsId) continue;
            // The push carries the new total, not a difference: 2 held and 5 pushed gives 5.
            held.count = change.count;
            found = true;
        }
        if (!found) {
            _held.push_back(change);
            appended = true;
        }
    }
    setTab();
    // A changed count alone rebuilds the table without an event; a fragment not listed before is
    // what fires it.
    if (appended) EVENT_UPDATE.fire();
}

void CanZhangModel::addRmdLst(const M_LackChapter::Pending& record) {
    _pending.insert(_pending.begin(), record);
    setTab();
    EVENT_UPDATE.fire();
}

void CanZhangModel::reduceRmdLst(std::int64_t flagId, bool update) {
    const auto found = std::find_if(_pending.begin(), _pending.end(),
                                    [&](const M_LackChapter::Pending& each) { return each.flagId == flagId; });
    if (found != _pending.end()) _pending.erase(found);
    // Without the update the table still shows the removed record, so the caller must bring about
    // a rebuild itself, as reqRerandom does through addRmdLst.
    if (!update) return;
    setTab();
    EVENT_UPDATE.fire();
}

// Takes a daofa or one of its fragments: the id is first tried as a daofa, then through the
// fragment's compound. Pending rows are passed over, since their pieces are spent. An incomplete
// row names a fragment that is lacking, and an id without a row gives the default answer.
Fullness CanZhangModel::isFullDaoFa(GoodsId id) const {
    const auto find = [this](GoodsId daofa) {
        return std::find_if(_table.begin(), _table.end(),
                            [&](const FragmentRow& row) { return !row.isPending() && row.daofaId == daofa; });
    };
    auto row = find(id);
    if (row == _table.end()) {
        const GoodsRow* piece = goodsOfCanzhangModel(id);
        if (piece && piece->compound) row = find(piece->compound);
    }
    if (row == _table.end()) return {};
    if (row->isFull) return {.full = true};
    for (const auto& [slot, fragment] : row->lst) {
        if (fragment.count == 0) return {.missing = fragment.goodsId};
    }
    return {};
}

GoodsAmounts CanZhangModel::extrasOf(const std::vector<M_LackChapter::SearchReply>& replies) {
    const std::set<GoodsId> extras = extraDropIds();
    if (extras.empty()) return {};
    GoodsAmounts found;
    for (const M_LackChapter::SearchReply& reply : replies) {
        // Both reward lists of a reply can hold extras. Pointers are used so that the lists are
        // not copied into the initializer list.
        for (const auto* list : {&*reply.dropRewards, &*reply.chalRewars}) {
            for (const Goods& goods : *list) {
                if (extras.contains(goods.goodsId)) found.push_back({goods.goodsId, goods.count});
            }
        }
    }
    return mergeGoods(found);
}

GoodsAmounts CanZhangModel::getOneKeySearchData() const {
    return extrasOf(_searches);
}

GoodsAmounts CanZhangModel::getFiveRobData() const {
    return extrasOf(_fiveRob);
}

std::pair<GoodsAmounts, GoodsAmounts> CanZhangModel::splitExtras(const GoodsAmounts& drops) {
    const std::set<GoodsId> extras = extraDropIds();
    GoodsAmounts kept;
    GoodsAmounts split;
    // Walked from the back, and only kept is turned round again. Drops A, B, C, D with B and D as
    // extras give kept A, C and split D, B.
    for (auto drop = drops.rbegin(); drop != drops.rend(); ++drop) {
        (extras.contains(drop->goodsId) ? split : kept).push_back(*drop);
    }
    std::reverse(kept.begin(), kept.end());
    return {kept, split};
}

bool CanZhangModel::isRerandomDf(GoodsId daofa) {
    return config<RandomGroupRow>().findIf(
               [&](const RandomGroupRow& row) { return std::ranges::count(row.goodsId, daofa) > 0; }) != nullptr;
}

GoodsAmount CanZhangModel::rerandomCost(std::int64_t confId, GoodsId daofa) {
    const Table<DaofaRandomRow>& table = config<DaofaRandomRow>();
    // An empty table must leave here, because clamp needs an upper bound that is not below 1.
    if (table.empty()) return {};
    // Steps past the table pay the last row's price: with 3 rows, a confId of 5 uses row 3, and 0
    // uses row 1.
    const auto row = static_cast<size_t>(std::clamp<std::int64_t>(confId, 1, static_cast<std::int64_t>(table.size())));
    // Kept within the columns of the row, so a quality of 7 pays the price of quality 5, at index
    // 4.
    const int quality = std::clamp(qualityOfCanzhangModel(daofa), 1, kRerandomQualities);
    return table.at(row).consume[static_cast<size_t>(quality - 1)];
}

}  // namespace cloudstep
