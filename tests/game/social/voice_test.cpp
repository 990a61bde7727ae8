/*
 * Exercises VoiceModel from the press of the send button to the sent or played file, with a fake
 * phone bridge and a hand-moved clock in place of the real ones. Taps go into the model, the
 * model's calls land in the bridge, and the test answers them with JSON events through the
 * callback handed over at init. What the model then reports is gathered as plain numbers and
 * strings, which the tests compare in order. An init has to come before any event, and a recording
 * before the upload event that answers it.
 */
#include <gmock/gmock.h>

#include "game/social/chat/voice_model.h"
#include "platform/clock.h"
#include "platform/native_bridge.h"
#include "runtime/timer.h"

namespace cloudstep {
namespace {

using Voice = VoiceModel;

// A phone's voice service: it records for as long as the test says, and answers uploads and downloads when told.
struct VoiceService : NativeBridge {
    // A call without a case of its own answers 0. The callback is kept even when init is about to
    // fail with 7. Of the values getFileParams returns, the third carries the recording's length
    // in seconds.
    std::optional<Json> call(const NativeCall& call) override {
        calls.push_back(call.method);
        if (call.method == "init") report = call.callback;
        if (call.method == "init" && failsInit) return Json(7);
        if (call.method == "startRecord") recording = call.args["file"].asString();
        if (call.method == "getFileParams") return Json::array({0, 0, seconds});
        if (call.method == "upload") uploaded.push_back(call.args["file"].asString());
        if (call.method == "download") downloaded.push_back(call.args["file"].asString());
        if (call.method == "playFile") played.push_back(call.args["file"].asString());
        return Json(0);
    }
    // report is set by the init call, so the model has to be initialised before this is used.
    void send(const std::string& json) const { report(json); }

    bool failsInit = false;
    std::int64_t seconds = 0;
    std::string recording;
    std::vector<std::string> calls, uploaded, downloaded, played;
    Callback<const std::string&> report;
};

struct VoiceTest : testing::Test {
    Voice::Params params() {
        return {.uid = "7",
                .filePath = "voice",
                .initCallback = guard.guard([this](bool ok, int code) { inits.emplace_back(ok, code); }),
                .upVoiceStatusCallback = guard.guard(
                    [this](Voice::VoiceUpLoadStatus status, int) { uploads.push_back(static_cast<int>(status)); }),
                .recordCannelCallback = guard.guard(
                    [this](Voice::RecordCannelResult result) { cancels.push_back(static_cast<int>(result)); }),
                .playRecordStatusCallback = guard.guard([this](Voice::PlayingStatus status, const std::string& id) {
                    plays.push_back(fmt::format("{}:{}", static_cast<int>(status), id));
                })};
    }
    void ready() {
        voice.init(params());
        service.send(R"({"event":"key","code":0})");
    }
    // Presses, lets whole seconds pass one at a time with a timer tick after each, then releases
    // at the given point. The fraction is cut off: record(1.5) ticks once and leaves a file length
    // of 1.
    void record(double seconds, Voice::Touch release = Voice::Touch::ended, Vec2 at = {0, 0}) {
        voice.onVoiceSendBtnClicked(Voice::Touch::began, {0, 0},
                                    guard.guard([this](const std::string& id, std::int64_t s) {
                                        sent.push_back(fmt::format("{}:{}", id, s));
                                    }));
        for (int second = 1; second <= static_cast<int>(seconds); ++second) {
            service.seconds = second;
            clock.advance(1);
            timer().tick();
        }
        service.seconds = static_cast<std::int64_t>(seconds);
        voice.onVoiceSendBtnClicked(release, at, {});
    }

