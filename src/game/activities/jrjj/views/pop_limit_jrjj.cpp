// The festival retreats' paid side: the exchange item for yuanbao at stepped prices, and rewards for single
// recharges.
#include "game/activities/activity/activity_ctrl.h"
#include "game/activities/jrjj/jrjj_ctrl.h"
#include "game/activities/jrjj/jrjj_rules.h"
#include "game/activities/jrjj/jrjj_windows.h"
#include "game/base/goods/goods_info.h"
#include "game/base/res_type.h"
#include "game/base/windows/activity_windows.h"
#include "game/base/windows/recharge_windows.h"
#include "game/common/buy/buy_hooks.h"
#include "game/common/item/item_cell.h"
#include "game/common/item/reward_cells.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/icon_mgr.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kLimitJrjjPainting = 202205;
constexpr std::string_view kLimitJrjjPlace = "sys_limit_jrjj";
constexpr std::string_view kLimitJrjjExpired = "已过期";

// Claimable, claimed, then waiting for the recharge.
enum class RowStatus { claimable = 1, claimed = 2, pending = 3 };

// One row of the recharge list. The count is the first entry of the row's server data, shown
// against the config's times.
struct RewardOffer {
    const ActivityConfRow* row = nullptr;
    RowStatus status = RowStatus::pending;
    std::int64_t count = 0;
};

// redraw() reads the config rows and the expiry first, because the list and the exchange panel are
// both drawn from them. The exchange panel in turn stores the bought units and the next price,
// which exchange() uses on a tap.
class PopLimitJRJJ : public View<> {
    void initWidget() override {
        image("imgPainting").loadTexture(iconMgr::getPaintingIconPath(kLimitJrjjPainting));
        _offers.create(*this, {.parent = &widget("vmGoldKey"), .cell = &widget("pnlGoldKeyItemMould"), .interval = 6},
                       [this](TableViewCell& row, const RewardOffer& offer, int) { fillRow(row, offer); });
    }

    void initEventFunc() override {
        onClick("btnDuihuan", [this] { exchange(); });
        // The bag matters as well, since the panel shows how many of the exchange item are held.
        refreshOn(model<ActivityModel>().EVENT_ACT({ActKind::Limit, kJrjj}), model<BagModel>().EVENT_BAG_INFO_CHANGED);
    }

    void redraw() override {
        const ActConfView conf = model<ActivityModel>().getActConfigById(kJrjj);
        _rows = readJrjjRows(conf);
        // Play stops 86400 seconds before the event's end, so exchange and claims are shut here
        // for the last day. A missing end time counts as expired.
        _expired = !conf.eTime || serverTime().getTime() >= *conf.eTime - kSecondsPerDay;
        drawList();
        initKeyPnl();
    }

    void initKeyPnl() {
        widget("pnlKey").setVisible(_rows.exchange != nullptr);
        // Everything below reads the exchange row, which is null when the config has no complete
        // one.
        if (!_rows.exchange) return;
        const GoodsId item = _rows.exchangeGoods();
        _bought = jrjjBought(model<ActivityModel>().getLimitDataById(kJrjj));
        _price = jrjjNextPrice(*_rows.exchange, _bought);
        child<ItemCell>("itemKey").show({item, 1});
        text("txtKeyName").setString(getGoodsName(item));
        const GoodsRow* goods = getGoodsCfgById(item);
        text("txtKeyDesc").setString(goods ? goods->desc : std::string());
        text("txtKeyHeld").setString(model<BagModel>().getGoodsCountById(item));
        const std::int64_t times = _rows.exchangeTimes();
        // Held at 0, so 12 bought of 10 shows 0/10 and not -2/10.
        text("txtLeft").setString(fmt::format("剩余次数：{}/{}", std::max<std::int64_t>(0, times - _bought), times));
        text("txtPrice").setString(_price);
        Button& button = this->button("btnDuihuan");
        // At the limit the button is grey but still takes touches, so that a tap reaches the tip
        // in exchange(). Expiry alone turns touches off.
        button.setGray(_expired || _bought >= times);
        button.setTouchEnabled(!_expired);
        text("txtDuihuan").setString(_expired ? std::string(kLimitJrjjExpired) : std::string("兑  换"));
    }

