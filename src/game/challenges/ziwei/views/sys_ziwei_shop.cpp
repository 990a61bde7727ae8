// The palace shop: exclusive equipment and its chips, some for yuanbao a few a day at falling prices, others for the
// palace's purple sand, and on the third tab the palace tasks with their rewards.
#include <algorithm>
#include <vector>

#include "game/activities/recharge/recharge_ctrl.h"
#include "game/base/disciple/disciple_pictures.h"
#include "game/base/goods/bag_config.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/base/res_type.h"
#include "game/base/shop/shop_config.h"
#include "game/base/task_config.h"
#include "game/base/task_const.h"
#include "game/base/windows/activity_windows.h"
#include "game/base/windows/shop_windows.h"
#include "game/challenges/ziwei/ziwei_windows.h"
#include "game/common/approach/approach_windows.h"
#include "game/common/item/item_cell.h"
#include "game/inventory/shop/shop_ctrl.h"
#include "game/inventory/shop/shop_model.h"
#include "game/roster/disciple/disciple_model.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/role/role_model.h"
#include "game/stores/role/vip.h"
#include "game/stores/task/task_model.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/components/list_of.h"
#include "ui/components/tab_strip.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {

// Joins a row of the shop table with what the server says about it. A row the server does not
// mention keeps the defaults: not buyable and without a daily limit.
struct ZwgOffer {
    ShopGoodsRow row;
    bool canBuy = false;
    std::optional<Amount> leftCount;  // Only a row limited by the day has one.
};

// The rows of the shop type with the server's state, buyable first then by id; as many rows are cut from the end as
// the rows above the role's level.
std::vector<ZwgOffer> ziweiOffers(int shopType, int roleLevel, const ShopEntries& entries) {
    std::vector<ZwgOffer> offers;
    int above = 0;
    for (const ShopGoodsRow& row : config<ShopGoodsRow>()) {
        if (row.shopType != shopType) continue;
        // Such a row is counted but still added, because the cut is made by number after sorting.
        if (row.needLevel > roleLevel) ++above;
        ZwgOffer offer{.row = row};
        for (const M_RoleShop::Entry& entry : entries) {
            // The search goes on after a match, so if an id occurs twice the later entry decides
            // canBuy.
            if (entry.id != row.id) continue;
            offer.canBuy = entry.canBuy.orElse(false);
            if (entry.leftCount.has()) offer.leftCount = *entry.leftCount;
        }
        offers.push_back(offer);
    }
    std::ranges::stable_sort(offers, [](const ZwgOffer& a, const ZwgOffer& b) {
        // False sorts before true, so negating canBuy puts buyable rows first. With ids 1 to 5, of
        // which 4 and 5 are buyable, the order is 4, 5, 1, 2, 3; with two rows above the role's
        // level the list is then cut to 4, 5, 1.
        return std::pair(!a.canBuy, a.row.id) < std::pair(!b.canBuy, b.row.id);
    });
    offers.resize(offers.size() - std::min<std::size_t>(offers.size(), static_cast<std::size_t>(above)));
    return offers;
}

// Complete before the rest, and among those the unclaimed first.
std::vector<TaskRecord> ziweiTasks(std::vector<TaskRecord> tasks) {
    std::ranges::stable_sort(tasks, [](const TaskRecord& a, const TaskRecord& b) {
        // The keys are (false, false) for complete and unclaimed, (false, true) for claimed and
        // (true, false) for incomplete, which gives that order. Finish is ignored on an incomplete
        // task, and the stable sort keeps tasks with equal keys in the order they came.
        const auto key = [](const TaskRecord& task) {
            const bool complete = task.complete.orElse(false);
            return std::pair(!complete, complete && task.finish.orElse(false));
        };
        return key(a) < key(b);
    });
    return tasks;
}

