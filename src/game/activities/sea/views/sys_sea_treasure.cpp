// The sea treasure: the player's clues, one day's ranking at a time with the reward of each rank, and two countdowns.
#include "game/account/login/login_model.h"
#include "game/activities/activity/activity_model.h"
#include "game/activities/sea/sea_rules.h"
#include "game/activities/sea/sea_windows.h"
#include "game/common/help/help_windows.h"
#include "game/common/item/item_cell.h"
#include "game/common/item/reward_cells.h"
#include "game/common/number_texts.h"
#include "game/common/widgets/disciple_figure.h"
#include "game/social/rank/rank_ctrl.h"
#include "game/social/rank/rank_model.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/components/tab_strip.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kSeaTreasureFigure = 200801;
constexpr int kSeaTreasureFigureEffect = 5250;
constexpr SystemId kSeaTreasureHelp{1045};
// An upper bound on the list in this window; the full ranking is in the popup behind btnMore.
constexpr std::size_t kSeaTreasureShownRows = 7;
constexpr std::string_view kSeaTreasureEnded = "东海秘宝活动已结束";

// The activity's state gives the day, the day gives the tabs, and the chosen tab gives _type. The
// ranking is then requested and drawn when its reply arrives. That first drawing also starts the
// countdown, and the countdown is what finds out that the event has ended.
class SysSeaTreasure : public View<> {
    void initWidget() override {
        // The id comes first: the config rows, the state and the event key in initEventFunc() all
        // depend on it.
        _actId = chooseSeaActivity(model<ActivityModel>());
        _rows = readSeaRows(_actId);
        _list.create(
            *this, {.parent = &widget("pnlList"), .cell = &widget("pnlRankRow"), .interval = 4},
            [this](TableViewCell& row, const M_Rank::RankRow& entry, int index) { fillRow(row, entry, index); });
        _tabs = TabStrip::create(widget("pnlTabs"), guard([this](int tab) { choose(tab); }));
        // Asked before a tab change. After the end it shows the tip and refuses, so the ranking on
        // screen stays.
        _tabs->allows = [this](int) {
            if (!_ended) return true;
            viewMgr().showTip(kSeaTreasureEnded);
            return false;
        };
        // Has to follow the creation of the tab strip, because readState() lays out the tabs
        // through _tabs.
        readState();
    }

    void initEventFunc() override {
        onClick("btnRankReward", [this] {
            if (stopped()) return;
            viewMgr().showUI(pop_track_rank, {.conf = _rows.rankList, .actId = _actId});
        });
        onClick("btnClueReward", [this] {
            if (stopped()) return;
            viewMgr().showUI(pop_track_reward, {.conf = _rows.rankMap, .actId = _actId});
        });
        onClick("btnMore", [this] {
            if (stopped()) return;
            viewMgr().showUI(pop_sea_rank, {.rankConf = _rows.rankMap, .day = _day, .actId = _actId});
        });
        onClick("btnGetClue", [this] {
            if (stopped()) return;
            viewMgr().showUI(pop_sea_get_track, {.day = _day, .actId = _actId});
        });
        onClick("btnHelp", [this] {
            if (stopped()) return;
            viewMgr().showUI(pop_game_tips, {.systemId = kSeaTreasureHelp, .txtColor = Color::hex(0x423730)});
        });
        // Rankings of other types can arrive while this window is open, for instance one asked for
        // before a quick tab change; they are not drawn.
        addModelEvent(model<RankModel>().EVENT_GET_RANK, [this](RankType type) {
            if (type == seaRankType(_type)) drawRanking();
        });
        // _day is renewed before the ranking is asked for, as drawRanking() passes it to
        // seaOwnFigure(). The request keeps the current _type, so the player isn't thrown back to
        // the first tab.
        addModelEvent(model<ActivityModel>().EVENT_ACT({ActKind::Limit, _actId}), [this](const ActivityState&) {
            readState();
            layTabs();
            request();
        });
    }

    void onEnter() override {
        child<DiscipleFigure>("figure").showModel(kSeaTreasureFigure);
        playEffect(kSeaTreasureFigureEffect, {.parent = &widget("pnlEffect"), .loop = true});
        // Both countdowns stay blank until tick() fills them, and tick() is not scheduled before
        // the first matching ranking has come.
        for (const char* name : {"txtCollectTime", "txtEndTime"}) text(name).setString(std::string());
        _tabs->select(1);
    }

    // Tells the caller to give up and shows the tip by itself, so a button handler needs nothing
    // but the return. The answer is false until tick() has seen the end.
    bool stopped() {
        if (_ended) viewMgr().showTip(kSeaTreasureEnded);
        return _ended;
    }

    // Also runs without a state: seaDay() and seaClues() are given the null and supply the values
    // to show.
    void readState() {
        const ActivityState* state = model<ActivityModel>().getLimitDataById(_actId);
        _day = seaDay(state);
        text("txtClues").setString(seaClues(state));
        layTabs();
    }

    // The tabs of the day, the selected ranking type kept on its tab.
    void layTabs() {
        const std::vector<SeaTab> tabs = seaWindowTabs(_day);
        for (int index = 1; index <= 3; ++index) {
            Button& tab = _tabs->getButton(index);
            const bool used = index <= std::ssize(tabs);
            tab.setVisible(used);
            if (!used) continue;
            const SeaTab& shown = tabs[static_cast<std::size_t>(index - 1)];
            image(tab, "imgLabel").loadTexture(fmt::format("res/csbimages/activity/sea_tab_{}.png", shown.label));
            // The highlight follows the ranking type and not the position, since the tabs are laid
            // anew for the day and a type may sit at another index.
            if (shown.type == _type) _tabs->show(index);
        }
    }

