// The Guanyin hall: the wishing well, and transmigration where the player may see it, with the homeland's friends
// beside the well.
#include "game/common/bars/tab_bar.h"
#include "game/common/help/help_windows.h"
#include "game/homeland/wish/wish_windows.h"
#include "game/homeland/xuanjing/xuanjing_ctrl.h"
#include "game/homeland/xuanjing/xuanjing_windows.h"
#include "game/stores/open/function_open_model.h"
#include "game/stores/open/open_model.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kWellTab = 1;
constexpr int kChangeTab = 2;
constexpr std::string_view kChangePanel = "unit_god_change";

// Keeps one panel at a time below the tabs. choose swaps it, and also decides whether the friends'
// list is on show.
class SysGodMain : public View<GodMainArgs> {
    void initWidget() override {
        // Made before the tabs, because their callback shows or hides it.
        _friends = &createUnitView(unit_xuanjing_friend, widget("nodeFriend"));
        // Transmigration is a tab only for a player who may see it.
        const bool change = model<OpenModel>().isVisibleBtn(systemOf("btnChange", "sys_god_main"));
        _tabs = change ? 2 : 1;
        std::vector<std::string> captions{"观音殿"};
        if (change) captions.emplace_back("转  生");
        // The index asked for is held to the tabs that exist: 2 opens the well when transmigration
        // is not offered, and 0 opens it too.
        child<TabBar>("nodeTopBar_list")
            .setTabs(captions, guard([this](int tab) { choose(tab); }), std::clamp(args().index, 1, _tabs));
        ctrl<XuanJingCtrl>().reqFriendList();
    }

    void initEventFunc() override {
        // _tab is read when the button is pressed, so the help matches the tab then open.
        onClick("btnHelp",
                [this] { viewMgr().showUI(pop_game_tips, {.systemId = SystemId{_tab == kWellTab ? 1010 : 1070}}); });
        // The friends' list and the well do not know each other. The hall passes the chosen person
        // on to whichever panel is open, and drops it if there is none.
        onUpdate<WishPersonChosen>([this](const WishPersonChosen& chosen) {
            if (ViewBase* panel = _panel.get()) panel->updateData(chosen);
        });
        // A visit elsewhere leaves the hall.
        addModelEvent(model<XuanJingModel>().EVENT_VISIT_COMING, [this] { close(); });
    }

    void choose(int tab) {
        // The old panel goes before the new one is made, as both tabs use the same parent widget.
        if (ViewBase* previous = _panel.get()) removeUnitView(previous);
        _tab = tab;
        const bool away = model<XuanJingModel>().getXjFriendTag();
        // Transmigration takes no part in visits, so it hides the friends and returns without
        // touching the title's background.
        if (tab == kChangeTab) {
            _panel = &createUnitView(kChangePanel, widget("pnlBottomBig"));
            if (ViewBase* friends = _friends.get()) friends->setVisible(false);
            return;
        }
        _panel = &createUnitView(unit_wish_well, widget("pnlBottomBig"));
        if (ViewBase* friends = _friends.get()) friends->setVisible(true);
        // The title's background shows only at the player's own pool, not while a friend's
        // homeland is being visited.
        widget("pnlTitleBG").setVisible(!away);
    }

    // Weak, as the hall does not own these views: each use first checks that the view still
    // exists.
    Weak<ViewBase> _friends;
    Weak<ViewBase> _panel;
    int _tabs = 1;
    int _tab = kWellTab;
};

}  // namespace

VIEW_CLASS(sys_god_main, SysGodMain, {.desc = "观音殿", .wtype = VC::SYSTEM, .wneed = VC::TOP})

}  // namespace cloudstep
