// The bottom bar: the buttons to the main systems, under every screen that asks for it.
#include "game/base/guide.h"
#include "game/base/windows/bag_windows.h"
#include "game/base/windows/guide_windows.h"
#include "game/base/windows/main_windows.h"
#include "game/base/windows/story_windows.h"
#include "game/campaign/fuben/fuben_model.h"
#include "game/common/bars/bar_windows.h"
#include "game/common/widgets/pointing_hand.h"
#include "game/homeland/xuanjing/xuanjing_model.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/open/open_model.h"
#include "runtime/device.h"
#include "ui/badges.h"
#include "ui/display.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// startHand registers the repeating timer under this name and the EVENT_CLEAR_HAND handler cancels
// it by the same name, so both have to use this constant.
constexpr std::string_view kHandTimer = "hand";
constexpr double kHandSeconds = 5;
// Zero-based places in OpenConst::BottonBtn() and _buttons, while the layout's nodes count from
// one: index 2 is btnBotton3 and index 4 is btnBotton5. Reordering the table means changing these
// two as well.
constexpr size_t kCampaignIndex = 2;
constexpr size_t kHomelandIndex = 4;

class WinBotton : public View<HandelOpenUI> {
    void initWidget() override {
        for (const OpenConst::KeyedButton& entry : OpenConst::BottonBtn()) {
            // Read before the push_back below, so it equals the entry's place in the table: the
            // first entry gets index 0 and the node btnBotton1. The click handler keeps the
            // number, and press() uses it to find the entry again.
            const size_t index = _buttons.size();
            Widget& button = getUiNode().get(fmt::format("btnBotton{}", index + 1));
            // The lookup by btnBotton number has to come first, because from here on the node goes
            // by the entry's widget name.
            button.setName(entry.widget());
            pushRedDot(button);
            onClick(button, [this, index] { press(index); });
            _buttons.push_back(&button);
        }
        widget("pnlSilent")
            .onTouch(guard([this](const TouchEvent& event) {
                         if (event.released()) removeHand();
                     }),
                     false, false);
        // Has to follow the loop, since select() walks _buttons and would change nothing while the
        // list is empty.
        select(args().confName);
        startHand();
    }

    void initEventFunc() override {
        onUpdate<HandelOpenUI>([this](const HandelOpenUI& opened) {
            select(opened.confName);
            showGuideToasts(opened.confName == sys_main.name);
        });
        onUpdate<SetBottomTouchable>([this](const SetBottomTouchable& lock) { setBottomTouchable(lock.touchable); });
        // The event counts positions from one, so position 3 swells _buttons[2]; at() throws for a
        // position outside the bar. The button waits 1.98 seconds, grows to 1.3 times its size in
        // 0.1 and shrinks back in another 0.1.
        onUpdate<AcScaleEff>([this](const AcScaleEff& swell) {
            _buttons.at(swell.position - 1)
                ->runAction(act::sequence(act::delay(1.98), act::scaleTo(0.1, 1.3F), act::scaleTo(0.1, 1)));
        });
        // On a friend's homeland no button is chosen, so that the homeland's leads back to the player's own.
        addModelEvent(model<XuanJingModel>().EVENT_VISIT_SHOWN, [this] {
            if (!isVisible()) return;
            select({});
            showGuideToasts(false);
        });
        // Both steps are needed: with the timer left running the hand would come back at its next
        // tick, and without removeHand() one already on screen would stay.
        addModelEvent(model<FubenModel>().EVENT_CLEAR_HAND, [this] {
            cancelTimer(kHandTimer);
            removeHand();
        });
    }

    void active(bool show) override {
        View::active(show);
        if (!show) return;
        startHand();
        setBottomTouchable(true);
    }

    void setBottomTouchable(bool touchable) { widget("pnlBottomMask").setVisible(!touchable); }

