// The confirmation of a listing, an order or a trade: confirming sends it and closes the amount popup as well.
#include "game/homeland/exchange/exchange_windows.h"
#include "game/homeland/exchange/views/stall_look.h"
#include "ui/components/html_label.h"
#include "ui/press_lock.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

class PopExchangeTip : public View<ExchangeTipArgs> {
    void initWidget() override {
        text("txtTitle").setString(args().title);
        child<RichText>("txtDesc").setString(args().text);
        if (args().type != Shelf::sell) stallBuyFrames(*this);
    }

    void initEventFunc() override {
        onClick("btnDefinite", [this] {
            if (!_lock.take()) return;
            const ExchangeTipArgs held = args();
            if (held.func) held.func();
            if (!held.view.empty()) viewMgr().closeUI(held.view);
            close();
        });
        onClick("btnCancel", [this] { close(); });
    }

    PressLock _lock{*this, "confirm", 1};
};

}  // namespace

VIEW_CLASS(pop_exchange_tip, PopExchangeTip, {.desc = "交易提示", .wtype = VC::POPUP})

}  // namespace cloudstep
