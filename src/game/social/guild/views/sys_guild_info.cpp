// The alliance hub: its name, level, experience and notice, the alliance log, and the buildings that lead to the rest
// of the alliance.
#include "engine/scene/action.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/loading_bar.h"
#include "game/common/help/help_windows.h"
#include "game/social/chat/chat_model.h"
#include "game/social/guild/guild_config.h"
#include "game/social/guild/guild_ctrl.h"
#include "game/social/guild/guild_reddots.h"
#include "game/social/guild/guild_text.h"
#include "game/social/guild/guild_windows.h"
#include "game/stores/open/function_open_model.h"
#include "game/stores/open/open_ctrl.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/components/peer_text.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// Asks the server for the alliance's details, members, log and technology data on opening, and
// writes what the model holds in redraw, which is tied to the guild and log events. Two tables map
// numbered buttons to windows, and passes checks a button's gate before its window opens. Two
// named timers run beside this: one ticks the day's event countdowns each second, the other makes
// the figure's speech bubble come and go. The screen also sets the chat's saved selection when
// shown and clears it when destroyed.
constexpr int kAllianceChannel = 4;
constexpr Color kBeforeStart = Color::hex(0x20A539);
constexpr Color kRunning = Color::hex(0xF90000);

// The buildings, by number, and the windows of the fold-out panel, each with the button whose system gates it.
struct HubDoor {
    const char* window;
    // Null means no gate, and the door then always opens.
    const char* gate = nullptr;
};

// The position decides the button: entry n belongs to btn_sys followed by n + 1, so the third
// entry, the shop, opens from btn_sys3. The gate is a separate name and need not match that
// button: the seventh entry opens from btn_sys7 but is gated by btn_sys3. Moving an entry
// therefore moves its window to another button.
constexpr std::array<HubDoor, 9> kGuildInfoBuildings{{{"sys_puppet_main"},
                                                      {"sys_guild_dongzheng"},
                                                      {"sys_guild_shop", "btn_act4"},
                                                      {"pop_guild_donate"},
                                                      {"sys_guild_fenglu"},
                                                      {"sys_guild_task", "btn_sys6"},
                                                      {"sys_xiqi_main", "btn_sys3"},
                                                      {"pop_mibao_main"},
                                                      {"sys_guild_red"}}};
// Entry n belongs to btn_extn followed by n + 1. The first entry must stay first, because its
// click handler clears a red dot by testing for n == 0.
constexpr std::array<HubDoor, 5> kPanel{{{"sys_runes_learn", "btnLearn"},
                                         {"sys_guild_token", "btn_extn2"},
                                         {"sys_guild_dingwen"},
                                         {"sys_guild_part_member"},
                                         {"pop_guild_ranking"}}};

// A closed gate says why and opens nothing.
bool passes(const HubDoor& door) {
    // A door without a gate passes before OpenCtrl is asked; otherwise the gate and the window
    // together pick the system to test.
    return !door.gate || ctrl<OpenCtrl>().isFuncOpen(systemOf(door.gate, door.window));
}

class SysGuildInfo : public View<> {
    void initWidget() override {
        GuildCtrl& guild = ctrl<GuildCtrl>();
        guild.reqGuildDetail(model<RoleModel>().getGuildId());
        guild.reqGuildMembers();
        guild.reqGuildDTS();
        guild.getTechnologrData();
        for (const auto& opened : service<GuildHooks>().onHubOpened) opened();
        _extnOpen->setVisible(false);
        // setUpCountdowns writes through these two labels, so they are looked up before it runs.
        _times = {text("txtTime1"), text("txtTime2")};
        _chat->setVisible(false);
        setUpCountdowns();
        startTalk();
    }

