// The VIP gift packs: one a VIP level, bought once with yuanbao at a discount once the level is reached.
#include <algorithm>

#include "game/activities/activity/activity_model.h"
#include "game/activities/welfare/welfare_rules.h"
#include "game/activities/welfare/welfare_windows.h"
#include "game/base/windows/recharge_windows.h"
#include "game/base/windows/shop_windows.h"
#include "game/common/widgets/disciple_figure.h"
#include "game/common/widgets/reward_row.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr GoodsId kVipGiftPainting{350007};

// The list is rebuilt from the config, the claim states and the VIP level whenever the activity or
// the role's details change. Each cell's button then chooses among three popups: raising the VIP
// level, a shortage of yuanbao, or confirming the purchase. The page sends no purchase request
// itself; it passes the activity and gift ids to the last popup.
class UnitDailyVipgift : public View<> {
    void initWidget() override {
        child<DiscipleFigure>("figure").showGoods(kVipGiftPainting);
        _rows.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlGift"), .interval = 6},
                     [this](TableViewCell& cell, const ActivityConfRow& row, int) { fillRow(cell, row); });
    }

    void initEventFunc() override {
        // The VIP level decides both which gifts are listed and which are gray, so a change in the
        // role's details has to repaint too.
        refreshOn(model<ActivityModel>().EVENT_ACT({ActKind::Daily, kVipGiftAct}),
                  model<RoleModel>().EVENT_UPDATE_DETAILINFO);
        onClick("btnVip", [] { viewMgr().showUI(sys_recharge, {}); });
    }

    void redraw() override { refresh(); }

    void refresh() {
        const ActivityState* state = model<ActivityModel>().getDailyDataById(kVipGiftAct);
        // With no activity state an empty map is passed, so the gifts are still worked out from
        // the config and the VIP level.
        _rows.set(vipGiftsShown(model<ActivityModel>().getActConfigById(kVipGiftAct),
                                state ? *state->subList : std::map<std::int64_t, ActivitySubState>{},
                                model<RoleModel>().getVipLv()),
                  true);
    }

    void fillRow(TableViewCell& cell, const ActivityConfRow& row) {
        const VipGiftPrice price = vipGiftPrice(row);
        cell.text("txtName").setString(row.text("desc"));
        cell.get<RewardRow>("rewards").setGoods(row.rewardColumns(6));
        cell.text("txtOldPrice").setString(numberText(price.full));
        cell.text("txtPrice").setString(numberText(price.now));
        cell.widget("imgBought").setVisible(false);
        // Equality counts as reached: a gift for VIP 5 opens at VIP 5 and stays gray at VIP 4.
        const bool reached = row.number("params") <= model<RoleModel>().getVipLv();
        Button& buy = cell.button("btn_get");
        buy.setGray(!reached);
        cell.widget("txtLimit").setVisible(reached);
        cell.text("txtLimit").setString(fillText("VIP$1可购买", row.number("params")));
        const int subId = row.id;
        // The level check and the price are fixed when the cell is filled, while the yuanbao
        // balance is read at the press. The level is tested first, so a role below it is sent to
        // the VIP popup whatever its balance.
        cell.onClick("btn_get", [reached, subId, now = price.now] {
            if (!reached) {
                viewMgr().showUI(pop_vip_up);
            } else if (model<RoleModel>().getResNum(ResType::YUANBAO) < now) {
                // Holding exactly the price is enough: at a price of 100, a balance of 99 ends
                // here and 100 goes on to the confirmation.
                viewMgr().showUI(pop_noenough_tips, {.shopType = MallType::mall, .fromUI = "unit_daily_vipgift"});
            } else {
                viewMgr().showUI(pop_vip_tips, {.actId = kVipGiftAct, .subId = subId});
            }
        });
    }

    ListOf<ActivityConfRow> _rows;
};

}  // namespace

VIEW_CLASS(unit_daily_vipgift, UnitDailyVipgift, {.desc = "VIP礼包"})

}  // namespace cloudstep
