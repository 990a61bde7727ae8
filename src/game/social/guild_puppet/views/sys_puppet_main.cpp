// The evil invasion: the boss with the day's clock and its three stage bars, the player's and the alliance's places,
// the rankings and the log, a ticker of hits, and the two ways to fight with their cooldowns.
#include "engine/scene/action.h"
#include "engine/widgets/image.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text.h"
#include "game/base/disciple/disciple_pictures.h"
#include "game/base/quality.h"
#include "game/base/windows/lineup_windows.h"
#include "game/common/help/help_windows.h"
#include "game/social/guild/guild_ctrl.h"
#include "game/social/guild_puppet/guild_puppet_ctrl.h"
#include "game/social/guild_puppet/guild_puppet_windows.h"
#include "game/stores/role/role_config.h"
#include "game/stores/role/role_model.h"
#include "platform/random.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/components/list_of.h"
#include "ui/icon_mgr.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr SystemId kPuppetMainHelp{1002};
// Tabs count from 1, as the widget names btn_type1 to btn_type3 and pnl_type1 to pnl_type3 do: 1
// is the players' ranking, 2 the alliances', 3 the log.
constexpr int kPuppetMainTabs = 3;
constexpr float kLine = 30;
// The fewest entries in one round of the ticker: tickerStep() fills a shorter log up with blank
// lines, so two hits are followed by three blank steps before they come round again.
constexpr size_t kTickerEntries = 5;
// Counted in calls of showRunning(), not in seconds: the clock timer makes one a second, and
// refresh() makes one more with each update.
constexpr int kRefreshEvery = 5;
constexpr Color kTicker = Color::hex(0xFFF177);
constexpr Color kLogText = Color::hex(0x454545);

// Seconds since midnight by the server's clock, not the device's, so that the phase is the same
// for each player; 01:02:03 gives 3723.
std::int64_t secondOfDay() {
    const Date now = serverTime().getTimeDate();
    return now.hour * kSecondsPerHour + now.min * kSecondsPerMinute + now.sec;
}

// The god-name badge beside a name, or the name in its place.
void showGodName(TableViewCell& row, std::int64_t godNameLv) {
    // A level of zero or below is never looked up. That case, a level without a row and a row
    // without an icon all end with the badge hidden, which is set explicitly so that nothing
    // depends on what the row showed before.
    const GodNameRow* godName = godNameLv > 0 ? config<GodNameRow>().find(static_cast<int>(godNameLv)) : nullptr;
    Image& badge = row.image("imgXia");
    badge.setVisible(godName && godName->icon);
    if (godName && godName->icon) badge.loadTexture(iconMgr::getXianMingIcon(godName->icon));
}

// Two things drive the screen: the server's data, copied into _data by refresh(), and the time of
// day, from which tick() works out the phase. Until the first data has come no timer runs. After
// that "clock" redraws the phase each second, "ticker" moves the hit lines every 1.5 seconds, and
// each running cooldown has a timer of its own.
class SysPuppetMain : public View<> {
    void initWidget() override {
        ctrl<PuppetCtrl>().reqClientData();
        _openTip->setString(fillText("每天$1开启！", PuppetModel::getOpenTime()));
        for (int bar = 1; bar <= 3; ++bar)
            _bars[static_cast<size_t>(bar - 1)] = child<LoadingBar>(fillText("bar_$1", bar));
        // Both lists are only set up here; selectTab() gives them their rows, each time its tab is
        // chosen or new data comes.
        _roles.create(*this, {.parent = &widget("ListView_1"), .cell = &widget("pnl_model1"), .interval = 6},
                      [](TableViewCell& row, const M_KLSZ::RoleRank& rank, int index) { fillRole(row, rank, index); });
        _guilds.create(
            *this, {.parent = &widget("ListView_2"), .cell = &widget("pnl_model2"), .interval = 6},
            [](TableViewCell& row, const M_KLSZ::GuildRank& rank, int index) { fillGuild(row, rank, index); });
        layOutTicker();
    }