    void initEventFunc() override {
        onClick("pnl_info", [] { viewMgr().showUI(sys_guild_manage, {}); });
        onClick("btn_tips", [] { viewMgr().showUI(pop_game_tips, {.systemId = SystemId(1016)}); });
        for (size_t n = 0; n < kGuildInfoBuildings.size(); ++n) {
            onClick("btn_sys" + std::to_string(n + 1), [door = kGuildInfoBuildings[n]] {
                if (passes(door)) viewMgr().showUI(door.window);
            });
        }
        for (size_t n = 0; n < kPanel.size(); ++n) {
            onClick("btn_extn" + std::to_string(n + 1), [door = kPanel[n], n] {
                if (!passes(door)) return;
                // Comes after the gate check, so a tap on a closed system leaves the red dot in
                // place.
                if (n == 0) cleanGuildRunesExtRd();
                viewMgr().showUI(door.window);
            });
        }
        onClick(*_extnShut, [this] { foldOut(true); });
        onClick("btn_laba", [this] {
            // A tap flips the bubble by hand, and startTalk then begins a new 10 s period so that
            // the timer does not flip it again right after the tap.
            _talking ? hideTalk() : showTalk();
            _talking = !_talking;
            startTalk();
        });
        onClick("pnlClose", [this] { foldOut(false); });
        onClick("lstDTS", [] {
            const std::vector<std::string>& log = model<GuildModel>().getDtsData();
            // An empty log opens no window.
            if (!log.empty()) viewMgr().showUI(pop_guild_dts, {.lines = log});
        });
        GuildModel& guild = model<GuildModel>();
        refreshOn(guild.EVENT_UPDATE_GUILD, guild.EVENT_DTS_CHANGED);
        addModelEvent(guild.EVENT_EXIT_VIEW, [this] { close(); });
    }

    // Runs on hiding as well, where only the base class has work to do. Each showing asks again
    // for the members of every branch, counted from 1, and points the chat's saved selection at
    // the alliance channel.
    void active(bool show) override {
        View::active(show);
        if (!show) return;
        for (int branch = 1; branch <= GuildConst::kBranches; ++branch) ctrl<GuildCtrl>().getPartMembers(branch);
        model<ChatModel>().setSaveSelectIndex(kAllianceChannel);
    }

    // Hiding the screen leaves the saved chat selection alone; only its end clears it.
    void destroy() override { model<ChatModel>().setSaveSelectIndex(std::nullopt); }

    void redraw() override {
        GuildModel& guild = model<GuildModel>();
        if (guild.isUpgrade()) viewMgr().showUI(pop_guild_upgrade);
        const GuildDetails& details = guild.getGuildDetails();
        const std::string icon = GuildModel::getGuildIcon(details.icon);
        // Without an icon name the picture keeps its present texture.
        if (!icon.empty()) _imgLogo->loadTexture(fillText("res/csbimages/guild/$1.png", icon));
        _lblName->setString(guildNameText(*details.guildName));
        _lblLevel->setString(fillText("Lv.$1", *details.level));
        const GuildLevelRow* row = config<GuildLevelRow>().find(static_cast<int>(details.level));
        // Empty both when the level has no config row and when the row names no further
        // experience. The label then shows 0 as the need, while expRatio receives the empty value
        // itself and decides the bar.
        const std::optional<std::int64_t> needExp = row ? row->needExp : std::nullopt;
        _lblExp->setString(fillText("$1/$2", *details.exp, needExp.value_or(0)));
        _barExp->setPercent(static_cast<float>(expRatio(details.exp, needExp) * 100));
        _lblNotice->setString(details.notice.has() ? guildNoticeText(*details.notice)
                                                   : std::string("是兄弟就来啃我啊！"));
        showLog();
    }

    // The day's two timed events, each counted down to its start, then to its end; an event over shows nothing.
    void setUpCountdowns() {
        const GuildHooks& hooks = service<GuildHooks>();
        const std::int64_t now = model<RoleModel>().getServerTime();
        // Pointers to the hooks, in the same order as the labels: the first source feeds txtTime1,
        // the second txtTime2.
        const std::array<const std::function<std::optional<EventWindow>()>*, 2> sources{&hooks.evilInvasionToday,
                                                                                        &hooks.bossCampaignToday};
        for (size_t at = 0; at < _times.size(); ++at) {
            _times[at]->setString("");
            const auto& source = *sources[at];
            // A hook nobody has set is an empty function and must not be called; it counts as no
            // event today.
            const std::optional<EventWindow> window = source ? source() : std::nullopt;
            _countdowns[at] = window ? countdownOf(*window, now) : std::nullopt;
            if (_countdowns[at]) {
                // The colour is chosen only here, not on each tick, so the change from waiting to
                // running needs a new setup, which tickCountdowns asks for.
                _times[at]->setTextColor(_countdowns[at]->beforeStart ? kBeforeStart : kRunning);
            }
        }
        // Cancelled before the early return below, or the timer of an earlier setup would go on
        // ticking with no event left.
        cancelTimer("countdown");
        // Without an event to come the row of countdowns gives its room to the rest.
        _pnlTimes->setVisible(_countdowns[0] || _countdowns[1]);
        if (!_countdowns[0] && !_countdowns[1]) return;
        tickCountdowns();
        timerRepeats(1, "countdown", [this] { tickCountdowns(); });
    }

