// The VIP welfare: today's free gift of the VIP level with the next level's to come, and the week's discounted gifts.
#include "game/activities/activity/activity_ctrl.h"
#include "game/activities/recharge/recharge_ctrl.h"
#include "game/activities/welfare/welfare_rules.h"
#include "game/activities/welfare/welfare_windows.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/goods/goods_info.h"
#include "game/base/shop/shop_config.h"
#include "game/base/vip_config.h"
#include "game/base/windows/dialog_windows.h"
#include "game/common/item/item_cell.h"
#include "game/common/widgets/disciple_figure.h"
#include "game/common/widgets/reward_row.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr GoodsId kWelfarePainting{340012};

// none stands for no claim made yet; choose is only ever given the other two.
enum class DailyWelfareTab { none, daily, weekly };

// Two lists share one activity: the daily gifts, keyed by VIP level, and the weekly gifts, which
// lead on to shop rows. rebuild loads _conf and then the lists, whose cells read _conf as they are
// filled. Choosing a tab only switches panels and does not touch the data. _marked remembers which
// list the last action came from and so steers what later redraws rebuild.
class UnitDailyWelfare : public View<> {
    void initWidget() override {
        child<DiscipleFigure>("figure").showGoods(kWelfarePainting);
        _daily.create(*this, {.parent = &widget("pnlDaily"), .cell = &widget("pnlDailyCell"), .interval = 6},
                      [this](TableViewCell& cell, const WelfareLine& line, int) { fillDaily(cell, line); });
        _weekly.create(*this, {.parent = &widget("pnlWeekly"), .cell = &widget("pnlWeeklyCell"), .interval = 6},
                       [this](TableViewCell& cell, const WeeklyGift& gift, int) { fillWeekly(cell, gift); });
        // Runs after both lists are created, and with none it fills the two of them, so either
        // panel has its rows before a tab is chosen.
        rebuild(DailyWelfareTab::none);
        choose(DailyWelfareTab::daily);
    }

    void initEventFunc() override {
        // The daily lines depend on the role's VIP level and VIP experience as well as on the
        // activity, hence the resource event.
        refreshOn(model<RoleModel>().EVENT_RES_INFO_CHANGED,
                  model<ActivityModel>().EVENT_ACT({ActKind::Daily, kVipWelfareAct}));
        onClick("btn1", [this] { choose(DailyWelfareTab::daily); });
        onClick("btn2", [this] {
            choose(DailyWelfareTab::weekly);
            // Kept out of choose so that it runs on a tap of the weekly tab, not when the page
            // opens on the daily one.
            cleanWeekGiftRd();
        });
    }

    void redraw() override { rebuild(_marked); }

    // Paints both tabs on each call, so the one left behind loses its highlight, and shows the
    // matching panel.
    void choose(DailyWelfareTab tab) {
        for (const auto& [name, which] :
             {std::pair("btn1", DailyWelfareTab::daily), std::pair("btn2", DailyWelfareTab::weekly)}) {
            Button& tabButton = button(name);
            const bool chosen = which == tab;
            text(tabButton, which == DailyWelfareTab::daily ? "txt1" : "txt2")
                .setTextColor(chosen ? Color::hex(0x4A3620) : Color::hex(0xF3EAD3));
            tabButton.setGray(!chosen);
            tabButton.setScale(chosen ? 1.1F : 1);
            image(tabButton, "imgTab")
                .loadTexture(chosen ? "res/csbimages/common/tongyong_0072.png"
                                    : "res/csbimages/common/tongyong_0071.png");
        }
        widget("pnlDaily").setVisible(tab == DailyWelfareTab::daily);
        widget("pnlWeekly").setVisible(tab == DailyWelfareTab::weekly);
    }

    // Returns a copy, empty when the activity has no state, so callers need no null check.
    SubStates offered() const {
        const ActivityState* state = model<ActivityModel>().getDailyDataById(kVipWelfareAct);
        return state ? *state->subList : SubStates{};
    }

    // Before any claim both lists follow every change; after one, only the list that it came from.
    void rebuild(DailyWelfareTab marked) {
        // Refreshed before either list is set, because fillDaily and fillWeekly look up their rows
        // in it.
        _conf = model<ActivityModel>().getActConfigById(kVipWelfareAct);
        // none passes both this test and the next one, which is how the first call fills the two
        // lists.
        if (marked != DailyWelfareTab::weekly)
            _daily.set(dailyWelfareLines(offered(), model<RoleModel>().getVipLv()), true);
        if (marked != DailyWelfareTab::daily) _weekly.set(weeklyGifts(_conf, offered()), true);
    }

