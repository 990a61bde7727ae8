/*
 * Answers questions about the machine: on phones through the native bridge, on desktops from the
 * DeviceProfile, fixed texts or the bridge's desktop methods. init() copies the platform from the
 * profile before anything else, since most methods branch on it; until then the object acts as a
 * Linux desktop. Phone questions pass through call(), which answers nothing on a desktop, and
 * askText() and askFlag() turn a missing or wrongly typed answer into an empty text or the
 * caller's fallback.
 */
#include "runtime/device.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/clock.h"
#include "platform/native_bridge.h"
#include "platform/random.h"
#include "platform/services.h"
#include "runtime/text_format.h"

namespace cloudstep {
namespace {

// 2 GiB counted in KiB: 2 * 1024 * 1024. The test is strict, so a device that reports exactly this
// much does not count as low.
constexpr std::int64_t kLowMemoryKiB = 2'097'152;
// Matched against the end of the model name with case counted, so "iPhone 6" matches but "iPhone
// 6s" does not.
constexpr std::string_view kOldIosModels[] = {"iPhone 4", "iPhone 4s", "iPhone 5", "iPhone 5c", "iPhone 5s",
                                              "iPhone 6", "ipad",      "iPad 3",   "iPad Mini", "iPad Air"};

std::string nativeClass(const Device& device) {
    return device.isAndroid() ? "com/velko/lib/DeviceInfo" : "DeviceInfo";
}

std::string textOf(const std::optional<Json>& answer) {
    return answer && answer->isString() ? answer->asString() : "";
}

std::optional<SystemStats> parseStats(const std::string& text) {
    const auto json = Json::tryParse(text);
    if (!json || !(*json)["memTotal"].isNumber()) return std::nullopt;
    // The clamp comes before the cast in whole(): a double beyond the range of int64 has no
    // defined conversion, and 1e15 is well inside it. A negative reading becomes 0.
    const auto number = [&json](std::string_view key) {
        return (*json)[key].isNumber() ? std::clamp((*json)[key].asDouble(), 0.0, 1e15) : 0.0;
    };
    const auto whole = [&number](std::string_view key) { return static_cast<std::int64_t>(number(key)); };
    return SystemStats{number("cpuUsage"), whole("memUsed"), whole("memAvailble"), whole("memTotal")};
}

}  // namespace

void Device::init() {
    const DeviceProfile& profile = service<DeviceProfile>();
    platform = profile.platform;
    model = getModelName();

    const auto stats = getSystemStats();
    // Unknown stats count as enough memory, so canHideUI stays true where nothing could be
    // measured.
    const bool littleMemory = stats && stats->memTotal < kLowMemoryKiB;
    canHideUI = !littleMemory;
    // On iOS lowMemPhone follows the model name while canHideUI follows the measured memory, so
    // the two can disagree; elsewhere both come from the one measurement.
    if (isIos()) {
        const auto isThisModel = [this](std::string_view name) { return model.ends_with(name); };
        lowMemPhone = std::any_of(std::begin(kOldIosModels), std::end(kOldIosModels), isThisModel);
        isIphoneX = model == "iPhone X" || model == "iPhone XS Max" || model == "iPhone XR";
    } else {
        lowMemPhone = littleMemory;
        // A desktop window of this size stands for a notched phone.
        isIphoneX = isPC() && platform != Platform::Mac && profile.frameWidth == 371 && profile.frameHeight == 804;
    }
}

std::string Device::describe() const {
    return fmt::format("#modelName:{} mode:{} isIphoneX:{} lowMem:{} hideUI:{}", model, getModel(), isIphoneX,
                       lowMemPhone, canHideUI);
}

std::optional<Json> Device::call(std::string method, const Json& args) const {
    if (isPC()) return std::nullopt;
    return service<NativeBridge>().call({.className = nativeClass(*this), .method = std::move(method), .args = args});
}

std::string Device::askText(std::string method) const {
    return textOf(call(std::move(method), {}));
}

bool Device::askFlag(std::string method, bool fallback) const {
    const auto answer = call(std::move(method), {});
    return answer && answer->isBool() ? answer->asBool() : fallback;
}

void Device::setDeviceCbk(Callback<const std::string&> callback) const {
    if (isPC()) return;
    service<NativeBridge>().call({.className = nativeClass(*this),
                                  .method = "setCallback",
                                  .callback = std::move(callback),
                                  .callbackName = "cbk"});
}

void Device::rebootApp() const {
    if (isAndroid()) call("rebootApp", {});
}

std::optional<SystemStats> Device::getSystemStats() const {
    if (getExeVersion() < 2 || platform == Platform::Mac) return std::nullopt;
    if (!isPC()) return parseStats(askText("getSystemStats"));
    auto stats = parseStats(service<NativeBridge>().getSystemStats());
    // The profile's memory size replaces the measured total only when stats were read and the size
    // is above 0; it cannot make up stats where reading failed.
    if (const auto memory = service<DeviceProfile>().memoryKiB; stats && memory > 0) stats->memTotal = memory;
    return stats;
}

std::string Device::getModel() const {
    if (isPC()) return platform == Platform::Mac ? "mac" : "pc";
    return askText("getModel");
}

std::string Device::getModelName() const {
    return isIos() ? askText("getModelName") : getModel();
}

std::string Device::getBrand() const {
    return isIos() ? "apple" : askText("getBrand");
}

std::string Device::getVersion() const {
    return askText("getVersion");
}

std::string Device::getMacAddress() const {
    if (isPC()) return platform == Platform::Mac ? "" : service<NativeBridge>().getMacAddress();
    return askText("getMacAddress");
}

std::string Device::getImeiOrIdfa(std::string_view prefix) const {
    if (isPC()) return "KORVEN_PC_TEST";
    return isIos() ? keychainId(prefix) : askText("getIMEI");
}

// Only an answer with no text in it leads to a new id. When the call gives no answer at all, the
// result is empty and nothing is saved, so a failed read does not replace an id that may be
// stored. With the prefix "idfa" at 1700000000000 ms the new id is "idfa1700000000000".
std::string Device::keychainId(std::string_view prefix) const {
    Json entry = Json::object({{"service", "com.velko"}, {"key", "__idfa__"}});
    const auto stored = call("loadIdfa", entry);
    if (!stored || !textOf(stored).empty()) return textOf(stored);
    const std::string id = fmt::format("{}{}", prefix, service<Clock>().wallMs());
    call("saveIdfa", entry.set("value", id));
    return id;
}

std::vector<std::string> Device::getAssetPaths(const std::string& folder) const {
    std::vector<std::string> names;
    if (isAndroid()) {
        names = splitText(textOf(call("getAssetPaths", Json::array({folder}))), ",");
        names.erase(names.begin());
        return names;
    }
    for (const Json& name : call("getAssetPaths", Json::object({{"path", folder}})).value_or(Json())) {
        if (name.isString()) names.push_back(name.asString());
    }
    return names;
}

bool Device::isJailBreak() const {
    return isIos() && askFlag("isJailBreak", false);
}

// With no answer, as on any desktop, the device counts as being on WiFi.
bool Device::isLocalWiFiAvailable() const {
    return askFlag("isLocalWiFiAvailable", true);
}

bool Device::isIPv6Only(const std::string& host) const {
    return isIos() && service<NativeBridge>().resolveFamily(host) == AddressFamily::Other;
}

std::optional<std::int64_t> Device::getFreeSpace(const std::string& folder) const {
    return service<NativeBridge>().freeSpace(folder);
}

Device& device() {
    return service<Device>();
}

int getExeVersion() {
    return service<DeviceProfile>().exeVersion;
}

// Reversing puts the fastest-changing digit first: 1700000123 s becomes "3210000071", whose first
// six digits give the seed 321000. One second later the seed is 421000, so starts close in time
// get seeds far apart.
void seedRandomFromClock() {
    const std::string digits = std::to_string(service<Clock>().wallMs() / 1000);
    const std::string reversed(digits.rbegin(), digits.rend());
    rng().seed(static_cast<std::uint64_t>(parseInteger(reversed.substr(0, 6)).value_or(1)));
    rng().next();
}

}  // namespace cloudstep
