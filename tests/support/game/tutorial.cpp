/*
 * Plays the novice guide through the test driver: waits for the guide's finger, taps where the
 * current step points, and fails with the step and the screen when nothing moves on. The current
 * step is read afresh from GuideModel each time, so no progress is kept here between calls. One
 * followGuide() taps the halo and stops with its step still untapped; the other checks the finger
 * against the step's widget, taps that widget and runs to the last step.
 */
#include "support/game/tutorial.h"

#include "game/base/guide.h"
#include "game/hub/guide/guide_model.h"
#include "platform/fault.h"
#include "ui/display.h"

namespace cloudstep {
namespace {

// Counts only the pauses between rounds, so at 0.4 a round the wait fails after about 450 rounds
// without a finger.
constexpr double kLongestInterlude = 180;
constexpr double kBetweenTaps = 0.4;

// The windows that come between two steps and go on at a tap anywhere.
constexpr std::string_view kTappedAway[] = {"pop_story_view",    "pop_chapter_preface", "pop_fuben_win",
                                            "pop_system_open",   "pop_tips_goods_list", "pop_tips_goods",
                                            "pop_sougod_get_one"};

// The tap is meant for those of them that are shown, and names them.
void tapOn(Game& game) {
    bool shown = false;
    for (const std::string_view window : kTappedAway) {
        if (!game.isShown(window)) continue;
        game.expect(window);
        shown = true;
    }
    // One tap serves however many of them are shown; with none shown the screen is left alone.
    if (shown) game.tapAt({display().cx, 160});
}

const GuideRow& currentStep() {
    const GuideRow* row = model<GuideModel>().curGuide();
    // Stops here because the return below and targetOf() dereference the row and its click.
    if (!row || !row->click) fail("step {} points at nothing", currentGuideStep());
    return *row;
}

std::string targetOf(const GuideRow& step) {
    // uiName wins over openWin: "a", "b" and widget "btn" give "a/btn", and "b/btn" when uiName is
    // empty.
    return fmt::format("{}/{}", step.uiName.empty() ? step.openWin : step.uiName, step.click->widget);
}

// The window that the step points into is the one its tap asks for.
std::string askForStep(Game& game) {
    std::string target = targetOf(currentStep());
    game.expect(target.substr(0, target.find('/')));
    return target;
}

}  // namespace

std::string guidedTarget() {
    return targetOf(currentStep());
}

int currentGuideStep() {
    return model<GuideModel>().getCurGuideId();
}

int awaitFinger(Game& game) {
    // A finger already shown ends the wait before any tap; the last step ends it without a finger.
    for (double waited = 0; !game.isShown(kGuideFinger) && currentGuideStep() != kLastTutorialStep;
         waited += kBetweenTaps) {
        if (waited > kLongestInterlude) fail("the guide is stuck at {}:{}", currentGuideStep(), game.describeScreen());
        tapOn(game);
        game.wait(kBetweenTaps);
    }
    return currentGuideStep();
}

void tapAtFinger(Game& game) {
    // Taken before the tap, since a changed id afterwards is the only proof that the tap worked.
    const int step = currentGuideStep();
    game.wait(0.5);
    askForStep(game);
    game.tapAt(game.waitFor("pop_guide_layer/imgHalo").getWorldBox().center());
    if (currentGuideStep() == step) fail("the tap of step {} did nothing:{}", step, game.describeScreen());
}

void expectFingerOnItsWidget(Game& game) {
    const GuideRow& step = currentStep();
    const std::string target = targetOf(step);
    const Node* widget = game.find(target);
    if (!widget) fail("step {} names {}, which is not shown:{}", step.id, target, game.describeScreen());
    const Rect box = widget->getWorldBox();
    const Rect finger = game.waitFor(kGuideFinger).getWorldBox();
    const Vec2 hole = game.waitFor("pop_guide_layer/imgHalo").getWorldBox().center();
    constexpr float kReach = 24;
    // The finger need only touch the box widened by 24 on each side, so 100 wide becomes 148; the
    // hole's centre must lie in the box itself.
    const Rect within(box.origin() - Vec2(kReach, kReach), {box.width + 2 * kReach, box.height + 2 * kReach});
    if (!box.contains(hole) || !finger.intersects(within)) {
        fail("the finger of step {} is at ({}, {}) and its hole at ({}, {}), not on {} at ({}, {})", step.id,
             finger.center().x, finger.center().y, hole.x, hole.y, target, box.center().x, box.center().y);
    }
}

void followGuide(Game& game, const Playing& playing) {
    std::optional<Vec2> lastTap;
    for (;;) {
        for (double waited = 0; !game.isShown(kGuideFinger) && currentGuideStep() != kLastTutorialStep;
             waited += kBetweenTaps) {
            if (waited > kLongestInterlude)
                fail("the guide is stuck at {}:{}", currentGuideStep(), game.describeScreen());
            tapOn(game);
            // Empty until the first step is tapped, so an opening before it gets no such taps.
            if (playing.restless && lastTap) game.tapAt(*lastTap, playing.taps);
            game.wait(kBetweenTaps);
        }
        if (currentGuideStep() == kLastTutorialStep) return;
        const int step = currentGuideStep();
        game.wait(playing.pause);
        expectFingerOnItsWidget(game);
        if (playing.atEachStep) playing.atEachStep(step);
        // Measured after the pause and the callback, so the tap follows a widget that moved
        // meanwhile.
        lastTap = game.find(askForStep(game))->getWorldBox().center();
        game.tapAt(*lastTap, playing.taps);
        if (currentGuideStep() == step) fail("the tap of step {} did nothing:{}", step, game.describeScreen());
    }
}

void followGuide(Game& game, int until) {
    while (awaitFinger(game) != until) {
        // Reached only when another step was asked for: with the default, the loop condition has
        // already ended the run.
        if (currentGuideStep() == kLastTutorialStep) fail("the tutorial ended without step {}", until);
        tapAtFinger(game);
    }
}

}  // namespace cloudstep
