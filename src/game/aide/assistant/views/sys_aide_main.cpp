// The one-key assistant: four tabs of plays with their switches, settings, go-to buttons and claim previews, and the
// buttons that run a tab, show its log and open its settings.
#include <array>

#include "game/aide/assistant/aide_const.h"
#include "game/aide/assistant/aide_ctrl.h"
#include "game/aide/assistant/aide_windows.h"
#include "game/common/bars/tab_bar.h"
#include "game/common/help/help_windows.h"
#include "game/common/widgets/reward_row.h"
#include "game/stores/open/jump_ctrl.h"
#include "ui/components/list_of.h"
#include "ui/press_lock.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr SystemId kAideMainHelp{1068};

// What the tab bar and the three lower buttons show for one tab. The position in the array below
// is the tab's number less one.
struct TabLook {
    const char* caption;
    bool run;  // and log
    bool settings;
};
// Has to stay in the order of AideTab, Claim, Play, Other, Shop, because both the bar's keys and
// setButtons() work from the position.
constexpr std::array<TabLook, 4> kAideMainTabs{
    {{"领  取", true, false}, {"玩  法", true, true}, {"其  他", true, true}, {"商  店", false, false}}};

// The image number runs against the status: Unavailable (1) gives yjzs_0005, Ready (2) yjzs_0004
// and Done (3) yjzs_0003. The clamp keeps any other status within these three names.
std::string statusImage(int status) {
    return fmt::format("res/csbimages/common/yjzs_000{}.png", 6 - std::clamp(status, 1, 3));
}

// Entering the page asks for the saved records, and the model's events then build and refill the
// list. Rows hold only pointers to config rows; the record of a play is read from the model anew
// each time its row is filled, so a refill is enough to show a change.
class SysAideMain : public View<> {
    void initWidget() override {
        std::vector<std::string> captions;
        std::vector<int> keys;
        for (size_t tab = 0; tab < kAideMainTabs.size(); ++tab) {
            captions.emplace_back(kAideMainTabs[tab].caption);
            // Keys start at 1 to match AideTab, so the number that choose() receives can be used
            // as the tab directly.
            keys.push_back(static_cast<int>(tab) + 1);
        }
        bar().setBtnStr(captions, keys);
        bar().exitPractice(AideTab::Claim);
        // Set after exitPractice(), so that call cannot reach choose() through this callback;
        // setButtons() below does the first update for the starting tab.
        bar().setBtnCB(guard([this](int tab) { choose(tab); }));
        setButtons();
    }

    void initEventFunc() override {
        onClick("btnHelp",
                [] { viewMgr().showUI(pop_game_tips, {.systemId = kAideMainHelp, .txtColor = Color::hex(0x423730)}); });
        onClick("btnLog", [this] { viewMgr().showUI(pop_aide_log, {.index = _tab}); });
        onClick("btnExecute", [this] { run(); });
        onClick("btnSet", [this] {
            // The Claim and Shop tabs have no settings window, and setButtons() hides the button
            // on them.
            if (_tab == AideTab::Play) viewMgr().showUI(pop_aide_play_set, {.index = AideTab::Play});
            if (_tab == AideTab::Other) viewMgr().showUI(pop_aide_other_set, {.index = AideTab::Other});
        });
        addModelEvent(_aide.EVENT_UPDATE_SCHEME, [this] { onModelEvent(); });
        addModelEvent(_aide.EVENT_EXECUTE_SCHEME, [this] { onModelEvent(); });
    }

    // The list does not exist yet on the first entry; it appears with the first model event.
    void onEnter() override { ctrl<AideCtrl>().getSchemeData(); }

    TabBar& bar() { return child<TabBar>("nodeTopBar"); }

    // Before the first event there is no list to fill. The tab is remembered all the same, and
    // onModelEvent() then fills the list for it.
    void choose(int tab) {
        _tab = tab;
        setButtons();
        // Another tab's plays start from the top.
        if (_plays.view()) fillList(false);
    }

    void setButtons() {
        // The clamp keeps the index between 0 and 3 whatever number the tab has.
        const TabLook& look = kAideMainTabs[static_cast<size_t>(std::clamp(_tab, 1, 4) - 1)];
        widget("btnExecute").setVisible(look.run);
        widget("btnLog").setVisible(look.run);
        widget("btnSet").setVisible(look.settings);
    }

    // Creates the list on the first event only. Later events refill it and keep the scroll
    // position, so flipping a switch does not throw the player back to the top.
    void onModelEvent() {
        if (!_plays.view()) {
            _plays.create(*this, {.parent = &widget("pnlItemList"), .cell = &widget("pnlCell"), .interval = 5},
                          [this](TableViewCell& row, const AideRow* play, int) { fillRow(row, *play); });
        }
        fillList();
    }

    void fillList(bool keepScrollPosition = true) {
        _plays.set(AideModel::getConfs(_tab), keepScrollPosition);
        widget("lblEmpty").setVisible(_plays.empty());
    }

