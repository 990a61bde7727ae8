// Each disciple's drinking in the brewery, for the handlers that raise, swap or reset it.
#pragma once

#include <map>
#include <vector>

#include "game/base/goods.h"
#include "pb/brewliquor.h"
#include "standin/player.h"

namespace cloudstep::standin {

struct DrinkingProgress {
    std::int64_t affinityExp = 0;
    int affinityLevel = 0;
    std::int64_t tipsy = 0;
    std::vector<M_BrewLiquor::Attr> addAttrs;  // Totals.
    int capacityLevel = 0;
    std::int64_t capacityExp = 0;
    std::map<GoodsId, Amount> drunk;  // What a reset gives back.

    // Whether the disciple has drunk at all.
    bool started() const { return affinityLevel > 0 || affinityExp > 0 || capacityLevel > 0 || !drunk.empty(); }
};

// By the disciple's goods id.
std::map<GoodsId, DrinkingProgress>& drinkingOf(Player& player);

}  // namespace cloudstep::standin