    void initEventFunc() override {
        // The button stays clickable during the cooldown so that it can answer with a tip;
        // startCooldown() keeps the flag. The click itself sends nothing: the challenge goes to
        // the line-up window as its callback.
        onClick("btn_chlng", [this] {
            if (!_bossReady) return viewMgr().showTip("冷却期间不能发起挑战");
            viewMgr().showUI(pop_argue_embattle, {.enemyData = model<PuppetModel>().getEnemy(),
                                                  .callBack = [] { ctrl<PuppetCtrl>().challenge(); }});
        });
        onClick("btn_loot", [this] {
            if (!_playersReady) return viewMgr().showTip("冷却期间不能发起挑战");
            viewMgr().showUI(pop_puppet_gamer);
        });
        onClick("btn_preview", [] { viewMgr().showUI(pop_puppet_award, {.mode = 1}); });
        onClick("btn_award", [] { viewMgr().showUI(pop_puppet_award, {.mode = 2}); });
        onClick("btnMember", [] {
            if (!model<RoleModel>().getGuildId()) return viewMgr().showTip("您还没有加入道盟");
            viewMgr().showUI(pop_puppet_member);
        });
        onClick("btn_help", [] { viewMgr().showUI(pop_game_tips, {.systemId = kPuppetMainHelp}); });
        for (int tab = 1; tab <= kPuppetMainTabs; ++tab)
            onClick(fillText("btn_type$1", tab), [this, tab] { selectTab(tab); });
        // The boxes are laid out before the step, because tickerStep() places its lines by them.
        // Stepping at once also trims or fills the lines to the new size without waiting for the
        // timer.
        onClick("btn_open", [this] {
            _expanded = !_expanded;
            layOutTicker();
            tickerStep();
        });
        addModelEvent(model<PuppetModel>().EVENT_UPDATE_DATA, [this] { refresh(); });
        refreshOn(model<RoleModel>().EVENT_ROLE_DATA_CHANGED);
    }

    // The first tab is chosen even while _data is still empty. Where the model has data from
    // earlier, refresh() draws it and starts the timers at once instead of waiting for the reply
    // to the request made in initWidget().
    void onEnter() override {
        const std::optional<std::int64_t> guildId = model<RoleModel>().getGuildId();
        if (guildId) {
            ctrl<GuildCtrl>().reqGuildDetail(guildId);
            ctrl<PuppetCtrl>().reqGuildMembers();
        }
        selectTab(1);
        if (model<PuppetModel>().getPuppetData()) refresh();
    }

    void redraw() override { showMemberButton(); }

    void showMemberButton() { widget("btnMember").setVisible(model<RoleModel>().getGuildId().has_value()); }

    // Runs on every update of the model. It works on a copy, so the ticks between two updates all
    // read the same snapshot, and it chooses the current tab again to refill that tab's list.
    void refresh() {
        const std::optional<PuppetData>& data = model<PuppetModel>().getPuppetData();
        if (!data) return;
        _data = *data;
        setCooldowns();
        selectTab(_tab);
        // showRunning() leaves these two widgets alone, so they are hidden here first; the tick()
        // below shows them again if the day's event has ended. Hiding them after tick() would lose
        // them until the next second.
        widget("btn_award").setVisible(false);
        widget("img_killed").setVisible(false);
        _painting->loadTexture(getIconByModelId(model<PuppetModel>().getshowModel(), MODEL_ICON_TYPE::PAINTING));
        // Drawn once right away, since the timer's first call comes only a second later.
        tick();
        timerRepeats(1, "clock", [this] { tick(); });
        timerRepeats(1.5, "ticker", [this] { tickerStep(); });
    }

    // The boss's and the players' cooldowns, each counted down to its end.
    void setCooldowns() {
        // A missing end time counts as 0, which has long passed, so that way to fight is ready at
        // once.
        startCooldown("boss", _data.chalCDTime.orElse(0), "btn_chlng", "lbl_chlng1", "lbl_chlng2", "lbl_time",
                      _bossReady);
        startCooldown("players", _data.chalPlayerCDTime.orElse(0), "btn_loot", "lbl_PlayDes2", "lbl_PlayDes",
                      "lbl_PlayTime", _playersReady);
    }

