#include "support/game/tutorial.h"

#include "game/role/guide/guide_ctrl.h"
#include "platform/fault.h"
#include "ui/display.h"

namespace cloudstep {
namespace {

constexpr double kLongestInterlude = 180;
constexpr double kBetweenTaps = 0.4;

// The windows that come between two steps and go on at a tap anywhere.
constexpr std::string_view kTappedAway[] = {"pop_story_view",    "pop_chapter_preface", "pop_fuben_win",
                                            "pop_system_open",   "pop_tips_goods_list", "pop_tips_goods",
                                            "pop_sougod_get_one"};

void tapOn(Game& game) {
    const auto shown = [&game](std::string_view window) { return game.isShown(window); };
    if (std::any_of(std::begin(kTappedAway), std::end(kTappedAway), shown)) game.tapAt({display().cx, 160});
}

}  // namespace

int currentGuideStep() {
    return model<GuideModel>().getCurGuideId();
}

int awaitFinger(Game& game) {
    for (double waited = 0; !game.isShown(kGuideFinger) && currentGuideStep() != kLastTutorialStep;
         waited += kBetweenTaps) {
        if (waited > kLongestInterlude) fail("the guide is stuck at {}:{}", currentGuideStep(), game.describeScreen());
        tapOn(game);
        game.wait(kBetweenTaps);
    }
    return currentGuideStep();
}

void tapAtFinger(Game& game) {
    const int step = currentGuideStep();
    game.wait(0.5);
    game.tapAt(game.waitFor("pop_guide_layer/imgHalo").getWorldBox().center());
    if (currentGuideStep() == step) fail("the tap of step {} did nothing:{}", step, game.describeScreen());
}

void followGuide(Game& game, int until) {
    while (awaitFinger(game) != until) {
        if (currentGuideStep() == kLastTutorialStep) fail("the tutorial ended without step {}", until);
        tapAtFinger(game);
    }
}

}  // namespace cloudstep
