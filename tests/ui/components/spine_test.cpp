/*
 * Checks how effects, models, particles and frame animations load their files, play, report and
 * release what they used. The fixture builds its own services, and run plays frames by hand:
 * pictures are updated, the stage steps, then the frame is ended. Callbacks made by note append
 * marks to log, so a single string shows which ones ran and in what order. Tests that need missing
 * or special art call dropStandIns first and then write small skeleton files of their own.
 */
#include <gtest/gtest.h>

#include "engine/render/image_cache.h"
#include "engine/scene/stage.h"
#include "engine/skin/skin.h"
#include "platform/files.h"
#include "runtime/config.h"
#include "support/unit/faults.h"
#include "ui/components/armature_heti.h"
#include "ui/components/effect.h"
#include "ui/components/particle.h"
#include "ui/components/spine_cache.h"
#include "ui/components/sprite_frame_animation.h"

namespace cloudstep {
namespace {

class Spines : public testing::Test {
protected:
    Spines() { files().addSearchPath(files().dataDir()); }

    void run(double seconds) {
        // Sixty frames make a second, so run(0.1) plays six.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            images().update();
            stage().step(1.F / 60);
            stage().endFrame();
        }
    }
    auto note(std::string mark) {
        // The mark is captured by value, because the callback is called after note has returned.
        return owner.guard([this, mark] { log += mark; });
    }
    // Leaves only the default skeletons, as when the real art is installed.
    void dropStandIns() {
        services.lend<Skin>(bareSkin);
        files().write("res/anim/model/400101/400101.json", R"({"bones": [{"name": "bone"}]})");
    }

    // Without the skin's files.
    Skin bareSkin;
    Services services;
    Owner owner;
    std::string log;
    const std::string burst = SpineId(5001).fileIn(Effect::kFolder);
};

TEST_F(Spines, AnEffectRemovesItselfAndThenCallsBackUnlessItLoops) {
    Weak<Effect> once;
    // Assigned after its declaration so that the callback can look at it: "gone" means the node
    // had already been removed when the callback ran.
    once = stage().add<Effect>(5001, true, owner.guard([&] { log += once ? "early" : "gone"; }));
    const Weak<Effect> looping(stage().add<Effect>(5001));
    const Weak<Effect> kept(stage().add<Effect>(5001, false, note("+kept")));
    once->play();
    looping->play("effect_2", true);
    kept->play();
    run(5);
    EXPECT_EQ(log, "gone+kept");
    // Five seconds are enough for the other two to finish. One survives because it loops, the
    // other because it was created with false.
    ASSERT_TRUE(looping && kept);

    looping->setVisible(false);
    // Stopping ends the loop, and the effect then removes itself even though it is hidden.
    looping->stop();
    run(0.1);
    EXPECT_FALSE(looping);
}

TEST_F(Spines, PlayCallbacksShareTheirTypesAndReplaceTheRemoval) {
    const Weak<Effect> effect(stage().add<Effect>(5001));
    effect->addPlayCallback(note("a"), {AnimEventType::End});
    effect->addPlayCallback(note("b"), {AnimEventType::Complete});
    // Adds a callback and takes it out again by the returned handle, so its mark must never reach
    // the log.
    effect->delPlayCallback(effect->addPlayCallback(note("!"), {AnimEventType::End}));
    effect->play();
    effect->setVisible(false);
    run(2);
    // A hidden effect does not advance, so two seconds bring no event.
    EXPECT_EQ(log, "");
    effect->setVisible(true);
    run(2);
    // One callback asked for End and the other for Complete, yet both run at each of the two
    // events, which gives "ab" twice. With callbacks of its own the effect also stays on the
    // stage.
    EXPECT_EQ(log, "abab");
    EXPECT_TRUE(effect);
}

TEST_F(Spines, AMissingModelShowsTheDefaultWithItsOwnConfiguration) {
    dropStandIns();
    dbMgr().replaceTable("armature_config", R"([{"id": "default", "size": [90, 120], "scale": 0.8},
                                               {"id": "7", "size": [10, 20]}])");
    Armature& model = stage().add<Armature>(7);
    model.setFlip(true);
    EXPECT_EQ(model.getId(), SpineId(400101));
    EXPECT_EQ(model.getContentSize(), Size(10, 20));
    // Row 7 has its own size but no scale, so 0.8 comes from the default row; the flip makes it
    // negative.
    EXPECT_FLOAT_EQ(model.getScaleX(), -0.8F);

