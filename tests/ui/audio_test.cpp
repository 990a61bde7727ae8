/*
 * Runs the audio service against a fake device and a hand-driven clock, so no sound is made and no
 * real time passes. The fake keeps a table of started plays. The tests give commands through
 * audio(), move time with pass, and compare the table's text form with the ids they expect. Clock
 * and device are members, so both are provided before the fixture's constructor body calls
 * initAll.
 */
#include "ui/audio.h"

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/services.h"

namespace cloudstep {
namespace {

struct Speaker : AudioDevice {
    struct Play {
        std::string id;
        AudioState state = AudioState::Playing;
    };

    AudioHandle play(const std::string& path, bool, double, Callback<AudioHandle>) override {
        // The id is the first four characters of the file name. Handles count up from 1, so the
        // ordered map lists plays in the order they were started.
        plays[++lastHandle] = {path.substr(path.rfind('/') + 1, 4)};
        return lastHandle;
    }
    void pause(AudioHandle handle) override { change(handle, AudioState::Paused); }
    void resume(AudioHandle handle) override { change(handle, AudioState::Playing); }
    void stop(AudioHandle handle) override { plays.erase(handle); }
    AudioState state(AudioHandle handle) const override {
        return plays.contains(handle) ? plays.at(handle).state : AudioState::Unknown;
    }
    // Only stores the callback, so a load stays unfinished until a test calls finishLoad itself.
    void preload(const std::string&, Callback<> onLoaded) override { finishLoad = onLoaded; }

    void change(AudioHandle handle, AudioState next) {
        if (plays.contains(handle)) plays[handle].state = next;
    }
    std::string heard() const {
        std::string ids;
        for (const auto& [handle, sound] : plays) ids += sound.state == AudioState::Playing ? sound.id + " " : "";
        return ids;
    }

    std::map<AudioHandle, Play> plays;
    AudioHandle lastHandle = 0;
    Callback<> finishLoad;
};

struct Sound : testing::Test {
    Sound() { audio().initAll(); }
    void pass(double seconds) {
        // The clock must move before the tick, or the timer would still see the old time. The
        // whole span passes in a single tick.
        clock.advance(seconds);
        timer().tick();
    }

    Services machine;
    ManualClock& clock = machine.provide<Clock, ManualClock>();
    Speaker& speaker = machine.provide<AudioDevice, Speaker>();
};

TEST_F(Sound, TheMusicSwitchSilencesAtOnceStopsLaterAndIsRemembered) {
    audio().playMusic(1001);
    audio().setMusicOpen(false);
    audio().playMusic(1002);
    // Nothing is heard, yet the device still holds one play; it is gone only after the four
    // seconds below.
    EXPECT_EQ(speaker.heard(), "");
    EXPECT_EQ(speaker.plays.size(), 1U);
    pass(4);
    EXPECT_TRUE(speaker.plays.empty());
    audio().initAll();
    EXPECT_FALSE(audio().isMusicOpen());
}

TEST_F(Sound, AnEffectStoppedWhilePausedStaysSilent) {
    audio().playMusic(1001);
    const AudioHandle stopped = audio().playSound(6001);
    audio().playSound(6002);
    audio().pauseAllSounds();
    EXPECT_EQ(speaker.heard(), "1001 ");
    audio().stopSound(stopped);
    audio().resumeAllSounds();
    EXPECT_EQ(speaker.heard(), "1001 6002 ");
}

TEST_F(Sound, TracksTakeTurnsUntilOtherMusicReplacesThem) {
    audio().playMultiMusic({{1002, 32}, {1003, 31.5}});
    pass(32);
    EXPECT_EQ(speaker.heard(), "1003 ");
    audio().pauseMusic();
    // 1003 was paused the moment it began, so these 100 seconds must not count and its full 31.5
    // remain after the resume.
    pass(100);
    EXPECT_EQ(speaker.heard(), "");
    audio().resumeMusic();
    pass(31.5);
    EXPECT_EQ(speaker.heard(), "1002 ");
    audio().playMusic(1004);
    pass(100);
    EXPECT_EQ(speaker.heard(), "1004 ");
}

TEST_F(Sound, ASlowPreloadReportsOnce) {
    Owner owner;
    int reports = 0;
    audio().preloadMusic(8888, owner.guard([&] { ++reports; }));
    // The device has not answered yet, so this report comes from the passing of time alone. The
    // late answer below must not add a second one.
    pass(3);
    EXPECT_EQ(reports, 1);
    speaker.finishLoad();
    EXPECT_EQ(reports, 1);
}

TEST_F(Sound, AnEffectCanRefuseToRepeatTooSoon) {
    // The calls fall at 0, 0.5, 1.0 and 1.5 seconds. With 1.2 seconds required between plays, only
    // the first and the last get through, and both stay listed because the fake never ends a play
    // by itself.
    for (int time = 0; time < 4; ++time, pass(0.5)) audio().playSoundEx(6019, {.interNoReplay = 1.2});
    EXPECT_EQ(speaker.heard(), "6019 6019 ");
}

TEST_F(Sound, NothingPlaysOnThroughAReboot) {
    {
        Services application;
        Audio& own = application.provide<Audio>();
        own.playMusic(1001);
        own.playMusic(1002);
    }
    // application went out of scope with the block above, so this checks the outer speaker after
    // the inner services are gone.
    EXPECT_TRUE(speaker.plays.empty());
}

}  // namespace
}  // namespace cloudstep
