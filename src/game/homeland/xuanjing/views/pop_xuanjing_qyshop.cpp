// The friendship shop: goods bought with friendship value, the homeland tasks that earn it, and the rewards that
// friendship levels open.
#include "engine/widgets/loading_bar.h"
#include "game/base/goods/bag_config.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/quality.h"
#include "game/base/res_type.h"
#include "game/base/shop/shop_config.h"
#include "game/base/shop/shop_const.h"
#include "game/base/task_const.h"
#include "game/common/help/help_windows.h"
#include "game/common/item/item_cell.h"
#include "game/homeland/xuanjing/views/homeland_task_row.h"
#include "game/homeland/xuanjing/xuanjing_config.h"
#include "game/homeland/xuanjing/xuanjing_model.h"
#include "game/homeland/xuanjing/xuanjing_reddots.h"
#include "game/homeland/xuanjing/xuanjing_windows.h"
#include "game/inventory/shop/shop_ctrl.h"
#include "game/stores/open/jump_ctrl.h"
#include "game/stores/role/role_model.h"
#include "game/stores/task/task_model.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/icon_mgr.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Runs three tabs over two lists: exchange and rewards share the goods list, and tasks have their
// own. choose() sets _tab, then shows the data held or requests it; the answers come back as model
// events that call refreshData and rebuild the list. refreshData keeps the friendship value and
// level in _held and _level, which the goods rows use for prices and locks, so it runs before a
// list is built.
enum class XuanjingQyshopTab { exchange = 1, tasks = 2, rewards = 3 };

const ShopGoodsRow* rowOfXuanjingQyshop(const M_RoleShop::Entry& entry) {
    // Null when the entry's id has no row in the shop's table; fillGoods tests for that.
    return config<ShopGoodsRow>().find(static_cast<int>(*entry.id));
}

Amount priceOfXuanjingQyshop(const ShopGoodsRow& row) {
    // The price is the amount of the first cost listed. Goods without a cost are priced 0, which
    // any holding covers.
    return row.consume.empty() ? 0 : row.consume.front().amount;
}