    ExpectedFaults faults;
    EXPECT_FALSE(model.getBoneInfo("tail"));
    EXPECT_TRUE(faults.mention("Spine:400101 缺骨骼数据:tail"));
    stage().add<Armature>("").play("stand");
    EXPECT_TRUE(faults.mention("模型id不能为空"));
}

TEST_F(Spines, AnEffectWithoutAnySkeletonStillEnds) {
    dropStandIns();
    stage().add<Effect>(7, true, note("end")).play();
    // There is nothing to play, but whoever waits for the end must still be called.
    run(0.1);
    EXPECT_EQ(log, "end");
}

TEST_F(Spines, ACombinedSkillHasThePartsThatExist) {
    EXPECT_TRUE(ArmatureHeTi(300903, stage().add()).pre);
    dropStandIns();
    files().write("res/anim/heti/9/9.json", "{}");
    files().write("res/anim/heti/9_bg/9_bg.json", "{}");
    Node& layer = stage().add();
    ArmatureHeTi skill(9, layer);
    // Only the two parts with files are made, and bg comes before main among the children.
    EXPECT_EQ(layer.getChildren(), (std::vector<Node*>{skill.bg.get(), skill.main.get()}));
    skill.play();
    skill.stop();
    EXPECT_EQ(layer.getChildrenCount(), 0);
}

TEST_F(Spines, ThoseWhoJoinAPreloadAreCalledLatestFirst) {
    for (const char* mark : {"1", "2", "3"}) Effect::preload(5001, note(mark));
    // No callback runs inside preload while the files are still loading.
    EXPECT_EQ(log, "");
    run(0.1);
    Effect::preload(5001, note("4"));
    // The one who started the load comes first, then those who joined, latest first: 1, 3, 2. By
    // the fourth call the skeleton is ready, so 4 is added without another frame.
    EXPECT_EQ(log, "1324");
}

TEST_F(Spines, AFailedPreloadCallsEveryoneBackAndCanBeTriedAgain) {
    dropStandIns();
    ExpectedFaults faults;
    Effect::preload(5001, note("a"));
    EXPECT_TRUE(faults.mention("模型不存在：" + burst));

    // The skeleton itself can be read this time, but its picture does not exist, so the failure
    // comes later, while frames run.
    files().write(burst, R"({"bones": [{"name": "a"}], "slots": [{"name": "a", "image": "lost.png"}]})");
    Effect::preload(5001, note("b"));
    Effect::preload(5001, note("c"));
    run(0.1);
    EXPECT_TRUE(faults.mention("create atlas failed:"));
    EXPECT_FALSE(spineCache().isReady(burst));

    files().write(burst, "{}");
    // An empty skeleton needs no pictures, so it is ready at once and no run is needed. The failed
    // attempts before it must not block this one.
    Effect::preload(5001, note("d"));
    EXPECT_EQ(log, "abcd");
    EXPECT_TRUE(spineCache().isReady(burst));
}

