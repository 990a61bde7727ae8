// The main screen, and what other features tell it and hear from it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/geometry.h"
#include "runtime/event.h"
#include "ui/window.h"

namespace cloudstep {

class Widget;

inline constexpr Window<> sys_main{"sys_main"};

// Updates for the main screen: rebuild the figure; go on with the homeland guide; make that guide's button copies.
struct ChangeSex {};
struct MainGuideNext {};
struct MainGuideEff {};

// What a window is sent right after a main-screen button has opened it.
struct InitOrder {};

// To the screen's `unit_guide_toast`: move on to the next hint.
struct FindNext {};

// A loose copy of a button, and the place on the stage where the button is going to be.
struct ComingButton {
    std::shared_ptr<Widget> copy;
    Vec2 position;
};

// Features set these from install() and fire the events.
struct MainHooks {
    using EndTime = std::function<std::optional<std::int64_t>()>;

    // Activities: their buttons should be gated again.
    Event<> EVENT_SHOUCHONG_CLEAR;
    Event<> EVENT_LIMIT_MAIN;
    // The road to immortality: the leader has another figure.
    Event<> EVENT_CHANGE_GONG;

    // Run whenever the screen is created; the second with the alliance's id, to fetch its detail, invitations and
    // technology.
    Callback<> reqHomelandData;
    Callback<std::int64_t> reqGuildDetail;
    // Ghost catching hears of each show.
    Callback<> setOpenGhost;

    // The guide: the `extension2` of its current step, whether the hint in turn is of that window, and the taker of
    // the homeland's coming buttons.
    std::function<std::string()> getCurGuideExtension = [] { return std::string(); };
    std::function<bool(std::string_view)> getGuideToastVisible = [](std::string_view) { return false; };
    Callback<std::vector<ComingButton>> setExtensionData;

    // When the previews of ghost catching and of the kill star end; nothing outside them.
    EndTime getGhostPreviewEndTime = [] { return std::nullopt; };
    EndTime prevueCountTime = [] { return std::nullopt; };
};

MainHooks& mainHooks();

}  // namespace cloudstep
