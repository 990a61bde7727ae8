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

// What may have been let go on the way since the lists where others' lines are kept were last read. Lines said to the
// player alone (private lines, applications, letters) may always have been; those of the shared channels and the
// alliance's bubbles only where the link went down, as over a link that stays up the server lets those go unsaid and
// tells only of the former.
struct LetGo {
    bool sharedLines = true;
};

// What a feature reads again once the pushes that the client missed, with a link that went down or broke their
// order, have been given again as far as the server kept them: of what other players sent it (their lines, their
// letters), the server keeps only the newest few for a link that is down or slow, and the lists where the rest is
// kept tell it. Runs only once the game has been entered. A hook reads only the lists that `LetGo` says may lack
// something, and each at most once at a time (`ReadingAgain`).
void addResumeHook(EnterRank place, Callback<LetGo> hook);

}  // namespace cloudstep
