// The races: rewards by place on a ranking, and rewards any role can claim on the way, until play ends.
#include "game/activities/activity/activity_ctrl.h"
#include "game/activities/limited/limited_kit.h"
#include "game/activities/limited/limited_windows.h"
#include "game/base/goods/goods_info.h"
#include "game/base/task_config.h"
#include "game/common/widgets/reward_row.h"
#include "game/social/rank/rank_ctrl.h"
#include "game/stores/role/role_model.h"
#include "runtime/log.h"
#include "runtime/server_time.h"
#include "ui/components/list_of.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Runs two race pages on one base, with the tower flag choosing the ranking, the kind of claim row
// and the look of the tabs. refresh() joins the rows, splits them by id into places and claims,
// and fills only the list of the chosen tab. The role's own place comes from the rank model: its
// events redraw both the rank panel and the rows, because a place row marks the band the role is
// in. Claims go to the server, and the activity events bring the page up to date.
constexpr int kRaceShownRewards = 6;
constexpr int kLastClaimRow = 100;  // Rows above are places on the ranking.

// What sets the two races apart.
struct RacePage {
    int actId;
    GoodsId painting;
    std::string_view desc;
    std::string_view bandPrefix;
    std::array<std::string_view, 2> tabs;
    bool tower;  // The ten-formations race: tower goals on its second tab, the contest ranking, its own tab look.
};

constexpr RacePage kLimitRacePowerRace{
    20001, GoodsId(350034), "战力排行前3000名的玩家可获得丰厚的奖励。", "开服竞赛战力第", {"排名奖励", "战力奖励"},
    false};
constexpr RacePage kLimitRaceStarRace{
    20005,        GoodsId(360006),          "十绝总星数排行前3000名的玩家可获得丰厚的奖励。",
    "十绝竞赛第", {"竞赛奖励", "成就奖励"}, true};

// Returns the fault as text, empty when the row passes; claim rows pass untested here. A place row
// needs two numbers in order: 4 and 10 pass, 10 and 4 don't, and a single place is written with
// both ends equal.
std::string checkPlaces(const ActivityConfRow& row) {
    if (row.id <= kLastClaimRow) return {};
    const ActValue::Numbers band = row["params"].numbers();
    if (!row["params"].isNumbers() || band.size() != 2 || band[0] > band[1]) return "its params are not two places";
    return {};
}

// Only the first number of params is used, as the id of the condition. The result is null when
// there is no number or no such condition, so callers have to test it.
const TaskConditionRow* goalOf(const ActivityConfRow& row) {
    const ActValue::Numbers goal = row["params"].numbers();
    return goal.empty() ? nullptr : config<TaskConditionRow>().find(static_cast<int>(goal.front()));
}

class UnitLimitRaceBase : public View<int> {
public:
    explicit UnitLimitRaceBase(const RacePage& page) : _page(page) {}

private:
    void initWidget() override {
        image("imgPerson").loadTexture(ActivityModel::getDiscipleIcon(_page.painting));
        text("txtDesc").setString(std::string(_page.desc));
        // Tabs are numbered from 1 to match the widget names, hence the step down by one into the
        // array.
        for (int tab = 1; tab <= 2; ++tab) get<Button>(tabName(tab)).setTitleText(std::string(_page.tabs[tab - 1]));
        // Both lists share this filler; fillRow() tells the kinds of row apart by their ids.
        const auto fill = [this](TableViewCell& row, const ActRowView& view, int) { fillRow(row, view); };
        _places.create(*this, {.parent = &widget("pnl_view"), .cell = &widget("pnlPlaceRow"), .interval = 6}, fill);
        _claims.create(*this, {.parent = &widget("pnl_view"), .cell = &widget("pnlClaimRow"), .interval = 6}, fill);
        // The ranking is only asked for here. The panel is drawn below from what is known so far,
        // and the handlers set in initEventFunc() draw it again once the answer arrives.
        if (_page.tower) {
            ctrl<RankCtrl>().getContestActRankList();
        } else {
            ctrl<RankCtrl>().getRankList(RankType::FIGHTPOINT);
        }
        showOwnRank();
        // Comes after both lists are created, because choosing a tab shows or hides them and then
        // fills them.
        choose(1);
    }

