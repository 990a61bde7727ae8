// The question before a paid refresh of the palace's slots, which the player may silence for the rest of the run.
#include "game/challenges/ziwei/ziwei_model.h"
#include "game/challenges/ziwei/ziwei_windows.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

class PopZiweiRefreshWarning : public View<ZwgWarningArgs> {
    void initWidget() override { text("txtCost").setString(args().desc); }

    void initEventFunc() override {
        onClick(widget("img"), "checkBox1", [this] {
            _silence = !_silence;
            image(widget("img"), "imgTick").setVisible(_silence);
        });
        onClick("btnCance", [this] { close(); });
        onClick("btnSure", [this] {
            model<ZiweiModel>().setOpenTips(_silence);
            const auto refresh = args().cb2;
            close();
            if (refresh) refresh();
        });
    }

    bool _silence = false;
};

}  // namespace

VIEW_CLASS(pop_ziwei_refresh_warning, PopZiweiRefreshWarning, {.desc = "刷新确认", .wtype = VC::POPUP})

}  // namespace cloudstep
