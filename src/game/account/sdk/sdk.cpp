#include "game/account/sdk/sdk.h"

#include "runtime/settings.h"

namespace cloudstep {
namespace {

// A desktop has no SDK, whatever the settings say.
class SdkDesktopCtrl : public Sdk {
public:
    SdkDesktopCtrl() { globalSettings().USE_SDK = false; }

    int getPId() override { return globalSettings().PID; }
    int getChannelId() override { return globalSettings().CHANNELID; }
};

}  // namespace

Sdk& sdk() {
    Services& services = Services::current();
    if (Sdk* bridge = services.find<Sdk>()) return *bridge;
    return services.provide<Sdk, SdkDesktopCtrl>();
}

}  // namespace cloudstep
