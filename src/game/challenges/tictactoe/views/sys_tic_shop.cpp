// The board duel's shop, its goods bought with iron writs, and on the second page the board duel's tasks with their
// progress and rewards.
#include "game/activities/recharge/recharge_ctrl.h"
#include "game/base/goods/bag_config.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/goods/goods_info.h"
#include "game/base/guide.h"
#include "game/base/quality.h"
#include "game/base/res_type.h"
#include "game/base/shop/shop_const.h"
#include "game/base/windows/shop_windows.h"
#include "game/challenges/tictactoe/tictactoe_ctrl.h"
#include "game/challenges/tictactoe/tictactoe_windows.h"
#include "game/common/item/item_cell.h"
#include "game/inventory/shop/shop_ctrl.h"
#include "game/inventory/shop/shop_model.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/role/role_model.h"
#include "game/stores/task/task_model.h"
#include "runtime/log.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/press_lock.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr int kShop = ShopTyped::TIC_SHOP;

struct ShopLine {
    M_RoleShop::Entry entry;
    const ShopGoodsRow* row;
};

bool soldOut(const M_RoleShop::Entry& entry) {
    return entry.leftCount.has() && *entry.leftCount == 0;
}

// Buyable first (an absent count left is no limit), then what cannot be bought, then what is sold out.
int groupOf(const M_RoleShop::Entry& entry) {
    if (!entry.canBuy) return 1;
    return soldOut(entry) ? 2 : 0;
}

std::vector<ShopLine> shopLines() {
    std::vector<ShopLine> lines;
    for (const M_RoleShop::Entry& entry : model<ShopModel>().getShopInfosByType(kShop, false)) {
        const ShopGoodsRow* row = config<ShopGoodsRow>().find(static_cast<int>(*entry.id));
        if (!row) {
            log4ui.warn("the board shop has no row {}", *entry.id);
            continue;
        }
        if (row->needLevel > model<RoleModel>().getLv()) continue;
        lines.push_back({entry, row});
    }
    std::ranges::stable_sort(lines, [](const ShopLine& a, const ShopLine& b) {
        return std::pair(groupOf(a.entry), a.row->id) < std::pair(groupOf(b.entry), b.row->id);
    });
    return lines;
}

// Claimable, then unfinished by condition, then claimed.
std::vector<TaskRecord> taskLines() {
    const M_Task::TaskList* group = model<TaskModel>().getTsDataGroup(TaskType::TIC);
    if (!group) return {};
    std::vector<TaskRecord> tasks = *group->list;
    const auto rank = [](const TaskRecord& task) { return *task.finish ? 2 : (*task.complete ? 0 : 1); };
    std::ranges::stable_sort(tasks, [&](const TaskRecord& a, const TaskRecord& b) {
        if (rank(a) != rank(b)) return rank(a) < rank(b);
        return rank(a) == 1 && *a.condId < *b.condId;
    });
    return tasks;
}

}  // namespace

class SysTicShop : public View<TicShopArgs> {
    void initWidget() override {
        service<TaskRequests>().reqTaskList(TaskType::TIC, getUiName());
        _goods.create(*this, {.parent = &widget("listView"), .cell = &widget("pnl_model")},
                      [this](TableViewCell& row, const ShopLine& line, int) { fillGoods(row, line); });
        _tasks.create(*this, {.parent = &widget("pnlTask"), .cell = &widget("pnlItem1")},
                      [this](TableViewCell& row, const TaskRecord& task, int) { fillTask(row, task); });
        image(widget("pnl_chat"), "imgResIcon").loadTexture(iconMgr::getGoodsSmallIconPath(ResType::TIEJUAN));
    }

    void initEventFunc() override {
        for (int page = 1; page <= 2; ++page) onClick(fillText("btn_page$1", page), [this, page] { select(page); });
        addModelEvent(model<ShopModel>().EVENT_UPDATE_LUNJIAN, [this](int shopType) {
            if (shopType != kShop) return;
            drawTop();
            drawGoods();
        });
        addModelEvent(model<RoleModel>().EVENT_RES_INFO_CHANGED, [this] { drawTop(); });
        addModelEvent(model<TaskModel>().EVENT_TASKS_ANSWERED, [this](const TasksAnswered& answered) {
            if (answered.uiName == getUiName()) drawTasks();
        });
        addModelEvent(model<TictactoeModel>().EVENT_MATCHED, [this] { close(); });
    }

    void onEnter() override {
        select(args().index == 2 ? 2 : 1);
        if (guide().getIsInGuide()) {
            widget("listView").setTouchEnabled(false);
            widget("pnlTask").setTouchEnabled(false);
        }
        if (model<ShopModel>().hasShopInfos(kShop)) drawGoods();
        drawTop();
    }

    void select(int page) {
        _page = page;
        for (int each = 1; each <= 2; ++each)
            widget(widget(fillText("btn_page$1", each)), "img_sel").setVisible(each == page);
        widget("listView").setVisible(page == 1);
        widget("pnlTask").setVisible(page == 2);
        if (page == 1 && !model<ShopModel>().hasShopInfos(kShop)) ctrl<ShopCtrl>().reqShopGoods(kShop);
        if (page == 2) drawTasks();
    }

    void drawTop() { text(widget("pnl_chat"), "lbl_res").setString(model<RoleModel>().getResNum(ResType::TIEJUAN)); }

    void drawGoods() { _goods.set(shopLines(), true); }

    void drawTasks() { _tasks.set(taskLines(), true); }

