// The market's draw page: a card for each kind of draw, which leads to its screen.
#include <cmath>

#include "game/base/guide.h"
#include "game/base/windows/sougod_windows.h"
#include "game/roster/sougod/views/draw_parts.h"
#include "game/stores/reddot/reddot_ctrl.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr float kScreenWidth = 720;

// addCard must run in initWidget before anything is shown; the slide is left to onEnter, so it
// plays again on a later entry.
class UnitSougod : public View<> {
    void initWidget() override {
        addCard(widget("souGod1"), unit_sougod_item1, sys_sougod_lottery_one);
        addCard(widget("souGod2"), unit_sougod_item2, sys_sougod_lottery_ten);

        _souGod1 = widget("souGod1");
        _souGod2 = widget("souGod2");
    }

    void initEventFunc() override {
        onClick("btnTip", [] { showDrawHelp(); });
    }

    void onEnter() override {
        slideIn(*_souGod1, kScreenWidth);
        slideIn(*_souGod2, -kScreenWidth);
    }

    // Puts the card's own view into the holder's panel and makes the touch panel over it the way
    // to `screen`. The handler keeps `screen` as a view, so its characters must outlive the
    // holder.
    void addCard(Widget& holder, const Window<>& card, std::string_view screen) {
        createUnitView(card, holder.get("pnlCard"));
        ctrl<RedDotCtrl>().switchView(card);
        holder.get("pnlTouch").onTouch(guard([&holder, screen](const TouchEvent& touch) {
            // Only the first event of a touch enlarges the card; every later one puts the scale
            // back to 1.
            holder.setScale(touch.began() ? 1.01F : 1.F);
            const Vec2 travel = touch.travel();
            // The larger of the two axes decides: a finger that ends beyond kDragLimit either way
            // was dragging, and opens nothing.
            if (!touch.ended() || std::max(std::abs(travel.x), std::abs(travel.y)) > kDragLimit) return;
            viewMgr().showUI(screen);
            // The guide moves on only after a real tap, once the screen has been asked for.
            guide().doGuideCB();
        }));
    }

    static void slideIn(Widget& holder, float from) {
        // A slide still running from an earlier entry would go on moving the holder against the
        // new one.
        holder.stopAllActions();
        holder.shiftFromPlace({from, 0});
        // The offset shrinks as `done` grows: with from = 720, done = 0.25 leaves 540 and done = 1
        // leaves 0.
        const auto slide = holder.guard([&holder, from](float done) { holder.shiftFromPlace({from * (1 - done), 0}); });
        holder.runAction(act::sequence(act::delay(0.05), act::easeExpoInOut(act::tween(0.4, slide))));
    }

    Weak<Widget> _souGod1;
    Weak<Widget> _souGod2;
};

}  // namespace

VIEW_CLASS(unit_sougod, UnitSougod, {.desc = "搜神"})

}  // namespace cloudstep