    void initEventFunc() override {
        for (int tab = 1; tab <= 2; ++tab) onClick(tabName(tab), [this, tab] { choose(tab); });
        onClick("btnRank", [this] {
            // The tower race only opens its window, while the power race asks for the ranking
            // afresh before opening its own.
            if (_page.tower) {
                viewMgr().showUI(pop_ten_rank);
                return;
            }
            ctrl<RankCtrl>().getRankList(RankType::FIGHTPOINT);
            viewMgr().showUI(pop_openserver_rank);
        });
        refreshOn(model<ActivityModel>().EVENT_ACT({ActKind::Limit, _page.actId}),
                  model<ActivityModel>().EVENT_LIMIT_MAIN);
        // Only the ranking this race is run on moves its own place.
        if (_page.tower) {
            // The flag must be set before showOwnRank(), since ownRank() gives nothing without it.
            addModelEvent(model<RankModel>().EVENT_ACT_RANK, [this] {
                _contestHeard = true;
                showOwnRank();
                refresh();
            });
        } else {
            addModelEvent(model<RankModel>().EVENT_GET_RANK, [this](RankType type) {
                // This event serves every type of ranking, so answers for the others are passed
                // over.
                if (type != RankType::FIGHTPOINT) return;
                showOwnRank();
                refresh();
            });
        }
    }

    void redraw() override { refresh(); }

    static std::string tabName(int tab) { return fmt::format("btnTab{}", tab); }

    // Nothing until the ranking has answered; 0 when it says the role is not on it.
    std::optional<std::int64_t> ownRank() const {
        if (!_page.tower) return model<RankModel>().getMyRank(RankType::FIGHTPOINT);
        // The flag belongs to the page, so a contest ranking already in the model isn't read until
        // the event has reached this page.
        if (!_contestHeard) return std::nullopt;
        const M_ShiJueZhen::SjzRankData& own = model<RankModel>().getActRankList().starRank;
        return *own.localRank;
    }

    void showOwnRank() {
        const std::optional<std::int64_t> rank = ownRank();
        // No answer yet and a place of 0 look the same to the player: both show the unranked
        // picture.
        const bool ranked = rank && *rank > 0;
        widget("pnlMyRank").setVisible(ranked);
        widget("imgNoRank").setVisible(!ranked);
        if (ranked) text("txtMyRank").setString(std::to_string(*rank));
    }

    void choose(int tab) {
        // Set before the refresh at the end, which reads it to decide which list gets rows.
        _tab = tab;
        for (int other = 1; other <= 2; ++other) {
            Button& button = get<Button>(tabName(other));
            const bool chosen = other == tab;
            // The tower's two tabs are one picture, told apart by their size, brightness and caption.
            button.loadTextureNormal(chosen || _page.tower ? "res/csbimages/common/tongyong_0072.png"
                                                           : "res/csbimages/common/tongyong_0071.png");
            if (_page.tower) {
                button.setScale(chosen ? 1.2f : 1.f);
                // The chosen tab takes no touches, so pressing it again can't send its list back
                // to the top.
                button.setTouchEnabled(!chosen);
                button.setBright(!chosen);
                button.setTitleColor(Color::hex(chosen ? 0xFFFFFF : 0x4E2F2F));
                if (chosen) button.getTitleLabel().enableOutline(Color::hex(0x601706), 2);
                // The same button may have been outlined while it was chosen, so the outline is
                // brought back to width 0 here.
                if (!chosen) button.getTitleLabel().enableOutline(Color::hex(0x4E2F2F), 0);
            } else {
                button.setScale(chosen ? 1.1f : 1.f);
                button.setGray(!chosen);
            }
        }
        _places.view()->setVisible(tab == 1);
        _claims.view()->setVisible(tab == 2);
        refresh(true);
    }

