/*
 * Plays one effect at two speeds in a window and checks which ends first. StageScreen writes the
 * effect's data and registers the window, which must happen before showUI opens it. StageHand then
 * starts both effects as it enters, and each adds a word to ended when it finishes.
 */
#include <gmock/gmock.h>

#include "engine/layout/layouts.h"
#include "platform/files.h"
#include "support/screen/screen.h"
#include "ui/components/effect.h"

namespace cloudstep {
namespace {

using testing::ElementsAre;

constexpr Window<> sys_stagehand{"sys_stagehand"};

// Plays the same one-second effect at its written pace and twice as fast.
class StageHand : public View<> {
public:
    std::vector<std::string> ended;

private:
    void onEnter() override {
        playEffect(kEffect, {.onEnd = guard([this] { ended.emplace_back("written"); })});
        playEffect(kEffect, {.onEnd = guard([this] { ended.emplace_back("fast"); }), .speed = 2});
    }

    static constexpr int kEffect = 7001;
};

}  // namespace

VIEW_CLASS(sys_stagehand, StageHand)

namespace {

class StageScreen : public Screen {
public:
    StageScreen() {
        files().addSearchPath(files().dataDir());
        files().write("res/anim/effect/7001/7001.json",
                      R"({"bones": [{"name": "main"}], "animations": {"effect": {"duration": 1, "bones": {}}}})");
        layouts().define("stagehand", "<Panel/>");
        addWindow<sys_stagehand>({.file = "stagehand", .wtype = VC::SYSTEM, .wneed = VC::NO});
    }
};

TEST(WindowEffects, AnEffectPlayedFasterEndsSooner) {
    StageScreen screen;
    auto& hand = dynamic_cast<StageHand&>(*viewMgr().showUI(sys_stagehand));
    // At speed 2 the one-second effect ends after 0.5 s, so 0.7 s lies between the two ends; 0.5 s
    // more makes 1.2 s, past the slower one's end.
    screen.wait(0.7);
    EXPECT_THAT(hand.ended, ElementsAre("fast"));
    screen.wait(0.5);
    EXPECT_THAT(hand.ended, ElementsAre("fast", "written"));
}

}  // namespace
}  // namespace cloudstep
