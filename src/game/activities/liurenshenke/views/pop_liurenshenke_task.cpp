// The liurenshenke's tasks, each paid in turn tokens, and the tokens' exchange for yuanbao.
#include "game/activities/activity/activity_model.h"
#include "game/activities/liurenshenke/liurenshenke_ctrl.h"
#include "game/activities/liurenshenke/liurenshenke_rules.h"
#include "game/activities/liurenshenke/liurenshenke_windows.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/base/task_config.h"
#include "game/common/item/item_cell.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/open/jump_ctrl.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Nothing here is changed locally after a claim or a purchase: the handlers only send, and the
// popup is drawn anew when the activity or the bag reports a change. Tasks travel as pointers to
// their config rows, and progress is looked up by row id at drawing time.
class PopLiurenshenkeTask : public View<> {
    void initWidget() override {
        _tasks.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlTask"), .interval = 16},
                      [this](TableViewCell& row, const ActivityConfRow* task, int) { fillTask(row, *task); });
    }

    void initEventFunc() override {
        onClick("btnExchange", [this] { ctrl<LiurenCtrl>().openTokenPurchase(guard([this] { close(); })); });
        refreshOn(model<ActivityModel>().EVENT_ACT({ActKind::Limit, kLiuren}),
                  model<BagModel>().EVENT_BAG_INFO_CHANGED);
    }

    // Used as a lookup by row id. The result may be null for a row that has no state yet, so
    // fillTask and drawExchange test it before reading progress or counts.
    const ActivitySubState* sub(int subId) const { return model<ActivityModel>().setSubData(kLiuren, subId); }

    void redraw() override {
        _rows = readLiurenRows(model<ActivityModel>().getActConfigById(kLiuren));
        std::vector<const ActivityConfRow*> tasks = _rows.tasks;
        // The sort works on a copy, leaving _rows.tasks in its own order. Being stable, it keeps
        // that order among tasks whose keys are equal, so rows don't swap places between redraws
        // without cause.
        std::ranges::stable_sort(tasks, {},
                                 [this](const ActivityConfRow* row) { return liurenTaskKey(*row, sub(row->id)); });
        _tasks.set(std::move(tasks), true);
        drawExchange();
    }

    void fillTask(TableViewCell& row, const ActivityConfRow& task) {
        const ActivitySubState* state = sub(task.id);
        const std::int64_t num = state ? std::int64_t{state->progress->num} : 0;
        const std::int64_t target = state ? std::int64_t{state->progress->targetNum} : 0;
        row.text("txtDesc").setString(task.text("desc") + fillText(" ($1/$2)", num, target));
        // Exactly one of the three widgets ends up visible. A finished task shows imgTaken even if
        // it is also complete, a complete but unfinished one shows btnGet, and everything else,
        // including a task with no state (drawn as 0/0), shows btnGo.
        const bool taken = state && state->finish;
        const bool claimable = state && state->complete && !taken;
        row.widget("imgTaken").setVisible(taken);
        row.widget("btnGo").setVisible(!taken && !claimable);
        row.widget("btnGet").setVisible(claimable);
        const GoodsAmounts rewards = task.rewardColumns(4);
        // Slots count from 1 and rewards from 0: with two rewards, slots 1 and 2 take rewards[0]
        // and rewards[1], and 3 and 4 are hidden. Visibility is set both ways, so a row filled
        // again with another task keeps no cell of the last one.
        for (int slot = 1; slot <= 4; ++slot) {
            Widget& cell = row.widget(fmt::format("item{}", slot));
            cell.setVisible(slot <= std::ssize(rewards));
            if (slot <= std::ssize(rewards)) child<ItemCell>(row, fmt::format("item{}", slot)).show(rewards[slot - 1]);
        }
        // The first number in params is the id of a TaskConditionRow, whose jumpId says where to
        // go. The numbers are captured by value because the press comes after fillTask has
        // returned. The popup closes even when no condition row is found.
        row.onClick("btnGo", [this, condition = task["params"].numbers()] {
            const TaskConditionRow* goal =
                condition.empty() ? nullptr : config<TaskConditionRow>().find(static_cast<int>(condition.front()));
            if (goal) ctrl<JumpCtrl>().jumpToFunction(goal->jumpId);
            close();
        });
        row.onClick("btnGet", [this, subId = task.id, rewards] {
            // The lock belongs to the popup, not to the row, so quick presses on two different
            // tasks also share it. A press that fails to take it sends nothing.
            if (_claimLock.take()) ctrl<LiurenCtrl>().claim(subId, rewards);
        });
    }

    void drawExchange() {
        widget("pnlExchange").setVisible(_rows.purchase != nullptr);
        // Everything below dereferences the purchase row, so without one the hidden panel is left
        // undrawn.
        if (!_rows.purchase) return;
        const GoodsId token{_rows.purchase->number("reward1")};
        child<ItemCell>("itemToken").updateData({.goodsId = token});
        text("txtTokenName").setString(getGoodsName(token));
        const GoodsRow* goods = getGoodsCfgById(token);
        text("txtTokenDesc").setString(goods ? goods->desc : std::string());
        const ActivitySubState* bought = sub(kTokenRow);
        image("imgPrice").loadTexture(iconMgr::getGoodsSmallIconPath(_rows.payingGoods()));
        // The price follows the number of purchases made so far, kept as joinTimes on the token
        // row. With no state for that row the count is 0, which gives the price of a first
        // purchase.
        text("txtPrice").setString(liurenNextPrice(*_rows.purchase, bought ? std::int64_t{bought->joinTimes} : 0));
        text("txtHeld").setString(model<BagModel>().getGoodsCountById(token));
    }

    LiurenRows _rows;
    ListOf<const ActivityConfRow*> _tasks;
    PressLock _claimLock{*this, "claimLock", 0.3};
};

