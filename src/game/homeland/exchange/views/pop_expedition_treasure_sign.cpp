// The expedition treasure's purchases and tasks: two rows that sell within the day's VIP limit, each purchase priced
// by its number in the day, then the tasks with their rewards to claim or a way to go and do them.
#include <optional>
#include <variant>

#include "game/base/goods/goods_icons.h"
#include "game/base/goods/goods_info.h"
#include "game/base/guide.h"
#include "game/base/res_type.h"
#include "game/base/task_config.h"
#include "game/base/windows/activity_windows.h"
#include "game/common/buy/buy_hooks.h"
#include "game/common/item/item_cell.h"
#include "game/homeland/exchange/exchange_ctrl.h"
#include "game/homeland/exchange/exchange_windows.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/open/jump_ctrl.h"
#include "game/stores/role/role_model.h"
#include "game/stores/task/task_model.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/icon_mgr.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Sent along with a claim and compared when the answer arrives, so both uses must keep the same
// text.
constexpr std::string_view kName = "pop_expedition_treasure_sign";
constexpr std::int64_t kExpeditionTreasureSignPainting = 301105;

using SignEntry = std::variant<const TreasureTaskRow*, TaskRecord>;

// The goods that the header counts: the treasure run's item, which the popup sells and a run without it leads here.
GoodsId headerGoods() {
    // Without such an item the id is empty, and the callers go on with that.
    return ExchangeModel::getItemTB(2).value_or(GoodsId{});
}