    // Counts down to the server time `until`. With `until` at 1000 and the server at 940, 60
    // seconds are left and the waiting labels show; from 1000 on the ready label shows and the
    // timer stops itself. isReady must refer to a member, as the timer goes on writing to it after
    // this call has returned.
    void startCooldown(const std::string& key, std::int64_t until, const std::string& button, const std::string& ready,
                       const std::string& waiting, const std::string& clock, bool& isReady) {
        Widget& holder = widget(button);
        // The names and the end time are captured by value because the closure outlives the
        // parameters when it is handed to the timer.
        const auto show = [this, &holder, ready, waiting, clock, until, key, &isReady] {
            const std::int64_t left = until - model<RoleModel>().getServerTime();
            isReady = left <= 0;
            widget(holder, ready).setVisible(isReady);
            widget(holder, waiting).setVisible(!isReady);
            text(holder, clock).setVisible(!isReady);
            text(holder, clock).setString(puppetTimeText(left));
            if (isReady) cancelTimer(key);
        };
        // The earlier timer under this key still counts to the old end time and would go on
        // overwriting the labels and the flag, so it is cancelled before the new countdown is
        // shown.
        cancelTimer(key);
        show();
        if (!isReady) timerRepeats(1, key, show);
    }

    // One step of the clock: floats a new hit, works out the phase, and hands over to one of the
    // three drawings. It is called by the timer and by refresh(), so it must stand being run more
    // than once in the same second.
    void tick() {
        const std::int64_t logLength = std::ssize(*_data.records);
        // The first tick only remembers the length, so opening the screen does not replay old
        // hits. If the log grows from 12 to 15 between two ticks, only the last record floats. A
        // log that got shorter just sets a new length to compare with.
        if (_lastLogLength && logLength > *_lastLogLength) floatHit(_data.records->back());
        _lastLogLength = logLength;
        const PuppetClock clock = puppetClockAt(secondOfDay());
        // Both flags describe the previous tick, so they are read before the fields are
        // overwritten. _ticked is needed because _phase starts as running: without it a screen
        // opened past the end would seem to have been counting. If ticks see 1 second left and
        // then the ended phase, wasCounting is true on the second; if they see 1, 0 and then the
        // end, the request goes out at 0 and wasCounting is false after it.
        const bool wasCounting = _ticked && _phase == PuppetPhase::running && !_reachedEnd;
        const bool wasAtEnd = _reachedEnd;
        _ticked = true;
        _phase = clock.phase;
        // The running phase includes a second with nothing remaining, and that second is already
        // drawn as ended.
        _reachedEnd = clock.phase == PuppetPhase::running && clock.remaining == 0;
        if (clock.phase == PuppetPhase::waiting) return showWaiting();
        if (clock.phase == PuppetPhase::running && !_reachedEnd) return showRunning(clock.remaining);
        showEnded();
        showRanks();
        // The second of none left asks once for the rewards, and so does the first tick past it where a tick of the
        // stages saw that second go by unshown; a screen opened past the end asked as it opened.
        if (_reachedEnd ? !wasAtEnd : wasCounting) ctrl<PuppetCtrl>().reqClientData();
    }

    void showRunning(std::int64_t remaining) {
        _resTime->setVisible(true);
        _resTime->setString(puppetTimeText(remaining));
        showBars(stageBars(remaining));
        _painting->setGray(false);
        // The first running tick finds the counter empty and only sets it, as initWidget() has
        // already asked for the data. It then climbs to 5, and the tick that finds 5 there asks
        // again and starts over. The reply leads to refresh(), whose own tick() also counts.
        if (!_refreshCounter || *_refreshCounter == kRefreshEvery) {
            if (_refreshCounter) ctrl<PuppetCtrl>().reqClientData();
            _refreshCounter = 0;
        }
        ++*_refreshCounter;
        _openTip->setVisible(false);
        // Both other phases hide the two fight buttons, so they are shown again on every running
        // tick.
        widget("btn_loot").setVisible(true);
        widget("btn_chlng").setVisible(true);
        showRanks();
    }

