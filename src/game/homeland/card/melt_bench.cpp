/*
 * Holds the cards laid out for a melt and keeps two rules: the counts together never pass kMost,
 * and an item lies in at most one slot. A tap on a single card places it at once; a tap on a stack
 * or a filled slot only returns a pick, and place puts the chosen amount in. A batch fills the
 * empty slots from a list, and entries gives the result in the form a melt request takes.
 */
#include "game/homeland/card/melt_bench.h"

#include <algorithm>

#include "game/base/goods/bag_config.h"
#include "runtime/config.h"

namespace cloudstep {
namespace {

constexpr int kTopQuality = 6;

// Loose cards and set cards below the top quality; a card no row has is never taken.
bool batchTakes(GoodsId goodsId) {
    const GoodsRow* row = config<GoodsRow>().find(goodsId);
    return row && (!row->cardSet || row->quality < kTopQuality);
}

}  // namespace

MeltBench::TapResult MeltBench::tapCard(const MeltCard& card) {
    // Tested before the limits, so a card can be taken out of a full bench.
    if (const std::optional<int> index = slotOf(card.itemId)) {
        _slots.at(static_cast<size_t>(*index)).reset();
        return {.what = Tap::removed};
    }
    if (filled() >= kSlots) return {.what = Tap::tooManyKinds};
    if (total() >= kMost) return {.what = Tap::full};
    // There is an empty slot here, since filled() was found to be below kSlots.
    const int index = *firstEmpty();
    if (card.count > 1) return {.what = Tap::choose, .pick = {.info = card, .index = index, .canAdd = kMost - total()}};
    _slots.at(static_cast<size_t>(index)) = MeltCard{card.goodsId, card.itemId, 1};
    return {.what = Tap::placed};
}

std::optional<MeltPick> MeltBench::tapSlot(int index) const {
    if (index < 0 || index >= kSlots) return std::nullopt;
    const std::optional<MeltCard>& held = slot(index);
    if (!held) return std::nullopt;
    // The slot's own count is added back because the new amount replaces it: with a limit of 50, a
    // total of 48 and 5 in this slot, up to 7 fit.
    return MeltPick{.info = *held, .index = index, .amount = held->count, .canAdd = kMost - total() + held->count};
}

void MeltBench::place(const MeltCard& entry, int index) {
    if (entry.count <= 0 || index < 0 || index >= kSlots) return;
    // One card lies in one slot: taken again into another, it leaves the first.
    if (const std::optional<int> before = slotOf(entry.itemId); before && *before != index)
        _slots.at(static_cast<size_t>(*before)).reset();
    std::optional<MeltCard>& target = _slots.at(static_cast<size_t>(index));
    // Emptied before the room is measured, or its old count would reduce what the new amount may
    // take.
    target.reset();
    const Amount room = kMost - total();
    if (room <= 0) return;
    target = MeltCard{entry.goodsId, entry.itemId, std::min(entry.count, room)};
}

MeltBench::Batch MeltBench::batch(const std::vector<MeltCard>& list) {
    if (total() >= kMost) return Batch::full;
    if (filled() >= kSlots) return Batch::tooManyKinds;
    bool took = false;
    // Works from the end of the list, so the cards sorted last are melted first.
    for (auto card = list.rbegin(); card != list.rend(); ++card) {
        if (holds(card->itemId) || !batchTakes(card->goodsId) || card->count <= 0) continue;
        const std::optional<int> index = firstEmpty();
        const Amount room = kMost - total();
        if (!index || room <= 0) break;
        // The last stack may go in only partly: with room for 4, a stack of 10 gives 4.
        _slots.at(static_cast<size_t>(*index)) = MeltCard{card->goodsId, card->itemId, std::min(card->count, room)};
        took = true;
    }
    return took ? Batch::taken : Batch::nothing;
}

int MeltBench::filled() const {
    return static_cast<int>(std::ranges::count_if(_slots, [](const auto& held) { return held.has_value(); }));
}

Amount MeltBench::total() const {
    Amount sum = 0;
    for (const std::optional<MeltCard>& held : _slots) sum += held ? held->count : 0;
    return sum;
}

std::vector<M_Card::MeltEntry> MeltBench::entries() const {
    std::vector<M_Card::MeltEntry> list;
    for (const std::optional<MeltCard>& held : _slots) {
        if (held) list.push_back({.goodsId = held->goodsId, .itemId = held->itemId, .count = held->count});
    }
    return list;
}

std::optional<int> MeltBench::slotOf(ItemId itemId) const {
    for (int index = 0; index < kSlots; ++index) {
        if (slot(index) && slot(index)->itemId == itemId) return index;
    }
    return std::nullopt;
}

// Takes the lowest free index, so a gap left by a removed card is filled first.
std::optional<int> MeltBench::firstEmpty() const {
    for (int index = 0; index < kSlots; ++index) {
        if (!slot(index)) return index;
    }
    return std::nullopt;
}

}  // namespace cloudstep
