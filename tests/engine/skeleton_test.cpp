/*
 * Plays small skeletons written as JSON text and checks their poses, their events and the faults
 * that bad files raise. A text is stored in the data folder, read back through readSkeleton and
 * put on the stage, where a listener turns its events into a log. Poses can be read right after
 * play, but events arrive only with a later step, so the tests often step once more, even by zero
 * seconds, to collect them. The last test moves particle systems instead of bones.
 */
#include "engine/skeleton/skeleton.h"

#include <gmock/gmock.h>

#include "engine/particles/particle_system.h"
#include "engine/scene/stage.h"
#include "platform/fault.h"
#include "platform/files.h"
#include "platform/services.h"
#include "support/unit/faults.h"

namespace cloudstep {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The tip lies 100 along the root, which stands at x = 10 and turns clockwise from 90 to 180
// degrees in one second. At 90 the tip hangs at y = -100, and at 180 it is at x = 10 - 100 = -90.
// The events sit on both ends of the animation, where a pass could easily miss or repeat them.
constexpr auto kArm = R"({
  "bones": [{"name": "root", "x": 10}, {"name": "tip", "parent": "root", "x": 100}],
  "animations": {
    "swing": {"duration": 1, "events": [[0, "first"], [1, "last"]], "bones": {"root": {"rotation": [[0, 90], [1, 180]]}}},
    "rest": {"duration": 0}
  }})";

class Skeletons : public testing::Test {
protected:
    // The data folder becomes a search path, so the relative name returned here can be read. A
    // second text under the same name replaces the first.
    std::string fileOf(std::string_view text, const std::string& name = "test.json") {
        files().write(name, text);
        files().addSearchPath(files().dataDir());
        return name;
    }
    Skeleton& make(std::string_view text) {
        Skeleton& skeleton = stage().add<Skeleton>(readSkeleton(fileOf(text)));
        skeleton.setListener(owner.guard([this](const AnimEvent& event) {
            // Indexed by the numeric value of the event type, so this order has to match the enum.
            // The third slot holds the event's own name.
            const char* types[] = {"start", "complete", event.name.c_str(), "end"};
            log += event.animation + ":" + types[static_cast<int>(event.type)] + " ";
        }));
        return skeleton;
    }
    std::string step(float seconds) {
        // Whatever was logged before this step and not yet taken is returned with it.
        stage().step(seconds);
        return std::exchange(log, {});
    }

    Services services;
    // Destroyed before services, so the guarded listener, which captures the fixture, has lost its
    // owner when the services come down.
    Owner owner;
    std::string log;
};

// The first step runs far past the one second of the animation and still reports only the start;
// the rest follows on the next. The pose of the last key stays after the end, and clearing a
// finished track sends no second end.
TEST_F(Skeletons, ReportsOneStepLaterAndHoldsTheLastPose) {
    Skeleton& arm = make(kArm);
    arm.play("swing");
    EXPECT_NEAR(arm.findBone("tip")->worldY, -100, 0.01);
    EXPECT_NEAR(arm.findBone("tip")->rotation, 90, 0.01);
    EXPECT_EQ(log, "");
    EXPECT_EQ(step(5), "swing:start ");
    EXPECT_EQ(step(1), "swing:first swing:last swing:complete swing:end ");
    EXPECT_NEAR(arm.findBone("tip")->worldX, -90, 0.01);
    arm.clearTracks();
    EXPECT_EQ(step(1), "");
}

// In 2.5 seconds the loop makes two full passes and half of a third, which gives "first" three
// times but "last" twice. The rest has no length: nine seconds of looping it yield one complete,
// not an endless number.
TEST_F(Skeletons, ALongStepLosesNoPassAndReplacingOrClearingEnds) {
    Skeleton& arm = make(kArm);
    arm.play("swing", true);
    step(2.5);
    arm.play("rest", true);
    EXPECT_EQ(step(9),
              "swing:first swing:last swing:complete swing:first swing:last swing:complete swing:first swing:end "
              "rest:start ");
    arm.clearTracks();
    EXPECT_EQ(step(0), "rest:complete rest:end ");
}

// The loop finishes its pass at 1 and the delay runs until 1.5, so at 1.25 nothing plays. At 2 the
// queued swing is half a second in, halfway from 90 to 180.
TEST_F(Skeletons, AQueuedAnimationFollowsAfterItsDelay) {
    Skeleton& arm = make(kArm);
    arm.play("swing", true);
    arm.queue("swing", false, 0.5);
    step(1.25);
    EXPECT_EQ(arm.getAnimation(), "");
    step(0.75);
    EXPECT_NEAR(arm.findBone("tip")->rotation, 135, 0.01);
}

TEST_F(Skeletons, TellHowLongTheAnimationsThatPlayOnceHaveStillToGo) {
    Skeleton& arm = make(kArm);
    EXPECT_EQ(arm.timeLeftMoving(), 0);
    arm.play("swing", true);
    EXPECT_EQ(arm.timeLeftMoving(), 0);
    arm.queue("swing", false, 0.5);
    step(0.25);
    // A loop alone counts as 0, but with something queued behind it the rest of its pass counts,
    // then the delay and the queued length: 2.25 in all.
    EXPECT_NEAR(arm.timeLeftMoving(), 0.75 + 0.5 + 1, 1e-4);
    arm.play("swing");
    arm.queue("swing", true);
    step(0.5);
    EXPECT_NEAR(arm.timeLeftMoving(), 0.5, 1e-4);
    arm.runAction(act::fadeOut(2));
    // A running action is set against the animation and the longer one wins: 2, not 2.5.
    EXPECT_NEAR(arm.timeLeftMoving(), 2, 1e-4);
}

