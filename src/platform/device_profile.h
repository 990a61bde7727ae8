// DeviceProfile: what kind of machine the client runs on. Tests provide a phone's profile (and a
// NativeBridge that answers like one) to run the phone branches.
#pragma once

#include <string_view>

namespace cloudstep {

enum class Platform { Android, Ios, Windows, Mac, Linux };

// "android", "ios", "windows", "mac" or "linux".
constexpr std::string_view platformName(Platform platform) {
    constexpr std::string_view names[] = {"android", "ios", "windows", "mac", "linux"};
    return names[static_cast<int>(platform)];
}

struct DeviceProfile {
    Platform platform = Platform::Linux;
    // The screen or window, in pixels.
    int frameWidth = 720;
    int frameHeight = 1280;
    // The version of the native executable, on which some features are gated.
    int exeVersion = 4;
    // A desktop's memory in KiB; 0 asks the machine. Phones answer through the bridge.
    long long memoryKiB = 0;
};

}  // namespace cloudstep
