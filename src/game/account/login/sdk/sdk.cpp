/*
 * Picks the SDK bridge that fits the device and keeps it in the current Services, so that later
 * calls share one object.
 */
#include "game/account/login/sdk/sdk.h"

#include "game/account/login/sdk/sdk_ctrl.h"
#include "game/account/login/sdk/sdk_ios_ctrl.h"
#include "runtime/device.h"
#include "runtime/settings.h"

namespace cloudstep {
namespace {

// A desktop has no SDK, whatever the settings say.
class SdkDesktopCtrl : public Sdk {
public:
    // Runs when the bridge is first provided, so USE_SDK keeps its configured value until the
    // first sdk() call.
    SdkDesktopCtrl() { globalSettings().USE_SDK = false; }

    int getCurrChannel() override { return globalSettings().PID; }
    int getLogicChannel() override { return globalSettings().CHANNELID; }
    std::string getAppName() override { return "com.dravun.dev"; }
};

}  // namespace

Sdk& sdk() {
    Services& services = Services::current();
    // A bridge already provided as Sdk wins over the device's platform.
    if (Sdk* bridge = services.find<Sdk>()) return *bridge;
    if (device().isAndroid()) return services.provide<Sdk, SdkCtrl>();
    if (device().isIos()) return services.provide<Sdk, SdkIOSCtrl>();
    return services.provide<Sdk, SdkDesktopCtrl>();
}

}  // namespace cloudstep
