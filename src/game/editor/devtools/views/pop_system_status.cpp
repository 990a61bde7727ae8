// A developer's readout of the device: frame rate, memory and textures.
#include "game/base/windows/devtools_windows.h"
#include "runtime/device.h"
#include "runtime/settings.h"
#include "ui/app_base.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kUnthrottledFps = 200;

class PopSystemStatus : public View<SystemStatusArgs> {
    void onEnter() override {
        // The build flags are shared by the whole app, so showing the rate and raising its limit
        // affect every view and not just this readout.
        buildFlags().SHOW_FPS = true;
        buildFlags().FPS = kUnthrottledFps;
        timerRepeats(
            args().interval, "refresh", [this] { refresh(); }, 0, true);
    }

    void refresh() {
        const Device& phone = device();
        const std::optional<SystemStats> stats = phone.getSystemStats();
        // Without a reading the text keeps the last values, and the next timer tick tries again.
        if (!stats) return;
        // The memory figures are divided by 1024 to be shown as M, so a reading of 524288 appears
        // as 512.0M. The divisor is a double, which keeps the decimal place: 1536 gives 1.5. The
        // CPU figure is printed as it comes.
        text("txtStatus")
            .setString(fmt::format("modelName:{} mode:{} isIphoneX:{} lowMem:{} hideUI:{} warnTimes:{} warnLevel:{}\n"
                                   "cpu:{:.1f}%\nmemory:\n used:{:.1f}M\n free:{:.1f}M\n total:{:.1f}M",
                                   phone.model, phone.getModel(), phone.isIphoneX, phone.lowMemPhone, phone.canHideUI,
                                   app().memWarnTimes(), app().memWarnLevel(), stats->cpuUsage, stats->memUsed / 1024.0,
                                   stats->memAvailble / 1024.0, stats->memTotal / 1024.0));
    }
};

}  // namespace

VIEW_CLASS(pop_system_status, PopSystemStatus, {.desc = "设备状态", .wtype = VC::SYS_POPUP, .mask = false, .z = 100})

}  // namespace cloudstep
