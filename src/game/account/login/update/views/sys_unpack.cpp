// The unpacking of the resources that the game ships with, at first start.
#include "engine/widgets/loading_bar.h"
#include "game/account/login/update/pack_manager.h"
#include "game/account/login/update/update_windows.h"
#include "runtime/log.h"
#include "runtime/text_format.h"
#include "ui/app_base.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

class UnpackView : public View<> {
    void initWidget() override {
        PackManager& pack = service<PackManager>();
        addModelEvent(pack.START, [this] { say("准备解压资源"); });
        addModelEvent(pack.UNPACK, [this](const UpdateProgress& progress) {
            // A pack whose every entry is refused releases nothing, and is done at once.
            const int percent = progress.all > 0 ? progress.idx * 100 / progress.all : 100;
            child<LoadingBar>("nodLoading").setPercent(static_cast<float>(percent));
            text("label_pcn").setString(fmt::format("{}%", percent));
            say(fillText("正在释放资源，不会消耗流量($1/$2)", progress.idx, progress.all));
        });
        addModelEvent(pack.CHECK, [this] { say("正在验证文件..."); });
        addModelEvent(pack.COMPLETE, [this] {
            say("解压完毕，准备进入游戏");
            app().reboot();
        });
        addModelEvent(pack.ERROR, [this](PackManager::Stage stage) {
            say(stage == PackManager::Stage::unpack ? "解压失败" : "验证失败");
            log4update.error("the first-run release failed: {}", text("label_title").getString());
        });
    }

    void onEnter() override { service<PackManager>().start(); }

    void say(std::string line) { text("label_title").setString(std::move(line)); }
};

}  // namespace

VIEW_CLASS(sys_unpack, UnpackView,
           {.desc = "解包界面", .file = "unpack/sys_unpack", .wtype = VC::SYSTEM, .wneed = VC::NO, .mask = false})

}  // namespace cloudstep
