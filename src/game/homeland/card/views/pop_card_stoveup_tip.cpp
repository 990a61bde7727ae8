// The stove has risen a level: the level before and after, and what the new one does.
#include "game/homeland/card/card_model.h"
#include "game/homeland/card/card_windows.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

class PopCardStoveupTip : public View<> {
    void initWidget() override {
        const int level = model<CardModel>().getStoveLv();
        text("txtLvBefore").setString(fillText("炼炉 Lv$1", level - 1));
        text("txtLvAfter").setString(fillText("炼炉 Lv$1", level));
        const StoveLevelRow* row = stoveLevelRow(level);
        child<RichText>("txtEffect")
            .setString(
                "<font size=24 color=#fbf4b4 outline=#000000,2 >效果:</font><font size=22 color=#5fcd0e "
                "outline=#000000,2 >" +
                (row ? row->desc : std::string()) + "</font>");
    }

    void initEventFunc() override {
        // The tap that rose the stove may come twice: the second does not close what it brought.
        _openLock.hold();
        onClick("pnlMask", [this] {
            if (!_openLock.held()) close();
        });
    }

    PressLock _openLock{*this, "openLock", 0.4};
};

}  // namespace

VIEW_CLASS(pop_card_stoveup_tip, PopCardStoveupTip, {.desc = "炼炉升级成功", .wtype = VC::POPUP})

}  // namespace cloudstep