namespace {

constexpr float kZiweiShopRowInterval = 16;
constexpr int kShopSSR = 8100;
constexpr int kShopSR = 8200;
constexpr GoodsId kPainted{350015};

// Choosing a tab empties both lists and asks for the shop's goods; the rows appear later, when a
// model event runs redraw. Tabs 1 and 2 fill the offer list, tab 3 the task list, and both are
// built from template cells of the layout.
class SysZiweiShop : public View<> {
    void initWidget() override {
        // Asked for when the view is built, so that the tasks can already be in TaskModel when the
        // third tab is opened.
        service<TaskRequests>().reqTaskList(TaskType::ZIWEI, "");
        image("imgRole").loadTexture(getIconById(kPainted, MODEL_ICON_TYPE::PAINTING));
        image("imgCurrency").loadTexture(iconMgr::getGoodsSmallIconPath(ResType::XINGHE_ZISHA));
        child<HTMLLabel>("pnlDesc").setString("<font size=18 color=#4f616c>此处有大量专属装备可以随意挑选</font>");
        _offers.create(*this,
                       {.parent = &widget("pnlRows"), .cell = &widget("pnlGoods"), .interval = kZiweiShopRowInterval},
                       [this](TableViewCell& row, const ZwgOffer& offer, int) { fillOffer(row, offer); });
        _tasks.create(*this,
                      {.parent = &widget("pnlTasks"), .cell = &widget("pnlTask"), .interval = kZiweiShopRowInterval},
                      [this](TableViewCell& row, const TaskRecord& task, int) { fillTask(row, task); });
        _tabs = TabStrip::create(widget("pnlTabs"), guard([this](int tab) { choose(tab); }));
        // Looked up by name, the tabs take the badges bound to them.
        for (const std::string_view tab : {"btnItem1", "btnItem2", "btnItem3"}) widget(tab);
    }

    void initEventFunc() override {
        addModelEvent(model<ShopModel>().EVENT_UPDATE_LUNJIAN, [this](int) { redraw(); });
        // Task answers carry the name they were requested under. Only those asked for in this
        // shop's name, as after a claim in fillTask, redraw the list.
        addModelEvent(model<TaskModel>().EVENT_TASKS_ANSWERED, [this](const TasksAnswered& answered) {
            if (answered.uiName == sys_ziwei_shop.name) redraw();
        });
        // The held amount is redrawn on changes of the bag as well as of the role's resources, so
        // the figure follows whichever event reports the change.
        addModelEvent(model<BagModel>().EVENT_BAG_INFO_CHANGED, [this](const BagChange&) { drawHeld(); });
        addModelEvent(model<RoleModel>().EVENT_RES_INFO_CHANGED, [this](const M_Role::SynResInfo&) { drawHeld(); });
        onClick("btnGet", [] { viewMgr().showUI(pop_item_approach, {.goodsId = ResType::XINGHE_ZISHA}); });
    }

    void onEnter() override {
        drawHeld();
        // Choosing the first tab starts the first request, since choose is the tab strip's
        // callback.
        _tabs->select(1);
    }

    void drawHeld() { text("txtCurrency").setString(model<BagModel>().getGoodsCountById(ResType::XINGHE_ZISHA)); }

    // Tab 3 has no shop of its own and falls to kShopSR together with tab 2.
    int shopType() const { return _tabs->getSelected() == 1 ? kShopSSR : kShopSR; }

    void choose(int tab) {
        for (int index = 1; index <= 3; ++index) widget(fillText("imgSel$1", index)).setVisible(index == tab);
        widget("pnlRows").setVisible(tab != 3);
        widget("pnlTasks").setVisible(tab == 3);
        // The level is taken once per tab change, so the number of rows cut by ziweiOffers stays
        // the same while the player remains on a tab.
        _level = model<RoleModel>().getLv();
        // Emptied at once, so rows of the previous tab are not left standing, or bought from,
        // while the answer is awaited.
        _offers.set({});
        _tasks.set({});
        _listed = false;
        // Also sent on the third tab, where redraw on EVENT_UPDATE_LUNJIAN then lists the tasks
        // instead of goods.
        ctrl<ShopCtrl>().reqShopGoods(shopType());
    }

    void redraw() override {
        // Events are bound apart from the building of the tabs, and the strip is held weakly, so
        // it may be absent when one arrives.
        if (!_tabs) return;
        if (_tabs->getSelected() == 3) {
            const M_Task::TaskList* tasks = model<TaskModel>().getTsDataGroup(TaskType::ZIWEI);
            // Without a task group in the model the list is set empty. The second argument is
            // false on the first fill after a tab change and true on later ones.
            _tasks.set(ziweiTasks(tasks ? *tasks->list : std::vector<TaskRecord>{}), _listed);
        } else {
            // Returns before _listed is set, so the fill that comes once the goods are known still
            // counts as the first.
            if (!model<ShopModel>().hasShopInfos(shopType())) return;
            _offers.set(ziweiOffers(shopType(), _level, model<ShopModel>().getShopInfosByType(shopType(), false)),
                        _listed);
        }
        _listed = true;
    }