// Filled once from its arguments, with no refresh while open. The flags give three exclusive
// looks: finished shows imgDone, complete but unfinished shows btnGet, and neither shows the tip
// with the number of turns needed.
class PopLiurenshenkeReward : public View<LiurenChestArgs> {
    void initWidget() override {
        const GoodsAmounts& rewards = args().rewards;
        for (int slot = 1; slot <= 4; ++slot) {
            Widget& cell = widget(fmt::format("pnlGoods{}", slot));
            cell.setVisible(slot <= std::ssize(rewards));
            // Skipping here keeps the index below within the list; rewards past the fourth are not
            // shown.
            if (slot > std::ssize(rewards)) continue;
            child<ItemCell>(cell, "item").show(rewards[static_cast<std::size_t>(slot - 1)]);
            text(cell, "txtName").setString(getGoodsName(rewards[static_cast<std::size_t>(slot - 1)].goodsId));
        }
        widget("imgDone").setVisible(args().isFinish);
        widget("btnGet").setVisible(!args().isFinish && args().isComplete);
        widget("txtTip").setVisible(!args().isFinish && !args().isComplete);
        text("txtTip").setString(fillText("翻牌次数达到$1可领取奖励", args().targetNumber));
    }

    void initEventFunc() override {
        onClick("btnGet", [this] {
            // sureCBK is empty by default, so it is tested first. The popup itself sends no claim;
            // whoever opens it supplies that through this callback.
            if (args().sureCBK) args().sureCBK();
            close();
        });
    }
};

// Shows the list it is given, at most eight entries, and works nothing out itself; the board's
// openPool() decides what is still left.
class PopLiurenshenkeAllRewards : public View<LiurenPoolArgs> {
    void initWidget() override {
        const GoodsAmounts& goods = args().goodsList;
        widget("txtEmpty").setVisible(goods.empty());
        for (int slot = 1; slot <= 8; ++slot) {
            Widget& cell = widget(fmt::format("pnlGoods{}", slot));
            cell.setVisible(slot <= std::ssize(goods));
            if (slot > std::ssize(goods)) continue;
            const GoodsAmount& entry = goods[static_cast<std::size_t>(slot - 1)];
            ItemCell& item = child<ItemCell>(cell, "item");
            item.show(entry);
            // Must follow show(), so that the blank text is the last one set. An entry with no
            // positive amount then appears without a number.
            if (entry.amount <= 0) item.setNumberString(std::string(), 22);
            text(cell, "txtName").setString(getGoodsName(entry.goodsId));
            text(cell, "txtName").setTextColor(getColorByQuality(model<BagModel>().getGoodsQuality(entry.goodsId)));
        }
    }

    void initEventFunc() override {
        onClick("btnSure", [this] { close(); });
    }
};

}  // namespace

VIEW_CLASS(pop_liurenshenke_task, PopLiurenshenkeTask, {.desc = "六壬任务", .wtype = VC::POPUP, .close = true})
VIEW_CLASS(pop_liurenshenke_reward, PopLiurenshenkeReward, {.desc = "六壬宝箱", .wtype = VC::POPUP, .close = true})
VIEW_CLASS(pop_liurenshenke_all_rewards, PopLiurenshenkeAllRewards,
           {.desc = "六壬奖池", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
