// Device: the client's view of the phone or desktop. No call throws: where the native side fails,
// each has its fallback.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device_profile.h"
#include "platform/lifetime.h"

namespace cloudstep {

class Json;

struct SystemStats {
    // In percent.
    double cpuUsage = 0;
    // In KiB.
    std::int64_t memUsed = 0;
    std::int64_t memAvailble = 0;
    std::int64_t memTotal = 0;
};

class Device {
public:
    // Works out the fields below from the DeviceProfile and the NativeBridge.
    void init();

    Platform platform = Platform::Linux;
    std::string model;
    // A counted memory warning also sets it.
    bool lowMemPhone = false;
    // Whether full screens may be kept hidden instead of destroyed.
    bool canHideUI = true;
    // Whether the screen has a notch.
    bool isIphoneX = false;

    bool isAndroid() const { return platform == Platform::Android; }
    bool isIos() const { return platform == Platform::Ios; }
    bool isPC() const { return !isAndroid() && !isIos(); }
    // The line printed at start-up.
    std::string describe() const;

    // The callback gets the native layer's messages as JSON texts.
    void setDeviceCbk(Callback<const std::string&> callback) const;
    // Restarts the process, on Android only.
    void rebootApp() const;

    std::optional<SystemStats> getSystemStats() const;
    // These are empty where the platform has no answer.
    std::string getModel() const;
    std::string getModelName() const;
    std::string getBrand() const;
    std::string getVersion() const;
    std::string getMacAddress() const;
    std::string getImeiOrIdfa(std::string_view prefix = "idfa") const;
    std::vector<std::string> getAssetPaths(const std::string& folder) const;
    bool isJailBreak() const;
    bool isLocalWiFiAvailable() const;
    bool isIPv6Only(const std::string& host) const;
    // The bytes that may still be written on the disk that holds the folder; nothing where the machine does not tell.
    std::optional<std::int64_t> getFreeSpace(const std::string& folder) const;

private:
    std::optional<Json> call(std::string method, const Json& args) const;
    std::string askText(std::string method) const;
    bool askFlag(std::string method, bool fallback) const;
    std::string keychainId(std::string_view prefix) const;
};

Device& device();

int getExeVersion();

// The start-up seed: the last six digits of the time, read backwards.
void seedRandomFromClock();

}  // namespace cloudstep
