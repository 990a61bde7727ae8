// The seven-day event and the half-month celebration: seven days of tasks, rewards and goods on sale, and chests
// that open with the score.
#include "engine/widgets/check_box.h"
#include "engine/widgets/loading_bar.h"
#include "game/activities/activity/activity_ctrl.h"
#include "game/activities/limited/celebration_dots.h"
#include "game/activities/limited/limited_kit.h"
#include "game/activities/limited/limited_windows.h"
#include "game/activities/recharge/recharge_ctrl.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/goods/goods_info.h"
#include "game/base/shop/shop_config.h"
#include "game/base/task_config.h"
#include "game/base/windows/dialog_windows.h"
#include "game/common/item/item_cell.h"
#include "game/common/widgets/reward_row.h"
#include "game/stores/open/function_open_model.h"
#include "game/stores/open/jump_ctrl.h"
#include "game/stores/open/open_model.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/badges.h"
#include "ui/components/list_of.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Also the upper limit for the day the server sends.
constexpr int kSevendayDays = 7;
constexpr int kSevendayTabs = 4;
// On this tab the seven-day event shows a single discount panel and the half-month a list like the
// others.
constexpr int kDiscountTab = 4;
// Compared with the "type" column. For such a row extraData is the id of a TaskConditionRow.
constexpr int kSevendayTaskRow = 2;
// Compared with the same column. For such a row extraData is the id of an ActShopRow.
constexpr int kShopRow = 3;
// Has an effect only where the look sets loginRows.
constexpr int kLoginRow = 5;
constexpr int kSevendayTodayEffect = 5393;
// The wait before each page is built: with four tabs the last comes about 0.2 seconds after the
// choice.
constexpr double kSevendayStepSeconds = 0.05;

// What sets the two celebrations apart.
struct Celebration {
    // Finds the state, config and change event, and goes out with each claim.
    int actId;
    std::string_view title;
    // Passed to isShowChargeTip, as the window the recharge was asked from.
    std::string_view source;        // Where a purchase comes from.
    // Besides the fourth tab, this flag picks the seven-day forms throughout: the painting's
    // place, greyed days, tab textures, the choice of disciples and the discount quotas. Setting
    // it for another celebration changes all of these.
    bool discountPage;              // The fourth tab is one discounted goods, under the server's quota.
    std::array<int, 5> chestLooks;  // By chest.
    // Whether a chest ready to open shows a red dot.
    bool chestBadges;
    std::array<std::string_view, 2> today;  // The effect of the current day, before the last day and on it.
    bool closesEmpty;                       // Without the event's state the window closes at once.
    GoodsId painting;                       // In the reward panel, or else in the window.
    bool loginRows;                         // Rows of the fifth kind count server days.
    // Not owned. It points at an object that must outlive the window.
    const CelebrationDots* dots;
};

// The event with the discount page. It closes itself when there is no state, and its fourth tab
// has no list.
constexpr Celebration kSevenDayLook{
    20003, "七天乐",        "sys_sevenday", true,          {1, 1, 2, 3, 4}, true, {"effect_1", "effect_2"},
    true,  GoodsId(350008), false,          &kSevenDayDots};
// The celebration with four lists, goods sold inside the rows and login rows; without state it
// stays open and shows the count alone.
constexpr Celebration kMonthLook{20004,
                                 "半月庆典",
                                 "sys_month_celebration",
                                 false,
                                 {1, 2, 2, 2, 4},
                                 false,
                                 {"effect_4", "effect_5"},
                                 false,
                                 GoodsId(350032),
                                 true,
                                 &kMonthDots};

// What the one reward panel shows. A chest, a choice and a purchase each lead to a claim, while
// the showcase is just for looking. The showcase borrows the choice face in the seven-day event
// and the buy face in the half-month.
enum class SevendayFace { chest, choice, showcase, buy };

