// The fairy lotus: training, and where the player may see them, lotus nurture and divine fate, with the homeland's
// friends beside the training and the disciple dispatched to the lotus.
#include "game/common/bars/tab_bar.h"
#include "game/common/help/help_windows.h"
#include "game/homeland/fairy/fairy_lotus_windows.h"
#include "game/homeland/fairy/fairy_reddots.h"
#include "game/homeland/xuanjing/homeland_peers.h"
#include "game/homeland/xuanjing/xuanjing_ctrl.h"
#include "game/homeland/xuanjing/xuanjing_windows.h"
#include "game/stores/open/function_open_model.h"
#include "game/stores/open/open_model.h"
#include "game/stores/reddot/reddot_model.h"
#include "ui/badges.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Hosts the three panels of the fairy lotus, training, nurture and divine fate, of which one
// exists at a time. The tabs and the opening argument both lead to choose, which removes the old
// panel, creates the new one and adjusts what surrounds it. Messages about changed slots are
// handed to the current panel. The dispatch box is drawn by drawDispatch, on each change of panel
// and on redraw, and belongs to training alone.
constexpr int kTrainTab = 1;
constexpr int kNurtureTab = 2;
constexpr int kFateTab = 3;
constexpr int kLotusSpeciality = 5;
// In tab order and counted from 0, so tab 1 is found at index 0. The help ids below follow the
// same rule, and a new tab needs an entry in both.
constexpr std::array<std::string_view, 3> kFairyMainPanels{"unit_fairy_xiulian", "unit_fairy_yunyu", "unit_fairy_nine"};
constexpr std::array<int, 3> kHelps{1050, 1064, 1073};

class SysFairyMain : public View<FairyMainArgs> {
    void initWidget() override {
        _friends = &createUnitView(unit_xuanjing_friend, widget("nodeFriend"));
        // Decides whether the nurture tab exists at all; its caption, the first tab and the red
        // dot all depend on it.
        const bool nurture = model<OpenModel>().isVisibleBtn(systemOf("btnYunyu", "sys_fairy_main"));
        std::vector<std::string> captions{"化仙莲"};
        if (nurture) captions.emplace_back("孕育神莲");
        // Holds the argument between 1 and 3: 0 opens training, and 9 opens divine fate.
        int first = std::clamp(args().index, kTrainTab, kFateTab);
        auto& tabs = child<TabBar>("nodeTopBar_list");
        // Divine fate has no tab of its own: it is opened with its disciple, and no tab is marked.
        if (first == kFateTab) {
            tabs.setBtnStr(captions);
            tabs.setBtnCB(guard([this](int tab) { choose(tab); }));
            tabs.unselect();
            choose(kFateTab);
        } else {
            // The limit matters when nurture is hidden: a request for tab 2 then meets a single
            // caption and falls back to tab 1.
            tabs.setTabs(captions, guard([this](int tab) { choose(tab); }),
                         std::min<int>(first, static_cast<int>(captions.size())));
        }
        // Without the second tab there is nothing to hang the dot on.
        if (nurture) addRedDot(tabs.tab(kNurtureTab), RedDotId(redDots().idOf(getConfName(), "imgBtn2")));
        ctrl<XuanJingCtrl>().reqFriendList();
    }

    void initEventFunc() override {
        onClick("btnHelp", [this] {
            // The tab is read at the press, so the help matches the panel then open, divine fate
            // included.
            viewMgr().showUI(pop_game_tips, {.systemId = SystemId{kHelps.at(static_cast<size_t>(_tab - 1))}});
        });
        onUpdate<FairySlotsChanged>([this](const FairySlotsChanged& changed) {
            // The panel is held weakly and may be gone, in which case the message is dropped.
            if (ViewBase* panel = _panel.get()) panel->updateData(changed);
        });
        onClick("pnlDispatch", [] { homelandPeers().juxian.tapDispatch(kLotusSpeciality); });
        refreshOn(homelandPeers().juxian.EVENT_UPDATA_DISPATCH);
        addModelEvent(model<XuanJingModel>().EVENT_VISIT_COMING, [this] { close(); });
        addModelEvent(model<XuanJingModel>().EVENT_INVITATION_ACCEPTED, [this](HomelandKind kind) {
            // Accepted invitations of another kind leave the window open.
            if (kind == HomelandKind::direct) close();
        });
    }

    void choose(int tab) {
        // Opening nurture counts as having seen it, so its red dot is cleared here.
        if (tab == kNurtureTab) clearYunyuRd();
        // Empty at the first call. Afterwards the old panel is removed as a view before its parent
        // is emptied, and _panel is set again below.
        if (ViewBase* previous = _panel.get()) removeUnitView(previous);
        widget("pnlBottomBig").removeAllChildren();
        // Has to be set before drawDispatch at the end, which decides by it.
        _tab = tab;
        image("imageBG2")
            .loadTexture(tab == kFateTab ? "res/csbimages/common/bg/6006.png"
                                         : "res/csbimages/tofairy/houshanxiuxing_0016.png");
        // Divine fate is about one disciple, so its panel alone is given the item id from the
        // arguments.
        if (tab == kFateTab) {
            _panel = &createUnitView(unit_fairy_nine, widget("pnlBottomBig"), {.itemId = args().itemId});
        } else {
            _panel = &createUnitView(kFairyMainPanels.at(static_cast<size_t>(tab - 1)), widget("pnlBottomBig"));
        }
        const bool training = tab == kTrainTab;
        if (ViewBase* friends = _friends.get()) friends->setVisible(training);
        // Touched on the training tab alone, and hidden there while the friend tag is set.
        if (training) widget("pnlTitleBG").setVisible(!model<XuanJingModel>().getXjFriendTag());
        drawDispatch();
    }

    void redraw() override { drawDispatch(); }

    void drawDispatch() {
        // The box needs three things: the training tab, no friend tag, and the dispatch system
        // open to the player. The return below saves asking for data that would not be shown.
        const bool open = _tab == kTrainTab && !model<XuanJingModel>().getXjFriendTag() &&
                          model<OpenModel>().systemIsOpen(systemOf("btnJuXian6", "sys_juxian_main"));
        widget("pnlDispatch").setVisible(open);
        if (!open) return;
        const std::optional<HomelandPeers::Dispatch> dispatch =
            homelandPeers().juxian.getDispatchData(kLotusSpeciality);
        // Without a dispatch, or with one that names no disciple, the second picture is used.
        image("imgDispatchBg")
            .loadTexture(dispatch && dispatch->discItemId ? "res/csbimages/common/jxg_0054.png"
                                                          : "res/csbimages/common/jxg_0053.png");
        // The flag appears for a dispatch whose flag is 0; having no dispatch at all does not
        // count as 0.
        widget("imgFlagBg").setVisible(dispatch && dispatch->flag == 0);
    }

    // Weak, since these views can be removed elsewhere; each use asks get first and skips an empty
    // one.
    Weak<ViewBase> _friends;
    Weak<ViewBase> _panel;
    int _tab = kTrainTab;
};

}  // namespace

VIEW_CLASS(sys_fairy_main, SysFairyMain, {.desc = "化仙莲", .wtype = VC::SYSTEM, .wneed = VC::TOP})

}  // namespace cloudstep
