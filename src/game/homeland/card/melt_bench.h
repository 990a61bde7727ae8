// The melting screen's five slots: which card each holds and how many of it, kept within five kinds and 99 cards.
// The screen owns one for as long as it is open; nothing of it is stored.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "game/base/goods.h"
#include "pb/card.h"

namespace cloudstep {

// A card of the list, or what a slot holds: `count` is what is held, or what the slot melts.
struct MeltCard {
    GoodsId goodsId;
    ItemId itemId;
    Amount count = 0;
    bool operator==(const MeltCard&) const = default;
};

// What the amount chooser is opened with: a card, the slot it goes to, where it starts and how many the slots take.
struct MeltPick {
    MeltCard info;  // its `count` bounds the amount
    int index = 0;  // the slot, from 0
    Amount amount = 1;
    Amount canAdd = 0;
};

class MeltBench {
public:
    static constexpr int kSlots = 5;
    static constexpr Amount kMost = 99;

    enum class Tap { removed, tooManyKinds, full, choose, placed };
    struct TapResult {
        Tap what = Tap::placed;
        MeltPick pick;  // for `choose`
    };

    // A tap on a card of the list: out of its slot, refused by a limit, the chooser, or at once into a slot.
    TapResult tapCard(const MeltCard& card);
    // A filled slot opens the chooser with what it holds; an empty one nothing.
    std::optional<MeltPick> tapSlot(int index) const;
    // The chooser's answer: the slot takes the card and the amount, within the limits; an amount of 0 is ignored.
    void place(const MeltCard& entry, int index);
    enum class Batch { full, tooManyKinds, nothing, taken };
    // Fills the empty slots from the end of the list up, passing over the cards in a slot and the set cards of the
    // top quality, until the slots or the 99 run out.
    Batch batch(const std::vector<MeltCard>& list);
    void clear() { _slots = {}; }

    const std::optional<MeltCard>& slot(int index) const { return _slots.at(static_cast<size_t>(index)); }
    bool holds(ItemId itemId) const { return slotOf(itemId).has_value(); }
    int filled() const;
    Amount total() const;
    // The filled slots in slot order, as the melt request sends them.
    std::vector<M_Card::MeltEntry> entries() const;

private:
    std::optional<int> slotOf(ItemId itemId) const;
    std::optional<int> firstEmpty() const;

    std::array<std::optional<MeltCard>, kSlots> _slots;
};

}  // namespace cloudstep
