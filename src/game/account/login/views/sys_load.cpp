// The loading screen between login and the main screen.
#include "engine/scene/action.h"
#include "engine/widgets/loading_bar.h"
#include "game/account/login/login_config.h"
#include "game/account/login/login_windows.h"
#include "platform/random.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

class SysLoad : public View<> {
    void initWidget() override {
        widget("loading_icon").runAction(act::repeatForever(act::rotateBy(0.5, 360)));
        const auto& tips = config<LoadingTipRow>();
        if (!tips.empty()) text("txtDes").setString(tips.at(rng().between(1, static_cast<int>(tips.size()))).de);
        showProgress(0);
        onUpdate<LoadFraction>([this](const LoadFraction& progress) { showProgress(progress.fraction); });
    }

    void showProgress(double fraction) {
        const double percent = std::clamp(fraction, 0.0, 1.0) * 100;
        LoadingBar& bar = child<LoadingBar>("loadBar");
        bar.setPercent(static_cast<float>(percent));
        text("txtPercent").setString(fmt::format("{}%", static_cast<int>(std::ceil(percent))));
        widget("loading_icon").setPositionX(static_cast<float>(percent) * bar.getContentSize().width / 100);
    }
};

}  // namespace

VIEW_CLASS(sys_load, SysLoad, {.desc = "加载界面", .wtype = VC::SYSTEM, .wneed = VC::NO})

}  // namespace cloudstep
