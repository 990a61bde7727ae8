// The price of a further draw of the holy spring, confirmed before it is paid.
#include "game/homeland/explore/explore_windows.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

class PopQuanShuiConsumeTips : public View<QuanShuiConsumeArgs> {
    void initWidget() override { text("txtPrice").setString(args().price); }

    void initEventFunc() override {
        onClick("btnCancel", [this] { close(); });
        onClick("btnSure", [this] {
            viewMgr().updateData(sys_tansuo_incident.name, PagesTouch{false});
            args().func();
            close();
        });
    }
};

}  // namespace

VIEW_CLASS(pop_quanshui_consume_tips, PopQuanShuiConsumeTips, {.desc = "神泉取水", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
