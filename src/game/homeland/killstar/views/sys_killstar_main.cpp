// The kill-star boss: while one stands, its escape, its health falling with time, the challenge's cost and cooldown,
// the damage rankings and the battle lines, and the way to the homeland it stands in; otherwise when the next comes.
#include <fmt/format.h>

#include <cmath>

#include "engine/widgets/list_view.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/quality.h"
#include "game/common/help/help_windows.h"
#include "game/common/item/item_cell.h"
#include "game/homeland/killstar/killstar_ctrl.h"
#include "game/homeland/killstar/killstar_windows.h"
#include "game/homeland/xuanjing/xuanjing_ctrl.h"
#include "game/homeland/xuanjing/xuanjing_windows.h"
#include "game/stores/number/number_model.h"
#include "game/stores/role/role_config.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/components/effect.h"
#include "ui/components/html_label.h"
#include "ui/components/peer_text.h"
#include "ui/icon_mgr.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Runs the boss screen as a small state machine: setup derives the state from the model, and
// display() shows or hides the panels to match it. Each time the view becomes active it copies the
// model's record, redraws and fills the current tab. While the boss stands, named timers drive the
// escape countdown, the cooldown line and a poll that replaces the record and refills the tab.
// When the escape time runs out, timeOut() moves the state to over and display() runs again, this
// time without starting timers.
constexpr int kKillstarMainBossEffect = 5364;
constexpr int kKillstarMainTabs = 3;
constexpr int kRuleRows = 8;
constexpr float kKillstarMainDropPitch = 90;
constexpr SystemId kKillstarMainHelp{1063};

// The screen opens as began unless setup finds otherwise. In preview a boss is current but has not
// begun; in over there is none to fight.
enum class KillstarMainState { began = 1, preview, over };

// Empties the holder first, so a repeated call replaces the text instead of stacking a second
// label on it. The returned label lasts only until the holder is next emptied.
HTMLLabel& richIn(Widget& holder, const std::string& markup, float fontSize, float width = 0) {
    holder.removeAllChildren();
    auto& label = holder.add<HTMLLabel>(RichTextParams{.text = markup, .textWidth = width, .fontSize = fontSize});
    label.setPosition(holder.getContentSize().at({0.5F, 0.5F}));
    return label;
}

class SysKillstarMain : public View<KillstarMainArgs> {
    void initWidget() override {
        const KillstarModel& boss = model<KillstarModel>();
        _tipKind = boss.isPrevueKillstar();
        // A current boss that has not begun gives preview, no current boss and none begun gives
        // over, and a begun boss leaves the default state alone.
        if (boss.isCurrencyKillstar()) {
            if (!boss.isBeganKillStar()) _state = KillstarMainState::preview;
        } else if (!boss.isBeganKillStar()) {
            _state = KillstarMainState::over;
        }
        // A preview whose night event has already begun and finished counts as over, with its own
        // wording in the empty panel.
        if (_state == KillstarMainState::preview && boss.isNightBeganAndOver()) {
            _state = KillstarMainState::over;
            text("txtNoEvent").setString("活动已结束！");
        }
        // Kept apart from _state because that one can turn to over while the screen is open. A
        // boss that escapes in front of the player therefore leaves the rankings readable. It has
        // to be set before selectTab(), which reads it.
        _overAtEntry = _state != KillstarMainState::began;
        _rowTemplate = widget("pnlRoleRow");
        _guildTemplate = widget("pnlGuildRow");
        _recordTemplate = widget("pnlRecordRow");
        // The record is still empty here, so this only sets up the tab buttons and list
        // visibility; active() brings the rows.
        selectTab(1);
        showDrops();
        showRules();
    }

    void initEventFunc() override {
        for (int tab = 1; tab <= kKillstarMainTabs; ++tab) {
            onClick(fmt::format("btnTab{}", tab), [this, tab] { selectTab(tab); });
        }
        onClick("btnClose", [this] { leave(); });
        onClick("btnDamageRanking", [] { viewMgr().showUI(pop_killstar_hurt_rank); });
        onClick("btnOtherXuanJing", [this] { visit(); });
        onClick("btnHelp", [] { viewMgr().showUI(pop_game_tips, {.systemId = kKillstarMainHelp}); });
    }

    void active(bool show) override {
        View::active(show);
        if (!show) return;
        // Taken anew on each showing, and before display() and fillTab(), since both read the
        // copy.
        _record = model<KillstarModel>().getKSData();
        display();
        fillTab(_tab);
    }