// readState() joins the config with the server's state into _set, and the drawing methods work
// from that. A day is chosen first and then a tab within it: a day rebuilds the four pages, while
// a tab merely switches between pages already built. Claims go through claim(), which sends a
// request and changes no row; the new state brings redraw(). Row ids carry the layout of the
// event: the day alone for a day, and day * 100 + tab for a tab.
class CelebrationWindow : public View<> {
public:
    explicit CelebrationWindow(const Celebration& look) : _look(look) {}

private:
    void initWidget() override {
        // With the discount page the fourth list is never created, and buildPage() must not reach
        // for it.
        const int lists = _look.discountPage ? 3 : kSevendayTabs;
        for (int tab = 1; tab <= lists; ++tab) {
            // The lists share one cell design, so the tab is captured to tell fillEntry() which
            // rules apply.
            _lists[tab - 1].create(
                *this,
                {.parent = &widget(fmt::format("pnlList{}", tab)),
                 .cell = &widget("pnlEntry"),
                 .interval = 6,
                 .playAnim = false},
                [this, tab](TableViewCell& cell, const ActRowView& row, int) { fillEntry(cell, row, tab); });
        }
        text("txtTitle").setString(std::string(_look.title));
        const bool inPanel = _look.discountPage;
        // The painting has two possible places, and the one not used is hidden below.
        image(inPanel ? "imgPainting" : "imgStanding").loadTexture(ActivityModel::getDiscipleIcon(_look.painting));
        widget("imgPainting").setVisible(inPanel);
        widget("txtHint").setVisible(inPanel);
        widget("imgStanding").setVisible(!inPanel);
        widget("pnlLjJz").setVisible(_look.discountPage);
        widget("pnlDiscount").setVisible(_look.discountPage);
        widget("pnlList4").setVisible(!_look.discountPage);
        widget("pnlReward").setVisible(false);
        // Runs before the early return that follows, so the count works even without the event's
        // state.
        tickCountdowns();
        timerRepeats(1, "countdown", [this] { tickCountdowns(); });
        // Without the event's state there is nothing to show but the count.
        if (!model<ActivityModel>().getLimitDataById(_look.actId)) {
            widget("pnlEvent").setVisible(false);
            // Closing waits for a timer of 0, so that the window is not closed in the middle of
            // its own set-up.
            if (_look.closesEmpty) timerAfter(0, [this] { close(); });
            return;
        }
        // Must come before the effect, which is placed on the button of _today.
        readState();
        // The effect is placed here once and not moved by later draws. Days 1 to 6 take the first
        // animation and day 7 the second.
        playEffect(kSevendayTodayEffect, {.parent = &widget(fmt::format("btnSelect{}", _today)),
                                          .loop = true,
                                          .animation = std::string(_look.today[_today < kSevendayDays ? 0 : 1])});
    }

    void initEventFunc() override {
        // Locked days keep their handlers, because chooseDay() answers them with a tip.
        for (int day = 1; day <= kSevendayDays; ++day)
            onClick(fmt::format("btnSelect{}", day), [this, day] { chooseDay(day); });
        for (int tab = 1; tab <= kSevendayTabs; ++tab)
            onClick(fmt::format("btn{}", tab), [this, tab] { chooseTab(tab); });
        for (int chest = 1; chest <= std::ssize(ActivityConst::TreasureIds); ++chest)
            onClick(fmt::format("btnChest{}", chest), [this, chest] { showChest(chest); });
        onClick("btnShowcase", [this] { showFace(SevendayFace::showcase); });
        onClick("btnPanelClose", [this] { hidePanel(); });
        onClick("pnlRewardMask", [this] { hidePanel(); });
        onClick("btnPanelGet", [this] { claimFromPanel(); });
        onClick("btnBuy", [this] { buy(); });
        for (int choice = 1; choice <= 3; ++choice) {
            // The box's own new value is ignored. _choice decides which box is ticked, and
            // showChoice() puts all three in line with it.
            child<CheckBox>(fmt::format("checkBox{}", choice)).onEvent(guard([this, choice](bool) {
                _choice = choice;
                showChoice();
            }));
        }
        refreshOn(model<ActivityModel>().EVENT_ACT({ActKind::Limit, _look.actId}));
    }

    void redraw() override {
        // Without state there is nothing to join, so the event part stays as it is.
        if (!model<ActivityModel>().getLimitDataById(_look.actId)) return;
        // Undoes the hiding in initWidget() when the state arrives after the window was opened.
        widget("pnlEvent").setVisible(true);
        load();
        drawAll();
        // The dots are worked out from the new state before updateRedDot() shows them.
        celebrationRd(*_look.dots);
        updateRedDot();
    }

    // The page buttons follow the dots of the chosen day's pages.
    void bindTabDots() {
        // The dot ids depend on _selected, so this must run again whenever the day changes;
        // drawDays() sees to it.
        for (int tab = 1; tab <= kSevendayTabs; ++tab) {
            Button& button = get<Button>(fmt::format("btn{}", tab));
            if (_look.discountPage) button.attachment<BadgeOptions>().redPos = Vec2{0.95f, 0.95f};
            addRedDot(button, celebrationPageDot(*_look.dots, _selected, tab));
        }
        updateRedDot();
    }