    std::string check(const ActivityConfRow& row) const {
        // Place rows leave here with or without a fault. Claim rows always come through with none
        // and go on to the test of their own race: a plain number for power, a known condition for
        // the tower.
        if (std::string fault = checkPlaces(row); !fault.empty() || row.id > kLastClaimRow) return fault;
        if (!_page.tower) return needsNumber(row, "params");
        if (!goalOf(row)) return "its goal is unknown";
        return {};
    }

    // A new tab starts its list from the top; a change of state keeps the player's place in it.
    void refresh(bool fromTop = false) {
        ActRowSet set = joinActRows(_page.actId, [this](const ActivityConfRow& row) { return check(row); });
        _ended = set.ended;
        // A missing play end becomes 0, which lies in the past, so the countdown shows its ended
        // text.
        _playEnd = playEnd(set.conf).value_or(0);
        widget("txtEnded").setVisible(_ended);
        std::vector<ActRowView> places, claims;
        if (!_ended) {
            // The split is strict: id 100 is still a claim, and 101 is the first place. Rows are
            // moved out, so set.rows isn't to be read after this loop.
            for (ActRowView& row : set.rows) (row.subId > kLastClaimRow ? places : claims).push_back(std::move(row));
        }
        // The tower's places keep the order the join gave them; only its claims are sorted. The
        // power race sorts both lists.
        if (_page.tower) {
            sortUntakenMetFirst(claims);
        } else {
            sortStatelessFirst(places);
            sortStatelessFirst(claims);
        }
        // Read before the lists are set, as fillPower() takes the role's power from this field and
        // not from the model.
        _power = model<RoleModel>().getDetailInfo().fightPoint;
        // The list of the other tab is emptied rather than kept up to date, which is why choose()
        // has to refresh after it switches.
        _places.set(_tab == 1 ? std::move(places) : std::vector<ActRowView>{}, !fromTop);
        _claims.set(_tab == 2 ? std::move(claims) : std::vector<ActRowView>{}, !fromTop);
        startCountdown();
    }

    void startCountdown() {
        // The tick reads _playEnd and _ended from the page each time, so values set by a later
        // refresh count at once.
        const auto tick = [this] {
            const std::int64_t left = _playEnd - serverTime().getTime();
            text("txtTime").setString(left > 0 && !_ended ? countdownText(left) : "已结束");
            if (left > 0 && !_ended) return;
            cancelTimer("countdown");
            if (_page.tower && !_ended) logw("时间到了");
        };
        tick();
        timerRepeats(0, "countdown", tick);
    }

    void fillRow(TableViewCell& row, const ActRowView& view) {
        row.get<RewardRow>("rewards").setGoods(view.conf.rewardColumns(kRaceShownRewards));
        // The id is tested before the tower flag because both races have place rows; the flag only
        // tells their claim rows apart.
        if (view.subId > kLastClaimRow) return fillPlace(row, view);
        if (_page.tower) return fillGoal(row, view);
        fillPower(row, view);
    }

    void fillPlace(TableViewCell& row, const ActRowView& view) {
        const ActValue::Numbers band = view.conf["params"].numbers();
        // Both ends are read without a test, relying on checkPlaces() to demand exactly two
        // numbers.
        row.text("txtName").setString(rankBandTitle(_page.bandPrefix, band[0], band[1]));
        row.widget("imgMine").setVisible(inRankBand(ownRank(), band[0], band[1]));
    }