    // May run more than once in a view's life: on each showing and again from timeOut(). It
    // therefore sets each state-dependent panel outright rather than relying on what an earlier
    // run left.
    void display() {
        const bool began = _state == KillstarMainState::began;
        widget("pnlTop").setVisible(began);
        // With no boss to show, its room goes to the lists and the rules.
        widget("pnlBoss").setVisible(_state != KillstarMainState::over);
        widget("nodeBoss").setVisible(began);
        widget("btnOtherXuanJing").setVisible(began);
        widget("pnlRules").setVisible(_state == KillstarMainState::over);
        widget("imgPreview").setVisible(_state == KillstarMainState::preview);
        // The cost, tries and cooldown are hidden before the early return below, so preview and
        // over leave them hidden. Only a standing boss turns back on the ones it needs.
        widget("imgCost").setVisible(false);
        widget("lblTries").setVisible(false);
        Widget& cooldown = widget("pnlCooldown");
        cooldown.setVisible(false);
        cooldown.removeAllChildren();
        showOpenTip();
        if (!began) return;
        startTop();
        showOwner();
        // The effect loops, so a second run of display() must not add another one to the same
        // node. The look is thus fixed by the record held when the effect first starts.
        if (!_bossPlaying) {
            const int look = _record && _record->levelId.has() ? bossLook() : 1;
            playEffect(kKillstarMainBossEffect,
                       {.parent = &widget("nodeBoss"), .loop = true, .animation = fmt::format("effect_{}", look)});
            _bossPlaying = true;
        }
        cooldown.setVisible(true);
        timerRepeats(
            1, "cooldown", [this] { tickCooldown(); }, 0, true);
        // An open type of 1 is paid with goods, so the cost is shown and the method returns before
        // the tries counter. The price is looked up from the cost id and the challenge times; if
        // the lookup gives nothing, the cost stays hidden.
        if (_record && _record->openType == 1) {
            const auto cost = KillstarModel::getConstGoodsAndCount(static_cast<int>(_record->costId.orElse(0)),
                                                                   _record->chalTimes.orElse(0));
            if (cost) {
                Widget& holder = widget("imgCost");
                holder.setVisible(true);
                richIn(holder,
                       fillText("<font color=#FFFFFF outline=#000000,2 >今日挑战消耗:</font><img scale=1 "
                                "path='$1'/><img /><font color=#FFFFFF outline=#000000,2 >$2</font>",
                                iconMgr::getGoodsSmallIconPath(cost->goodsId), cost->amount),
                       26);
            }
            return;
        }
        const Amount tries = model<NumberModel>().getCurCountByType(KillstarModel::challengeCounter());
        Text& left = text("lblTries");
        left.setVisible(true);
        left.setString(fillText("剩余挑战次数:$1", tries));
        // With no tries left a cooldown means nothing, so its timer and its label both go. This
        // has to follow the timer's start above, or the line would keep being redrawn.
        if (tries <= 0) {
            cancelTimer("cooldown");
            cooldown.removeAllChildren();
        }
    }

    // Reads the record and its level id unchecked, so the caller must have tested both. A level
    // without a row or without a boss effect falls back to look 1.
    int bossLook() const {
        const KillstarLevelRow* level = config<KillstarLevelRow>().find(static_cast<int>(*_record->levelId));
        return level && level->effectBossID ? *level->effectBossID : 1;
    }

    void showOwner() {
        if (!_record || !_record->openRoleData.has()) return;
        const M_Homeland::RoleInfo& owner = *_record->openRoleData;
        // The nickname is the player's own text set inside markup, so it is escaped; otherwise a
        // bracket in it could be read as a tag.
        richIn(widget("pnlOwner"),
               fillText("<font size=22 color=$1 outline=#000000,2 >$2</font><font size=22 color=#FFFFFF "
                        "outline=#000000,2 >$3</font>",
                        getQuality16Color(owner.quality.orElse(1)), escapeText(owner.nickname.orElse("")), "的玄境"),
               22);
    }