    // Writes the time left for each event and sets everything up again once a target has passed.
    // With a target of 1000, the tick at 999 writes one second, the tick at 1000 leaves the label
    // as it is, and the tick at 1001 has -1 left and triggers the setup, which picks the next
    // target or clears the label.
    void tickCountdowns() {
        const std::int64_t now = model<RoleModel>().getServerTime();
        bool passed = false;
        for (size_t at = 0; at < _times.size(); ++at) {
            if (!_countdowns[at]) continue;
            const std::int64_t left = _countdowns[at]->target - now;
            if (left > 0) _times[at]->setString(countdownText(*_countdowns[at], now));
            passed = passed || left < 0;
        }
        // Waits until the loop has ended, because the setup replaces the countdowns the loop
        // reads.
        if (passed) setUpCountdowns();
    }

    // Every 10 s the figure speaks for 5 s, or falls silent for 5 s when it was speaking.
    void startTalk() {
        // Restarts the 10 s period, so a second call does not leave two repeating timers.
        cancelTimer("talk");
        timerRepeats(10, "talk", [this] {
            if (!_talking) {
                _talking = true;
                showTalk();
                timerAfter(5, "talkEnd", [this] {
                    hideTalk();
                    _talking = false;
                });
            } else {
                hideTalk();
                _talking = false;
                timerAfter(5, "talkEnd", [this] {
                    _talking = true;
                    showTalk();
                });
            }
        });
    }

    void showTalk() {
        // Stops a fade-out still running, whose last step would hide the bubble just shown.
        _chat->stopAllActions();
        _chat->setVisible(true);
        _chat->setScale(0.5F);
        _chat->setOpacity(0);
        // Both run together: the bubble reaches full size after 0.2 s and full opacity after 0.5
        // s.
        _chat->runAction(act::spawn(act::fadeIn(0.5), act::scaleTo(0.2, 1)));
    }

    void hideTalk() {
        _chat->stopAllActions();
        // Hiding comes after the fade in the sequence; hidden first, the bubble would vanish
        // without fading.
        _chat->runAction(act::sequence(act::fadeOut(0.2), act::hide()));
    }

    void foldOut(bool open) {
        _extnShut->setVisible(!open);
        _extnOpen->setVisible(open);
        // The open panel takes the row where the figure speaks.
        _pnlTalk->setVisible(!open);
    }

    void showLog() {
        const std::vector<std::string>& lines = model<GuildModel>().getDtsData();
        // An empty log leaves the text already on screen.
        if (lines.empty()) return;
        std::string joined;
        for (const std::string& line : lines) joined += line + "\n";
        _txtItem->setString(joined);
    }

    Found<Image> _imgLogo{this, "img_logo"};
    Found<Text> _lblName{this, "lbl_name"};
    Found<Text> _lblLevel{this, "lbl_level"};
    Found<Text> _lblExp{this, "lbl_exp"};
    Found<LoadingBar> _barExp{this, "bar_exp"};
    Found<Text> _lblNotice{this, "lbl_notice"};
    Found<Text> _txtItem{this, "txtItem"};
    Found<Widget> _extnShut{this, "img_extn1"};
    Found<Widget> _extnOpen{this, "img_extn2"};
    std::array<Weak<Text>, 2> _times;
    Found<Widget> _pnlTimes{this, "pnlTimes"};
    Found<Widget> _pnlTalk{this, "pnlTalk"};
    // Shares its index with _times; an empty slot is an event that is over or not held today, and
    // ticks skip it.
    std::array<std::optional<EventCountdown>, 2> _countdowns;
    Found<Widget> _chat{this, "img_chat2"};
    // Starts false to match the bubble, which initWidget hides.
    bool _talking = false;
};

}  // namespace

VIEW_CLASS(sys_guild_info, SysGuildInfo, {.desc = "道盟", .wtype = VC::SYSTEM})

}  // namespace cloudstep