    // Looking at a day's discount puts its dot out for the run.
    void lookAtDiscount() {
        // False means there was no dot to put out, and so nothing to update.
        if (!clearCelebrationDiscountDot(*_look.dots, _selected)) return;
        if (_look.discountPage) celebrationRd(*_look.dots);
        updateRedDot();
    }

    // The days and chests are drawn at once, while the pages follow on timers.
    void drawAll() {
        drawDays();
        buildPages();
        drawChests();
    }

    // The state as the server last sent it.
    void readState() {
        _set = joinActRows(_look.actId);
        // The first extra number is the current day. An empty list gives day 1, a sent 0 is raised
        // to 1 and a sent 9 is lowered to 7, so _today always names a button.
        _today =
            static_cast<int>(std::clamp<std::int64_t>(_set.extraData.empty() ? 1 : _set.extra(0), 1, kSevendayDays));
        // The second extra number is the score that opens the chests.
        _score = _set.extra(1);
        // Zero means no day was chosen yet. Later states leave the choice alone, so a push does
        // not move the player off the day in view.
        if (_selected == 0) _selected = _today;
    }

    // The state, and the day's discounts as the whole server has bought them. The first draw loads what the set-up
    // only read, so that an opening asks for each day's quota once.
    void load() {
        readState();
        if (!_look.discountPage) return;
        // Asks for the quotas of all seven days, including those still locked. Day 3 is read from
        // row 304, whose extraData is the id asked for.
        for (int day = 1; day <= kSevendayDays; ++day) {
            if (const ActivityConfRow* tab = _set.conf.row(day * 100 + kDiscountTab))
                ctrl<ActivityCtrl>().getSevenQuotaConf(static_cast<int>(tab->number("extraData")));
        }
    }

    // Returns null for an unknown id. The pointer goes into _set.rows and holds until the next
    // readState() replaces the set, so it must not be kept in a callback.
    const ActRowView* rowOf(int subId) const {
        const auto found = std::ranges::find(_set.rows, subId, &ActRowView::subId);
        return found == _set.rows.end() ? nullptr : &*found;
    }

    // A tab's rows: the one its tab row names, and those after it one by one while they are there.
    std::vector<ActRowView> entriesOf(int day, int tab) const {
        std::vector<ActRowView> entries;
        // Day 2 and tab 3 are row 203. A missing row gives an empty page.
        const ActivityConfRow* head = _set.conf.row(day * 100 + tab);
        if (!head) return entries;
        // If the tab row names 41, and rows 41, 42 and 43 exist but 44 does not, the tab has three
        // entries. The first gap in the ids ends the tab, so two tabs' rows need a gap between
        // them or the first would run on into the second.
        for (int subId = static_cast<int>(head->number("extraData")); const ActRowView* row = rowOf(subId); ++subId)
            entries.push_back(*row);
        // Sorts the copies; the order in _set stays the server's and the config's.
        sortClaimableFirst(entries, ClaimedOrder::reversed, ClaimedIs::metAndTaken);
        return entries;
    }

    // Once the end has passed, or the end's push has taken the end time away, both labels say the event is over.
    void tickCountdowns() {
        // A missing end becomes 0, which is never later than now, so it falls into the same branch
        // as an end that has passed.
        const std::int64_t end = model<ActivityModel>().getActConfigById(_look.actId).eTime.value_or(0);
        const std::int64_t now = serverTime().getTime();
        const std::string left = end > now ? countdownText(end - now) : std::string("活动已结束");
        text("txtHdJz").setString(left);
        text("txtLjJz").setString(left);
    }

    // Draws the day buttons, then names the tabs after the chosen day's rows and binds their dots.
    // It must run after every change of _selected.
    void drawDays() {
        for (int day = 1; day <= kSevendayDays; ++day) {
            Button& button = get<Button>(fmt::format("btnSelect{}", day));
            const bool open = day <= _today;
            const bool chosen = day == _selected;
            // The half-month's locked days keep their button and grey only their caption.
            if (_look.discountPage) button.setGray(!open);
            // The chosen day takes no presses. Locked days still do, so that the tip can be shown.
            button.setTouchEnabled(!chosen);
            button.setTitleColor(Color::hex(open ? 0xC76027 : 0x454545));
            image(button, "imgChosen").setVisible(chosen);
        }
        // The row whose id is the day itself carries the day's description, shown just in the
        // seven-day event.
        const ActivityConfRow* day = _set.conf.row(_selected);
        text("txtDayDesc").setString(day && _look.discountPage ? day->text("desc") : std::string());
        for (int tab = 1; tab <= kSevendayTabs; ++tab) {
            const ActivityConfRow* row = _set.conf.row(_selected * 100 + tab);
            get<Button>(fmt::format("btn{}", tab)).setTitleText(row ? row->text("desc") : std::string());
        }
        drawTabs();
        bindTabDots();
    }

