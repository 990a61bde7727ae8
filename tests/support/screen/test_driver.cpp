#include "support/screen/test_driver.h"

#include "engine/render/canvas.h"
#include "runtime/config.h"
#include "runtime/logger.h"
#include "ui/frame.h"
#include "ui/lookup.h"
#include "ui/node_picture.h"

namespace cloudstep {
namespace {

// The tables that the program's tests have read, which a later test that reads the same files takes as they were made.
TableShelf& programTables() {
    static TableShelf tables;
    return tables;
}

}  // namespace

TestDriver::TestDriver(const DeviceProfile& device) : _clock(_machine.provide<Clock, ManualClock>()) {
    _machine.provide<DeviceProfile>(device);
    _machine.lend<TableShelf>(programTables());
    // What a test or the tour finds by a name must be the one widget of its window that answers to it.
    _machine.provide<NameChecks>(NameChecks{.soleAnswer = true});
    logger().setConsole([](LogOutput output, std::string_view text) {
        if (output != LogOutput::Debug) fmt::print(stderr, "{}\n", text);
    });
}

TestDriver::~TestDriver() = default;

void TestDriver::shot(const std::string& path) {
    writePng(picture(), path);
}

Bitmap TestDriver::picture(double scale) {
    const DeviceProfile& device = service<DeviceProfile>();
    return captureFrame(pictureCanvas(),
                        {static_cast<int>(device.frameWidth * scale), static_cast<int>(device.frameHeight * scale)});
}

}  // namespace cloudstep
