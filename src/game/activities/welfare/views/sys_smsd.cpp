// The mysterious shop: goods that unlock by level, login day or task, each on sale until its own end at a discount.
#include "game/activities/activity/activity_ctrl.h"
#include "game/activities/recharge/recharge_ctrl.h"
#include "game/activities/welfare/daily_dots.h"
#include "game/activities/welfare/welfare_rules.h"
#include "game/activities/welfare/welfare_windows.h"
#include "game/base/goods/bag_config.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/quality.h"
#include "game/base/shop/shop_config.h"
#include "game/base/task_config.h"
#include "game/base/windows/reward_windows.h"
#include "game/common/item/item_cell.h"
#include "game/stores/open/jump_ctrl.h"
#include "game/stores/open/open_config.h"
#include "game/stores/reddot/reddot_const.h"
#include "game/stores/reddot/reddot_model.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/badges.h"
#include "ui/components/effect.h"
#include "ui/components/list_of.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Shows up to three shops behind four tab buttons, each shop backed by its own daily activity. At
// opening the view takes its own copy of the new-goods marks and lists the shops that have data;
// choosing a tab then loads that shop's config and fills the grid. Filling an open good records
// its cell and end time, and a repeating timer redraws just those countdowns. A purchase goes out
// as an activity operation whose reply shows the goods and redraws the chosen tab. Tabs count from
// 1 and name a place in the list of shops, not a fixed activity.
constexpr int kSmsdTitleEffect = 5404;

// The table below holds three shops, so the fourth tab finds none and shows its lock.
constexpr int kSmsdTabs = 4;
// Where the jump button of a locked good leads unless its task names a place of its own.
constexpr FunctionId kLevelJump{19};
constexpr FunctionId kTaskJump{218};
constexpr std::string_view kSmsdFolder = "res/csbimages/activitynew/smsd/";

std::string pictureSmsd(std::string_view name) {
    return fmt::format("{}{}.png", kSmsdFolder, name);
}

// The pictures of one tab, idle and chosen. Both views point at string literals, so copies of a
// tab stay valid.
struct ShopTab {
    int actId = 0;
    std::string_view name;
    std::string_view chosen;
};
// The order here is the order of the tabs, with gaps closed: if 20031 has no goods, 20032 takes
// tab 1.
constexpr std::array<ShopTab, 3> kShopTabs{
    {{20031, "smsd_0027", "smsd_0023"}, {20032, "smsd_0028", "smsd_0024"}, {20033, "smsd_0013", "smsd_0009"}}};

class SysSmsd : public View<> {
    void initWidget() override {
        _fresh = model<ActivityModel>().getSmsdNewOpenTab();
        for (const ShopTab& shop : kShopTabs) {
            const ActivityState* state = model<ActivityModel>().getDailyDataById(shop.actId);
            if (state && state->subList.has() && !state->subList->empty()) _shops.push_back(shop);
        }
        _goods.createGrid(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlRow"), .interval = 10}, "pnlCell",
                          2, [this](Widget& cell, const ActivitySubState& good, int) { fillCell(cell, good); });
        // The model's marks go when the view closes. The badges on screen come from _fresh, so
        // they last as long as the view does.
        addCloseHook([] { model<ActivityModel>().clearNewOpenTab(); });
        drawTabs();
        // Needs the grid and _shops ready. With no shop to show it returns at once, and the grid
        // and the countdowns stay empty.
        choose(1);
        playEffect(kSmsdTitleEffect, {.parent = &widget("imgTitle"), .loop = true}).setLocalZOrder(-1);
        timerRepeats(1, [this] { tick(); });
    }

    void initEventFunc() override {
        for (int tab = 1; tab <= kSmsdTabs; ++tab) onClick(fmt::format("btnTab{}", tab), [this, tab] { choose(tab); });
    }

    // Tabs count from 1 and there is no lower check, so never pass 0. With two shops, tab 2 gives
    // the second and tab 3 gives null. The pointer leads into _shops, which must not grow while it
    // is in use.
    const ShopTab* shopOf(int tab) const { return tab <= std::ssize(_shops) ? &_shops[tab - 1] : nullptr; }

    void drawTabs() {
        for (int tab = 1; tab <= kSmsdTabs; ++tab) {
            Button& button = this->button(fmt::format("btnTab{}", tab));
            const ShopTab* shop = shopOf(tab);
            widget(button, "imgLock").setVisible(!shop);
            widget(button, "imgName").setVisible(shop != nullptr);
            // The end iterator also stands for a tab without a shop, so one test below covers both
            // cases.
            const auto fresh = shop ? _fresh.find(shop->actId) : _fresh.end();
            // An entry of either value marks the tab, while a cell in fillCell also needs its own
            // flag to be true.
            widget(button, "imgNew").setVisible(fresh != _fresh.end() && !fresh->second.empty());
            // A shop's badge goes with its shop to whichever tab it takes; a tab that no shop takes has none.
            if (shop) {
                addRedDot(button, mysteriousShopDot(shop->actId));
            } else {
                button.attachment<BadgeOptions>().none = true;
            }
        }
        updateRedDot();
    }