    void fillRow(TableViewCell& row, const AideRow& play) {
        const AideScheme record = _aide.getScheme(play.id);
        row.image("imgIcon").loadTexture(fmt::format("res/csbimages/main_icon/{}.png", play.icon));
        std::string caption = play.desc;
        if (play.id == aideId(AideType::XJFudai)) caption += "(随机获得)";
        row.text("lblDesc").setString(caption);
        // The three buttons depend on whether the config gives a value, not on what it is. The
        // tick is stricter: with isOpen at 0 the switch is shown, but its tick is not, even for an
        // open record.
        row.widget("btnGoto").setVisible(play.jumpId.has_value());
        row.widget("btnOpen").setVisible(play.isOpen.has_value());
        row.widget("btnItemSet").setVisible(play.isSet.has_value());
        row.widget("imgOpen").setVisible(record.open && play.isOpen == 1);
        row.widget("imgComplete").setVisible(false);
        fillPreview(row, play.id);
        // The handler is set even when the button is hidden, so a play without a jump needs the
        // default id here to have something to capture.
        row.onClick("btnGoto", [jump = play.jumpId.value_or(FunctionId())] { ctrl<JumpCtrl>().jumpToFunction(jump); });
        row.onClick("btnOpen", [this, id = play.id] { flip(id); });
        row.onClick("btnItemSet", [this, id = play.id] { openSettings(id); });
    }

    // Ends in one of three ways: nothing for a play without a preview, the status with its
    // rewards, or the status with a text. Strip and tip are both hidden first, since the row may
    // have shown another of these before.
    void fillPreview(TableViewCell& row, int playId) {
        const AideConst::PlayTexts* texts = AideConst::textsOf(playId);
        const bool shows = texts && texts->showAward;
        Image& status = row.image("imgStatus");
        Text& tip = row.text("lblTip");
        auto& strip = child<RewardRow>(row, "listItems");
        status.setVisible(shows);
        tip.setVisible(false);
        strip.setVisible(false);
        if (!shows) return;
        const AidePreview preview = _aide.getAwardExecution(playId);
        status.loadTexture(statusImage(preview.status));
        if (!preview.awards.empty()) {
            strip.setVisible(true);
            strip.setGoods(preview.awards);
        } else {
            tip.setVisible(true);
            // The feature's own tip explains the lack of rewards; the fixed text stands in when it
            // gave none.
            tip.setString(preview.tip.empty() ? "暂无奖励" : preview.tip);
        }
    }

    // The server's answer decides: the switch sends a flipped copy, and the record changes once the save is taken.
    void flip(int playId) {
        // A press that does not get the lock is dropped, which keeps quick taps from sending
        // several saves before the record has changed.
        if (!_switchLock.take()) return;
        const AideScheme record = _aide.getScheme(playId);
        // An empty travel plan leaves the play nothing to run, so the player gets a tip and
        // nothing is sent.
        if (playId == aideId(AideType::RSShezhi) && record.travelList->empty()) {
            return viewMgr().showTip("上仙，未设置入世修行");
        }
        M_Role::SchemeData data;
        data.list.push_back(switchedScheme(_aide, playId));
        ctrl<AideCtrl>().setScheme(data);
    }

    // Travel and wish need more than a count and a tick, so they have windows of their own, and
    // other plays share the sweep window. On the Claim and Shop tabs the call does nothing.
    void openSettings(int playId) {
        if (_tab == AideTab::Play) {
            if (playId == aideId(AideType::RSShezhi)) return void(viewMgr().showUI(pop_one_key_xiu));
            viewMgr().showUI(pop_aide_sweep_set, {.id = playId});
        } else if (_tab == AideTab::Other) {
            if (playId == aideId(AideType::XJQingyuan)) return void(viewMgr().showUI(pop_aide_wish, {.id = playId}));
            viewMgr().showUI(pop_aide_sweep_set, {.id = playId});
        }
    }

    void run() {
        if (!_runLock.take()) return;
        // Claiming runs at once. On another tab checkExecute() decides: if it returns true, the
        // execute window opens and nothing is run from here; otherwise the tab runs directly.
        if (_tab == AideTab::Claim || !_aide.checkExecute(_tab)) return ctrl<AideCtrl>().executeScheme(_tab);
        viewMgr().showUI(pop_aide_execute, {.index = _tab});
    }

    AideModel& _aide = model<AideModel>();
    int _tab = AideTab::Claim;
    // Has no view until the first model event, which choose() and onModelEvent() use to tell
    // whether the list was built.
    ListOf<const AideRow*> _plays;
    // Separate from the run lock, so flipping a switch does not hold up btnExecute.
    PressLock _switchLock{*this, "switchLock", 0.5};
    PressLock _runLock{*this, "runLock", 0.5};
};

}  // namespace

VIEW_CLASS(sys_aide_main, SysAideMain, {.desc = "一键助手", .wtype = VC::SYSTEM, .wneed = VC::TOP})

}  // namespace cloudstep