    // The picture before the day's opening: full bars, and zeros whatever _data still holds. The
    // tab panels give way to pnlNoOpen, and selectTab() keeps them hidden during this phase;
    // showRanks() undoes the swap once the event runs.
    void showWaiting() {
        showBars({.percent = {100, 100, 100}, .stage = 1});
        _painting->setGray(false);
        for (const char* hidden : {"img_killed", "btn_award", "btn_loot", "btn_chlng"})
            widget(hidden).setVisible(false);
        _resTime->setVisible(false);
        _openTip->setVisible(true);
        for (const char* label : {"lbl_myRank", "lbl_myInt", "lbl_guildR"}) text(label).setString("0");
        widget("pnlNoOpen").setVisible(true);
        for (int tab = 1; tab <= kPuppetMainTabs; ++tab) widget(fillText("pnl_type$1", tab)).setVisible(false);
    }

    void showEnded() {
        _resTime->setVisible(true);
        _resTime->setString("活动结束");
        showBars({.percent = {0, 0, 0}, .stage = 3});
        _painting->setGray(true);
        widget("img_killed").setVisible(true);
        _openTip->setVisible(true);
        widget("btn_loot").setVisible(false);
        widget("btn_chlng").setVisible(false);
        // Without rewards in the data the preview goes as well as the award button. The request
        // that tick() makes at the end leads to another refresh() and tick(), which set both by
        // the new data.
        const bool rewards = _data.rewards.has();
        widget("btn_award").setVisible(rewards);
        widget("btn_preview").setVisible(rewards);
        showMemberButton();
    }

    // Each bar has its own percentage, but all three and the badge take the picture of the one
    // current stage.
    void showBars(const StageBars& bars) {
        for (size_t bar = 0; bar < _bars.size(); ++bar) {
            _bars[bar]->setPercent(bars.percent[bar]);
            _bars[bar]->loadTexture(stageBarPicture(bars.stage));
        }
        image("img_mul").loadTexture(stageBadgePicture(bars.stage));
    }

    // A missing place reads as the word for none, while missing points read as 0. It also brings
    // the tab panels back after showWaiting() has hidden them.
    void showRanks() {
        text("lbl_myRank").setString(_data.myRank.has() ? numberText(*_data.myRank) : std::string("无"));
        text("lbl_myInt").setString(numberText(_data.myPoint.orElse(0)));
        text("lbl_guildR").setString(_data.myGuildRank.has() ? numberText(*_data.myGuildRank) : std::string("无"));
        widget("pnlNoOpen").setVisible(false);
        for (int tab = 1; tab <= kPuppetMainTabs; ++tab) widget(fillText("pnl_type$1", tab)).setVisible(tab == _tab);
    }

    // The chosen tab's button is disabled so that it cannot be tapped again. Only the chosen tab's
    // list is filled; the others may be out of date until they are chosen, which fills them from
    // _data.
    void selectTab(int tab) {
        _tab = tab;
        for (int at = 1; at <= kPuppetMainTabs; ++at) {
            Button& btn = button(fillText("btn_type$1", at));
            btn.setEnabled(at != tab);
            btn.setBright(at != tab);
            text(btn, "lbl_btnName").setTextColor(at == tab ? Color::hex(0xFFE08A) : Color::hex(0xF3EAD3));
            widget(fillText("pnl_type$1", at)).setVisible(at == tab && _phase != PuppetPhase::waiting);
        }
        if (tab == 1) _roles.set(*_data.roleRankList);
        if (tab == 2) _guilds.set(*_data.guildRankList);
        if (tab == 3) showLog();
    }

    static void fillRole(TableViewCell& row, const M_KLSZ::RoleRank& rank, int index) {
        // A rank without player data is drawn from an empty record, with quality 1 for the name's
        // colour, so the row still shows its place and score.
        const PlayerData player = rank.playerData.has() ? *rank.playerData : PlayerData{};
        row.text("lbl_rank").setString(numberText(index + 1));
        Text& name = row.text("lbl_name");
        name.setString(*player.nickname);
        name.setTextColor(QualityNoOutlineColor(player.quality.orElse(1)));
        row.text("lbl_guild").setString(*player.guildName);
        row.text("lbl_int").setString(numberText(*rank.sortKey));
        showGodName(row, player.godNameLv);
    }