// The loop flag is ignored for a name that isn't there, so code that waits for the end doesn't
// wait forever.
TEST_F(Skeletons, AnUnknownAnimationIsAFaultAndStillEnds) {
    ExpectedFaults faults;
    make(kArm).play("dance", true);
    step(0);
    EXPECT_EQ(step(0), "dance:complete dance:end ");
    EXPECT_TRUE(faults.mention("dance"));
}

// Relies on the real rig "burst" having "effect" and "effect_2". The step of 1.6 passes the key at
// 1.5, and the next step reports it.
TEST_F(Skeletons, AFileAddsBonesAndKeyEventsToARig) {
    Skeleton& effect = make(R"({"extends": "burst", "bones": [{"name": "box", "x": 7}],
        "animations": {"effect_6": {"like": "effect", "duration": 2, "events": [[1.5, "flyCard"]]}}})");
    effect.play("effect_6");
    step(1.6F);
    EXPECT_EQ(step(0), "effect_6:flyCard ");
    EXPECT_EQ(effect.findBone("box")->worldX, 7);
    EXPECT_TRUE(effect.hasAnimation("effect_2"));
}

TEST_F(Skeletons, ARigThatAnUpdateReplacesIsReadAgain) {
    files().addSearchPath(files().dataDir());
    files().createFolder("res/anim/rig");
    const std::string rig = "res/anim/rig/test_rig.json";
    fileOf(R"({"bones": [{"name": "root"}]})", rig);
    const std::string file = fileOf(R"({"extends": "test_rig"})");
    EXPECT_EQ(readSkeleton(file)->bones.size(), 1);
    // Nothing has changed since the first read, so a rig kept from then would do here, but not
    // after the rewrite below.
    EXPECT_EQ(readSkeleton(file)->bones.size(), 1);
    fileOf(R"({"bones": [{"name": "root"}, {"name": "tip", "parent": "root"}]})", rig);
    EXPECT_EQ(readSkeleton(file)->bones.size(), 2);
}

// Pairs a text with a piece of the message it must cause. A bone that names itself as parent fails
// as unknown, because a parent has to be listed before its children.
TEST_F(Skeletons, AMalformedFileSaysWhere) {
    const std::pair<const char*, const char*> cases[] = {
        {"{\n\"bones\": [", "test.json:2"},
        {"[]", "must be an object"},
        {R"({"bone": []})", "not a known field"},
        {R"({"bones": [{"name": "a", "parent": "a"}]})", "no bone \"a\""},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "a", "image": "{what}.png"}]})", "unknown variable"},
        {R"({"extends": "nothing"})", "nothing.json"},
        {R"({"extends": "glow", "animations": {"a": {"duration": -1}}})", "not a time"},
        {R"({"extends": "glow", "animations": {"a": {"duration": 1, "events": [[2, "late"]]}}})", "after the"},
        {R"({"extends": "glow", "animations": {"a": {"duration": 1, "bones": {"main": {"x": []}}}}})", "no keys"},
        {R"({"extends": "fighter", "animations": {"a": {"duration": 1, "loop": "b"}}})", "not an animation"},
    };
    for (const auto& [text, complaint] : cases) {
        const std::string path = fileOf(text);
        EXPECT_THAT([&] { readSkeleton(path); }, ThrowsMessage<Fault>(HasSubstr(complaint))) << text;
    }
    const std::string plist =
        fileOf("<plist><dict><key>image</key><string/><key>rate</key><real>x</real></dict></plist>");
    EXPECT_THAT([&] { ParticleConfig::load(plist); }, ThrowsMessage<Fault>(HasSubstr("\"rate\" is not a number")));
    // An absolute path and one with dots are refused for their form, although the file they lead
    // to is there. Asking whether they exist gives false instead of a fault.
    for (const std::string& outside : {files().dataDir() + "test.json", std::string("res/../test.json")}) {
        EXPECT_THAT([&] { readSkeleton(outside); }, ThrowsMessage<Fault>(HasSubstr("lies outside the resources")));
        EXPECT_FALSE(skeletonExists(outside));
    }
}

TEST_F(Skeletons, ParticlesMoveWithWhatTheirPositionTypeNames) {
    using enum ParticleSystem::PositionType;
    for (const auto& [type, expected] : {std::pair{Free, Vec2{0, 0}}, {Relative, {0, 50}}, {Grouped, {100, 50}}}) {
        Node& parent = stage().add();
        // Ten a second for a tenth of a second makes exactly one particle.
        auto& system = parent.add<ParticleSystem>(ParticleConfig{.rate = 10, .duration = 0.1F});
        system.setPositionType(type);
        system.setAutoRemoveOnFinish(true);
        step(0.15F);
        system.setPositionX(100);
        parent.setPositionY(50);
        // The system has moved by 100 in x and its parent by 50 in y. A free particle follows
        // neither, a relative one only the parent, and a grouped one both.
        EXPECT_EQ(system.getParticlePositions(), std::vector{expected});
        step(2);
        EXPECT_EQ(parent.getChildrenCount(), 0);
    }
}

}  // namespace
}  // namespace cloudstep