class PopXuanJingQyshop : public View<> {
    void initWidget() override {
        image("imageGold").loadTexture(iconMgr::getGoodsSmallIconPath(ResType::JYVALUE));
        _goods.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlTiao1"), .interval = 5},
                      [this](TableViewCell& row, const M_RoleShop::Entry& entry, int) { fillGoods(row, entry); });
        _tasks.create(*this, {.parent = &widget("pnlTaskList"), .cell = &widget("pnlTiao2"), .interval = 5},
                      [this](TableViewCell& row, const TaskRecord& task, int) { fillTask(row, task); });
        // Must come before choose(): that may build the goods at once, and they are filtered and
        // greyed by _held and _level.
        refreshData();
        choose(XuanjingQyshopTab::exchange);
    }

    void initEventFunc() override {
        addModelEvent(model<ShopModel>().EVENT_UPDATE_JINGYI, [this] {
            refreshData();
            // On the tasks tab the goods are not rebuilt, since buildGoods would bring their list
            // up in place of the tasks.
            if (_tab != XuanjingQyshopTab::tasks) buildGoods();
        });
        addModelEvent(model<TaskModel>().EVENT_TASKS_ANSWERED, [this](const TasksAnswered& answer) {
            // Answers to another window's task request are passed over.
            if (answer.uiName != getUiName()) return;
            refreshData();
            buildTasks();
        });
        for (const XuanjingQyshopTab tab :
             {XuanjingQyshopTab::exchange, XuanjingQyshopTab::tasks, XuanjingQyshopTab::rewards}) {
            // The tab's number is part of the widget's name, pnlBtn1 to pnlBtn3, so the enum's
            // values have to match the layout.
            onClick(fmt::format("pnlBtn{}", static_cast<int>(tab)), [this, tab] { choose(tab); });
        }
        onClick("btnGetMore", [] { viewMgr().showUI(pop_qyvalue_get, {.goodsId = ResType::JYVALUE}); });
        onClick("btnHelp", [] { viewMgr().showUI(pop_game_tips, {.systemId = SystemId{1041}}); });
    }

    static int shopTypeOf(XuanjingQyshopTab tab) {
        // Whatever is not the exchange tab maps to the award shop. The tasks tab has no shop:
        // choose() returns before asking for its type.
        return static_cast<int>(tab == XuanjingQyshopTab::exchange ? ShopTyped::QINGYI : ShopTyped::QINGYI_AWARD);
    }

    void refreshData() {
        _held = model<RoleModel>().getResNum(ResType::JYVALUE);
        text("txtNowHave").setString(numberText(_held));
        const M_Homeland::BasicData& basic = model<XuanJingModel>().getData();
        // A missing friendship level counts as 1, the lowest level that a reward without a
        // requirement asks for.
        _level = static_cast<int>(basic.friendshipLv.orElse(1));
        text("txtLv").setString(fillText("情义$1级", _level));
        const FriendshipLevelRow* row = config<FriendshipLevelRow>().find(_level);
        LoadingBar& bar = child<LoadingBar>("barExp");
        // Without a row, a required amount or the player's experience there is no figure to show,
        // so the text is emptied and the bar is full.
        if (row && row->needExp && basic.friendshipExp.has()) {
            text("txtExp").setString(fillText("$1/$2", *basic.friendshipExp, *row->needExp));
            // 30 of 120 fills a quarter of the bar. A requirement of 0 counts as met, which also
            // avoids dividing by zero.
            const double ratio =
                *row->needExp > 0 ? static_cast<double>(*basic.friendshipExp) / static_cast<double>(*row->needExp) : 1;
            bar.setPercent(static_cast<float>(std::clamp(ratio, 0.0, 1.0) * 100));
        } else {
            text("txtExp").setString("");
            bar.setPercent(100);
        }
    }

    void choose(XuanjingQyshopTab tab) {
        _tab = tab;
        for (const XuanjingQyshopTab each :
             {XuanjingQyshopTab::exchange, XuanjingQyshopTab::tasks, XuanjingQyshopTab::rewards}) {
            Widget& button = widget(fmt::format("pnlBtn{}", static_cast<int>(each)));
            button.get("imgSele").setVisible(each == tab);
            button.get("imgUnsele").setVisible(each != tab);
        }
        // The tasks held are shown at once, and the answer to the request redraws them.
        if (tab == XuanjingQyshopTab::tasks) {
            service<TaskRequests>().reqTaskList(TaskType::XUANJING, getUiName());
            buildTasks();
            return;
        }
        // The mark for rewards is cleared by opening their tab, whether or not anything is
        // claimed.
        if (tab == XuanjingQyshopTab::rewards) clearQyRewardRd();
        const int type = shopTypeOf(tab);
        // Goods are requested just when the store holds none of this type; EVENT_UPDATE_JINGYI
        // then leads to buildGoods. Otherwise the stored ones are shown without a request.
        if (model<ShopModel>().getShopInfosByType(type, false).empty()) {
            ctrl<ShopCtrl>().reqShopGoodsJY(type);
        } else {
            buildGoods();
        }
    }

    void buildGoods() {
        const ShopEntries held = model<ShopModel>().getShopInfosByType(shopTypeOf(_tab), false);
        // The exchanges are arranged with the value held in mind, so they are worked out again
        // after it changes; the rewards don't take it into account.
        ShopEntries shown = _tab == XuanjingQyshopTab::exchange ? XuanJingModel::friendshipExchanges(held, _held)
                                                                : XuanJingModel::friendshipRewards(held);
        widget("pnlList").setVisible(true);
        widget("pnlTaskList").setVisible(false);
        _goods.set(std::move(shown), true);
    }

    void buildTasks() {
        // A task answer can arrive after the player has moved to another tab. Without this test it
        // would replace the goods on show.
        if (_tab != XuanjingQyshopTab::tasks) return;
        widget("pnlList").setVisible(false);
        widget("pnlTaskList").setVisible(true);
        _tasks.set(model<TaskModel>().getSortTaskListByType(TaskType::XUANJING), true);
    }

    void fillGoods(TableViewCell& row, const M_RoleShop::Entry& entry) {
        const ShopGoodsRow* conf = rowOfXuanjingQyshop(entry);
        if (!conf) return;
        row.image("imageGoodCell").loadTexture(iconMgr::getGoodsSmallIconPath(ResType::JYVALUE));
        Widget& icon = row.widget("pnlIcon");
        // The row may have been filled before, so its old item cell is removed before a new one is
        // added.
        icon.removeAllChildren();
        auto& cell = icon.add<ItemCell>();
        cell.setPosition(icon.getContentSize().at({0.5F, 0.5F}));
        cell.updateData({.goodsId = conf->goodsId, .amount = conf->count});
        const GoodsRow* goods = config<GoodsRow>().find(conf->goodsId);
        Text& title = row.text("txtTitle");
        title.setString(goods ? goods->name : "");
        title.setTextColor(getColorByQuality(goods ? goods->quality : 1));
        const Amount price = priceOfXuanjingQyshop(*conf);
        row.text("txtValue").setString(numberText(price));
        // An entry without a leftCount is never sold out; one with a count is sold out at 0 or
        // below.
        const bool soldOut = entry.leftCount.has() && *entry.leftCount <= 0;
        Button& get = row.button("btnGet");
        Text& note = row.text("txtChangeNum");
        Widget& used = row.widget("imageUsed");
        // With a price of 50, 40 held and 2 left, the note shows and the button is grey. With 0
        // left, the note and button give way to the used mark. Without a count, the button stays
        // and the note is hidden.
        if (_tab == XuanjingQyshopTab::exchange) {
            note.setString(fillText("今天还可兑换$1次", entry.leftCount.orElse(0)));
            note.setVisible(entry.leftCount.has() && *entry.leftCount > 0);
            get.setVisible(!soldOut);
            get.setGray(price > _held);
            used.setVisible(soldOut);
        } else {
            // A reward without a required level asks for level 1.
            const int needed = conf->friendShipLv.value_or(1);
            note.setString(fillText("情义$1级可兑换", needed));
            // The lock goes before the stock. At level 3 with 5 needed, the note and a grey button
            // show even if nothing is left. From level 5 on, a sold-out reward shows just the used
            // mark, and one in stock is grey while the price exceeds what is held.
            const bool locked = _level < needed;
            get.setVisible(locked || !soldOut);
            get.setGray(locked || (!soldOut && _held < price));
            used.setVisible(!locked && soldOut);
            note.setVisible(locked || !soldOut);
        }
        // Lets a touch on the button reach the list as well, so the list can be dragged from
        // there.
        get.setSwallowTouches(false);
        // The shop type is fixed while filling, so the purchase goes to the shop this row was
        // drawn for.
        onClick(get, [id = *entry.id, type = shopTypeOf(_tab)] { ctrl<ShopCtrl>().buyGoods(id, type); });
    }

    void fillTask(TableViewCell& row, const TaskRecord& task) {
        showHomelandTask(row, task);
        // The request carries this window's name, which the task listener above compares with the
        // name in an answer.
        onClick(row.widget("btnGet"), [this, taskId = *task.taskId] {
            service<TaskRequests>().reqTaskReward({.category = TaskType::XUANJING, .taskId = taskId}, getUiName());
        });
        // A task that leads nowhere leaves the shop open; otherwise the jump comes first and the
        // shop closes after it.
        onClick(row.widget("btnGo"), [this, jump = homelandTaskJump(task)] {
            if (!jump) return;
            ctrl<JumpCtrl>().jumpToFunction(jump);
            close();
        });
    }

    ListOf<M_RoleShop::Entry> _goods;
    ListOf<TaskRecord> _tasks;
    XuanjingQyshopTab _tab = XuanjingQyshopTab::exchange;
    // Copies of the role's friendship value and the homeland's friendship level, renewed by
    // refreshData alone; rows read these, not the models.
    Amount _held = 0;
    int _level = 1;
};

}  // namespace

VIEW_CLASS(pop_xuanjing_qyshop, PopXuanJingQyshop, {.desc = "友情商店", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
