// The server-wide welfare's rewards for everyone, which open as the server's buyers reach each count.
#include <fmt/format.h>

#include "game/activities/activity/activity_ctrl.h"
#include "game/activities/welfare/welfare_rules.h"
#include "game/base/goods/goods_info.h"
#include "game/base/windows/activity_windows.h"
#include "game/common/item/item_cell.h"
#include "ui/components/list_of.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kBuyerRewardRows = 3;

// Combines the count of buyers with the player's own state of the activity; both are read anew on
// each redraw.
class PopQuanMingFuLi : public View<> {
    void initWidget() override {
        _txtTotal = text("txtTotal");
        _rows.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlCell"), .interval = 16},
                     [this](TableViewCell& cell, const ActivityConfRow& row, int) { fillRow(cell, row); });
    }

    // The claim handler below asks for the buyers' count again, so its answer is what brings the
    // redraw after a claim.
    void initEventFunc() override { refreshOn(model<ActivityModel>().EVENT_UPDATE_BUY_NUM); }

    void redraw() override {
        const ActConfView conf = model<ActivityModel>().getActConfigById(kServerWelfareAct);
        const ActivityState* state = model<ActivityModel>().getDailyDataById(kServerWelfareAct);
        _total = model<ActivityModel>().getActBuyNum().totalBuyNum.orElse(0);
        _txtTotal->setString(fmt::format("购买总人数:{}", _total));
        // Without a state no reward counts as taken, and the rows still show.
        _subs = state ? *state->subList : SubStates{};
        // `_total` and `_subs` have to be set before this, because `fillRow` reads both while the
        // list fills its cells.
        _rows.set(serverWelfareRows(conf, _subs, kBuyerRewardRows, 0), true);
    }

    void fillRow(TableViewCell& cell, const ActivityConfRow& row) {
        const GoodsAmounts rewards = row.rewardColumns(1);
        // A row without a reward has nothing to show, and `front` on an empty list would be
        // undefined.
        if (rewards.empty()) return;
        const GoodsAmount& reward = rewards.front();
        cell.get<ItemCell>("item").show(reward);
        Text& name = cell.text("txtName");
        name.setString(fmt::format("{}x{}", getGoodsName(reward.goodsId), reward.amount));
        name.setTextColor(getColorByGoodsId(reward.goodsId));
        cell.text("txtNeed").setString(fmt::format("{}人", row.number("params")));
        // A sub-state's mere presence marks the reward as taken; its contents are not looked at.
        const bool taken = _subs.contains(row.id);
        Button& claim = cell.get<Button>("btnGet");
        claim.setVisible(!taken);
        cell.widget("imgDone").setVisible(taken);
        // The button is gray below the needed count: with 100 needed it is gray at 99 and lit at
        // 100.
        claim.setGray(_total < row.number("params"));
        // Copied out of the row, because the handler runs after this call has ended and may not
        // hold on to the reference.
        const int subId = row.id;
        cell.onClick("btnGet", [subId] {
            ctrl<ActivityCtrl>().reqOperate({.actId = kServerWelfareAct, .subId = subId});
            // Sent after the claim to fetch the buyers' count again.
            ctrl<ActivityCtrl>().getActBuyNum(kServerWelfareAct, "QMFL");
        });
    }

    std::int64_t _total = 0;
    SubStates _subs;
    ListOf<ActivityConfRow> _rows;
    Weak<Text> _txtTotal;
};

}  // namespace

VIEW_CLASS(pop_quanmingfuli, PopQuanMingFuLi, {.desc = "全民福利", .wtype = VC::POPUP})

}  // namespace cloudstep