    void exchange() {
        if (!_rows.exchange || _expired) return;
        const std::int64_t times = _rows.exchangeTimes();
        if (_bought >= times) return viewMgr().showTip("兑换次数达到上限");
        // _price is that of the next unit alone. The purchase stops only if the hook returns true;
        // otherwise the popup opens even with too little yuanbao. The guarded callback closes this
        // window.
        if (model<RoleModel>().getResNum(ResType::YUANBAO) < _price &&
            service<BuyHooks>().isShowChargeTip(_price, std::string(kLimitJrjjPlace), guard([this] { close(); }))) {
            return;
        }
        viewMgr().showUI(pop_buy_activity_good,
                         {.goodsId = _rows.exchangeGoods(),
                          .title = "兑 换",
                          .selfTimes = times,
                          .priceList = jrjjPriceList(*_rows.exchange),
                          .buyedTime = _bought,
                          .fromUI = std::string(kLimitJrjjPlace),
                          .cbk = ctrl<JrjjCtrl>().guard([subId = _rows.exchange->id](Amount count) {
                              // The row id was copied when the popup opened, so the call needs
                              // neither _rows nor this window.
                              ctrl<JrjjCtrl>().exchange(subId, count);
                          })});
    }

    void drawList() {
        std::vector<RewardOffer> offers;
        for (const ActivityConfRow* row : _rows.charges) {
            const ActivitySubState* sub = model<ActivityModel>().setSubData(kJrjj, row->id);
            RowStatus status = RowStatus::pending;
            // Finish is tested first, so a claimed reward is not offered again while its complete
            // flag is still set.
            if (sub && sub->finish) {
                status = RowStatus::claimed;
            } else if (sub && sub->complete) {
                status = RowStatus::claimable;
            }
            offers.push_back({row, status, sub && !sub->extraData.empty() ? sub->extraData[0] : 0});
        }
        // The numbers of RowStatus are the sort key, so changing them reorders the list. Pending
        // A, claimed B and claimable C come out as C, B, A; rows of equal status keep their config
        // order.
        std::ranges::stable_sort(offers, {}, [](const RewardOffer& offer) { return static_cast<int>(offer.status); });
        _offers.set(std::move(offers), true);
    }

    // Sets each button and mark for both outcomes, so a cell that is filled again keeps nothing
    // from its former offer.
    void fillRow(TableViewCell& row, const RewardOffer& offer) {
        const ActivityConfRow& conf = *offer.row;
        row.text("txtTimes").setString(fillText("剩余次数:$1/$2", offer.count, conf.number("times")));
        row.text("txtDesc").setString(conf.text("desc"));
        showRewardCells(row, conf.rewardColumns(4), 4);
        row.widget("btnCharge").setVisible(!_expired && offer.status == RowStatus::pending);
        // After expiry each row shows this button, whatever its status, grey and labelled as
        // expired; the other two are hidden.
        row.widget("btnPick").setVisible(_expired || offer.status == RowStatus::claimable);
        row.widget("imgPicked").setVisible(!_expired && offer.status == RowStatus::claimed);
        Button& pick = row.button("btnPick");
        pick.setGray(_expired);
        pick.setTouchEnabled(!_expired);
        row.text("txtPick").setString(_expired ? std::string(kLimitJrjjExpired) : std::string("领  取"));
        row.onClick("btnCharge", [this] {
            // After close() the handler uses just a constant and no member of the window.
            close();
            viewMgr().showUI(sys_recharge, {.fromUI = std::string(kLimitJrjjPlace)});
        });
        row.onClick("btnPick", [this, subId = conf.id] {
            // Expiry is read at the time of the tap, and the lock is taken only once that check
            // has passed. The row id is captured by value, so the handler does not depend on the
            // offer.
            if (!_expired && _claimLock.take()) ctrl<ActivityCtrl>().reqOperate({.actId = kJrjj, .subId = subId});
        });
    }

    // Pointers to config rows, read anew at each redraw.
    JrjjRows _rows;
    bool _expired = false;
    std::int64_t _bought = 0;
    Amount _price = 0;
    ListOf<RewardOffer> _offers;
    PressLock _claimLock{*this, "claimLock", 0.3};
};

}  // namespace

VIEW_CLASS(pop_limit_jrjj, PopLimitJRJJ, {.desc = "节日集锦兑换", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