    // Days after _today are refused. The tab is kept, so a new day opens on the same tab as the
    // last.
    void chooseDay(int day) {
        if (day > _today) return viewMgr().showTip("活动暂未开启");
        _selected = day;
        drawDays();
        buildPages();
    }

    // No rebuild is needed, since the pages of the chosen day are built whether seen or not.
    void chooseTab(int tab) {
        _tab = tab;
        drawTabs();
        // Covers a tab opened by a press. A day changed while the discount tab is open is covered
        // in buildPage().
        if (tab == kDiscountTab) lookAtDiscount();
    }

    void drawTabs() {
        for (int tab = 1; tab <= kSevendayTabs; ++tab) {
            Button& button = get<Button>(fmt::format("btn{}", tab));
            const bool chosen = tab == _tab;
            // The seven-day event marks the chosen tab by its texture, the half-month by an
            // overlay on the button.
            if (_look.discountPage) {
                button.loadTextureNormal(chosen ? "res/csbimages/common/tongyong_0072.png"
                                                : "res/csbimages/common/tongyong_0071.png");
            }
            image(button, "imgTabChosen").setVisible(chosen && !_look.discountPage);
            button.setScale(chosen ? 1.f : 0.9f);
            widget(fmt::format("pnlPage{}", tab)).setVisible(chosen);
        }
    }

    // The chosen tab first, then the others in order, a step apart; a new build drops the steps left of the last.
    void buildPages() {
        // The page in view should fill first: with tab 3 chosen the order is 3, 1, 2, 4.
        std::vector<int> order{_tab};
        for (int tab = 1; tab <= kSevendayTabs; ++tab) {
            if (tab != _tab) order.push_back(tab);
        }
        // Without this, steps left from the last day would go on beside the new ones and build
        // pages twice.
        cancelTimer("buildPages");
        buildStep(std::move(order));
    }

    // Builds the first tab of the list after a short wait, then calls itself with the rest until
    // none is left. The list is copied into the timer, since the parameter is gone when it fires.
    void buildStep(std::vector<int> order) {
        if (order.empty()) return;
        // Every step uses the same timer name, so cancelling that name stops the whole chain at
        // any point.
        timerAfter(kSevendayStepSeconds, "buildPages", [this, order] {
            buildPage(order.front());
            buildStep(std::vector<int>(order.begin() + 1, order.end()));
        });
    }

    void buildPage(int tab) {
        if (tab == kDiscountTab && _look.discountPage) {
            drawDiscount();
            // The discount counts as looked at when its page is built while the tab is open; built
            // behind another tab, it keeps its dot.
            if (_tab == kDiscountTab) lookAtDiscount();
            return;
        }
        _lists[tab - 1].set(entriesOf(_selected, tab), true);
    }

    // Null when the row is not for sale or its goods are not in the shop table. Callers take a
    // null to mean an ordinary reward row.
    const ActShopRow* shopOf(const ActRowView& row) const {
        if (row.conf.number("type") != kShopRow) return nullptr;
        return config<ActShopRow>().find(static_cast<int>(row.conf.number("extraData")));
    }