// Shows purchase rows and tasks in one list. Everything drawn comes from readAll, which runs on
// opening, after a purchase and after an answered claim, so no cell is patched by itself.
class PopExpeditionTreasureSign : public View<> {
    void initWidget() override {
        _list.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlCell"), .interval = 16},
                     [this](TableViewCell& cell, const SignEntry& entry, int) { fill(cell, entry); });
        image("imgPerson").loadTexture(iconMgr::getPaintingIconPath(kExpeditionTreasureSignPainting));
        readAll();
    }

    void initEventFunc() override {
        onUpdate<TreasureSignRefresh>([this] { readAll(); });
        // The event also reports answers to task requests made elsewhere; the name picks out this
        // popup's own claims.
        addModelEvent(model<TaskModel>().EVENT_TASKS_ANSWERED, [this](const TasksAnswered& answered) {
            if (answered.uiName == kName) readAll();
        });
        // A change of the bag touches the header's count alone, so the board is not asked for
        // again.
        const auto count = [this](const auto&) { drawHeader(); };
        addModelEvent(model<BagModel>().EVENT_BAG_INFO_CHANGED, count);
    }

    // The rows, the tasks and the VIP level again, and the day's purchases from the board.
    void readAll() {
        // The level, rows and tasks are read at once, but the list waits for the board's answer,
        // because the remaining purchases and the prices depend on it. Until then the list keeps
        // what it showed before.
        _vipLevel = model<RoleModel>().getVipLv();
        _lists = ExchangeModel::getTreasureTask();
        drawHeader();
        ctrl<ExchangeCtrl>().reqGetTBData(guard([this](const TreasureBoard& board) {
            // Cleared first, so that a row missing from the new answer counts as not bought rather
            // than keeping its old number.
            _bought.clear();
            for (const M_Homeland::TreasureBuys& buys : *board.buyTimes)
                _bought[buys.id.orElse(0)] = buys.num.orElse(0);
            // The purchase rows go in first and so stand above the tasks.
            std::vector<SignEntry> entries(_lists.rows.begin(), _lists.rows.end());
            entries.insert(entries.end(), _lists.tasks.begin(), _lists.tasks.end());
            _list.set(std::move(entries), true);
        }));
    }

    void drawHeader() {
        const GoodsId goods = headerGoods();
        image("imgGoods").loadTexture(iconMgr::getGoodsSmallIconPath(goods));
        text("txtGoods").setString(numberText(model<BagModel>().getGoodsCountById(goods)));
    }

    void fill(TableViewCell& cell, const SignEntry& entry) {
        if (const auto* row = std::get_if<const TreasureTaskRow*>(&entry)) return fillRow(cell, **row);
        fillTask(cell, std::get<TaskRecord>(entry));
    }

    // Rows and tasks share one cell layout, so both fill methods set all three buttons, the price
    // panel and the finish mark, leaving nothing over from another kind of entry.
    void fillRow(TableViewCell& cell, const TreasureTaskRow& row) {
        const Amount bought = boughtOf(row);
        const Amount limit = treasureDailyLimit(row, _vipLevel);
        cell.text("txtName").setString(row.name);
        // With 2 bought out of 5 the line offers 3 more. The maximum keeps the offer at 0 should
        // the purchases exceed the limit.
        cell.text("txtTimes").setString(fillText("已购买$1,今日可购$2次", bought, std::max<Amount>(0, limit - bought)));
        cell.text("txtDesc").setString(row.desc);
        showReward(cell, row.reward);
        cell.get("pnlPrice").setVisible(true);
        cell.image("imgCurrency").loadTexture(iconMgr::getGoodsSmallIconPath(row.recId));
        cell.text("txtPrice").setString(numberText(treasurePriceShown(row, bought, limit)));
        // The buy button and the finish mark exclude each other: one shows while purchases remain,
        // the other from the last one on.
        cell.get("btn1").setVisible(limit - bought > 0);
        cell.get("btn2").setVisible(false);
        cell.get("btn3").setVisible(false);
        cell.get("imgFinish").setVisible(limit - bought <= 0);
        onClick(cell, "btn1", [this, id = row.id] { buy(id); });
    }

    void fillTask(TableViewCell& cell, const TaskRecord& task) {
        // A task without a condition row is still listed, with an empty name and description, no
        // reward and an empty jump id.
        const TaskConditionRow* condition = config<TaskConditionRow>().find(static_cast<int>(task.condId.orElse(0)));
        const GoodsAmounts reward = condition ? condition->reward : GoodsAmounts();
        cell.text("txtName").setString(reward.empty() ? std::string() : getGoodsName(reward.front().goodsId));
        cell.text("txtTimes")
            .setString(fillText("$1/$2", task.progress->num.orElse(0), task.progress->targetNum.orElse(0)));
        cell.text("txtDesc").setString(condition ? condition->desc : std::string());
        showReward(cell, reward);
        cell.get("pnlPrice").setVisible(false);
        // Finished is tested before complete, so exactly one of three shows: the mark for a
        // finished task, the claim button for a complete one, the go button for the rest.
        const bool finished = task.finish.orElse(false);
        const bool complete = task.complete.orElse(false);
        Widget& claim = cell.get("btn2");
        claim.setVisible(!finished && complete);
        // The guide points at the claim button by this name.
        claim.setName(guide().getIsInGuide() ? "btnGet" : "btn2");
        cell.get("btn1").setVisible(false);
        cell.get("btn3").setVisible(!finished && !complete);
        cell.get("imgFinish").setVisible(finished);
        const std::int64_t taskId = task.taskId.orElse(0);
        // Bound through the widget itself, as it may be named btnGet by now.
        onClick(claim, [this, taskId] { claimTask(taskId); });
        const FunctionId jump = condition ? condition->jumpId : FunctionId{};
        onClick(cell, "btn3", [this, jump] { go(jump); });
    }

    // The cell has room for one reward, so the first stands for the list; an empty list hides it.
    static void showReward(TableViewCell& cell, const GoodsAmounts& reward) {
        auto& item = cell.get<ItemCell>("cellReward");
        item.setVisible(!reward.empty());
        if (!reward.empty()) item.show(reward.front());
    }

    // The board need not name every row; one it leaves out has no purchases today.
    Amount boughtOf(const TreasureTaskRow& row) const {
        const auto found = _bought.find(row.id);
        return found == _bought.end() ? 0 : found->second;
    }

    // Checks that the next purchase can be paid for, then opens the popup where the amount is
    // chosen. Nothing is sent from here until that popup calls back.
    void buy(int id) {
        if (!_lock.take()) return;
        guide().doGuideCB();
        const TreasureTaskRow* row = config<TreasureTaskRow>().find(id);
        if (!row) return;
        const Amount bought = boughtOf(*row);
        const Amount priceNow = treasurePriceNow(*row, bought);
        // Just the price of the next single purchase is tested. With 300 silver and a price of 500
        // the tip ends it; a currency other than these two goes straight on to the popup.
        if (row->recId == ResType::YUANBAO) {
            // A free purchase asks for no recharge.
            if (priceNow > 0 &&
                service<BuyHooks>().isShowChargeTip(priceNow, std::string(kName), guard([this] { close(); })))
                return;
        } else if (row->recId == ResType::SILBER && model<RoleModel>().getResNum(ResType::SILBER) < priceNow) {
            viewMgr().showTip(getGoodsName(ResType::SILBER) + "不足！");
            return;
        }
        // The popup gets the day's limit, the price list and the number already bought, so it can
        // price several purchases that differ by their place in the day. A row without a reward
        // shows the header's goods instead.
        viewMgr().showUI(pop_buy_activity_good,
                         {.goodsId = row->reward.empty() ? headerGoods() : row->reward.front().goodsId,
                          .moneyId = row->recId,
                          .selfTimes = treasureDailyLimit(*row, _vipLevel),
                          .priceList = treasurePriceList(*row),
                          .buyedTime = bought,
                          .fromUI = std::string(kName),
                          .cbk = guard([this, id](Amount count) {
                              ctrl<ExchangeCtrl>().reqTBConversion(
                                  {.id = id, .num = count}, guard([] {
                                      // Reaches this window's refresh handler by its name, and so
                                      // reads the board and tasks again.
                                      viewMgr().updateData(pop_expedition_treasure_sign, TreasureSignRefresh{});
                                  }));
                          })});
    }

    // Changes nothing on screen itself: the answer event, carrying the name passed here, brings
    // the new state.
    void claimTask(std::int64_t taskId) {
        if (!_lock.take()) return;
        guide().doGuideCB();
        service<TaskRequests>().reqTaskReward({.category = TaskType::ExpeditionTreasure, .taskId = taskId},
                                              std::string(kName));
    }

    void go(FunctionId jump) {
        guide().doGuideCB();
        ctrl<JumpCtrl>().jumpToFunction(jump);
        close();
    }

    // Kept from the last read, so the limit in a cell and the one given to the purchase popup
    // agree.
    int _vipLevel = 0;
    TreasureTasks _lists;
    // Purchases made today by row id, as the board last reported them.
    std::map<std::int64_t, Amount> _bought;
    ListOf<SignEntry> _list;
    // Shared by buying and claiming, so a press on one also holds back the other for a moment.
    PressLock _lock{*this, "send", 0.5};
};

}  // namespace

VIEW_CLASS(pop_expedition_treasure_sign, PopExpeditionTreasureSign,
           {.desc = "珍宝阁采购", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
