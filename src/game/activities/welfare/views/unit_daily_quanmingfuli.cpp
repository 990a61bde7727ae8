// The server-wide welfare's page: the role's pack of its tier, and the yuanbao it gives back at role levels.
#include <fmt/format.h>

#include "game/activities/activity/activity_ctrl.h"
#include "game/activities/welfare/welfare_rules.h"
#include "game/activities/welfare/welfare_windows.h"
#include "game/base/goods/goods_info.h"
#include "game/common/item/item_cell.h"
#include "game/stores/role/role_model.h"
#include "ui/components/list_of.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kDailyQuanmingfuliButtonEffect = 5300;
constexpr int kLevelRewardRows = 2;
// Upper bound of the tiers for which redraw loads a picture.
constexpr int kTiers = 6;

// Everything shown comes from two fields that redraw refreshes: _shown, with the tier, prices and
// whether the pack is bought, and _subs, with the claim state of each level reward. The cells and
// both purchase paths read these fields, so redraw sets them before it fills the list. Buying goes
// through a popup, while level rewards are claimed by a direct request.
class UnitDailyQuanMingFuLi : public View<> {
    void initWidget() override {
        // The panel stays hidden until the first redraw has figures to put in it.
        _pnlContent->setVisible(false);
        playEffect(kDailyQuanmingfuliButtonEffect, {.parent = &widget("pnlEffect"), .loop = true});
        ctrl<ActivityCtrl>().getActBuyNum(kServerWelfareAct, "YBWL");
    }

    void initEventFunc() override {
        // The buyer count and the activity state arrive by separate events, and redraw uses both.
        refreshOn(model<ActivityModel>().EVENT_UPDATE_BUY_NUM,
                  model<ActivityModel>().EVENT_ACT({ActKind::Daily, kServerWelfareAct}));
        onClick("btnBuy", [this] { offer(); });
        onClick("btnWelfare", [this] {
            if (_lock.take()) ctrl<ActivityCtrl>().getActBuyNum(kServerWelfareAct, "QMFL");
        });
    }

    void redraw() override {
        const ActConfView conf = model<ActivityModel>().getActConfigById(kServerWelfareAct);
        const ActivityState* state = model<ActivityModel>().getDailyDataById(kServerWelfareAct);
        // state may be null here, so the page is worked out from the config even before the
        // activity has a state.
        _shown = serverWelfare(conf, state);
        _pnlContent->setVisible(true);
        _txtPrice->setString(fmt::format("{}元", _shown.price));
        _txtMultiple->setString(fmt::format("{}倍", _shown.multiplier));
        _txtRebate->setString(fmt::format("{}元宝", _shown.rebate));
        Text& buyers = *_txtBuyers;
        // The buyer count is shown for the first tier only; a count not yet known reads as 0.
        buyers.setVisible(_shown.tier == 1);
        buyers.setString(fmt::format("已经有{}人购买啦!", model<ActivityModel>().getActBuyNum().roleBuyNum.orElse(0)));
        // The six tiers have a picture each; a tier the server made up shows none.
        const bool known = _shown.tier >= 1 && _shown.tier <= kTiers;
        _imgTier->setVisible(known);
        // Picture numbers run five ahead of the tiers, padded to four digits: tier 1 loads
        // qmfuli_0006.png and tier 6 loads qmfuli_0011.png.
        if (known) _imgTier->loadTexture(fmt::format("res/csbimages/activity/qmfuli_{:04d}.png", _shown.tier + 5));
        Button& buy = *_btnBuy;
        buy.setTouchEnabled(!_shown.bought);
        buy.setTitleText(_shown.bought ? "已购买" : fmt::format("{}元购买", _shown.price));
        // The list is created by the first redraw; later ones find its view and only replace the
        // rows.
        if (!_rows.view()) {
            _rows.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlCell"), .interval = 6},
                         [this](TableViewCell& cell, const ActivityConfRow& row, int) { fillRow(cell, row); });
        }
        // Stored before the rows are set, because fillRow looks up each row's claim state in it.
        // No state gives an empty map, so nothing counts as claimed.
        _subs = state ? *state->subList : SubStates{};
        _rows.set(serverWelfareRows(conf, _subs, kLevelRewardRows, _shown.tier), true);
    }

    void fillRow(TableViewCell& cell, const ActivityConfRow& row) {
        const GoodsAmounts rewards = row.rewardColumns(2);
        bool xinfa = false;
        for (int slot = 0; slot < 2; ++slot) {
            auto& item = cell.get<ItemCell>(fmt::format("item{}", slot + 1));
            // A slot without a reward is hidden: with a single reward, item1 shows and item2 does
            // not.
            item.setVisible(slot < std::ssize(rewards));
            if (slot >= std::ssize(rewards)) continue;
            item.show(rewards[slot]);
            // One such goods in either slot is enough to change the wording of the amount below.
            xinfa = xinfa || isXinFaGood(rewards[slot].goodsId);
        }
        cell.text("txtAmount").setString(fmt::format("{}{}", row.number("count1"), xinfa ? "元宝+专属心法" : "元宝"));
        cell.text("txtLevel").setString(fmt::format("{}级", row.number("params")));
        const auto sub = _subs.find(row.id);
        // Taken needs the pack bought as well as a finished entry; a row with no entry in _subs is
        // not taken.
        const bool taken = _shown.bought && sub != _subs.end() && sub->second.finish;
        const bool reached = model<RoleModel>().getLv() >= row.number("params");
        Button& claim = cell.get<Button>("btnGet");
        claim.setVisible(!taken);
        cell.widget("imgDone").setVisible(taken);
        // Gray covers both reasons for not claiming yet: the pack is not bought, or the role's
        // level is too low.
        claim.setGray(!_shown.bought || !reached);
        const int subId = row.id;
        cell.onClick("btnGet", [this, subId] {
            // Before the purchase the claim button leads to the purchase popup instead of sending
            // a claim.
            if (!_shown.bought) return offer();
            ctrl<ActivityCtrl>().reqOperate({.actId = kServerWelfareAct, .subId = subId});
            // The buyer count is asked for again after a claim, with the same key as when the page
            // opened.
            ctrl<ActivityCtrl>().getActBuyNum(kServerWelfareAct, "YBWL");
        });
    }

    // Reached from the buy button and from the claim buttons of the rows, so the check for an
    // earlier purchase sits here and covers both.
    void offer() {
        if (_shown.bought) return;
        viewMgr().showUI(pop_yibenwanli_buy_tips, {.price = _shown.price, .chargeId = _shown.chargeId});
    }

    ServerWelfare _shown;
    SubStates _subs;
    ListOf<ActivityConfRow> _rows;
    PressLock _lock{*this, "welfare", 0.5};
    Found<Widget> _pnlContent{this, "pnlContent"};
    Found<Text> _txtPrice{this, "txtPrice"};
    Found<Text> _txtMultiple{this, "txtMultiple"};
    Found<Text> _txtRebate{this, "txtRebate"};
    Found<Text> _txtBuyers{this, "txtBuyers"};
    Found<Image> _imgTier{this, "imgTier"};
    Found<Button> _btnBuy{this, "btnBuy"};
};

}  // namespace

VIEW_CLASS(unit_daily_quanmingfuli, UnitDailyQuanMingFuLi, {.desc = "全民福利"})

}  // namespace cloudstep
