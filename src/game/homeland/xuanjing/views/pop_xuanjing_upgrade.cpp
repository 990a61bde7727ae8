// The homeland rose a level: from which to which, and what the new level opens.
#include "game/homeland/xuanjing/xuanjing_model.h"
#include "game/homeland/xuanjing/xuanjing_windows.h"
#include "runtime/text_format.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Writes the old and new levels, then adds a line of text for each opening that belongs to exactly
// the new level. All of it comes from the arguments and the config when the popup is built, and
// the button only closes it.
class PopXuanJingUpgradeDone : public View<HomelandUpgradeArgs> {
    void initWidget() override {
        text("txtOldLv").setString(fillText("$1级", args().oldLv));
        text("txtNewLv").setString(fillText("$1级", args().nowLv));
        Widget& opened = widget("pnlOpened");
        for (const XuanJingModel::UpgradeOpening& opening : XuanJingModel::getUpgradeOpen(args().nowLv)) {
            // Rows returned for some other level are dropped: on reaching level 5, one with
            // homelandLv 4 adds no line.
            if (opening.row->homelandLv != args().nowLv) continue;
            auto& line = opened.add<Text>();
            line.setFontSize(24);
            line.setString(fillText("开启：$1", opening.row->name));
            line.setTextColor(Color::hex(0x4A3620));
        }
        // With no line added to an otherwise empty panel, the panel is hidden.
        opened.setVisible(!opened.getChildren().empty());
    }

    void initEventFunc() override {
        onClick("btnOk", [this] { close(); });
    }
};

}  // namespace

VIEW_CLASS(pop_xuanjing_upgrade, PopXuanJingUpgradeDone, {.desc = "玄境升级", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
