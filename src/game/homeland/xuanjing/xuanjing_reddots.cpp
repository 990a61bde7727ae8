/*
 * Computes the homeland's red dots and registers the rules that recompute them at start-up, on
 * goods and task refreshes and on model events. Each refresh reads the models afresh, decides
 * whether a widget is lit, writes that to the red dot model and sends the change upward, in some
 * cases only if the lit state changed. Two pieces of state outlive a refresh: the rewards tab's
 * first-visit mark, and the last list of homeland suggestions. The main screen's icons read that
 * list without rebuilding it, so xuanjingCanDoSomethingRd has to run first for them to be current.
 */
#include "game/homeland/xuanjing/xuanjing_reddots.h"

#include <algorithm>

#include "game/base/goods/bag_config.h"
#include "game/base/number_const.h"
#include "game/base/res_type.h"
#include "game/base/shop/shop_config.h"
#include "game/base/shop/shop_const.h"
#include "game/base/task_const.h"
#include "game/base/windows/main_windows.h"
#include "game/homeland/xuanjing/homeland_peers.h"
#include "game/homeland/xuanjing/xuanjing_config.h"
#include "game/homeland/xuanjing/xuanjing_model.h"
#include "game/homeland/xuanjing/xuanjing_windows.h"
#include "game/inventory/shop/shop_model.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/number/number_model.h"
#include "game/stores/open/function_open_model.h"
#include "game/stores/open/open_model.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/reddot/reddot_rules.h"
#include "game/stores/role/role_model.h"
#include "game/stores/task/task_model.h"