    void choose(int tab) {
        const ShopTab* shop = shopOf(tab);
        // A locked tab is refused before _tab changes. draw, fillCell and buy use shopOf(_tab)
        // without a null check and rely on this.
        if (!shop) return;
        _tab = tab;
        // Every button is set again, so the tab left behind goes back to its idle picture.
        for (int each = 1; each <= kSmsdTabs; ++each) {
            Button& button = this->button(fmt::format("btnTab{}", each));
            button.setSelected(each == tab);
            if (const ShopTab* other = shopOf(each)) {
                image(button, "imgName").loadTexture(pictureSmsd(each == tab ? other->chosen : other->name));
            }
        }
        image("imgTitle").loadTexture(pictureSmsd(fmt::format("smsd_{:04}", 19 + tab)));
        draw();
        cleanDailyMysteriousRd(shop->actId);
    }

    void draw() {
        // Emptied before the grid is set, because fillCell adds the entries again; old ones would
        // go on writing another tab's countdowns.
        _timed.clear();
        const ShopTab* shop = shopOf(_tab);
        const ActivityState* state = model<ActivityModel>().getDailyDataById(shop->actId);
        // Must be set before the grid, since fillCell looks up its rows in _conf.
        _conf = model<ActivityModel>().getActConfigById(shop->actId);
        const auto fresh = _fresh.find(shop->actId);
        _goods.set(mysteriousGoods(_conf, state ? *state->subList : SubStates{},
                                   fresh == _fresh.end() ? nullptr : &fresh->second, serverTime().getTime()));
    }

    // Fills one good. The complete flag picks the open or the locked panel, and just the open path
    // goes on to price, countdown and buy button.
    void fillCell(Widget& cell, const ActivitySubState& good) {
        const int subId = static_cast<int>(*good.subId);
        const ActivityConfRow* row = _conf.row(subId);
        const bool open = good.complete;
        widget(cell, "pnlGoods").setVisible(open);
        widget(cell, "pnlLock").setVisible(!open);
        if (!row) return;
        if (!open) return fillLocked(cell, *row);
        // For an open good, extraData in the config row is the id of its shop row.
        const ActShopRow* sold = config<ActShopRow>().find(static_cast<int>(row->number("extraData")));
        if (!sold) return;
        const auto fresh = _fresh.find(shopOf(_tab)->actId);
        // The contains test must come first, since at throws for a good that has no mark.
        widget(cell, "imgNew")
            .setVisible(fresh != _fresh.end() && fresh->second.contains(subId) && fresh->second.at(subId));
        child<ItemCell>(cell, "item").show({sold->item, sold->num});
        const GoodsRow* goods = config<GoodsRow>().find(sold->item);
        Text& name = text(cell, "txtName");
        name.setString(goods ? goods->name : "");
        if (goods) name.setTextColor(getColorByQuality(goods->quality));
        // The first mark is the end time and the second the number bought; a missing one counts as
        // 0. Marks of {0, 2} with a limit of 5 show 2/5 and no countdown.
        const std::vector<std::int64_t>& marks = *good.extraData;
        const std::int64_t bought = marks.size() >= 2 ? marks[1] : 0;
        text(cell, "txtLimit").setString(fillText("限购:$1/$2", bought, sold->selfTimes.value_or(0)));
        widget(cell, "btnBuy").setVisible(!good.finish);
        widget(cell, "txtLimit").setVisible(!good.finish);
        widget(cell, "imgBought").setVisible(good.finish);
        for (const std::string_view icon : {"imgOldMoney", "imgNowMoney"}) {
            image(cell, icon).loadTexture(iconMgr::getGoodsSmallIconPath(sold->moneyId));
        }
        text(cell, "txtOldPrice").setString(numberText(sold->oldPrice.value_or(0)));
        text(cell, "txtNowPrice").setString(numberText(sold->nowPrice.value_or(0)));
        const std::optional<std::string> discount = discountLabel(sold->oldPrice, sold->nowPrice);
        widget(cell, "pnlDiscount").setVisible(discount.has_value());
        if (discount) text(cell, "txtDiscount").setString(*discount);
        const std::int64_t end = marks.empty() ? 0 : marks[0];
        // Drawn at once, so that a refilled cell does not show its old time until the next tick.
        drawTime(cell, end);
        _timed[subId] = {Weak<Widget>(cell), end};
        // The handler outlives this call, so it keeps the row by value and not the pointer.
        const ActShopRow copy = *sold;
        onClick(cell, "btnBuy", [this, subId, copy] { buy(subId, copy); });
    }