    static void fillGuild(TableViewCell& row, const M_KLSZ::GuildRank& rank, int index) {
        const M_KLSZ::GuildData guild = rank.guildData.has() ? *rank.guildData : M_KLSZ::GuildData{};
        // The place is the position in the list, index 0 being place 1, so the order of the
        // server's list is the ranking itself.
        row.text("lbl_rank").setString(numberText(index + 1));
        row.text("lbl_name").setString(*guild.chiefName);
        row.text("lbl_guild").setString(*guild.guildName);
        row.text("lbl_int").setString(numberText(*rank.sortKey));
        showGodName(row, guild.godNameLv);
    }

    // Builds the whole log anew from the template's copies, so the cost grows with the number of
    // records.
    void showLog() {
        auto& list = child<ListView>("ScrollView_3");
        list.removeAllItems();
        for (const PuppetLog& record : *_data.records) {
            Widget& line = list.pushBackClone(*_pnlLogLineTemplate);
            line.setVisible(true);
            line.add<HTMLLabel>(
                    RichTextParams{.text = logLine(record), .textWidth = 580, .fontSize = 22, .color = kLogText})
                .setPosition(line.getContentSize().at({0.5F, 0.5F}));
        }
        // The newest record is the last, so the list opens at its bottom; an empty log has no line
        // to jump to.
        if (list.getItemCount() > 0) list.jumpToLine(list.getItemCount());
    }

    // The newest hit rises over the painting as the painting shakes.
    void floatHit(const PuppetLog& record) {
        // The record is read by position: the first string is the name, the second gives the
        // quality where there are at least two, and the last is the damage. {"A", "3", "5200"}
        // shows A and -5200; an empty record shows a bare minus sign.
        const std::vector<std::string>& data = record.data;
        Widget& hit = _pnlActionDesTemplate->cloneInto(*_painting);
        hit.setVisible(true);
        Text& who = text(hit, "txtAcName");
        who.setString(data.empty() ? std::string() : data[0]);
        who.setTextColor(getColorByQuality(data.size() > 1 ? logQuality(data[1]) : 1));
        text(hit, "txtAcValue").setString(fillText("-$1", data.empty() ? std::string() : data.back()));
        const Size size = _painting->getContentSize();
        // A random spot keeps hits that follow each other from covering one another. On a painting
        // 400 wide, 30 to 80 percent puts x between 120 and 320. The copy removes itself after 1.4
        // seconds.
        hit.setPosition(size.width * static_cast<float>(rng().between(30, 80)) / 100,
                        size.height * static_cast<float>(rng().between(46, 70)) / 100);
        hit.runAction(act::sequence(act::moveBy(1.2, {0, 45}), act::delay(0.2), act::removeSelf()));
        const float y = _painting->getPositionY();
        const float x = _painting->getPositionX();
        _painting->stopAllActions();
        _painting->setPosition(x, y);
        _painting->runAction(
            act::sequence(act::moveTo(0.1, {x - 6, y}), act::moveTo(0.1, {x + 6, y}), act::moveTo(0.05, {x, y})));
    }

    // The box heights are whole lines of kLine: four or two above, three or one below, matching
    // the numbers of lines that tickerStep() keeps. Expanded, the frame is 225 high, the upper
    // box's position is 225 - 8 - 60 = 157 and the lower one's 8 + 45 = 53; folded, they are 67
    // and 23.
    void layOutTicker() {
        image(widget("btn_open"), "imgArrow").setFlippedY(!_expanded);
        Widget& frame = widget("img_open");
        // The frame is resized first because the upper box is placed by the frame's new height.
        frame.setContentSize({frame.getContentSize().width, _expanded ? 225.F : 105.F});
        Widget& upper = widget("pnl_record1");
        Widget& lower = widget("pnl_record2");
        upper.setContentSize({upper.getContentSize().width, _expanded ? 120.F : 60.F});
        lower.setContentSize({lower.getContentSize().width, _expanded ? 90.F : 30.F});
        upper.setPosition(upper.getPositionX(), frame.getContentSize().height - 8 - upper.getContentSize().height / 2);
        lower.setPosition(lower.getPositionX(), 8 + lower.getContentSize().height / 2);
        // The inner panels hold the lines and must follow their boxes, since tickerLine() centres
        // a line by the panel's width.
        for (Widget* box : {&upper, &lower}) {
            Widget& parent = widget(*box, "pnl_parent");
            parent.setContentSize(box->getContentSize());
            parent.setPosition(box->getContentSize().at({0.5F, 0.5F}));
        }
    }

