// What a feature's install() registers so that it takes part in entering the game:
//
//     registerCtrl<BagCtrl>("bag");
//     addLoad({.name = "bag", .rank = 10}, [] { ctrl<BagCtrl>().getAllBagInfo(); });
//     addEnterHook({.name = "guide", .rank = 40}, [] { ctrl<GuideCtrl>().getGuide(); });
//
// Loads and hooks run by rank, lowest first, and those of one rank in the order they were added. The features' ranks
// step by 10, so that a new one finds room between any two without moving the others.
#pragma once

#include <string_view>

#include "platform/lifetime.h"
#include "platform/services.h"

namespace cloudstep {

// Where a load or a hook stands. The name says what it is in logs and tests, and is unique among its kind.
struct EnterRank {
    std::string_view name;
    int rank = 0;
};

void registerCtrl(std::string_view key, Callback<> create);

// The controller, and with it its push listeners, will exist before the first load request goes out.
template <class T>
void registerCtrl(std::string_view key) {
    registerCtrl(key, [] { service<T>(); });
}

// Every request that `send` makes through a controller is counted by the loading popup, once, whatever its reply.
// The controller's method needs nothing special for that and may be called again later. The loads named "bag",
// "lineup" and "systemOpen" are the ones the game cannot be played without.
void addLoad(EnterRank place, Callback<> send);

// What happens once everything is loaded.
void addEnterHook(EnterRank place, Callback<> hook);

}  // namespace cloudstep
