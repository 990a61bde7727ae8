// The download of an update before login, with its progress.
#include "engine/widgets/loading_bar.h"
#include "game/account/login/update/update_mgr.h"
#include "game/account/login/update/update_windows.h"
#include "runtime/settings.h"
#include "runtime/text_format.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

class UpdateView : public View<> {
    void initWidget() override {
        UpdateMgr& update = updateMgr();
        if (globalSettings().SHOW_VERSION) text("txtVersion").setString("v" + update.getVersionName());
        addModelEvent(update.START_DOWNLOAD, [this](const UpdateProgress& progress) {
            widget("loadingBg").setVisible(true);
            show(0, 1, fmt::format("准备下载资源(共{}M)", numberText(mebibytes(progress.allSize))));
        });
        addModelEvent(update.DOWNLOAD_FILE, [this](const UpdateProgress& progress) {
            show(
                progress.curSize, progress.allSize,
                fmt::format("正在下载资源({:.2f}M/{:.2f}M)", mebibytes(progress.curSize), mebibytes(progress.allSize)));
        });
        addModelEvent(update.UNZIP_FILE, [this](const UpdateProgress& progress) {
            show(progress.idx, progress.all, fillText("正在解压资源($1/$2)", progress.idx, progress.all));
        });
        addModelEvent(update.FINISHED, [this] { show(1, 1, "资源下载完毕"); });
    }

    void show(std::int64_t done, std::int64_t all, std::string line) {
        const std::int64_t percent = done * 100 / std::max<std::int64_t>(all, 1);
        child<LoadingBar>("loadingBar").setPercent(static_cast<float>(percent));
        text("txtPercent").setString(fmt::format("{}%", percent));
        text("txtTitle").setString(std::move(line));
    }
};

}  // namespace

VIEW_CLASS(sys_update, UpdateView, {.desc = "热更界面", .wtype = VC::SYSTEM, .wneed = VC::NO})

}  // namespace cloudstep