namespace cloudstep {
namespace {

constexpr int kRecipeBook = 3;
// A book whose row names no clue.
constexpr Amount kUnlimitedBooks = 99999;

// The rewards tab's first-visit badge: not yet shown, shown until the tab is looked at, or over for the run.
struct RewardMark {
    // Moves only forward, from unset to shown to over. Only unset lets a reward that is still too
    // dear light the badge, so nothing can raise the mark a second time.
    enum State { unset, shown, over } state = unset;
};

// Looks at the first cost only. An entry without a config row or without a cost has price 0 and so
// counts as within reach of any balance that is not negative.
Amount shopPriceOf(const M_RoleShop::Entry& entry) {
    const ShopGoodsRow* row = config<ShopGoodsRow>().find(static_cast<int>(*entry.id));
    return row && !row->consume.empty() ? row->consume.front().amount : 0;
}

// A missing row or level means 1, the same default qyRewardRd takes for the player's level, so
// such a reward is open from the start.
int levelOfXuanjingReddots(const M_RoleShop::Entry& entry) {
    const ShopGoodsRow* row = config<ShopGoodsRow>().find(static_cast<int>(*entry.id));
    return row ? row->friendShipLv.value_or(1) : 1;
}

// An entry without a left count has no limit and is never sold out; only a count that is present
// and at 0 or below is.
bool shopSoldOut(const M_RoleShop::Entry& entry) {
    return entry.leftCount.has() && *entry.leftCount <= 0;
}

// Widget names pick the tab within the shop window: pnlBtn1 for exchanges, pnlBtn2 for tasks,
// pnlBtn3 for rewards.
int badgeOf(std::string_view widget) {
    return redDots().idOf(pop_xuanjing_qyshop.name, widget);
}

// While this is false the three shop badges are written as unlit, and xuanjingCanDoSomethingRd
// turns to the main screen's icons instead of the homeland button.
bool homelandOpenXuanjingReddots() {
    return model<OpenModel>().systemIsOpen(systemOf("btnXuanJing", "sys_xuanjing"));
}

void qyExchangeRd() {
    const bool open = homelandOpenXuanjingReddots();
    const Amount held = model<RoleModel>().getResNum(ResType::JYVALUE);
    const auto exchanges = XuanJingModel::friendshipExchanges(
        model<ShopModel>().getShopInfosByType(static_cast<int>(ShopTyped::QINGYI), false), held);
    redDots().setRedDot(badgeOf("pnlBtn1"), open && friendshipExchangeBadge(exchanges, held));
    redDots().sendUpEvent();
}

// Combines what the rewards offer now with the remembered mark. While the homeland is closed or
// the friend tag is set the badge is off but the mark is left alone, so a mark already shown
// lights the badge again afterwards.
void qyRewardRd() {
    const XuanJingModel& homeland = model<XuanJingModel>();
    RewardMark& mark = service<RewardMark>();
    bool rewards = false;
    if (homelandOpenXuanjingReddots() && !homeland.getXjFriendTag()) {
        const Amount held = model<RoleModel>().getResNum(ResType::JYVALUE);
        const auto offered = XuanJingModel::friendshipRewards(
            model<ShopModel>().getShopInfosByType(static_cast<int>(ShopTyped::QINGYI_AWARD), false));
        const int level = static_cast<int>(homeland.getData().friendshipLv.orElse(1));
        const RewardBadge badge = friendshipRewardBadge(offered, held, level, mark.state == RewardMark::unset);
        if (badge.marks) mark.state = RewardMark::shown;
        // The mark alone keeps the badge lit on later refreshes: once it is shown, mayMark is
        // false and the same dear reward no longer lights anything by itself.
        rewards = badge.lit || mark.state == RewardMark::shown;
    }
    redDots().setRedDot(badgeOf("pnlBtn3"), rewards);
    redDots().sendUpEvent();
}

// The friendship shop's two tabs, as the watcher runs them.
void shopRd() {
    qyRewardRd();
    qyExchangeRd();
}

void taskRdXuanjingReddots() {
    const std::vector<TaskRecord> tasks = model<TaskModel>().getTaskLsByType(TaskType::XUANJING);
    const bool claimable =
        std::ranges::any_of(tasks, [](const TaskRecord& task) { return task.complete && !task.finish; });
    redDots().setRedDot(badgeOf("pnlBtn2"), homelandOpenXuanjingReddots() && claimable);
    redDots().sendUpEvent();
}

// The storehouse's button, and each recipe book in it that the clues held compose, by its goods id.
void xuanjingWarehouseDanRd() {
    RedDotModel& dots = redDots();
    const int dot = dots.idOf(sys_xuanjing.name, "pnlCangKu");
    RedDot& store = dots.node(dot);
    // Read before the node is emptied, because the comparison at the end needs the state from
    // before this run.
    const bool wasLit = store.getVisible();
    // The loop below retains the dot once per composable book, so the count has to start from
    // nothing; otherwise books from an earlier run would keep the button lit.
    dots.cleanRedDotId(dot);
    store.subMap.clear();
    for (const StoreRow& row : model<XuanJingModel>().getStoreHouseData()) {
        for (const StoreEntry& entry : row) {
            if (composableBooks(entry.goodsId) < 1) continue;
            store.subMap.insert(entry.goodsId.value());
            dots.retainRedDotId(dot);
        }
    }
    if (wasLit != store.getVisible()) dots.sendUpEvent();
}

// The homeland map's suggestions that can be acted on now, as the last look found them.
struct CanDoList {
    // These are views, not copies: the names checkCanDoSomething returns must outlive the list,
    // which is kept until the next look.
    std::vector<std::string_view> icons;
};

bool canDo(std::string_view icon) {
    return std::ranges::find(service<CanDoList>().icons, icon) != service<CanDoList>().icons.end();
}

// The plays whose tries decide what the homeland map suggests.
bool suggestsByTries(NumberType type) {
    using enum NumberType;
    return type == NUM_XJ_TS || type == NUM_XJ_ZHQ || type == NUM_XJ_XY || type == NUM_XJ_BF || type == NUM_XJ_XY_FREE;
}

// The main screen's stand-in for a homeland building, shown until the homeland opens.
void mainIconRd(std::string_view widget, bool lit) {
    RedDotModel& dots = redDots();
    const int dot = dots.idOf(sys_main.name, widget);
    const bool wasLit = dots.isLit(dot);
    dots.setRedDot(dot, lit);
    if (wasLit != dots.isLit(dot)) dots.sendUpEvent();
}

}  // namespace

void tansuoMainRd() {
    mainIconRd("btnTanSuo2", canDo("pnlIconTansuo"));
}

// `isRed` is not remembered. Each call decides anew, so a later call with false leaves the icon
// lit only if the list holds the farmland.
void farmlandMainRd(bool isRed) {
    mainIconRd("btnLingTian2", isRed || canDo("pnlIconLingtian"));
}

void danMainRd() {
    mainIconRd("btnLianDan2", canDo("pnlIconLingdan"));
}

void xuanjingCanDoSomethingRd() {
    // Replaced before anything else, since the three icon functions called below and the event dot
    // all read this list.
    service<CanDoList>().icons = model<XuanJingModel>().checkCanDoSomething();
    if (!homelandOpenXuanjingReddots()) {
        tansuoMainRd();
        farmlandMainRd(false);
        danMainRd();
        return;
    }
    RedDotModel& dots = redDots();
    const int dot = dots.idOf(sys_xuanjing.name, "event");
    const bool wasLit = dots.isLit(dot);
    dots.setRedDot(dot, !service<CanDoList>().icons.empty());
    if (wasLit != dots.isLit(dot)) dots.sendUpEvent();
}

std::optional<Amount> composableBooks(const std::vector<GoodsAmount>& clues, const std::vector<Amount>& held) {
    // Stays empty until a clue with a positive need is met, which is how "no limit" is told apart
    // from 0. Needs of 3 and 2 with 4 and 5 held give 2 and 3 books, so the result is 2.
    std::optional<Amount> least;
    for (size_t i = 0; i < clues.size(); ++i) {
        const Amount need = clues[i].amount;
        if (need <= 0) continue;
        // A clue with no matching entry in `held`, or with a negative one, counts as none held and
        // brings the result down to 0.
        const Amount have = i < held.size() ? std::max<Amount>(held[i], 0) : 0;
        const Amount books = have / need + (have % need != 0 ? 1 : 0);
        least = least ? std::min(*least, books) : books;
    }
    return least;
}

Amount composableBooks(GoodsId goodsId) {
    const GoodsRow* goods = config<GoodsRow>().find(goodsId);
    if (!goods || goods->goodsType != GoodsType::ZHOUFANG || goods->subType != kRecipeBook) return 0;
    const CompoundRow* recipe = config<CompoundRow>().find(static_cast<int>(goodsId.value()));
    if (!recipe) return 0;
    std::vector<Amount> held;
    // Keeps the order of the recipe's clues, because the other overload pairs needs and counts by
    // index.
    for (const GoodsAmount& clue : recipe->param1) held.push_back(model<BagModel>().getGoodsCountById(clue.goodsId));
    return composableBooks(recipe->param1, held).value_or(kUnlimitedBooks);
}

bool friendshipExchangeBadge(const std::vector<M_RoleShop::Entry>& entries, Amount held) {
    for (const M_RoleShop::Entry& entry : entries) {
        // A sold-out offer hides none behind it that is still in stock.
        if (entry.canBuy.orElse(false) && shopPriceOf(entry) <= held && !shopSoldOut(entry)) return true;
    }
    return false;
}

// The first entry that settles the matter wins, so order counts. With 50 held, a reward at 80
// without a count followed by one at 30 gives lit and marks when `mayMark` is true; when it is
// false the first is passed over and the second gives lit alone.
RewardBadge friendshipRewardBadge(const std::vector<M_RoleShop::Entry>& entries, Amount held, int level, bool mayMark) {
    for (const M_RoleShop::Entry& entry : entries) {
        if (!entry.canBuy.orElse(false) || levelOfXuanjingReddots(entry) > level) continue;
        if (shopPriceOf(entry) <= held) {
            if (shopSoldOut(entry)) continue;
            return {.lit = true};
        }
        if (mayMark && !entry.leftCount.has()) return {.lit = true, .marks = true};
    }
    return {};
}

// Does nothing unless the mark is showing, so a visit before that does not use it up. The state
// changes before the refresh, which would otherwise light the badge from the mark again. A reward
// within reach still keeps it lit.
void clearQyRewardRd() {
    RewardMark& mark = service<RewardMark>();
    if (mark.state != RewardMark::shown) return;
    mark.state = RewardMark::over;
    shopRd();
}

void installXuanJingRedDots() {
    RedDotRules& rules = redDotRules();
    rules.startUp.add({.name = "xuanjingTaskRd", .rank = 40}, [] {
        taskRdXuanjingReddots();
        shopRd();
    });
    rules.taskRefresh.add({.name = "xuanjingTaskRd", .rank = 20}, [] { taskRdXuanjingReddots(); });
    rules.startUp.add({.name = "xuanjingWarehouseDanRd", .rank = 400}, [] { xuanjingWarehouseDanRd(); });
    rules.goods.add({GoodsType::PILLDETAILS}, {.name = "xuanjingWarehouseDanRd", .rank = 80},
                    [] { xuanjingWarehouseDanRd(); });
    rules.startUp.add({.name = "xuanjingCanDoSomethingRd", .rank = 240}, [] { xuanjingCanDoSomethingRd(); });
    rules.startUp.add({.name = "tansuoMainRd", .rank = 300}, [] { tansuoMainRd(); });
    rules.goods.add({GoodsType::ZHOUFANG, GoodsType::CONSUME, GoodsType::SEED, GoodsType::PILLSTUFF, GoodsType::WINE,
                     GoodsType::WINESTUFF},
                    {.name = "xuanjingCanDoSomethingRd", .rank = 10}, [] { xuanjingCanDoSomethingRd(); });
    rules.watch([] {
        model<NumberModel>().EVENT_CHANGE_NUMBER.subscribe([](const NumberInfo& info) {
            // The type is optional in the message and must be present before it is read below.
            if (!info.numberType.has()) return;
            if (suggestsByTries(*info.numberType)) xuanjingCanDoSomethingRd();
            // Runs after the line above has rebuilt the list, as NUM_XJ_TS is among the types that
            // do so. With the homeland open that rebuild skips the main screen's icons, so this
            // one is refreshed here.
            if (*info.numberType == NumberType::NUM_XJ_TS) tansuoMainRd();
        });
        model<ShopModel>().EVENT_UPDATE_JINGYI.subscribe([] { shopRd(); });
        model<RoleModel>().EVENT_RES_INFO_CHANGED.subscribe([](const M_Role::SynResInfo&) { shopRd(); });
        model<XuanJingModel>().EVENT_XAUN_UPDATA.subscribe([] { shopRd(); });
        model<XuanJingModel>().EVENT_VISIT_CHANGED.subscribe([] { shopRd(); });
        model<XuanJingModel>().EVENT_HOMELAND_LOADED.subscribe([](HomelandKind) {
            shopRd();
            xuanjingCanDoSomethingRd();
        });
        homelandPeers().alchemy.EVENT_COMPOSE_DANFANG.subscribe([] { xuanjingWarehouseDanRd(); });
    });
}

}  // namespace cloudstep