    // Cells of a table view are reused for other rows, so visibility is set both ways here, and
    // the click handler is replaced together with the contents.
    void fillOffer(TableViewCell& cell, const ZwgOffer& offer) {
        const ShopGoodsRow& row = offer.row;
        const GoodsRow* goods = config<GoodsRow>().find(row.goodsId);
        cell.text("txtName").setString(getGoodsName(row.goodsId));
        cell.text("txtName").setTextColor(getColorByQuality(goods ? goods->quality : 1));
        const bool limited = offer.leftCount.has_value();
        cell.get<ItemCell>("pnlIcon").updateData({.goodsId = row.goodsId, .amount = limited ? 0 : row.count});
        cell.text("txtLimit").setVisible(limited);
        // The owner is named only on an unlimited offer of an exclusive equipment chip that
        // belongs to a disciple.
        cell.text("txtOwner")
            .setVisible(!limited && goods && goods->storePlace == BagType::EXCLUSIVE_EQUIP_CHIP && goods->discipleId);
        if (!limited && goods && goods->discipleId) {
            cell.text("txtOwner").setString(fillText("【$1】", DiscipleModel::getDiscipleName(goods->discipleId)));
        }
        // A limited offer has a single price in pnlCost1, so the second one is hidden before the
        // paths part; the loop below shows it again for a row with two costs.
        cell.widget("pnlCost2").setVisible(false);
        if (limited) return fillLimited(cell, offer);
        // At most two costs have a place in the cell. With one entry in consume, pnlCost1 is shown
        // and pnlCost2 stays hidden.
        for (std::size_t slot = 0; slot < 2; ++slot) {
            Widget& cost = cell.widget(fillText("pnlCost$1", slot + 1));
            cost.setVisible(slot < row.consume.size());
            if (slot >= row.consume.size()) continue;
            cost.get<Image>("imgCost").loadTexture(iconMgr::getGoodsSmallIconPath(row.consume[slot].goodsId));
            cost.get<Text>("txtCost").setString(row.consume[slot].amount);
        }
        cell.widget("imgDiscount").setVisible(false);
        // The row is captured by value, since the handler runs long after the offer reference
        // passed in here may have gone.
        cell.onClick("btnBuy", [this, row] { exchange(row); });
    }

    void fillLimited(TableViewCell& cell, const ZwgOffer& offer) {
        const ShopGoodsRow& row = offer.row;
        const Amount left = *offer.leftCount;
        cell.text("txtLimit").setString(fillText("今日可购买$1次", left));
        // Purchases made today are not sent but derived: an allowance of 5 with 3 left means 2
        // bought.
        const Amount bought = getVipBuyNum(row.buyLimitVipPri.value_or(0)) - left;
        // The first tier whose bound lies above the number bought applies. With bounds 2 and 5 and
        // 2 already bought, the first tier is used up and the second one holds.
        const auto tier =
            std::ranges::find_if(row.discount, [bought](const PriceTier& each) { return each.bound > bought; });
        const Amount price = row.unitPriceAt(bought);
        // The end test must come first, as there may be no tier left to read. Ten tenths is the
        // full price, so it gets no badge.
        const bool badge = tier != row.discount.end() && tier->tenths != 10;
        cell.widget("imgDiscount").setVisible(badge);
        cell.text("txtDiscount").setString(fillText("$1折", badge ? numberText(tier->tenths) : std::string("10")));
        Widget& cost = cell.widget("pnlCost1");
        cost.setVisible(true);
        // A row that names no currency for its discounted price is sold for yuanbao.
        const GoodsId currency = row.discountconsume ? row.discountconsume->goodsId : ResType::YUANBAO;
        cost.get<Image>("imgCost").loadTexture(iconMgr::getGoodsSmallIconPath(currency));
        cost.get<Text>("txtCost").setString(price);
        cell.onClick("btnBuy", [this, row, left, bought, price] { buyLimited(row, left, bought, price); });
    }

