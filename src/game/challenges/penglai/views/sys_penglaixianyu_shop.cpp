// The Penglai realm's shop: goods for 阅历 bought through the quantity popup, and the realm's reward tasks.
#include <algorithm>

#include "game/base/goods/goods_icons.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/base/res_type.h"
#include "game/base/shop/shop_config.h"
#include "game/base/task_config.h"
#include "game/base/task_const.h"
#include "game/base/windows/activity_windows.h"
#include "game/challenges/penglai/penglaixianyu_const.h"
#include "game/challenges/penglai/penglaixianyu_windows.h"
#include "game/common/item/item_cell.h"
#include "game/inventory/shop/shop_ctrl.h"
#include "game/inventory/shop/shop_model.h"
#include "game/inventory/shop/shop_pages.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/role/role_model.h"
#include "game/stores/task/task_model.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/components/list_of.h"
#include "ui/components/tab_strip.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

using PenglaixianyuConst::kShopType;
constexpr float kPenglaixianyuShopRowInterval = 16;

// One line of the goods list. penglaiOffers skips entries whose config row is not found, so row is
// set in each offer it returns, and fillOffer dereferences it without a check.
struct Offer {
    const ShopGoodsRow* row = nullptr;
    bool canBuy = false;
    Amount leftCount = 0;
};

}  // namespace

// The rows the role's level lets in, buyable first; a row with none left cannot be bought whatever the server says.
std::vector<Offer> penglaiOffers(int roleLevel, const ShopEntries& entries) {
    std::vector<Offer> offers;
    for (const M_RoleShop::Entry& entry : entries) {
        const ShopGoodsRow* row = config<ShopGoodsRow>().find(static_cast<int>(*entry.id));
        if (!row || row->shopType != kShopType || row->needLevel > roleLevel) continue;
        // An entry that comes without a count is taken as having none left, so even with canBuy
        // true it lists as not buyable.
        const Amount left = entry.leftCount.orElse(0);
        offers.push_back({row, entry.canBuy.orElse(false) && left > 0, left});
    }
    // False sorts before true, hence the negation: buyable ids 3 and 2 with an unbuyable 1 come
    // out as 2, 3, 1.
    std::ranges::stable_sort(offers, [](const Offer& a, const Offer& b) {
        return std::pair(!a.canBuy, a.row->id) < std::pair(!b.canBuy, b.row->id);
    });
    return offers;
}

// Unclaimed before claimed, claimable before the rest, then by task.
std::vector<TaskRecord> penglaiTasks(std::vector<TaskRecord> tasks) {
    // The key compares claimed, then not claimable, then the id. A claimable task gives (false,
    // false, id), an uncompleted one (false, true, id), and a claimed one starts with true and
    // goes last.
    std::ranges::stable_sort(tasks, [](const TaskRecord& a, const TaskRecord& b) {
        const auto key = [](const TaskRecord& task) {
            return std::tuple(task.finish.orElse(false), !task.complete.orElse(false), *task.taskId);
        };
        return key(a) < key(b);
    });
    return tasks;
}

class SysPenglaixianyuShop : public View<> {
    void initWidget() override {
        child<HTMLLabel>("pnlLang").setString("上仙，此地的商品只卖给有阅历之人");
        image("imgConsumUp").loadTexture(iconMgr::getGoodsSmallIconPath(ResType::YUELI));
        _offers.create(
            *this,
            {.parent = &widget("pnlTab1"), .cell = &widget("pnlItem"), .interval = kPenglaixianyuShopRowInterval},
            [this](TableViewCell& row, const Offer& offer, int) { fillOffer(row, offer); });
        _tasks.create(
            *this,
            {.parent = &widget("pnlTab2"), .cell = &widget("pnlItem1"), .interval = kPenglaixianyuShopRowInterval},
            [this](TableViewCell& row, const TaskRecord& task, int) { fillTask(row, task); });
        _tabs = TabStrip::create(widget("pnlTop"), guard([this](int page) { choose(page); }));
        // Looked up by name, the tabs take the badges bound to them.
        for (const std::string_view tab : {"btnItem1", "btnItem2"}) widget(tab);
        // Tasks are requested here and after a claim, while choose requests only the goods; the
        // task tab therefore shows what the model holds when redraw runs.
        service<TaskRequests>().reqTaskList(TaskType::NUMBER_ONE, "");
    }

    void initEventFunc() override {
        addModelEvent(model<ShopModel>().EVENT_UPDATE_LUNJIAN, [this](int) { redraw(); });
        // The answer carries the name given with the request, so answers meant for other windows
        // leave this list alone. fillTask passes the same name when it claims.
        addModelEvent(model<TaskModel>().EVENT_TASKS_ANSWERED, [this](const TasksAnswered& answered) {
            if (answered.uiName == sys_penglaixianyu_shop.name) redraw();
        });
        // A change of resources touches only the label and _held, not the rows: the buy handler
        // reads _held at the moment of the tap.
        addModelEvent(model<RoleModel>().EVENT_RES_INFO_CHANGED, [this](const M_Role::SynResInfo&) { drawHeld(); });
    }

    void onEnter() override {
        drawHeld();
        _tabs->select(1);
    }

    void drawHeld() {
        _held = model<RoleModel>().getResNum(ResType::YUELI);
        text("txtConsum").setString(_held);
    }

