// What the shared windows ask of the novice guide and tell it. The guide fills these in its install().
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/lifetime.h"

namespace cloudstep {

struct GuideHooks {
    // A window has gone, so a pending step may begin.
    Callback<> checkHasGuide;
    // The guide that reaching this level starts.
    std::function<std::optional<int>(int level)> checkLevelUpGuideId = [](int) { return std::nullopt; };
    // Whether a guide that a level triggered is running.
    std::function<bool()> isLevelGuideRunning = [] { return false; };
    // Queues the level's guide, if it has one.
    Callback<int> checkLevelUp;
    // Records a guide on the server.
    Callback<int> reqGuide;
    // Notes a step of a new player's way into the game.
    Callback<int> guideRecord;
    // A window with a guide of its own has opened.
    Callback<std::string_view> checkAppointUiGuide;
    // The tap that the present step waits for has been made.
    Callback<> doGuideCB;
    // The running guide has nothing left to teach: its id becomes -1.
    Callback<> endCurGuide;
    // Reports a page as a window of that name that has opened.
    Callback<std::string_view> recordPageOpened;
};

GuideHooks& guideHooks();
bool getIsInGuide();
bool isGuideLayerShown();

}  // namespace cloudstep
