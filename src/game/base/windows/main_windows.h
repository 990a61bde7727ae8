// The main screen, and what other features tell it and hear from it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "runtime/event.h"
#include "ui/window.h"

namespace cloudstep {

inline constexpr Window<> sys_main{"sys_main"};

// Updates for the main screen: go on with the homeland guide; make that guide's button copies.
struct MainGuideNext {};
struct MainGuideEff {};

// What a window is sent right after a main-screen button has opened it.
struct InitOrder {};

// To the screen's `unit_guide_toast`: move on to the next hint.
struct FindNext {};

// Features set these from install() and fire the events.
struct MainHooks {
    using EndTime = std::function<std::optional<std::int64_t>()>;

    // Activities: their buttons should be gated again.
    Event<> EVENT_SHOUCHONG_CLEAR;
    Event<> EVENT_LIMIT_MAIN;

    // Run whenever the screen is created; the second with the alliance's id, to fetch its detail, invitations and
    // technology.
    Callback<> reqHomelandData;
    Callback<std::int64_t> reqGuildDetail;
    // Ghost catching hears of each show.
    Callback<> setOpenGhost;

    // When the previews of ghost catching and of the kill star end; nothing outside them.
    EndTime getGhostPreviewEndTime = [] { return std::nullopt; };
    EndTime prevueCountTime = [] { return std::nullopt; };
};

MainHooks& mainHooks();

}  // namespace cloudstep