    HTMLLabel& tickerLine(Widget& box, const std::string& markup, float y) {
        auto& line = box.add<HTMLLabel>(RichTextParams{.text = markup, .fontSize = 22, .color = kTicker});
        line.setPosition(box.getContentSize().width / 2, y);
        return line;
    }

    void tickerStep() {
        if (_phase == PuppetPhase::waiting) return;
        std::vector<std::string> entries;
        for (const PuppetLog& record : *_data.records) entries.push_back(logLine(record));
        while (entries.size() < kTickerEntries) entries.emplace_back();
        // The log may have become shorter since the last step, which would leave the cursor past
        // its end.
        if (_cursor >= entries.size()) _cursor = 0;
        Widget& upper = widget(widget("pnl_record1"), "pnl_parent");
        // A new line starts half a line below the panel, at y -15, and each step lifts all lines
        // by 30: it rests at 15, then 45, 75 and 105 in the expanded box.
        _lines.push_back(tickerLine(upper, entries[_cursor], -kLine / 2));
        for (Weak<HTMLLabel>& line : _lines) {
            if (line) line->runAction(act::moveBy(0.8, {0, kLine}));
        }
        // As many lines as the upper box has room for: 4 times 30 is 120, 2 times 30 is 60. The
        // oldest is at the front of _lines and goes first.
        const size_t keep = _expanded ? 4 : 2;
        while (_lines.size() > keep) {
            if (_lines.front()) _lines.front()->removeFromParent();
            _lines.erase(_lines.begin());
        }
        Widget& lower = widget(widget("pnl_record2"), "pnl_parent");
        // The lower box does not scroll; it is emptied and filled again on each step with the
        // player's own hits, found by name, at heights 20, 50 and 80.
        lower.removeAllChildren();
        const std::string me = model<RoleModel>().getName();
        const size_t mine = _expanded ? 3 : 1;
        size_t shown = 0;
        for (const PuppetLog& record : *_data.records) {
            if (shown == mine) break;
            if (record.data.empty() || record.data.front() != me) continue;
            tickerLine(lower, logLine(record), 5 + kLine / 2 + kLine * static_cast<float>(shown++));
        }
        _cursor = (_cursor + 1) % entries.size();
    }

    PuppetData _data;
    // Starts as running so that selectTab() shows its panel before the first tick has worked out
    // the real phase.
    PuppetPhase _phase = PuppetPhase::running;
    // A tick has run, and the running phase's last second, none left, was the last one shown.
    bool _ticked = false;
    bool _reachedEnd = false;
    // Until the first data sets them, the boss button opens the line-up while the other one
    // answers with the cooldown tip.
    bool _bossReady = true;
    bool _playersReady = false;
    int _tab = 1;
    bool _expanded = false;
    size_t _cursor = 0;
    // The labels belong to their panel; the weak references let tickerStep() skip one that is
    // already gone.
    std::vector<Weak<HTMLLabel>> _lines;
    // This and the counter below are empty until a tick fills them, which marks the first tick
    // apart from a log of length 0 or a count of 0.
    std::optional<std::int64_t> _lastLogLength;
    std::optional<int> _refreshCounter;
    Found<Image> _painting{this, "img_model"};
    Found<Text> _resTime{this, "lbl_resTime"};
    Found<Text> _openTip{this, "lbl_openTip"};
    std::array<Weak<LoadingBar>, 3> _bars;
    ListOf<M_KLSZ::RoleRank> _roles;
    ListOf<M_KLSZ::GuildRank> _guilds;
    // Found before any copy is made: the copies bear their names.
    Found<Widget> _pnlLogLineTemplate{this, "pnlLogLine"};
    Found<Widget> _pnlActionDesTemplate{this, "pnlActionDes"};
};

}  // namespace

VIEW_CLASS(sys_puppet_main, SysPuppetMain, {.desc = "邪灵入侵", .wtype = VC::SYSTEM})

}  // namespace cloudstep