    void fillGoods(TableViewCell& cells, const ShopLine& line) {
        const ShopGoodsRow& row = *line.row;
        const M_RoleShop::Entry& entry = line.entry;
        cells.get<ItemCell>("cell").updateData({.goodsId = row.goodsId, .amount = row.count});
        Text& name = cells.text("lbl_name");
        name.setString(getGoodsName(row.goodsId));
        name.setTextColor(QualityNoOutlineColor(model<BagModel>().getGoodsQuality(row.goodsId)));
        const GoodsRow* goods = config<GoodsRow>().find(row.goodsId);
        const bool soul = goods && goods->goodsType == GoodsType::DISCIPLE_SOUL;
        cells.text("lbl_count").setVisible(soul);
        if (soul) {
            cells.text("lbl_count")
                .setString(fillText("($1/$2)", model<BagModel>().getGoodsCountById(row.goodsId), goods->compdNeed));
        }
        for (int slot = 1; slot <= 2; ++slot) {
            const bool shown = slot <= std::ssize(row.consume);
            Image& icon = cells.image(fillText("lbl_icon$1", slot));
            Text& need = cells.text(fillText("lbl_need$1", slot));
            icon.setVisible(shown);
            need.setVisible(shown);
            if (!shown) continue;
            const GoodsAmount& cost = row.consume[static_cast<size_t>(slot - 1)];
            icon.loadTexture(iconMgr::getGoodsSmallIconPath(cost.goodsId));
            need.setString(cost.amount);
        }
        Text& condition = cells.text("lbl_condi");
        condition.setVisible(row.consume.size() < 2);
        condition.setString(entry.leftCount.has() ? fillText("今日可购买$1次", *entry.leftCount)
                                                  : std::string("不限购"));
        auto& buy = static_cast<Button&>(cells.widget("btnBuy"));
        const bool out = soldOut(entry);
        buy.setVisible(!out);
        cells.widget("img_done").setVisible(out);
        buy.setEnabled(*entry.canBuy);
        buy.setGray(!*entry.canBuy);
        buy.setClickFunc(guard([this, line] { purchase(line); }));
    }

    void purchase(const ShopLine& line) {
        guide().doGuideCB();
        const GoodsAmounts& costs = line.row->consume;
        const std::optional<Amount> left =
            line.entry.leftCount.has() ? std::optional<Amount>(*line.entry.leftCount) : std::nullopt;
        const ShopExchange plan = ShopModel::planExchange(costs, left);
        // A price of nothing asks no recharge.
        if (plan.asksCharge && ctrl<RechargeCtrl>().isShowChargeTip(costs.front().amount, getUiName())) return;
        if (plan.step == ShopExchange::Step::lacking) return viewMgr().showTip("资源不足，无法兑换");
        if (plan.step == ShopExchange::Step::buyOnce) {
            if (_buyLock.take()) ctrl<ShopCtrl>().buyGoods(*line.entry.id, kShop);
            return;
        }
        const GoodsAmount first = costs.empty() ? GoodsAmount{} : costs.front();
        ShopGoodsBuyArgs buy{.shopId = *line.entry.id,
                             .shopType = kShop,
                             .price1 = first.amount,
                             .goodsId1 = first.goodsId,
                             .canBuyNum = plan.canBuyNum,
                             .buyLimit = left,
                             .onceNum = line.row->count};
        if (costs.size() > 1) {
            buy.price2 = costs[1].amount;
            buy.goodsId2 = costs[1].goodsId;
        }
        viewMgr().showUI(pop_argue_goods_buy, buy);
    }

    void fillTask(TableViewCell& row, const TaskRecord& task) {
        const TaskConditionRow& condition = TaskModel::getTaskCondition(*task.taskId);
        Text& name = row.text("txtName");
        name.setString(condition.desc);
        if (!condition.reward.empty()) name.setTextColor(getColorByGoodsId(condition.reward[0].goodsId));
        const bool complete = *task.complete;
        const bool claimed = *task.finish;
        row.text("txtRate").setVisible(!complete);
        row.text("txtRate").setString(fillText("$1/$2", *task.progress->num, *task.progress->targetNum));
        row.widget("btnConvert").setVisible(complete && !claimed);
        row.widget("imgUsed").setVisible(claimed);
        row.widget("imageZheKou").setVisible(false);
        for (int slot = 1; slot <= 2; ++slot) {
            const bool shown = slot <= std::ssize(condition.reward);
            row.widget(fillText("imgConsum$1", slot)).setVisible(shown);
            row.text(fillText("txtConsumNum$1", slot)).setVisible(shown);
            if (!shown) continue;
            const GoodsAmount& reward = condition.reward[static_cast<size_t>(slot - 1)];
            row.image(fillText("imgConsum$1", slot)).loadTexture(iconMgr::getGoodsSmallIconPath(reward.goodsId));
            row.text(fillText("txtConsumNum$1", slot)).setString(fillText("x$1   ", reward.amount));
        }
        if (!condition.reward.empty()) {
            row.get<ItemCell>("pnlIcon").updateData({.goodsId = condition.reward[0].goodsId, .amount = 0});
        }
        row.widget("btnConvert").setClickFunc(guard([this, id = *task.taskId] {
            if (!_buyLock.take()) return;
            service<TaskRequests>().reqTaskReward({.category = TaskType::TIC, .taskId = id}, getUiName());
            service<TaskRequests>().reqTaskList(TaskType::TIC, getUiName());
            ctrl<TictactoeCtrl>().getJZQData();
        }));
    }

    ListOf<ShopLine> _goods;
    ListOf<TaskRecord> _tasks;
    int _page = 1;
    PressLock _buyLock{*this, "buyLock", 0.5};
};

VIEW_CLASS(sys_tic_shop, SysTicShop, {.desc = "井字商店", .wtype = VC::SYSTEM})

}  // namespace cloudstep
