// The arithmetic of raising a disciple: what the next level gives, and what training costs.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "game/stores/bag/bag_model.h"
#include "runtime/event.h"

namespace cloudstep {

// Attack, defence and HP.
using ThreeValues = std::array<std::int64_t, 3>;

std::array<int, 3> baseAttrIds();
std::array<int, 3> potentialIds();
// A missing attribute reads as 0.
ThreeValues baseValues(const DiscipleData& disciple);
ThreeValues potentialValues(const std::vector<Attr>& attrs);

ThreeValues valuesAtNextLevel(const Item& disciple);
// Unchanged at the top breakthrough level.
ThreeValues valuesAfterBreak(const Item& disciple);
// What the mercenary hall tells of the copies that stand in its buildings, which no breakthrough may spend. The hall
// fills it in from install(): `service<StationedCopies>()`; until then no copy stands anywhere.
struct StationedCopies {
    std::function<bool(ItemId)> isInDispatch = [](ItemId) { return false; };
    // A building took a copy in or let one go.
    Event<> EVENT_UPDATA_DISPATCH;
};

// The copies of that kind that were never raised and stand neither in the lineup nor in a building, which a
// breakthrough may use up.
Amount freshCopies(GoodsId goodsId);

// Souls that are enough for a disciple first, each group by quality.
Items sortedSouls();

// What one action of that many trainings takes: the base cost, and for careful training the preferred item when
// `heldOf` has enough of it, else the yuanbao.
GoodsAmounts trainingCost(int trainType, Amount times, const std::function<Amount(GoodsId)>& heldOf);

using HeldGoods = std::map<GoodsId, Amount>;
// What the role holds now of the goods that this kind of training takes.
HeldGoods heldForTraining(int trainType);

// The price of a run of automatic training.
struct TrainingBill {
    struct Line {
        GoodsAmount needed;
        Amount held = 0;
    };
    std::vector<Line> lines;
    bool baseShort = false;
    bool itemShort = false;
    bool yuanbaoShort = false;

    bool affordable(bool itemOnly) const { return !baseShort && !(itemShort && (itemOnly || yuanbaoShort)); }
};
TrainingBill priceTraining(int trainType, Amount perRound, Amount rounds, const HeldGoods& held);

// Where a step of the counter leads; nothing when that many rounds cannot be paid.
std::optional<Amount> steppedRounds(Amount rounds, int step, const std::function<bool(Amount)>& affordable);

}  // namespace cloudstep