    // Fills one row, whatever its kind. Cells are used again for other rows, so each widget is set
    // both ways and not just when it is wanted.
    void fillEntry(TableViewCell& cell, const ActRowView& row, int tab) {
        const std::int64_t type = row.conf.number("type");
        const bool task = type == kSevendayTaskRow;
        // The seven-day event sells on its discount page and not in its lists, so its rows never
        // count as goods for sale.
        const ActShopRow* sold = _look.discountPage ? nullptr : shopOf(row);
        std::string desc = row.conf.text("desc");
        // The first tab adds the progress to the description and caps it: 12 of 10 reads (10/10).
        // The other tabs use a label of their own and do not cap it, so the same row would read
        // (12/10).
        if (task && tab == 1 && row.targetNum > 0)
            desc += fmt::format("({}/{})", std::min(row.num, row.targetNum), row.targetNum);
        cell.text("txtDesc").setString(desc);
        std::string progress;
        if (task && tab != 1 && row.targetNum > 0) progress = fmt::format("({}/{})", row.num, row.targetNum);
        // Replaces the progress of a login row, which is counted in server days.
        if (_look.loginRows && type == kLoginRow) progress = loginProgress();
        cell.widget("txtProgress").setVisible(!progress.empty());
        cell.text("txtProgress").setString(progress);
        GoodsAmounts goods = row.conf.rewardColumns(6);
        // A row for sale shows what is sold in place of its reward columns.
        if (sold) goods = {{sold->item, sold->num}};
        // A row with no other rewards shows its disciples, one of each, from which the player
        // later picks.
        if (goods.empty() && row.conf.has("disciples") && _look.discountPage) {
            for (const std::int64_t id : row.conf["disciples"].numbers()) goods.push_back({GoodsId(id), 1});
        }
        cell.get<RewardRow>("rewards").setGoods(goods);
        // Waiting rows show one of three things: a mark when the row is no task, the recharge
        // button for a task on the first tab, and the go button for a task on the others.
        const bool waiting = !row.claimed && !row.complete;
        cell.widget("imgDone").setVisible(row.claimed && !sold);
        cell.widget("imgDoneBuy").setVisible(row.claimed && sold);
        Button& get = cell.get<Button>("btnGet");
        get.setVisible(row.claimable());
        get.setTitleText(sold ? "购  买" : "领  取");
        cell.widget("imgNotDone").setVisible(waiting && !task);
        cell.widget("btnRecharge").setVisible(waiting && task && tab == 1);
        cell.widget("btnGo").setVisible(waiting && task && tab != 1);
        fillSale(cell, row, sold);
        const TaskConditionRow* condition =
            task ? config<TaskConditionRow>().find(static_cast<int>(row.conf.number("extraData"))) : nullptr;
        // Without a condition the id is empty, and pressing the button does nothing.
        const FunctionId jump = condition ? condition->jumpId : FunctionId{};
        // The meridians' tasks lead nowhere while the meridians are closed.
        const bool meridians = !_look.discountPage && desc.find("经脉") != std::string::npos;
        // The check is made at the press and not when the row is drawn, so it follows the system
        // opening in the meantime.
        const auto go = [jump, meridians] {
            if (meridians && !model<OpenModel>().systemIsOpen(systemOf("btnCZ7", "sys_disciple"))) return;
            if (jump) ctrl<JumpCtrl>().jumpToFunction(jump);
        };
        cell.onClick("btnRecharge", go);
        cell.onClick("btnGo", go);
        // Copied because the row may be replaced before the press. The sold pointer goes into the
        // shop table and not into the row.
        const int subId = row.subId;
        const bool choice = row.conf.has("disciples") && _look.discountPage;
        // The order matters: goods for sale open the buy face, a plain reward is claimed at once,
        // and a row of disciples first asks for a choice.
        cell.onClick("btnGet", [this, subId, choice, sold] {
            if (sold) return offer(subId, *sold);
            if (!choice) return claim(subId);
            // Remembered for claimFromPanel(), which has no row of its own to go by.
            _choiceRow = subId;
            showFace(SevendayFace::choice);
        });
    }

    // The price, the discount and the purchases left of a row of goods for sale.
    void fillSale(TableViewCell& cell, const ActRowView& row, const ActShopRow* sold) {
        // A row already bought keeps its goods but loses its price.
        cell.widget("pnlPrice").setVisible(sold && !row.claimed);
        cell.widget("txtDiscountTag").setVisible(sold && sold->discount);
        // Hidden before the early return, so a used cell does not show the count of an earlier
        // row.
        cell.widget("txtTimes").setVisible(false);
        if (!sold) return;
        cell.text("txtPrice").setString(numberText(sold->nowPrice.value_or(0)));
        cell.image("imgPriceIcon").loadTexture(iconMgr::getGoodsSmallIconPath(sold->moneyId));
        if (sold->discount) cell.text("txtDiscountTag").setString(numberText(*sold->discount) + "折");
        // The server's count of purchases left stands in for the row's own limit.
        const std::optional<std::int64_t> times =
            row.hasState && row.joinTimesSent ? std::optional(row.joinTimes) : sold->selfTimes;
        // Without a count from the server or a limit in the shop row, purchases are unlimited and
        // nothing is shown.
        cell.widget("txtTimes").setVisible(times.has_value());
        if (times) cell.text("txtTimes").setString(fmt::format("可买{}次", *times));
    }

    // A day's login row reads the server days reached against the day's own.
    std::string loginProgress() const {
        // If the general row says server day 8 and today is day 3, then 8 - 1 + 3 gives 10 days
        // reached. A day that needs 12 reads (10/12), and one that needs 9 is capped to (9/9).
        const ActivityConfRow* day = _set.conf.row(_selected);
        const std::int64_t needed = day ? day->number("serverDay") : 0;
        const std::int64_t reached = std::min(needed, _set.conf.general().number("serverDay") - 1 + _today);
        return fmt::format("({}/{})", reached, needed);
    }