    void fillDaily(TableViewCell& cell, const WelfareLine& line) {
        // The VIP level doubles as the sub-id of a daily gift.
        const ActivityConfRow* row = _conf.row(line.level);
        // Set in both directions, so a cell hidden for a missing row comes back when it is filled
        // with a valid one.
        cell.rowView().setVisible(row != nullptr);
        if (!row) return;
        const bool next = line.kind == WelfareLine::Kind::next;
        std::string name = row->text("desc");
        const int level = model<RoleModel>().getVipLv();
        if (next && model<ActivityModel>().getActConfigById(kVipGiftAct).row(level + 1)) {
            const VipRow* current = config<VipRow>().find(level);
            // The experience still needed for the next level: 1000 needed with 700 held leaves
            // 300. A level without a config row gives 0.
            const Amount missing = current ? current->needExp - model<RoleModel>().getResNum(ResType::VIP_EXP) : 0;
            // Experience above the need would make the figure negative, so 1200 held against 1000
            // shows 0 instead of -200.
            name += fillText("（再充值$1元宝即可每日领取）", numberText(std::max<Amount>(0, missing)));
        }
        cell.text("txtName").setString(name);
        cell.get<RewardRow>("rewards").setGoods(row->rewardColumns(4));
        // One control for each kind of line: a claim button when offered, a mark when taken, and a
        // way to the VIP popup for the next level.
        cell.widget("btn_get").setVisible(line.kind == WelfareLine::Kind::offered);
        cell.widget("imageUsed").setVisible(line.kind == WelfareLine::Kind::taken);
        cell.widget("btn_Buy").setVisible(next);
        const int subId = line.level;
        cell.onClick("btn_get", [this, subId] {
            if (!_claimLock.take()) return;
            // Set only once the lock is taken, so a refused press leaves the redraw mode as it
            // was.
            _marked = DailyWelfareTab::daily;
            // Daily and weekly gifts go out under the same activity id; extraData is 2 for a daily
            // claim and 1 for a weekly purchase.
            ctrl<ActivityCtrl>().reqOperate(
                {.actId = kVipWelfareAct, .subId = subId, .extraData = std::vector<std::int64_t>{2}});
        });
        cell.onClick("btn_Buy", [] { viewMgr().showUI(pop_vip_up); });
    }

    void fillWeekly(TableViewCell& cell, const WeeklyGift& gift) {
        const ActivityConfRow* row = _conf.row(gift.subId);
        // Goes from the gift to its config row and from that row's extraData to the shop row,
        // which holds the item and the price. A break at either step leaves sold null and hides
        // the cell.
        const ActShopRow* sold = row ? config<ActShopRow>().find(static_cast<int>(row->number("extraData"))) : nullptr;
        cell.rowView().setVisible(sold != nullptr);
        if (!sold) return;
        cell.text("txtName").setString(row->text("desc"));
        cell.get<ItemCell>("item").show({sold->item, sold->num});
        // A shop row without a price shows 0.
        cell.text("txtPrice").setString(numberText(sold->nowPrice.value_or(0)));
        cell.image("imgMoney").loadTexture(iconMgr::getGoodsSmallIconPath(sold->moneyId));
        cell.text("txtDiscount").setString(weeklyDiscountText(*sold));
        cell.widget("imageUsed").setVisible(gift.bought);
        // The button, limit, currency icon and price go together once the gift is bought, leaving
        // the mark in their place.
        for (const std::string_view name : {"btn_get", "txtLimit", "imgMoney", "txtPrice"}) {
            cell.widget(name).setVisible(!gift.bought);
        }
        const int subId = gift.subId;
        const std::string desc = row->text("desc");
        // The id and the name are copied, but sold stays a pointer into the shop config, so the
        // handler relies on that row staying in place.
        cell.onClick("btn_get", [this, subId, desc, sold] { buyWeekly(subId, desc, *sold); });
    }

    // Only a price in yuanbao asks the shortage prompt; any other currency the server checks.
    void buyWeekly(int subId, const std::string& desc, const ActShopRow& sold) {
        _marked = DailyWelfareTab::weekly;
        // A missing price counts as 0, which also skips the shortage prompt below.
        const Amount price = sold.nowPrice.value_or(0);
        // The tests run from left to right, so the prompt is asked only for a positive yuanbao
        // price. When it returns true, the purchase ends here without a confirmation.
        if (sold.moneyId == ResType::YUANBAO && price > 0 &&
            ctrl<RechargeCtrl>().isShowChargeTip(price, "unit_daily_welfare")) {
            return;
        }
        // Nothing is sent yet: the request waits in this callback until the dialog calls it.
        const auto buy = [subId] {
            ctrl<ActivityCtrl>().reqOperate(
                {.actId = kVipWelfareAct, .subId = subId, .extraData = std::vector<std::int64_t>{1}});
        };
        viewMgr().showUI(pop_two_btn,
                         {.desc = fillText("是否使用$1购买$2？", numberText(price) + getGoodsName(sold.moneyId), desc),
                          .title = "购买礼包",
                          .btnStr = {"取  消", "确  定"},
                          .cb2 = guard(buy),
                          .isMask = true});
    }

    ActConfView _conf;
    ListOf<WelfareLine> _daily;
    ListOf<WeeklyGift> _weekly;
    // Holds none until the first daily claim or weekly purchase; no step sets it back.
    DailyWelfareTab _marked = DailyWelfareTab::none;
    PressLock _claimLock{*this, "claim", 0.5};
};

}  // namespace

VIEW_CLASS(unit_daily_welfare, UnitDailyWelfare, {.desc = "VIP福利"})

}  // namespace cloudstep