    // Relies on _buttons and OpenConst::BottonBtn() having the same order. A window that belongs
    // to no button leaves the whole bar unselected and touchable.
    void select(std::string_view window) {
        for (size_t index = 0; index < _buttons.size(); ++index) {
            Widget& button = *_buttons[index];
            const bool selected = OpenConst::BottonBtn()[index].window == window;
            button.get("img1").setVisible(!selected);
            button.get("img2").setVisible(selected);
            button.get("imgChosen").setVisible(selected);
            button.get<Text>("txtCaption").setTextColor(Color::hex(selected ? 0xFFE08A : 0xE4DAC0));
            // The chosen button takes no touches, so the window it stands for cannot be opened
            // again from here.
            button.setTouchEnabled(!selected);
            button.attachment<BadgeOptions>().redPos = selected ? Vec2{96, 120} : Vec2{90, 104};
        }
        // Comes after the loop, when the buttons have their new redPos.
        updateRedDot();
    }

    // Clears the earlier toasts first, so repeated calls do not stack them. The holder panel is
    // created on the first call that shows toasts and found by its name later.
    void showGuideToasts(bool shown) {
        clearUnitView();
        if (!shown) return;
        auto* holder = getUiNode().find<Panel>("pnlGuideToast");
        if (!holder) {
            holder = &getUiNode().addChild(std::make_unique<Panel>(display().size()), 10);
            holder->setName("pnlGuideToast");
        }
        createUnitView(unit_guide_toast, *holder, {.viewName = std::string(getConfName())});
    }

    void press(size_t index) {
        const OpenConst::KeyedButton& entry = OpenConst::BottonBtn()[index];
        // Fired ahead of the checks below, so listeners hear of the press even when the buttons
        // are disabled or the system is not open yet.
        if (index == kHomelandIndex) barHooks().EVENT_HOMELAND_PRESSED.fire();
        if (model<FubenModel>().getIsNoEnableMinBtn()) return;
        const OpenModel& open = model<OpenModel>();
        const SystemId system = systemOf(entry.widget(), entry.window);
        if (!open.systemIsOpen(system)) return viewMgr().showTip(open.getNoOpenTip(system));

        // The switch is handed over as a callback and not made here; the bag check below does not
        // wait for its outcome.
        viewMgr().willCloseLast(guard([this, window = entry.window] { switchTo(window); }));
        if (const auto fullBag = model<BagModel>().checkWhetherBagIsFull()) {
            viewMgr().showUI(pop_bag_full_tip, {.tipType = *fullBag});
        }
    }

    void switchTo(std::string_view window) {
        // Asked before closeAllUI, so a refused window leaves the present screens as they are.
        if (!viewMgr().canShow(window)) return;
        viewMgr().closeAllUI({{pop_guide_layer, "pop_click_effect", pop_story_view}});
        viewMgr().showUI(window);
        if (window != sys_main.name || !device().lowMemPhone) return;
        timerAfter(0.5, [] { removeUnusedImages(); });
    }

    void startHand() {
        removeHand();
        if (model<FubenModel>().isOpenSoftGuid()) timerRepeats(kHandSeconds, kHandTimer, [this] { showHand(); });
    }

    // Runs at each tick of the timer, so it removes the previous hand before adding one. Nothing
    // is shown unless the main window is up and no guide is running.
    void showHand() {
        removeHand();
        if (!viewMgr().findShowUI(sys_main) || guide().getIsInGuide()) return;
        const Widget& campaign = *_buttons[kCampaignIndex];
        const Size size = campaign.getContentSize();
        // Above the campaign button: for a button 100 high the tip is at 140, and the hand goes 30
        // higher, to 170.
        const Vec2 tip{campaign.getPositionX(), size.height * 1.4F};
        addPointingHand(widget("pnlBotton"), tip + Vec2{0, 30}).setFlippedY(true);
        // While the hand is up this panel takes touches, and the first release on it calls
        // removeHand().
        widget("pnlSilent").setVisible(true);
    }

    void removeHand() {
        widget("pnlBotton").removeChildByName("imgHand");
        widget("pnlSilent").setVisible(false);
    }

    // In table order and filled once by initWidget(); the references are weak because the node
    // tree owns the buttons.
    std::vector<Weak<Widget>> _buttons;
};

}  // namespace

VIEW_CLASS(
    win_botton, WinBotton,
    {.desc = "下栏", .file = "main/win_botton", .wtype = VC::NEED, .ctype = VC::HIDE, .mask = false, .noreport = true})

}  // namespace cloudstep