    // Pages count from 1. The chosen tab is enlarged, raised above its neighbour and made
    // untouchable, so tapping it again cannot empty the lists and send another request.
    void choose(int page) {
        for (int tab = 1; tab <= 2; ++tab) {
            Button& button = _tabs->getButton(tab);
            button.setScale(tab == page ? 1.2F : 1);
            button.setTouchEnabled(tab != page);
            button.setLocalZOrder(tab == page ? 1 : 0);
        }
        widget("pnlTab1").setVisible(page == 1);
        widget("pnlTab2").setVisible(page == 2);
        // The level is kept from this moment and used by each redraw, so a level gained while the
        // tab stays open admits new goods only at the next tab change.
        _level = model<RoleModel>().getLv();
        // Both lists are emptied before the request so that rows of the earlier visit do not
        // linger. Clearing _listed makes the next fill count as the first one.
        _offers.set({});
        _tasks.set({});
        _listed = false;
        ctrl<ShopCtrl>().reqShopGoods(kShopType);
    }

    // Fills only the list of the selected tab, whichever event called it. A missing task group
    // gives an empty list, while missing shop data returns early and leaves _listed false, so the
    // fill that follows still counts as the first.
    void redraw() override {
        if (_tabs->getSelected() == 2) {
            const M_Task::TaskList* tasks = model<TaskModel>().getTsDataGroup(TaskType::NUMBER_ONE);
            _tasks.set(penglaiTasks(tasks ? *tasks->list : std::vector<TaskRecord>{}), _listed);
        } else {
            if (!model<ShopModel>().hasShopInfos(kShopType)) return;
            _offers.set(penglaiOffers(_level, model<ShopModel>().getShopInfosByType(kShopType, false)), _listed);
        }
        _listed = true;
    }

    void fillOffer(TableViewCell& row, const Offer& offer) {
        const ShopGoodsRow& shopRow = *offer.row;
        showShopGoods(row, shopRow);
        // Only the first cost entry counts, and its amount is taken to be in YUELI. A row without
        // costs gets price 0.
        const Amount price = shopRow.consume.empty() ? 0 : shopRow.consume.front().amount;
        row.image("imgConsum").loadTexture(iconMgr::getGoodsSmallIconPath(ResType::YUELI));
        row.text("txtConsumNum").setString(price);
        // The sold-out image and the buy controls are set from the same flag in both directions,
        // so a cell filled again for another offer shows exactly one of the two states.
        row.image("imgState").setVisible(!offer.canBuy);
        row.button("btnConvert").setVisible(offer.canBuy);
        row.text("txtLimit").setVisible(offer.canBuy);
        row.text("txtLimit").setString(fillText("今日可以购买$1次", offer.leftCount));
        // The id, price and count are captured by value, because the offer belongs to the list and
        // may be replaced before the tap; _held is read live through this.
        row.onClick("btnConvert", [this, id = shopRow.id, price, left = offer.leftCount] {
            // Holding exactly the price is enough: at price 50, 49 held shows the tip and 50 opens
            // the popup, which gets the remaining count as its limit.
            if (_held < price) {
                viewMgr().showTip("阅历不足");
                return;
            }
            viewMgr().showUI(
                pop_bloody_good_buy,
                {.shopId = kShopType, .goodsId = id, .price = price, .currency = ResType::YUELI, .buyLimit = left});
        });
    }

    void fillTask(TableViewCell& row, const TaskRecord& task) {
        // A task without a condId looks up id 0. When no row is found, the name and reward texts
        // are blanked and the icon is hidden, but the state controls below still work.
        const TaskConditionRow* condition = config<TaskConditionRow>().find(static_cast<int>(task.condId.orElse(0)));
        const std::optional<GoodsAmount> reward =
            condition && !condition->reward.empty() ? std::optional(condition->reward.front()) : std::nullopt;
        row.widget("pnlIcon").setVisible(reward.has_value());
        if (reward) row.get<ItemCell>("pnlIcon").updateData({.goodsId = reward->goodsId, .amount = 0});
        row.text("txtName").setString(condition ? condition->desc : std::string());
        row.text("txtReward")
            .setString(reward ? fillText("奖励：$1x$2", getGoodsName(reward->goodsId), reward->amount) : std::string());
        // Three states follow from the two flags: not complete shows the progress, complete but
        // not finished shows the claim button, and finished shows the done image.
        const bool complete = task.complete.orElse(false);
        const bool finish = task.finish.orElse(false);
        row.text("txtRate").setVisible(!complete);
        if (task.progress.has())
            row.text("txtRate").setString(fillText("$1/$2", *task.progress->num, *task.progress->targetNum));
        row.button("btn_get").setVisible(complete && !finish);
        row.image("imageComplete").setVisible(finish);
        row.onClick("btn_get", [this, id = *task.taskId] {
            // A press the lock refuses sends nothing, which keeps a quick second tap from claiming
            // the same task twice.
            if (!_claiming.take()) return;
            const std::string name(sys_penglaixianyu_shop.name);
            service<TaskRequests>().reqTaskReward({.category = TaskType::NUMBER_ONE, .taskId = id}, name);
            // Sent after the claim so that the list reflects it; the answer, carrying this
            // window's name, is what redraws the rows.
            service<TaskRequests>().reqTaskList(TaskType::NUMBER_ONE, name);
        });
    }

    ListOf<Offer> _offers;
    ListOf<TaskRecord> _tasks;
    Weak<TabStrip> _tabs;
    Amount _held = 0;
    int _level = 0;
    // Whether the current tab has been filled since it was chosen; redraw hands it to the list,
    // false for the first fill and true for later ones.
    bool _listed = false;
    PressLock _claiming{*this, "claim", 0.5};
};

VIEW_CLASS(sys_penglaixianyu_shop, SysPenglaixianyuShop, {.desc = "阅历商店", .wtype = VC::SYSTEM})

}  // namespace cloudstep
