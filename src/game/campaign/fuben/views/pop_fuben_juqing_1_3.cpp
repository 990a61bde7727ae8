// A picture that a scripted flow shows in one of two steps, and that the player taps to go on.
#include "engine/layout/timeline.h"
#include "game/base/guide.h"
#include "game/base/windows/fuben_windows.h"
#include "game/campaign/campaign_widgets.h"
#include "runtime/settings.h"
#include "ui/audio.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Plays the step that the flow sends and hands the player's tap back to it. merge() runs an
// animation that ends in a tappable picture, and breathe() puts another picture with a looping
// effect in its place. A tap on either calls onTapped, makes a record unless the build is offline,
// and closes the popup.
constexpr int kMergeEffect = 5297;
constexpr int kBreathEffect = 5027;
constexpr int kMergeSound = 9918;
constexpr int kFubenJuqing13TapSound = 6012;

void record(const char* key) {
    if (!buildFlags().OFFLINE) guide().guideRecord(fmt::format("story_{}", key));
}

class PopFubenJuQing1_3 : public View<ScriptedStoryArgs> {
    void initEventFunc() override {
        onUpdate<ScriptedStep>([this](ScriptedStep step) { step == ScriptedStep::step1 ? merge() : breathe(); });
        onClick("imgMerge", [this] {
            audio().playSound(kFubenJuqing13TapSound);
            record("imgMerge");
            args().onTapped();
            close();
        });
        onClick("imgZui", [this] {
            args().onTapped();
            record("imgZui");
            close();
        });
    }

    void merge() {
        widget("pnlMerge").setVisible(true);
        // Two waits follow each other: the animation to its last frame, then 0.3 seconds. The
        // timer has a name so that breathe() can cancel it.
        playAnimation("allIn").setLastFrameCallFunc(
            guard([this] { timerAfter(0.3, "merged", [this] { showMerged(); }); }));
    }

    void showMerged() {
        audio().playSound(kMergeSound);
        playThenLoop(widget("imgMerge"), kMergeEffect);
        widget("imgMerge").setVisible(true);
    }

    void breathe() {
        // Without this, a second step arriving within the 0.3 seconds would still bring up
        // imgMerge with its sound.
        cancelTimer("merged");
        widget("pnlMerge").setVisible(false);
        widget("imgZui").setVisible(true);
        // The empty callback keeps merge()'s last-frame step from running for this animation.
        playAnimation("animBreath", true).setLastFrameCallFunc({});
        playLoop(getUiNode(), kBreathEffect);
    }
};

}  // namespace

VIEW_CLASS(pop_fuben_juqing_1_3, PopFubenJuQing1_3, {.desc = "剧情", .wtype = VC::POPUP})

}  // namespace cloudstep