    void offer(int subId, const ActShopRow& sold) {
        // Goods without a present price are sold at their old one, or at 0 when they have neither.
        const Amount price = sold.nowPrice.value_or(sold.oldPrice.value_or(0));
        // The check for enough funds applies to prices in yuanbao; goods priced in anything else
        // go straight to the buy face.
        if (sold.moneyId == ResType::YUANBAO && price > 0 &&
            ctrl<RechargeCtrl>().isShowChargeTip(price, std::string(_look.source))) {
            return;
        }
        // Set once the charge tip is past, and read by claimFromPanel() when the purchase is
        // confirmed.
        _buyRow = subId;
        child<ItemCell>("itemBuy").show({sold.item, sold.num});
        text("txtBuyName").setString(getGoodsName(sold.item));
        text("txtBuyPrice").setString(numberText(price));
        image("imgBuyIcon").loadTexture(iconMgr::getGoodsSmallIconPath(sold.moneyId));
        showFace(SevendayFace::buy);
    }

    // The day's first discount row, and the goods it sells.
    std::pair<const ActRowView*, const ActShopRow*> discount() const {
        // The entries are sorted with claimable rows first, so the first one here need not have
        // the lowest id.
        const std::vector<ActRowView> entries = entriesOf(_selected, kDiscountTab);
        if (entries.empty()) return {};
        // Looked up again because the entries are local copies; the pointer returned must go into
        // _set to outlast this method.
        const ActRowView* row = rowOf(entries.front().subId);
        const ActShopRow* sold = config<ActShopRow>().find(static_cast<int>(row->conf.number("extraData")));
        return {row, sold};
    }

    void drawDiscount() {
        const auto [row, sold] = discount();
        // Without a row or its goods the panel keeps what it showed before.
        if (!row || !sold) return;
        child<ItemCell>("itemDiscount").show({sold->item, sold->num});
        text("txtDiscountName").setString(getGoodsName(sold->item));
        text("txtOldPrice").setString(numberText(sold->oldPrice.value_or(0)));
        text("txtNowPrice").setString(numberText(sold->nowPrice.value_or(0)));
        const std::int64_t quota = sold->serverTimes.value_or(0);
        // Purchases by the whole server are kept by the row's subId, and an id not found counts as
        // 0. A quota of 100 with 30 bought reads 100(剩余70).
        const auto bought = model<ActivityModel>().getSevenQuota().find(row->subId);
        const std::int64_t left = quota - (bought == model<ActivityModel>().getSevenQuota().end() ? 0 : bought->second);
        text("txtQuota").setString(fmt::format("{}(剩余{})", quota, left));
        widget("btnBuy").setVisible(!row->claimed);
        widget("imgBought").setVisible(row->claimed);
    }

    // The server decides whether any are left.
    void buy() {
        // Looked up at the press, so the purchase goes by the present state and day and not by
        // what was last drawn.
        const auto [row, sold] = discount();
        if (!row || !sold) return;
        const Amount price = sold->nowPrice.value_or(0);
        // A true answer means the player was sent to recharge, so the question of buying is not
        // asked.
        if (price > 0 && ctrl<RechargeCtrl>().isShowChargeTip(price, std::string(_look.source))) return;
        // Just the id goes into the callback: the row pointer may be stale by the time the player
        // answers.
        const int subId = row->subId;
        // cb2 belongs to the second button, the one that confirms. Buying is an ordinary claim of
        // the row.
        viewMgr().showUI(pop_two_btn, {.desc = fillText("是否使用$1元宝购买$2？", price, getGoodsName(sold->item)),
                                       .title = "提示",
                                       .btnStr = {"取  消", "确  定"},
                                       .cb2 = guard([this, subId] { claim(subId); }),
                                       .isMask = true});
    }

    // Chests count from 1. Claimed is tested first, since a claimed chest has its score as well. A
    // score equal to the need is enough, and a chest without a row is locked.
    ChestState chestState(int chest) const {
        const ActRowView* row = rowOf(ActivityConst::TreasureIds[static_cast<std::size_t>(chest - 1)]);
        if (row && row->claimed) return ChestState::claimed;
        return row && row->conf.number("extraData") <= _score ? ChestState::claimable : ChestState::locked;
    }

