// The group buy's score rewards: a goods for each score the player's purchases reach, claimed once.
#include "game/activities/activity/activity_ctrl.h"
#include "game/activities/groupbuy/groupbuy_rules.h"
#include "game/activities/groupbuy/groupbuy_windows.h"
#include "game/common/widgets/reward_row.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kYogaRewardShownRewards = 6;

// Shows the rows handed over when it opened; redraw only sorts them again after the activity
// changes. The score nowGoal also dates from the opening, whereas claimed marks are read live from
// the model.
class PopYogaReward : public View<YogaRewardArgs> {
    void initWidget() override {
        _rows.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlCell"), .interval = 10},
                     [this](TableViewCell& cell, const ActivityConfRow& row, int) { fillRow(cell, row); });
    }

    void initEventFunc() override {
        onClick("btnSure", [this] { close(); });
        refreshOn(model<ActivityModel>().EVENT_ACT({ActKind::Limit, kGroupBuy}));
    }

    bool isClaimed(int subId) const {
        const ActivityState* state = model<ActivityModel>().getLimitDataById(kGroupBuy);
        return state && state->subList.contains(subId);
    }

    void redraw() override {
        // Rows are copied out of the shared data, so the list owns what it shows; null data gives
        // an empty list, and ids below 1000 are left out.
        std::vector<ActivityConfRow> rows;
        if (args().data) {
            for (const auto& [subId, row] : *args().data) {
                if (subId >= kFirstScoreTier) rows.push_back(row);
            }
        }
        // false sorts before true, so unclaimed tiers come first, each group by rising score. With
        // tiers at 100, 200 and 300 and the first claimed, the order is 200, 300, 100.
        std::ranges::stable_sort(rows, {}, [this](const ActivityConfRow& row) {
            return std::pair(isClaimed(row.id), row.number("params"));
        });
        _rows.set(std::move(rows), true);
    }

    void fillRow(TableViewCell& cell, const ActivityConfRow& row) {
        cell.text("txtDesc").setString(row.text("desc"));
        cell.get<RewardRow>("rewards").setGoods(row.rewardColumns(kYogaRewardShownRewards));
        const bool claimed = isClaimed(row.id);
        cell.widget("imgDone").setVisible(claimed);
        cell.widget("txtGoal").setVisible(!claimed);
        Button& claim = cell.get<Button>("btnGet");
        claim.setVisible(!claimed);
        // Grey only: the server has the last word on a score the popup may not know yet.
        claim.setGray(args().nowGoal < row.number("params"));
        cell.text("txtGoal").setString(fillText("积分:$1/$2", args().nowGoal, row.number("params")));
        const int subId = row.id;
        // Captures the id alone, since the row belongs to the list and a redraw replaces the
        // list's rows. The press is sent even while the button is grey.
        cell.onClick("btnGet", [this, subId] {
            if (!_press.take()) return;
            ctrl<ActivityCtrl>().reqOperate({.actId = kGroupBuy, .subId = subId});
        });
    }

    ListOf<ActivityConfRow> _rows;
    PressLock _press{*this, "yoga_reward", 0.5};
};

}  // namespace

VIEW_CLASS(pop_yoga_reward, PopYogaReward, {.desc = "积分奖励", .wtype = VC::POPUP})

}  // namespace cloudstep
