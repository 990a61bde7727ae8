// Two panels that slide in from either side and lead to the single and the tenfold draw.
#include "engine/scene/action.h"
#include "game/base/windows/shop_windows.h"
#include "game/base/windows/sougod_windows.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Binds each panel's title and touch area to a draw window, then slides both panels to their
// places when the view is entered. The panels are looked up in initWidget, before onEnter moves
// them.
class UnitShopSpiderman : public View<> {
    void initWidget() override {
        bind("pnlItem1", "pnlTouch1", "百里寻仙", sys_sougod_lottery_one);
        bind("pnlItem2", "pnlTouch2", "万里寻宗", sys_sougod_lottery_ten);

        _pnlItem1 = widget("pnlItem1");
        _pnlItem2 = widget("pnlItem2");
    }

    void onEnter() override {
        const float screenWidth = viewMgr().getViewLayer().getContentSize().width;
        slideIn(*_pnlItem1, screenWidth);
        slideIn(*_pnlItem2, -screenWidth);
    }

    // The panel grows to 1.1 when a touch begins, and any other touch event brings it back to 1;
    // the window opens when the touch ends. The handler keeps draw as a view of the text, so the
    // name passed in must outlive it.
    void bind(std::string_view panelName, std::string_view touchArea, std::string title, std::string_view draw) {
        Widget& entry = widget(panelName);
        text(entry, "txtName").setString(std::move(title));
        widget(touchArea).onTouch(guard([&entry, draw](const TouchEvent& touch) {
            entry.setScale(touch.began() ? 1.1F : 1);
            if (touch.ended()) viewMgr().showUI(draw);
        }));
    }

    // The offset shrinks as done runs from 0 to 1: from 750 it is 375 halfway and 0 at the end. A
    // negative start comes in from the left.
    static void slideIn(Widget& entry, float from) {
        // Moved away before the action starts, or the panel would show in its place during the
        // short delay.
        entry.shiftFromPlace({from, 0});
        const auto slide = entry.guard([&entry, from](float done) { entry.shiftFromPlace({from * (1 - done), 0}); });
        entry.runAction(act::sequence(act::delay(0.05), act::easeExpoInOut(act::tween(0.4, slide))));
    }

    Weak<Widget> _pnlItem1;
    Weak<Widget> _pnlItem2;
};

}  // namespace

VIEW_CLASS(unit_shop_spiderman, UnitShopSpiderman, {.desc = "寻仙"})

}  // namespace cloudstep