    void buyLimited(const ShopGoodsRow& row, Amount left, Amount bought, Amount price) {
        if (left <= 0) return viewMgr().showTip("剩余购买次数不足");
        // The purchase window works on a MallRow, so the shop row is rewritten as one, with the
        // same id, goods, count and price tiers.
        MallRow conf{.id = row.id, .goodsId = row.goodsId, .count = row.count, .discount = row.discount};
        conf.vipPrivil = row.buyLimitVipPri;
        conf.consume = row.discountconsume.value_or(GoodsAmount{ResType::YUANBAO, price});
        // Read now and captured below, because by the time the player confirms, another tab may be
        // selected and shopType() would name another shop.
        const int type = shopType();
        viewMgr().showUI(pop_good_buy, {.goodsId = row.goodsId,
                                        .conf = conf,
                                        .bought = bought,
                                        .price = price,
                                        .mallType = MallType::mall,
                                        .btnYesCB = guard([id = row.id, type](const BuyChoice& choice) {
                                            // The check uses the price of the chosen quantity, not
                                            // the unit price, and if the tip is shown nothing is
                                            // bought.
                                            if (ctrl<RechargeCtrl>().isShowChargeTip(choice.price, "sys_ziwei_shop")) {
                                                return;
                                            }
                                            ctrl<ShopCtrl>().buyGoods(id, type, choice.buyNum);
                                            // Asked for after the purchase, so that the answer
                                            // brings the new number left and with it the next
                                            // price tier.
                                            ctrl<ShopCtrl>().reqShopGoods(type);
                                        })});
    }

    void exchange(const ShopGoodsRow& row) {
        for (const GoodsAmount& cost : row.consume) {
            // The first cost the bag cannot cover is named in the tip and ends the attempt; the
            // window opens only when all of them are covered.
            if (model<BagModel>().getGoodsCountById(cost.goodsId) < cost.amount) {
                return viewMgr().showTip(fillText("$1不足", getGoodsName(cost.goodsId)));
            }
        }
        // The window is given the id of the shop row as goodsId, not row.goodsId.
        viewMgr().showUI(pop_bloody_good_buy, {.shopId = shopType(), .goodsId = row.id, .consume = row.consume});
    }

    void fillTask(TableViewCell& cell, const TaskRecord& task) {
        const TaskConditionRow* condition = config<TaskConditionRow>().find(static_cast<int>(task.condId.orElse(0)));
        // Only the first reward of the condition is shown. With an unknown condition or no reward
        // the icon is hidden, the amount left blank and the name drawn in the colour of quality 1.
        const std::optional<GoodsAmount> reward =
            condition && !condition->reward.empty() ? std::optional(condition->reward.front()) : std::nullopt;
        const GoodsRow* goods = reward ? config<GoodsRow>().find(reward->goodsId) : nullptr;
        cell.text("txtName").setString(condition ? condition->desc : std::string());
        cell.text("txtName").setTextColor(getColorByQuality(goods ? goods->quality : 1));
        cell.widget("pnlIcon").setVisible(reward.has_value());
        if (reward) cell.get<ItemCell>("pnlIcon").updateData({.goodsId = reward->goodsId, .amount = reward->amount});
        cell.text("txtReward").setString(reward ? fillText("x$1", reward->amount) : std::string());
        if (reward) cell.image("imgReward").loadTexture(iconMgr::getGoodsSmallIconPath(reward->goodsId));
        const bool complete = task.complete.orElse(false);
        const bool finish = task.finish.orElse(false);
        // An incomplete task shows its progress, a complete one the claim button, and a finished
        // one the claimed mark.
        cell.text("txtRate").setVisible(!complete);
        if (task.progress.has()) {
            cell.text("txtRate").setString(fillText("$1/$2", *task.progress->num, *task.progress->targetNum));
        }
        cell.button("btnClaim").setVisible(complete && !finish);
        cell.widget("imgClaimed").setVisible(finish);
        // The task id is copied into the handler for the same reason as the row in fillOffer.
        cell.onClick("btnClaim", [this, id = *task.taskId] {
            if (!_claiming.take()) return;
            const std::string name(sys_ziwei_shop.name);
            service<TaskRequests>().reqTaskReward({.category = TaskType::ZIWEI, .taskId = id}, name);
            // Sent after the claim so that the list shows its effect. The shop's name must go with
            // it, or the handler in initEventFunc would ignore the answer.
            service<TaskRequests>().reqTaskList(TaskType::ZIWEI, name);
        });
    }

    ListOf<ZwgOffer> _offers;
    ListOf<TaskRecord> _tasks;
    // Held weakly, so the strip can disappear without this view; redraw checks for that first.
    Weak<TabStrip> _tabs;
    int _level = 0;
    // False from a tab change until the first fill of its list, then true; redraw passes it on to
    // the list.
    bool _listed = false;
    PressLock _claiming{*this, "claim", 0.5};
};

}  // namespace

VIEW_CLASS(sys_ziwei_shop, SysZiweiShop, {.desc = "紫微宫商店", .wtype = VC::SYSTEM, .wneed = VC::TOP})

}  // namespace cloudstep
