// What the orange and the targeted refresh options do, asked before either is ticked; and the question before a
// refresh sends an orange monster away.
#include "game/challenges/ziwei/ziwei_windows.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

class PopZiweiRefreshTips : public View<ZwgTipsArgs> {
    void initWidget() override {
        widget("pnl_bi").setVisible(args().showType == ZwgTipsKind::BI_CHENG);
        widget("pnl_zhi").setVisible(args().showType == ZwgTipsKind::ZHI_CHENG);
        widget("pnl_rfs").setVisible(args().showType == ZwgTipsKind::REFRESH);
    }

    void initEventFunc() override {
        for (const std::string_view panel : {"pnl_bi", "pnl_zhi", "pnl_rfs"}) {
            onClick(widget(panel), "btn_close", [this] { close(); });
        }
        onClick(widget("pnl_bi"), "btn_open", [this] {
            close();
            viewMgr().updateData(sys_ziwei_main.name, ZwgOption{.shown = true, .index = 1});
        });
        onClick(widget("pnl_zhi"), "btn_open", [this] {
            close();
            viewMgr().updateData(sys_ziwei_main.name, ZwgOption{.shown = true, .index = 1});
            viewMgr().updateData(sys_ziwei_main.name, ZwgOption{.shown = true, .index = 2});
        });
        onClick(widget("pnl_rfs"), "btn_open", [this] {
            const auto proceed = args().callBack;
            close();
            if (proceed) proceed();
        });
    }
};

}  // namespace

VIEW_CLASS(pop_ziwei_refresh_tips, PopZiweiRefreshTips, {.desc = "刷新提示", .wtype = VC::POPUP})

}  // namespace cloudstep
