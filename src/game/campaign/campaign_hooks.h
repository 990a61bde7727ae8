// What the campaign and the result windows ask of other features and tell them. Each fills in its own from install().
#pragma once

#include <functional>
#include <string>

#include "game/base/goods.h"
#include "runtime/event.h"

namespace cloudstep {

struct CampaignHooks {
    // The drops that an activity adds to every level.
    std::function<GoodsAmounts()> extraDrops = [] { return GoodsAmounts(); };

    // The homeland's events mark the chapters that evil spirits hold.
    std::function<bool()> isGhostAbroad = [] { return false; };
    std::function<bool()> isKillStarAbroad = [] { return false; };
    Event<> EVENT_GHOST_UPDATA_CHAPTER;

    // A stage may turn up a god treasure, a monster or a lotus. Their features keep the find until it can be shown;
    // when it is forgotten, the popups that show it close.
    Event<> EVENT_BATTLE_BEGINS;
    Event<> EVENT_ANNOUNCE_FINDS;
    Event<> EVENT_FORGET_FINDS;

    // The dots below the campaign's own, rebuilt in this order once the legends are open.
    Callback<> legendRd;
    Callback<> temperingRd;
};

CampaignHooks& campaignHooks();

}  // namespace cloudstep