    // Members are built from the top down, so the clock and the bridge are in place before voice
    // is built. On the way out voice goes before guard and services.
    Services services;
    ManualClock& clock = services.provide<Clock, ManualClock>();
    VoiceService& service = services.provide<NativeBridge, VoiceService>();
    Owner guard;
    Voice voice;
    std::vector<std::pair<bool, int>> inits;
    std::vector<int> uploads, cancels;
    std::vector<std::string> sent, plays;
};

// No NativeBridge is provided here, unlike in the fixture. The upload callback fails the test if
// it runs, and the taps and the exit must pass with nothing recorded.
TEST(Voice, WithoutAServiceItSaysSoOnceAndDoesNothing) {
    Services services;
    Owner owner;
    std::vector<std::pair<bool, int>> inits;
    Voice voice;
    voice.init({.initCallback = owner.guard([&](bool ok, int code) { inits.emplace_back(ok, code); }),
                .upVoiceStatusCallback = owner.guard([] { FAIL(); })});
    EXPECT_THAT(inits, testing::ElementsAre(std::pair{false, -1}));
    voice.onVoiceSendBtnClicked(Voice::Touch::began, {0, 0}, {});
    voice.onVoiceSendBtnClicked(Voice::Touch::ended, {0, 0}, {});
    voice.onVoicePlayedBtnClicked("abc");
    EXPECT_EQ(voice.getRecordingStatus(), std::nullopt);
    voice.onExit();
}

// The code that init returns reaches the callback unchanged, as 7. After the second init a key
// refused with 3 is reported, text that is not JSON adds no report, and a later key with code 0
// still turns voice on.
TEST_F(VoiceTest, AFailedStartOrKeyRefusesVoice) {
    service.failsInit = true;
    voice.init(params());
    EXPECT_THAT(inits, testing::ElementsAre(std::pair{false, 7}));

    service.failsInit = false;
    inits.clear();
    voice.init(params());
    service.send(R"({"event":"key","code":3})");
    service.send("not json");
    service.send(R"({"event":"key","code":0})");
    EXPECT_THAT(inits, testing::ElementsAre(std::pair{false, 3}, std::pair{true, 0}));
}

// One second is too short and ends in cancel result 1. Three seconds would be long enough, but the
// cancelled release at y 150 gives result 3 instead of an upload.
TEST_F(VoiceTest, ARecordingIsSentOnlyWhenLongEnoughAndNotCancelled) {
    ready();
    record(1.5);
    EXPECT_THAT(cancels, testing::ElementsAre(1));
    EXPECT_TRUE(service.uploaded.empty());

    record(3, Voice::Touch::cancelled, {0, 150});
    EXPECT_THAT(cancels, testing::ElementsAre(1, 3));

    record(10);
    ASSERT_EQ(service.uploaded.size(), 1u);
    // The model finds the recording by its path, so the reply repeats the path that was uploaded.
    // Doubled braces are how fmt prints a single one.
    service.send(fmt::format(R"({{"event":"upload","code":0,"path":"{}","fileId":"f10"}})", service.uploaded[0]));
    EXPECT_THAT(sent, testing::ElementsAre("f10:10"));
    EXPECT_THAT(uploads, testing::ElementsAre(1, 2));

    // A path that belongs to no recording reports status 3 and sends nothing more.
    service.send(R"({"event":"upload","code":0,"path":"voice/nowhere","fileId":"x"})");
    EXPECT_EQ(uploads.back(), 3);
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(VoiceTest, PlayingTogglesAndFetchesWhatItLacks) {
    ready();
    record(5);
    service.send(fmt::format(R"({{"event":"upload","code":0,"path":"{}","fileId":"mine"}})", service.uploaded[0]));
    // The player's own recording is already on the phone, so the first tap plays it without a
    // download and the second stops it.
    voice.onVoicePlayedBtnClicked("mine");
    voice.onVoicePlayedBtnClicked("mine");
    EXPECT_THAT(plays, testing::ElementsAre("1:mine", "2:mine"));

    voice.onVoicePlayedBtnClicked("theirs");
    ASSERT_EQ(service.downloaded.size(), 1u);
    EXPECT_EQ(voice.getPlayingFileId(), std::nullopt);
    // The finished download starts playing without another tap. Tapping another line then stops
    // the one playing (2:theirs) before starting its own (1:mine).
    service.send(R"({"event":"download","code":0,"fileId":"theirs"})");
    voice.onVoicePlayedBtnClicked("mine");
    EXPECT_THAT(plays, testing::ElementsAre("1:mine", "2:mine", "1:theirs", "2:theirs", "1:mine"));
    service.send(R"({"event":"play","code":0})");
    EXPECT_EQ(voice.getPlayingFileId(), std::nullopt);
}

// With ten slots the eleventh recording takes the first one's, so the first line is fetched again when tapped.
TEST_F(VoiceTest, RecordingsTakeTurnsInTheirSlots) {
    ready();
    // Each upload is answered before the next recording starts, so v1 to v10 are all known to the
    // model by the end.
    for (int n = 1; n <= 10; ++n) {
        record(3);
        service.send(
            fmt::format(R"({{"event":"upload","code":0,"path":"{}","fileId":"v{}"}})", service.uploaded.back(), n));
    }
    // The first recording goes to path number 2, and ten recordings later the numbering has come
    // round to 2 again.
    EXPECT_EQ(service.uploaded.front(), "voice/upload_voice_2");
    record(3);
    EXPECT_EQ(service.uploaded.back(), "voice/upload_voice_2");
    voice.onVoicePlayedBtnClicked("v1");
    EXPECT_EQ(service.downloaded.size(), 1u);
}

}  // namespace
}  // namespace cloudstep
