// A Driver on a machine of its own: a clock that moves only with the frames, a temporary data folder, no display.
#pragma once

#include <memory>

#include "platform/bitmap.h"
#include "platform/clock.h"
#include "platform/device_profile.h"
#include "platform/services.h"
#include "ui/drive/driver.h"

namespace cloudstep {

class TestDriver : public Driver {
public:
    static constexpr double kFrameSeconds = 1.0 / 30;

    explicit TestDriver(const DeviceProfile& device);
    ~TestDriver() override;

    void shot(const std::string& path) override;
    // The screen at this share of its size in pixels.
    Bitmap picture(double scale = 1);
    ManualClock& clock() { return _clock; }
    // The scope that outlives reboots.
    Services& machine() { return _machine; }

private:
    Services _machine;
    ManualClock& _clock;
};

}  // namespace cloudstep
