/*
 * Checks what a device reports about itself when its profile and the answers of its native side
 * are given. `Phone` stands in for the native bridge with a JSON object keyed by method name, and
 * `bootOn` provides it together with the profile before a test asks `device()` anything.
 */
#include "runtime/device.h"

#include <gmock/gmock.h>

#include "platform/clock.h"
#include "platform/native_bridge.h"
#include "platform/services.h"

namespace cloudstep {
namespace {

struct Phone : NativeBridge {
    // Saving an id makes it the next answer to loadIdfa; a method without an answer gives nullopt,
    // as a failed call would.
    std::optional<Json> call(const NativeCall& call) override {
        if (call.method == "saveIdfa") answers.set("loadIdfa", call.args["value"]);
        return answers.has(call.method) ? std::optional(answers[call.method]) : std::nullopt;
    }

    Json answers;
};

void bootOn(Services& services, DeviceProfile profile, std::string_view answers) {
    services.provide<DeviceProfile>(profile);
    services.provide<NativeBridge, Phone>().answers = Json::parse(answers);
}

TEST(Device, FlagsFollowModelMemoryAndVersion) {
    constexpr auto small = R"({"getSystemStats":"{\"memTotal\":2097151}"})";
    // The first two cases differ in exeVersion alone, which turns both lowMem and hideUI around.
    // Each expected text is a part of the description, so its flags must stand in the order
    // `describe` writes them.
    const std::tuple<DeviceProfile, const char*, const char*> cases[] = {
        {{.platform = Platform::Android, .exeVersion = 2}, small, "isIphoneX:false lowMem:true hideUI:false"},
        {{.platform = Platform::Android, .exeVersion = 1}, small, "isIphoneX:false lowMem:false hideUI:true"},
        {{.platform = Platform::Android}, R"({"getSystemStats":"junk"})", "lowMem:false hideUI:true"},
        {{.platform = Platform::Ios}, R"({"getModelName":"iPhone 6"})", "lowMem:true hideUI:true"},
        {{.platform = Platform::Ios}, R"({"getModelName":"iPhone 6s"})", "lowMem:false"},
        {{.platform = Platform::Ios}, R"({"getModelName":"iPhone XR"})", "isIphoneX:true"},
        {{.frameWidth = 371, .frameHeight = 804, .memoryKiB = 1024}, "{}", "mode:pc isIphoneX:true lowMem:true"},
    };
    for (const auto& [profile, answers, expected] : cases) {
        Services services;
        bootOn(services, profile, answers);
        EXPECT_THAT(device().describe(), testing::HasSubstr(expected)) << answers;
    }
}

TEST(Device, IosMakesItsIdOnce) {
    Services services;
    auto& clock = services.provide<Clock, ManualClock>();
    bootOn(services, {.platform = Platform::Ios}, R"({"loadIdfa":""})");
    EXPECT_EQ(device().getImeiOrIdfa(), "idfa1717387200000");
    // Time moves on so that an id made again from the clock would differ from the first.
    clock.advance(5);
    EXPECT_EQ(device().getImeiOrIdfa(), "idfa1717387200000");
}

TEST(Device, FailedCallsFallBack) {
    Services services;
    bootOn(services, {.platform = Platform::Android}, R"({"getAssetPaths":"2,a,b"})");
    // The leading 2 of the answer is not among the paths.
    EXPECT_THAT(device().getAssetPaths("params"), testing::ElementsAre("a", "b"));
    EXPECT_TRUE(device().isLocalWiFiAvailable());
    EXPECT_EQ(device().getMacAddress(), "");
}

}  // namespace
}  // namespace cloudstep
