// The level gifts: goods for reaching a role level, each claimed once.
#include <algorithm>

#include "engine/scene/action.h"
#include "game/activities/activity/activity_ctrl.h"
#include "game/activities/welfare/welfare_windows.h"
#include "game/common/widgets/disciple_figure.h"
#include "game/common/widgets/reward_row.h"
#include "game/stores/role/role_model.h"
#include "ui/components/list_of.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// One id ties the page together: the event it listens to, the config rows, the claimed state and
// the claim request all use it.
constexpr int kDailyLvrewardLevelGifts = 10004;
constexpr int kDailyLvrewardShownRewards = 4;
constexpr GoodsId kLevelRewardPainting{350002};
constexpr std::array<std::string_view, 4> kTalk{"道之一途，无上天听。", "入世修行，方能体验人生百态，",
                                                "万般劫难换得破茧成蝶。", "人道天道,不及我心中的道。"};

// Each redraw reads the gift rows again, moves claimed ones to the end and hands them to _rows,
// which calls fillRow to paint each cell. A claim only sends a request; the page repaints when the
// activity's event arrives. The talking text runs apart from this, as a chain of actions.
class UnitDailyLvreward : public View<> {
    void initWidget() override {
        child<DiscipleFigure>("figure").showGoods(kLevelRewardPainting);
        _rows.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlCell"), .interval = 12},
                     [this](TableViewCell& cell, const ActivityConfRow& row, int) { fillRow(cell, row); });
        text("txtTalk").setString(std::string(kTalk[0]));
        // The first line is set beforehand because talk(0) starts by leaving the current text
        // standing for two seconds.
        talk(0);
    }

    void initEventFunc() override {
        // Role details matter too, since a claim button turns from gray to normal with the role's
        // level.
        refreshOn(model<ActivityModel>().EVENT_ACT({ActKind::Daily, kDailyLvrewardLevelGifts}),
                  model<RoleModel>().EVENT_UPDATE_DETAILINFO);
    }

    // Fades the line out, waits, and fades the next one in, for ever.
    void talk(size_t line) {
        Text& words = text("txtTalk");
        const size_t next = (line + 1) % kTalk.size();
        words.runAction(
            act::sequence(act::delay(line == 0 ? 2 : 0), act::fadeOut(1), act::delay(2),
                          act::call(guard([this, next] { text("txtTalk").setString(std::string(kTalk[next])); })),
                          act::fadeIn(1), act::call(guard([this, next] { talk(next); }))));
    }

    // Without any state for the activity, a gift counts as not taken.
    bool isTaken(int subId) const {
        const ActivityState* state = model<ActivityModel>().getDailyDataById(kDailyLvrewardLevelGifts);
        return state && ActivityModel::isGetReward(subId, state->subList);
    }

    void redraw() override { refresh(); }

    void refresh() {
        _conf = model<ActivityModel>().getActConfigById(kDailyLvrewardLevelGifts);
        std::vector<ActivityConfRow> rows;
        for (const auto& [subId, row] : _conf.rows()) {
            if (subId > 0) rows.push_back(row);
        }
        const ActivityState* state = model<ActivityModel>().getDailyDataById(kDailyLvrewardLevelGifts);
        if (state && state->subList.has()) {
            // False sorts before true, so unclaimed gifts come first and ids rise within each
            // group: with 1 taken out of 1, 2 and 3, the order is 2, 3, 1.
            std::ranges::stable_sort(rows, {},
                                     [this](const ActivityConfRow& row) { return std::pair(isTaken(row.id), row.id); });
        }
        _rows.set(std::move(rows), true);
    }

    void fillRow(TableViewCell& cell, const ActivityConfRow& row) {
        cell.text("txtDesc").setString(row.text("desc"));
        cell.get<RewardRow>("rewards").setGoods(row.rewardColumns(kDailyLvrewardShownRewards));
        const bool taken = isTaken(row.id);
        cell.widget("imgUsed").setVisible(taken);
        Button& claim = cell.get<Button>("btn_get");
        claim.setVisible(!taken);
        // Reaching the exact level is enough: a gift for level 30 is gray at 29 and normal at 30.
        claim.setGray(row.number("params") > model<RoleModel>().getLv());
        const int subId = row.id;
        cell.onClick("btn_get",
                     [subId] { ctrl<ActivityCtrl>().reqOperate({.actId = kDailyLvrewardLevelGifts, .subId = subId}); });
    }

    ActConfView _conf;
    ListOf<ActivityConfRow> _rows;
};

}  // namespace

VIEW_CLASS(unit_daily_lvreward, UnitDailyLvreward, {.desc = "等级礼包"})

}  // namespace cloudstep