TEST_F(Spines, AReleaseWaitsForTheLastNodeEvenOneThatLeftAndCameBack) {
    Effect::preload(5001, {}, false);
    Effect::releaseLoad(5001);
    Effect& effect = stage().add<Effect>(5001);
    effect.reparent(stage().add());
    // The effect has only changed its parent and still uses the skeleton, so this release may not
    // free it.
    Effect::releaseLoad(5001);
    EXPECT_TRUE(spineCache().isReady(burst));

    effect.removeFromParent();
    // With the last node gone, the same call now frees the skeleton and its picture.
    Effect::releaseLoad(5001);
    EXPECT_FALSE(spineCache().isReady(burst));
    EXPECT_FALSE(images().isLoaded("rig/fx/glow.png"));

    // Shown again, it binds the pictures loaded anew, not those that were freed.
    Effect::preload(5001);
    run(0.1);
    const SkeletonRef again = stage().add<Effect>(5001).getSkeleton().getData();
    ASSERT_TRUE(images().isLoaded("rig/fx/glow.png"));
    for (const SkeletonData::Slot& slot : again->slots) {
        if (!slot.image.empty()) {
            // Compares the frames themselves: a skeleton that kept its old ones would differ from
            // what the image cache now hands out.
            EXPECT_EQ(slot.frame, images().frame(slot.image)) << slot.image;
        }
    }
}

TEST_F(Spines, ASkeletonShownAgainIsReadAgainOnceAnUpdateHasReplacedItsFiles) {
    files().write("res/anim/rig/spark.json", R"({"bones": [{"name": "root"}]})");
    files().write(burst, R"({"extends": "spark", "bones": [{"name": "tip", "parent": "root"}]})");
    const auto bones = [&] {
        Effect& effect = stage().add<Effect>(5001);
        std::string names;
        for (const SkeletonData::Bone& bone : effect.getSkeleton().getData()->bones) names += bone.name + " ";
        // Taken off again before the next call, so each call shows the skeleton anew. The names
        // were copied first, as the effect must not be used after this.
        effect.removeFromParent();
        stage().endFrame();
        return names;
    };
    EXPECT_EQ(bones(), "root tip ");
    EXPECT_EQ(bones(), "root tip ");

    files().write(burst, R"({"extends": "spark", "bones": [{"name": "tail", "parent": "root"}]})");
    EXPECT_EQ(bones(), "root tail ");
    files().write("res/anim/rig/spark.json", R"({"bones": [{"name": "base"}, {"name": "root"}]})");
    // Only the extended file has changed, and that alone must cause a new read. Its bones come
    // before those of the file that extends it.
    EXPECT_EQ(bones(), "base root tail ");

    // A file of the same size, written within the same instant, is another file too.
    files().write(burst, R"({"extends": "spark", "bones": [{"name": "tale", "parent": "root"}]})");
    EXPECT_EQ(bones(), "base root tale ");
    files().write("res/anim/rig/spark.json", R"({"bones": [{"name": "bass"}, {"name": "root"}]})");
    EXPECT_EQ(bones(), "bass root tale ");
}

TEST_F(Spines, AMissingParticleLeavesAnEmptyNode) {
    EXPECT_TRUE(stage().add<Particle>(1001).getParticleSystem());
    ExpectedFaults faults;
    // The node exists without a particle system, and setting a property on it must do no harm.
    stage().add<Particle>(7).setPositionType(Particle::PositionType::Free);
    EXPECT_TRUE(faults.mention("res/anim/particle/7/7.plist not exist!"));
}

TEST_F(Spines, AFrameAnimationTakesOneStepAFrameAndStopsOnItsFirst) {
    std::vector<FrameRef> frames;
    // Each frame is an object of its own, so comparing pointers tells them apart though all are
    // blank.
    for (int i = 0; i < 3; ++i) frames.push_back(std::make_shared<SpriteFrame>());
    const auto& looping = stage().add<SpriteFrameAnimation>(frames);
    const auto& once = stage().add<SpriteFrameAnimation>(frames, 0.2F, false);
    for (size_t step = 1; step <= 5; ++step) {
        // A whole second is far longer than the 0.2 given to the second animation, yet each step
        // advances by one frame only.
        stage().step(1);
        EXPECT_EQ(looping.getShownFrame(), frames[step % 3]);
        // The animation that runs once shows 1, then 2, then returns to frame 0 and stays there,
        // while the looping one goes on to 1 at step 4.
        EXPECT_EQ(once.getShownFrame(), frames[step < 3 ? step : 0]);
    }
}

}  // namespace
}  // namespace cloudstep