    void drawChests() {
        // The highest need among the chests is the full length of the bar, whatever order the rows
        // are in.
        std::int64_t most = 0;
        for (const int subId : ActivityConst::TreasureIds) {
            if (const ActRowView* row = rowOf(subId)) most = std::max(most, row->conf.number("extraData"));
        }
        for (int chest = 1; chest <= std::ssize(ActivityConst::TreasureIds); ++chest) {
            Widget& button = widget(fmt::format("btnChest{}", chest));
            const ActRowView* row = rowOf(ActivityConst::TreasureIds[static_cast<std::size_t>(chest - 1)]);
            text(button, "txtNeed").setString(row ? numberText(row->conf.number("extraData")) : std::string());
            const ChestState state = chestState(chest);
            image(button, "imgChest")
                .loadTexture(chestImage(_look.chestLooks[static_cast<std::size_t>(chest - 1)], state));
            // Called for every chest, lit or not, so that a dot goes out once its chest is
            // claimed.
            showRedDian(button, _look.chestBadges && state == ChestState::claimable);
        }
        // A score past the last chest fills the bar.
        const float share = most > 0 ? static_cast<float>(std::min(_score, most) * 100 / most) : 0.f;
        // The share is a whole percentage rounded down: 55 of 120 gives 45. With no chest rows it
        // is 0, which avoids dividing by zero.
        child<LoadingBar>("barScore").setPercent(share);
        // The text shows the score uncapped, so it can read 130/120 over a full bar.
        text("txtScore").setString(fmt::format("{}/{}", _score, most));
    }

    void showChest(int chest) {
        // Kept in a field, because the panel's button later needs to know which chest is shown.
        _chest = chest;
        showFace(SevendayFace::chest);
    }

    // The panel stands alone over the day's pages.
    void hidePanel() {
        widget("pnlReward").setVisible(false);
        widget("pnlPages").setVisible(true);
    }

    // Swaps the day's pages for the panel and fills the part that belongs to the face. What a face
    // refers to must be set before the call: _chest, _choiceRow, or _buyRow with the goods in the
    // buy cell.
    void showFace(SevendayFace face) {
        // One button serves the four faces, and claimFromPanel() reads this to know what a press
        // means.
        _face = face;
        widget("pnlReward").setVisible(true);
        widget("pnlPages").setVisible(false);
        widget("pnlChestFace").setVisible(face == SevendayFace::chest);
        // The showcase shares the face of the choice or of the purchase by celebration, so exactly
        // one of the three parts is visible.
        widget("pnlChoiceFace")
            .setVisible(face == SevendayFace::choice || (face == SevendayFace::showcase && _look.discountPage));
        widget("pnlBuyFace")
            .setVisible(face == SevendayFace::buy || (face == SevendayFace::showcase && !_look.discountPage));
        if (face == SevendayFace::chest) {
            const ActRowView* row = rowOf(ActivityConst::TreasureIds[static_cast<std::size_t>(_chest - 1)]);
            const std::int64_t need = row ? row->conf.number("extraData") : 0;
            text("txtChestScore").setString(fmt::format("{}/{}", _score, need));
            child<RewardRow>("chestRewards").setGoods(row ? row->conf.rewardColumns(2) : GoodsAmounts{});
            const ChestState state = chestState(_chest);
            // A locked chest shows its need and rewards, but neither the button nor the mark.
            widget("btnPanelGet").setVisible(state == ChestState::claimable);
            widget("imgPanelDone").setVisible(state == ChestState::claimed);
            return;
        }
        widget("imgPanelDone").setVisible(false);
        // From here on the remaining cases are the seven-day event's choice and showcase; the
        // others are filled by showGoodsFace().
        if (face == SevendayFace::buy || !_look.discountPage) return showGoodsFace(face);
        const ActRowView* choiceRow = nullptr;
        // The loop runs to the end, so the last row with disciples supplies the three places.
        for (const ActRowView& row : _set.rows) {
            if (row.conf.has("disciples")) choiceRow = &row;
        }
        const ActValue::Numbers disciples = choiceRow ? choiceRow->conf["disciples"].numbers() : ActValue::Numbers{};
        for (int i = 1; i <= 3; ++i) {
            const bool there = i <= std::ssize(disciples);
            widget(fmt::format("pnlChoice{}", i)).setVisible(there);
            if (there) {
                child<ItemCell>(fmt::format("itemChoice{}", i)).show({GoodsId(disciples[i - 1]), 1});
                text(fmt::format("txtChoice{}", i)).setString(getGoodsName(GoodsId(disciples[i - 1])));
            }
            // The showcase uses the same places without boxes to tick.
            widget(fmt::format("checkBox{}", i)).setVisible(face == SevendayFace::choice);
        }
        // The showcase's button only closes the panel.
        widget("btnPanelGet").setVisible(true);
        get<Button>("btnPanelGet").setTitleText(face == SevendayFace::choice ? "领  取" : "确  定");
        showChoice();
    }