    // The rows are read against the clock as they are filled, so a row turns over when next drawn.
    void fillPower(TableViewCell& row, const ActRowView& view) {
        const std::int64_t need = view.conf.number("params");
        row.text("txtName").setString(powerRowTitle(need));
        row.widget("txtReward").setVisible(false);
        row.text("txtComeToNeed").setString(fmt::format("{}/{}", _power, need));
        // A single look drives the button and both marks, so no two of them show together. The
        // button appears for open and short_, and is grey for the latter.
        const PowerRowLook look = powerRowLook(serverTime().getTime(), _playEnd, _power, need, view.hasState);
        Button& claim = row.get<Button>("btn_get");
        claim.setVisible(look == PowerRowLook::open || look == PowerRowLook::short_);
        claim.setGray(look == PowerRowLook::short_);
        // Follows the button, so it has to come after the button's own visibility is set.
        row.widget("txtComeToNeed").setVisible(claim.isVisible());
        row.widget("imageAlready").setVisible(look == PowerRowLook::taken);
        row.widget("imgOver").setVisible(look == PowerRowLook::over);
        bindClaim(row, view.subId);
    }

    void fillGoal(TableViewCell& row, const ActRowView& view) {
        const TaskConditionRow* goal = goalOf(view.conf);
        row.text("txtName").setString(goal ? goal->desc : std::string());
        const GoodsAmounts goods = view.conf.rewardColumns(1);
        // The caption names the first reward alone, as name x amount, and is hidden when the row
        // gives nothing.
        row.widget("txtReward").setVisible(!goods.empty());
        if (!goods.empty())
            row.text("txtReward").setString(fmt::format("{}x{}", getGoodsName(goods[0].goodsId), goods[0].amount));
        row.text("txtComeToNeed").setString(fmt::format("{}/{}", view.num, view.targetNum));
        row.widget("txtComeToNeed").setVisible(!view.claimed);
        Button& claim = row.get<Button>("btn_get");
        claim.setVisible(!view.claimed);
        // Whether the goal is met is taken from the joined row, not worked out from the two
        // numbers shown above.
        claim.setGray(!view.complete);
        row.widget("imageAlready").setVisible(view.claimed);
        // Goal rows aren't read against the clock, so the mark that power rows show for over stays
        // hidden.
        row.widget("imgOver").setVisible(false);
        bindClaim(row, view.subId);
    }

    // A grey button is sent all the same: the server decides. A second press of the same row soon after is the
    // same claim, and goes unsent.
    void bindClaim(TableViewCell& row, int subId) {
        // The end is asked for at each press, so rows still on screen after the event has ended
        // send nothing. The id is held by value because the handler outlives the fill.
        row.onClick("btn_get", [this, subId] {
            if (limitedEnded(_page.actId) || (subId == _lastClaim && _claimLock.held())) return;
            _lastClaim = subId;
            _claimLock.hold();
            ctrl<ActivityCtrl>().reqOperate({.actId = _page.actId, .subId = subId});
        });
    }

    RacePage _page;
    int _tab = 1;
    bool _ended = true;
    bool _contestHeard = false;
    std::int64_t _playEnd = 0;
    std::int64_t _power = 0;
    ListOf<ActRowView> _places;
    ListOf<ActRowView> _claims;
    int _lastClaim = 0;
    PressLock _claimLock{*this, "claim", 0.5};
};

// This type and the next only bind the base to one race; everything they do differently follows
// from its RacePage.
struct UnitLimitOpenServer : UnitLimitRaceBase {
    UnitLimitOpenServer() : UnitLimitRaceBase(kLimitRacePowerRace) {}
};
struct UnitLimitTen : UnitLimitRaceBase {
    UnitLimitTen() : UnitLimitRaceBase(kLimitRaceStarRace) {}
};

}  // namespace

VIEW_CLASS(unit_limit_openserver, UnitLimitOpenServer, {.desc = "开服竞赛", .file = "limited/unit_limit_race"})
VIEW_CLASS(unit_limit_ten, UnitLimitTen, {.desc = "十绝竞赛", .file = "limited/unit_limit_race"})

}  // namespace cloudstep