    // Kind 2 announces the night window from row 1 as start~end, and its second line appears with
    // it; other kinds use the daily time from row 2. A missing row leaves the time blank but keeps
    // the words around it.
    void showOpenTip() {
        const bool over = _state == KillstarMainState::over;
        widget("pnlOpenTip").setVisible(over);
        widget("txtTipLine2").setVisible(over && _tipKind == 2);
        if (!over) return;
        const KillstarConfRow* night = config<KillstarConfRow>().find(1);
        const KillstarConfRow* daily = config<KillstarConfRow>().find(2);
        std::string words;
        if (_tipKind == 2) {
            words = fillText(
                "<font size=24 color=#ffae00 outline=#672611,2 >$1</font><font size=24 color=#F55134 "
                "outline=#672611,2 >$2</font><font size=24 color=#ffae00 outline=#672611,2 >$3</font>",
                "每天", night ? night->showTime + "~" + night->endTime : std::string(), "开启触发事件！");
        } else {
            words = fillText(
                "<font size=24 color=#ffae00 outline=#672611,2 >$1</font><font size=24 color=#F55134 "
                "outline=#672611,2 >$2</font><font size=24 color=#ffae00 outline=#672611,2 >$3</font>",
                "每天", daily ? daily->comshowTime : std::string(), "开启！");
        }
        richIn(widget("pnlTipText"), words, 24);
    }

    void startTop() {
        text("lblEscape").setString("邪灵逃走:");
        // The ratio is stored in hundredths: 150 is shown as a factor of 1.5. Without a record it
        // is 0.
        text("lblHurtRatio")
            .setString(
                fillText("增伤×$1", numberText(static_cast<double>(_record ? _record->hurtRatio.orElse(0) : 0) / 100)));
        // Both timers carry names so that timeOut() can cancel them. The countdown runs each
        // second from the server clock, while the poll asks for a new record every three.
        timerRepeats(
            1, "escape", [this] { tickEscape(); }, 0, true);
        timerRepeats(3, "poll", [this] { poll(); });
    }

    void tickEscape() {
        // No record or no escape time is treated as a boss already gone, not as one that stays
        // forever.
        if (!_record || !_record->eTime.has()) return timeOut();
        const std::int64_t now = serverTime().getTime();
        const std::int64_t rest = *_record->eTime - now;
        text("lblTime").setString(countdownText(rest % kSecondsPerHour, "%M:%S"));
        const double ratio = KillstarModel::hpRatio(*_record, now);
        // The bar is rounded down to a whole percent while the label keeps one decimal. At a ratio
        // of 0.4567 the bar stands at 45 and the label reads 45.7%, and a boss at 0.999 does not
        // yet show a full bar.
        child<LoadingBar>("barHp").setPercent(static_cast<float>(std::floor(ratio * 100)));
        text("lblHp").setString(fmt::format("{:.1f}%", ratio * 100));
        // Checked last, so the final time and health are drawn before the screen changes over.
        if (rest <= 0) timeOut();
    }

    // The timers are cancelled first, and the state is set before display(), which then returns
    // before startTop() and so does not start them again. The tip kind is read anew because the
    // model's answer may have changed since the screen opened. The floating countdown is closed as
    // well, as it counts to the same escape.
    void timeOut() {
        cancelTimer("escape");
        cancelTimer("poll");
        viewMgr().closePermanentView(pop_killstar_countdown.name);
        _state = KillstarMainState::over;
        _tipKind = model<KillstarModel>().isPrevueKillstar();
        display();
    }

    void poll() {
        // The callback writes to members of this view, so it goes through guard() instead of being
        // passed on with a bare pointer. The new record also reaches the countdown, whose next
        // tick reads the escape time from it.
        const Callback<const KillStarRecord&> fresh = guard([this](const KillStarRecord& record) {
            _record = record;
            fillTab(_tab);
        });
        ctrl<KillstarCtrl>().reqOpenSysData([fresh](const KillStarRecord& record) { fresh(record); }, true);
    }

    void tickCooldown() {
        if (!_record) return cancelTimer("cooldown");
        // The stored value is a moment on the server clock, not a length. With 1000 stored and the
        // clock at 988, 12 seconds are left and shown in red; a missing value counts as ready.
        const std::int64_t rest = _record->chalCDTime.orElse(0) - serverTime().getTime();
        const bool cooling = _record->chalCDTime.has() && rest > 0;
        const std::string value = cooling ? fmt::format("{}秒", rest) : "可挑战";
        richIn(widget("pnlCooldown"),
               fillText(
                   "<font color=#FFFFFF outline=#000000,2 >挑战冷却:</font><font color=$1 outline=#000000,2 >$2</font>",
                   cooling ? "#FF0000" : "#FFFFFF", value),
               26);
        // Stopped only after the text is drawn, so the ready message stays on screen without
        // further ticks.
        if (!cooling) cancelTimer("cooldown");
    }