    // The tab list is worked out from the current _day, as in layTabs(), so the number pressed
    // means the same tab that is on screen.
    void choose(int tab) {
        const std::vector<SeaTab> tabs = seaWindowTabs(_day);
        if (tab < 1 || tab > std::ssize(tabs)) return;
        _type = tabs[static_cast<std::size_t>(tab - 1)].type;
        request();
    }

    void request() { ctrl<RankCtrl>().getRankList(seaRankType(_type)); }

    // Runs when a ranking of the selected type arrives. The qualifying count found here decides
    // both the list and whether the player counts as ranked.
    void drawRanking() {
        const RankType rankType = seaRankType(_type);
        const std::vector<M_Rank::RankRow>& rows = model<RankModel>().getRankList(rankType);
        const std::int64_t threshold = _rows.threshold(_type);
        const std::size_t qualifying = seaQualifying(rows, threshold);
        // The smallest of three bounds: with 50 rows and 12 qualifying, 7 are copied; with 4
        // qualifying, 4.
        std::vector<M_Rank::RankRow> shown(rows.begin(),
                                           rows.begin() + std::min({qualifying, kSeaTreasureShownRows, rows.size()}));
        widget("txtNobody").setVisible(shown.empty());
        _list.set(std::move(shown));
        const std::optional<int> mine = model<RankModel>().getMyRank(rankType);
        // Compared with all who qualify, not with the rows shown: a player who is 9th of 12 sees
        // rank 9 without being in the list.
        const bool ranked = mine && *mine >= 1 && static_cast<std::size_t>(*mine) <= qualifying;
        text("txtMyRank").setString(ranked ? std::to_string(*mine) : std::string("未排名"));
        text("txtRankTitle").setString(_type == 3 ? "总排名:" : "本日排名:");
        const ActivityState* state = model<ActivityModel>().getLimitDataById(_actId);
        // The own figure is worked out even for an unranked player, from the activity's state as
        // well as the ranking.
        text("txtMyClue").setString(seaOwnFigure(_type, _day, state, rows, mine));
        text("txtDesc").setString(
            fillText(_type == 3 ? "(总线索达到$1时可领取排名奖励)" : "(本日线索达到$1时可领取排名奖励)", threshold));
        // The timer's name is what tick() uses to cancel it after the end.
        timerRepeats(
            1, "countdown", [this] { tick(); }, 0, true);
    }

    void fillRow(TableViewCell& row, const M_Rank::RankRow& entry, int index) {
        const std::int64_t rank = index + 1;
        row.text("txtRank").setString(rank);
        row.text("txtName").setString(
            fillText("$1[$2区]", *entry.playerData->nickname, model<LoginModel>().getShowServerId()));
        row.text("txtClue").setString(*entry.sortKey);
        const auto& ranks = _rows.rankMap[_type];
        // Looked up by exact rank within the selected type. A rank without a config row gets empty
        // amounts, so a reused cell doesn't keep another row's rewards.
        const auto found = ranks.find(rank);
        const ActivityConfRow* ranked = found == ranks.end() ? nullptr : found->second;
        showRewardCells(row, ranked ? ranked->rewardColumns(4) : GoodsAmounts{}, 4, RewardCaption::count);
    }

    // Runs two countdowns from one end time: one to the end of the event, and one to the end of
    // collecting, which comes kSeaClaimDay earlier.
    void tick() {
        const ActConfView conf = model<ActivityModel>().getActConfigById(_actId);
        // A missing end time is taken as the event being over. From then on the buttons and tabs
        // are refused, and _ended is not set back while this window lives.
        if (!conf.eTime) {
            _ended = true;
            cancelTimer("countdown");
            for (const char* name : {"txtCollectTime", "txtEndTime"}) text(name).setString("活动已结束");
            // Earlier ticks may have hidden the collecting line and shown txtCollectOver instead;
            // this puts the line back so that its ended text can be seen.
            widget("txtCollectCaption").setVisible(true);
            widget("txtCollectTime").setVisible(true);
            widget("txtCollectOver").setVisible(false);
            return;
        }
        const std::int64_t now = serverTime().getTime();
        // If the end is kSeaClaimDay + 60 away, 60 is left for collecting. At 0 or below, the
        // caption and time give way to txtCollectOver, while the countdown to the end goes on.
        const std::int64_t collecting = *conf.eTime - kSeaClaimDay - now;
        widget("txtCollectCaption").setVisible(collecting > 0);
        widget("txtCollectTime").setVisible(collecting > 0);
        widget("txtCollectOver").setVisible(collecting <= 0);
        if (collecting > 0) text("txtCollectTime").setString(countdownText(collecting));
        text("txtEndTime").setString(countdownText(*conf.eTime - now));
    }

    int _actId = kSea;
    SeaRows _rows;
    int _day = 1;
    int _type = 0;
    bool _ended = false;
    ListOf<M_Rank::RankRow> _list;
    Weak<TabStrip> _tabs;
};

}  // namespace

VIEW_CLASS(sys_sea_treasure, SysSeaTreasure, {.desc = "东海秘宝", .wtype = VC::SYSTEM})

}  // namespace cloudstep