    // Names the condition that opens the good. The first one found wins: level, then login day,
    // then task.
    void fillLocked(Widget& cell, const ActivityConfRow& row) {
        FunctionId jump = kLevelJump;
        // Hidden first because a cell may have shown a task before; the task branch alone turns it
        // on again.
        widget(cell, "txtCondition").setVisible(false);
        // A login day cannot be reached by going elsewhere, so there is no button. This holds even
        // when the row has a level too and the line shows that level.
        widget(cell, "btnJump").setVisible(!row.has("unlockDay"));
        Text& line = text(cell, "txtUnlock");
        if (row.has("unlockLevel")) {
            line.setString(fillText("上仙等级达到$1", row.number("unlockLevel")));
        } else if (row.has("unlockDay")) {
            line.setString(fillText("登录第$1天", row.number("unlockDay")));
        } else if (row.has("rewardEndDay")) {
            // In this branch rewardEndDay holds the id of a task condition, not a day.
            const TaskConditionRow* task =
                config<TaskConditionRow>().find(static_cast<int>(row.number("rewardEndDay")));
            // The task's own destination comes first; a missing task or an unset jump falls back
            // to kTaskJump. The text is the name of that destination.
            jump = task && task->jumpId ? task->jumpId : kTaskJump;
            const MainJumpRow* target = config<MainJumpRow>().find(jump);
            line.setString(target ? target->name : "");
            if (task) {
                text(cell, "txtCondition").setString(task->desc);
                widget(cell, "txtCondition").setVisible(true);
            }
        }
        onClick(cell, "btnJump", [this, jump] {
            ctrl<JumpCtrl>().jumpToFunction(jump);
            close();
        });
    }

    // An end of 0 means the good never expires. Otherwise it can be bought while time is left: 1
    // second before the end still counts, while the end itself gives left = 0, which greys the
    // button and stops its touches.
    void drawTime(Widget& cell, std::int64_t end) {
        const std::int64_t left = end - serverTime().getTime();
        Button& buy = button(cell, "btnBuy");
        const bool running = end == 0 || left > 0;
        buy.setGray(!running);
        buy.setTouchEnabled(running);
        text(cell, "txtEnd").setString(end == 0 ? "" : running ? countdownText(left) + "后结束" : "已 过 期");
    }

    // The countdowns run from the end times gathered when the tab was drawn.
    void tick() {
        for (const auto& [subId, timed] : _timed) {
            // A cell may be gone by the time the timer fires, so the weak handle is checked first.
            if (Widget* cell = timed.first.get()) drawTime(*cell, timed.second);
        }
    }

    void buy(int subId, const ActShopRow& sold) {
        const Amount price = sold.nowPrice.value_or(0);
        // Asked just for a positive price in yuanbao, and before the lock, so a purchase stopped
        // here does not hold up the next press.
        if (sold.moneyId == ResType::YUANBAO && price > 0 && ctrl<RechargeCtrl>().isShowChargeTip(price, "sys_smsd")) {
            return;
        }
        if (!_buyLock.take()) return;
        // Copied for the reply, which arrives after the reference to the row may have ended.
        const GoodsAmount goods{sold.item, sold.num};
        ctrl<ActivityCtrl>().reqOperate({.actId = shopOf(_tab)->actId,
                                         .subId = subId,
                                         .cbk = guard([this, goods] {
                                             viewMgr().showUI(pop_tips_goods, {goods.goodsId, goods.amount});
                                             // Redraws the tab chosen when the reply comes, which
                                             // need not be the one bought from.
                                             draw();
                                         })});
    }

    // Activity id, then sub id, then whether that good is marked as new.
    std::map<int, std::map<int, bool>> _fresh;
    // Cell and end time by sub id, for the open goods of the tab drawn last.
    std::map<int, std::pair<Weak<Widget>, std::int64_t>> _timed;
    std::vector<ShopTab> _shops;
    // Belongs to the shop of _tab; draw replaces it together with the goods.
    ActConfView _conf;
    ListOf<ActivitySubState> _goods;
    int _tab = 1;
    PressLock _buyLock{*this, "buy", 0.5};
};

}  // namespace

VIEW_CLASS(sys_smsd, SysSmsd, {.desc = "神秘商店", .wtype = VC::SYSTEM})

}  // namespace cloudstep
