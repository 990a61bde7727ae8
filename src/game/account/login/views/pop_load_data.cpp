// The wait while the role's data loads after login.
#include "engine/render/image_cache.h"
#include "engine/scene/action.h"
#include "engine/widgets/loading_bar.h"
#include "game/account/login/login_config.h"
#include "game/account/login/login_model.h"
#include "game/account/login/login_windows.h"
#include "platform/random.h"
#include "runtime/log.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

class SysLoadData : public View<LoadDataArgs> {
    void initWidget() override {
        widget("loading_icon").runAction(act::repeatForever(act::rotateBy(0.5, 360)));
        const auto& tips = config<LoadingTipRow>();
        if (!tips.empty()) text("txtDes").setString(tips.at(rng().between(1, static_cast<int>(tips.size()))).de);
        for (const char* path : {"res/anim/model/105101/105101.png", "res/anim/model/110101/110101.png"}) {
            if (images().exists(path)) images().loadAsync(path, {});
        }
        showProgress(0);
        addModelEvent(model<LoginModel>().EVENT_LOAD_NUM, [this](const LOAD_NUM& reply) {
            if (isShown()) updateLoad(reply);
        });
    }

    void updateLoad(const LOAD_NUM& reply) {
        const int total = args().total;
        ++_count;
        log4login.info("SysLoadData:updateLoad {}/{} model:{} msg:{}", _count, total, reply.modelName, reply.msgName);
        showProgress(_count < total ? _count * 100.0F / total : 100);
        if (_count < total) return;
        args().onComplete();
        close();
    }

    void showProgress(float percent) {
        LoadingBar& bar = child<LoadingBar>("loadBar");
        bar.setPercent(percent);
        text("txtPercent").setString(fmt::format("{}%", static_cast<int>(std::ceil(percent))));
        widget("loading_icon").setPositionX(percent * bar.getContentSize().width / 100);
    }

    int _count = 0;
};

}  // namespace

VIEW_CLASS(pop_load_data, SysLoadData, {.desc = "加载数据", .wtype = VC::SYS_POPUP, .mask = false, .noreport = true})

}  // namespace cloudstep
