// The sea treasure's clue rewards: each taken once the clues gathered reach it.
#include "game/activities/activity/activity_ctrl.h"
#include "game/activities/sea/sea_rules.h"
#include "game/activities/sea/sea_windows.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/common/item/item_cell.h"
#include "game/stores/bag/bag_model.h"
#include "runtime/log.h"
#include "ui/components/list_of.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Nothing is changed locally on a claim. The press sends the request, and the row turns to done
// when the activity's state lists it and the window redraws.
class PopTrackReward : public View<TrackRewardArgs> {
    void initWidget() override {
        _rows = readSeaRows(args().actId);
        _list.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlClueRow"), .interval = 6},
                     [this](TableViewCell& row, const ActivityConfRow* clue, int) { fill(row, *clue); });
    }

    void initEventFunc() override { refreshOn(model<ActivityModel>().EVENT_ACT({ActKind::Limit, args().actId})); }

    // _clues must be set before the list, because fill() compares each row's requirement with it.
    // Without a state the list is emptied, so no reward can be pressed.
    void redraw() override {
        const ActivityState* state = model<ActivityModel>().getLimitDataById(args().actId);
        if (!state) logw("sea treasure: no state of {} for the clue rewards", args().actId);
        _clues = seaClues(state);
        text("txtClues").setString(_clues);
        _list.set(state ? seaClueOrder(_rows.clueRows, state) : std::vector<const ActivityConfRow*>{}, true);
    }

    void fill(TableViewCell& row, const ActivityConfRow& clue) {
        const GoodsId goods{clue.number("reward1")};
        // A row without a count gives one piece.
        child<ItemCell>(row, "item").show({goods, clue.number("count1", 1)});
        row.text("txtName").setString(getGoodsName(goods));
        row.text("txtName").setTextColor(getColorByQuality(model<BagModel>().getGoodsQuality(goods)));
        row.text("txtDesc").setString(clue.text("desc"));
        const ActivityState* state = model<ActivityModel>().getLimitDataById(args().actId);
        // The presence of the row's id in subList is what counts as claimed; the entry's contents
        // are not looked at.
        const bool claimed = state && state->subList->contains(clue.id);
        // Reaching the exact number is enough: a row asking for 50 opens at 50 clues and stays
        // gray at 49.
        const bool reached = clue.number("params") <= _clues;
        row.widget("btnGet").setVisible(!claimed);
        row.widget("imgDone").setVisible(claimed);
        // The id is captured by value, so the handler doesn't depend on the row reference after
        // fill() returns. The lock drops presses that come before it can be taken again, which
        // keeps a quick double press from sending two requests.
        row.onClick("btnGet", [this, subId = clue.id] {
            if (_claimLock.take()) ctrl<ActivityCtrl>().reqOperate({.actId = args().actId, .subId = subId});
        });
        // After the handler, which would make it touchable again.
        Button& get = row.button("btnGet");
        get.setGray(!reached);
        get.setTouchEnabled(reached);
    }

    SeaRows _rows;
    std::int64_t _clues = 0;
    ListOf<const ActivityConfRow*> _list;
    PressLock _claimLock{*this, "claimLock", 0.3};
};

}  // namespace

VIEW_CLASS(pop_track_reward, PopTrackReward, {.desc = "东海秘宝线索奖励", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