    // A screen with no boss at entry keeps no lists, and shows in their place that there is none.
    void selectTab(int tab) {
        // Returns before any tab is chosen, so fillTab() has nothing to do for such a screen
        // either.
        if (_overAtEntry) {
            widget("pnlNoEvent").setVisible(true);
            widget("pnlTabs").setVisible(false);
            widget("pnlLists").setVisible(false);
            for (const char* list : {"listRole", "listGuild", "listRecord"}) child<ListView>(list).removeAllItems();
            return;
        }
        for (int other = 1; other <= kKillstarMainTabs; ++other) {
            Button& button = this->button(fmt::format("btnTab{}", other));
            // The chosen tab's button is disabled as well as dimmed, so it cannot be pressed again
            // while its list is showing.
            button.setEnabled(other != tab);
            button.setBright(other != tab);
        }
        static constexpr std::array<const char*, kKillstarMainTabs> lists{"listRole", "listGuild", "listRecord"};
        for (int other = 1; other <= kKillstarMainTabs; ++other)
            widget(lists[static_cast<size_t>(other - 1)]).setVisible(other == tab);
        // The column heading belongs to the two rankings; the battle lines of tab 3 are plain
        // sentences without columns.
        widget("imgListHead").setVisible(tab != 3);
        _tab = tab;
        fillTab(tab);
    }

    void fillTab(int tab) {
        // The fill methods dereference the record without a test of their own, so they must be
        // reached through here.
        if (_overAtEntry || !_record) return;
        if (tab == 1) return fillRoles();
        if (tab == 2) return fillGuilds();
        fillRecords();
    }

    // Rebuilds the whole list each time, on every poll as well as on a tab change. Rows are clones
    // of the template and are made visible one by one, whatever the template's own visibility.
    void fillRoles() {
        auto& list = child<ListView>("listRole");
        list.removeAllItems();
        for (const M_Homeland::KillStarRank& entry : *_record->roleRankList) {
            Widget& row = list.pushBackClone(*_rowTemplate);
            row.setVisible(true);
            const M_Homeland::RoleInfo& player = *entry.playerData;
            row.get<Text>("txtRank").setString(numberText(entry.rank.orElse(0)));
            Text& name = row.get<Text>("txtName");
            name.setString(player.nickname.orElse(""));
            name.setTextColor(getColorByQuality(player.quality.orElse(1)));
            row.get<Text>("txtGuild").setString(player.guildName.orElse(""));
            row.get<Text>("txtDamage").setString(numberText(entry.sortKey.orElse(0)));
            const GodNameRow* godName = config<GodNameRow>().find(player.godNameLv.orElse(0));
            auto& icon = row.get<Image>("imgGodName");
            // The icon needs both a level above 0 and a matching row. A missing level counts as 0
            // and so shows none, and the hiding is explicit because the clone carries the
            // template's icon.
            icon.setVisible(godName && player.godNameLv.orElse(0) > 0);
            if (godName) icon.loadTexture(iconMgr::getXianMingIcon(godName->icon));
        }
    }

    void fillGuilds() {
        auto& list = child<ListView>("listGuild");
        list.removeAllItems();
        for (const M_Homeland::KillStarGuildRank& entry : *_record->guildRankList) {
            Widget& row = list.pushBackClone(*_guildTemplate);
            row.setVisible(true);
            row.get<Text>("txtRank").setString(numberText(entry.rank.orElse(0)));
            // An entry without alliance data still keeps its row, with a blank name, so the places
            // below it do not shift.
            row.get<Text>("txtName").setString(entry.guildData.has() ? entry.guildData->guildName.orElse("") : "");
            row.get<Text>("txtDamage").setString(numberText(entry.sortKey.orElse(0)));
            row.get<Text>("txtCount").setString(numberText(entry.param1.orElse(0)));
        }
    }

    // A player's line of the record: the name is theirs, so it is never markup.
    void fillRecords() {
        auto& list = child<ListView>("listRecord");
        list.removeAllItems();
        const float width = list.getContentSize().width;
        for (const M_Homeland::KillStarLine& line : *_record->records) {
            const std::vector<std::string>& data = *line.data;
            // The fields are read by position: name, quality, damage, health left in percent. A
            // line with fewer than four is skipped, since index 3 is read below. A quality that is
            // not a number becomes 1.
            if (data.size() < 4) continue;
            const int quality = static_cast<int>(parseInteger(data[1]).value_or(1));
            const std::string markup =
                fillText("<font color=$1>$2</font>对杀星造成<font color=#00B736>$3</font>点伤害，杀星剩余血量$4%",
                         getQuality16Color(quality), escapeText(data[0]), escapeText(data[2]), escapeText(data[3]));
            Widget& row = list.pushBackClone(*_recordTemplate);
            row.setVisible(true);
            // The label comes before the row's size because its height is known only once the text
            // is wrapped to the list's width. A label 30 high makes a row of 38, with 4 left free
            // below and above it.
            auto& label = row.add<HTMLLabel>(
                RichTextParams{.text = markup, .textWidth = width, .fontSize = 26, .color = Color::hex(0xD8CCB4)});
            row.setContentSize({width, label.getContentSize().height + 8});
            label.setAnchorPoint({0, 0});
            label.setPosition({0, 4});
        }
        // Brings the last line of the record into view after each refill.
        list.jumpToBottom();
    }