    // The buy face, or the half-month's showcase of the row that carries it.
    void showGoodsFace(SevendayFace face) {
        Button& button = get<Button>("btnPanelGet");
        button.setVisible(true);
        // The choice face may have left the button grey.
        button.setGray(false);
        button.setTitleText(face == SevendayFace::buy ? "购  买" : "确  定");
        widget("pnlBuyPrice").setVisible(face == SevendayFace::buy);
        // The goods, name and price were already filled in by offer().
        if (face == SevendayFace::buy) return;
        // The showcase takes the first reward of a row with tagReward. The loop does not stop at a
        // match, so with several the last one stays.
        for (const ActRowView& row : _set.rows) {
            if (!row.conf.has("tagReward")) continue;
            const GoodsAmounts goods = row.conf.rewardColumns(1);
            if (goods.empty()) continue;
            child<ItemCell>("itemBuy").show({goods[0].goodsId, 1});
            text("txtBuyName").setString(getGoodsName(goods[0].goodsId));
        }
    }

    // A ticked box stays ticked: the choice is changed, never cleared.
    void showChoice() {
        for (int i = 1; i <= 3; ++i) {
            CheckBox& box = child<CheckBox>(fmt::format("checkBox{}", i));
            box.setSelected(i == _choice);
            // The ticked box takes no presses, which is what keeps it from being cleared.
            box.setTouchEnabled(i != _choice);
        }
        // The button is grey until a disciple is picked. The other faces share the button and must
        // not be greyed here.
        if (_face == SevendayFace::choice) get<Button>("btnPanelGet").setGray(_choice == 0);
    }

    // Sends what the open face stands for: the row being bought, the chest shown, or the chosen
    // disciple.
    void claimFromPanel() {
        if (_face == SevendayFace::showcase) return hidePanel();
        if (_face == SevendayFace::buy) return claim(_buyRow);
        if (_face == SevendayFace::chest) {
            return claim(ActivityConst::TreasureIds[static_cast<std::size_t>(_chest - 1)]);
        }
        // Without a choice the press does nothing and the panel stays open.
        if (_face == SevendayFace::choice && _choice > 0) claim(_choiceRow, _choice);
    }

    // The panel goes with every claim; the rows change when the server's new state comes.
    void claim(int subId, int choice = 0) {
        // Comes before the lock, so the panel closes even when a quick second press sends no
        // request.
        hidePanel();
        if (!_claimLock.take()) return;
        ActivityOperateRequest request{.actId = _look.actId, .subId = subId};
        // The choice, from 1 to 3, goes along as the single extra number; plain claims leave the
        // field unset.
        if (choice > 0) request.extraData = std::vector<std::int64_t>{choice};
        ctrl<ActivityCtrl>().reqOperate(request);
    }

    const Celebration _look;
    // Replaced whole by readState(); the pointers from rowOf() go into it.
    ActRowSet _set;
    std::array<ListOf<ActRowView>, kSevendayTabs> _lists;
    int _today = 1;
    // 0 until the first state is read, then a day from 1 to 7.
    int _selected = 0;
    int _tab = 1;
    std::int64_t _score = 0;
    int _chest = 1;
    int _choiceRow = 0;
    // 0 means none picked. It is not reset when the panel closes, so an earlier pick is still
    // ticked on the next opening.
    int _choice = 0;
    int _buyRow = 0;
    SevendayFace _face = SevendayFace::chest;
    // Shared by every claim of the window, whether from a row, the panel or the discount.
    PressLock _claimLock{*this, "claim", 0.5};
};

// Gives the seven-day look to a type that can be built without arguments.
struct SysSevenday : CelebrationWindow {
    SysSevenday() : CelebrationWindow(kSevenDayLook) {}
};
// The same for the half-month; the two differ in their looks alone.
struct SysMonthCelebration : CelebrationWindow {
    SysMonthCelebration() : CelebrationWindow(kMonthLook) {}
};

}  // namespace

// The half-month below names this window's layout file as its own, so a change to the layout
// touches both celebrations.
VIEW_CLASS(sys_sevenday, SysSevenday, {.desc = "七天乐", .wtype = VC::SYSTEM})
VIEW_CLASS(sys_month_celebration, SysMonthCelebration,
           {.desc = "半月庆典", .file = "limited/sys_sevenday", .wtype = VC::SYSTEM})

}  // namespace cloudstep