    void showDrops() {
        Widget& row = widget("pnlRewards");
        row.removeAllChildren();
        const KillstarConfRow* night = config<KillstarConfRow>().find(1);
        if (!night) return;
        const float middle = row.getContentSize().width / 2;
        // Centres the cells on the row's middle: three drops stand at -90, 0 and +90 from it, two
        // at -45 and +45.
        const float first = middle - kKillstarMainDropPitch * static_cast<float>(night->impDrops.size() - 1) / 2;
        for (size_t at = 0; at < night->impDrops.size(); ++at) {
            auto& cell = row.add<ItemCell>(ItemCellData{.goodsId = night->impDrops[at], .amount = 1});
            cell.setScale(0.8F);
            cell.setPosition(
                {first + kKillstarMainDropPitch * static_cast<float>(at), row.getContentSize().height / 2});
        }
    }

    void showRules() {
        std::string rules;
        // The texts are joined in id order into one markup string, and an id without a row is
        // passed over.
        for (int id = 1; id <= kRuleRows; ++id) {
            if (const KillstarOpenRow* row = config<KillstarOpenRow>().find(id)) rules += row->textId;
        }
        auto& list = child<ListView>("listRules");
        list.removeAllItems();
        const float width = list.getContentSize().width;
        // Built outside the list and then moved into it, which hands over ownership; the label
        // must be sized and placed before that move. The holder takes the wrapped text's height,
        // so the list can scroll through all of it.
        auto holder = std::make_unique<Widget>();
        auto& label = holder->add<HTMLLabel>(
            RichTextParams{.text = rules, .textWidth = width, .fontSize = 22, .color = Color::hex(0xD8CCB4)});
        holder->setContentSize({width, label.getContentSize().height});
        label.setAnchorPoint({0, 0});
        label.setPosition({0, 0});
        list.pushBackCustomItem(std::move(holder));
    }

    void visit() {
        const KillstarModel& boss = model<KillstarModel>();
        const auto& homeland = boss.getHomelandData();
        // Without the homeland or its boss's owner there is nowhere to go, and the tap does
        // nothing. These tests come before special mode is set, so a failed visit does not leave
        // it on.
        if (!homeland || !homeland->killStarData.has() || !homeland->killStarData->openRoleData.has()) return;
        const M_Homeland::RoleInfo& owner = *homeland->killStarData->openRoleData;
        // The boss on the map shows only in special mode, so the mode is on before the homeland is
        // handed over. leave() turns it off again.
        model<XuanJingModel>().setSpecialMode(true);
        const FriendHomeland record{.roleId = owner.roleId.orElse(RoleId{}), .roleInfo = owner};
        ctrl<XuanJingCtrl>().setFriendHomeland(record, *homeland, HomelandKind::KillStar);
        if (viewMgr().findShowUI(win_botton.name)) viewMgr().updateData(win_botton.name, HandelOpenUI{});
    }

    void leave() {
        // Special mode ends whichever way the screen is left. If it was opened over the homeland,
        // that window is shown again and reset to its initial kind; otherwise this one simply
        // closes.
        model<XuanJingModel>().setSpecialMode(false);
        if (!args().isFromXuanjing) return close();
        viewMgr().showUI(sys_xuanjing, {});
        viewMgr().updateData(sys_xuanjing.name, HomelandKind::init);
    }

    KillstarMainState _state = KillstarMainState::began;
    int _tipKind = 1;
    bool _overAtEntry = false;
    bool _bossPlaying = false;
    int _tab = 1;
    // A copy of the model's record, empty until the view is first active and then replaced by each
    // showing and poll, so ticks and lists read the same data in between.
    std::optional<KillStarRecord> _record;
    Weak<Widget> _rowTemplate;
    Weak<Widget> _guildTemplate;
    Weak<Widget> _recordTemplate;
};

}  // namespace

VIEW_CLASS(sys_killstar_main, SysKillstarMain, {.desc = "煞星", .wtype = VC::SYSTEM, .wneed = VC::TOP})

}  // namespace cloudstep
