// The seven-day event: seven days of tasks and rewards, a discount a day, and chests that open with the score.
#include "engine/widgets/check_box.h"
#include "engine/widgets/loading_bar.h"
#include "game/activities/activity/activity_ctrl.h"
#include "game/activities/limited/limited_kit.h"
#include "game/activities/limited/limited_windows.h"
#include "game/activities/recharge/recharge_ctrl.h"
#include "game/base/goods/goods_info.h"
#include "game/base/shop/shop_config.h"
#include "game/base/task_config.h"
#include "game/base/windows/dialog_windows.h"
#include "game/common/item/item_cell.h"
#include "game/common/widgets/reward_row.h"
#include "game/stores/open/jump_ctrl.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/badges.h"
#include "ui/components/list_of.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kSevenDay = 20003;
constexpr int kDays = 7;
constexpr int kTabs = 4;
constexpr int kDiscountTab = 4;
constexpr int kTaskRow = 2;
constexpr int kTodayEffect = 5393;
constexpr int kShowcaseDisciple = 350008;
constexpr double kStepSeconds = 0.05;

// The chests' looks, by chest.
constexpr std::array kChestLooks{1, 1, 2, 3, 4};

enum class Face { chest, choice, showcase };

class SysSevenday : public View<> {
    void initWidget() override {
        for (int tab = 1; tab <= 3; ++tab) {
            _lists[tab - 1].create(
                *this,
                {.parent = &widget(fmt::format("pnlList{}", tab)),
                 .cell = &widget("pnlEntry"),
                 .interval = 6,
                 .playAnim = false},
                [this, tab](TableViewCell& cell, const ActRowView& row, int) { fillEntry(cell, row, tab); });
        }
        image("imgPainting").loadTexture(ActivityModel::getDiscipleIcon(GoodsId(kShowcaseDisciple)));
        widget("pnlReward").setVisible(false);
        tickCountdowns();
        timerRepeats(1, "countdown", [this] { tickCountdowns(); });
        // Without the event's state there is nothing to show.
        if (!model<ActivityModel>().getLimitDataById(kSevenDay)) {
            timerAfter(0, [this] { close(); });
            return;
        }
        load();
        playEffect(kTodayEffect, {.parent = &widget(fmt::format("btnSelect{}", _today)),
                                  .loop = true,
                                  .animation = _today < kDays ? "effect_1" : "effect_2"});
        drawAll();
    }

    void initEventFunc() override {
        for (int day = 1; day <= kDays; ++day)
            onClick(fmt::format("btnSelect{}", day), [this, day] { chooseDay(day); });
        for (int tab = 1; tab <= kTabs; ++tab) onClick(fmt::format("btn{}", tab), [this, tab] { chooseTab(tab); });
        for (int chest = 1; chest <= std::ssize(ActivityConst::TreasureIds); ++chest)
            onClick(fmt::format("btnChest{}", chest), [this, chest] { showChest(chest); });
        onClick("btnShowcase", [this] { showFace(Face::showcase); });
        onClick("btnPanelClose", [this] { hidePanel(); });
        onClick("pnlRewardMask", [this] { hidePanel(); });
        onClick("btnPanelGet", [this] { claimFromPanel(); });
        onClick("btnBuy", [this] { buy(); });
        for (int choice = 1; choice <= 3; ++choice) {
            child<CheckBox>(fmt::format("checkBox{}", choice)).onEvent(guard([this, choice](bool) {
                _choice = choice;
                showChoice();
            }));
        }
        refreshOn(model<ActivityModel>().EVENT_ACT({ActKind::Limit, kSevenDay}));
    }

    void redraw() override {
        if (!model<ActivityModel>().getLimitDataById(kSevenDay)) return;
        load();
        drawAll();
    }

    void drawAll() {
        drawDays();
        buildPages();
        drawChests();
    }

    // The state as the server last sent it, and the day's discounts as the whole server has bought them.
    void load() {
        _set = joinActRows(kSevenDay);
        _today = static_cast<int>(std::clamp<std::int64_t>(_set.extraData.empty() ? 1 : _set.extra(0), 1, kDays));
        _score = _set.extra(1);
        if (_selected == 0) _selected = _today;
        for (int day = 1; day <= kDays; ++day) {
            if (const ActivityConfRow* tab = _set.conf.row(day * 100 + kDiscountTab))
                ctrl<ActivityCtrl>().getSevenQuotaConf(static_cast<int>(tab->number("extraData")));
        }
    }

    const ActRowView* rowOf(int subId) const {
        const auto found = std::ranges::find(_set.rows, subId, &ActRowView::subId);
        return found == _set.rows.end() ? nullptr : &*found;
    }

    // A tab's rows: the one its tab row names, and those after it one by one while they are there.
    std::vector<ActRowView> entriesOf(int day, int tab) const {
        std::vector<ActRowView> entries;
        const ActivityConfRow* head = _set.conf.row(day * 100 + tab);
        if (!head) return entries;
        for (int subId = static_cast<int>(head->number("extraData")); const ActRowView* row = rowOf(subId); ++subId)
            entries.push_back(*row);
        sortClaimableFirst(entries, ClaimedOrder::reversed);
        return entries;
    }

    void tickCountdowns() {
        const std::int64_t end = model<ActivityModel>().getActConfigById(kSevenDay).eTime.value_or(0);
        const std::string left = clockLeft(end - serverTime().getTime());
        text("txtHdJz").setString(left);
        text("txtLjJz").setString(left);
    }

    void drawDays() {
        for (int day = 1; day <= kDays; ++day) {
            Button& button = get<Button>(fmt::format("btnSelect{}", day));
            const bool open = day <= _today;
            const bool chosen = day == _selected;
            button.setGray(!open);
            button.setTouchEnabled(!chosen);
            button.setTitleColor(Color::hex(open ? 0xC76027 : 0x454545));
            image(button, "imgChosen").setVisible(chosen);
        }
        const ActivityConfRow* day = _set.conf.row(_selected);
        text("txtDayDesc").setString(day ? day->text("desc") : std::string());
        for (int tab = 1; tab <= kTabs; ++tab) {
            const ActivityConfRow* row = _set.conf.row(_selected * 100 + tab);
            get<Button>(fmt::format("btn{}", tab)).setTitleText(row ? row->text("desc") : std::string());
        }
        drawTabs();
    }

    void chooseDay(int day) {
        if (day > _today) return viewMgr().showTip("活动暂未开启");
        _selected = day;
        drawDays();
        buildPages();
    }

    void chooseTab(int tab) {
        _tab = tab;
        drawTabs();
    }

    void drawTabs() {
        for (int tab = 1; tab <= kTabs; ++tab) {
            Button& button = get<Button>(fmt::format("btn{}", tab));
            const bool chosen = tab == _tab;
            button.loadTextureNormal(chosen ? "res/csbimages/common/tongyong_0072.png"
                                            : "res/csbimages/common/tongyong_0071.png");
            button.setScale(chosen ? 1.f : 0.9f);
            widget(fmt::format("pnlPage{}", tab)).setVisible(chosen);
        }
    }

    // The chosen tab first, then the others in order, a step apart; a new build drops the steps left of the last.
    void buildPages() {
        std::vector<int> order{_tab};
        for (int tab = 1; tab <= kTabs; ++tab) {
            if (tab != _tab) order.push_back(tab);
        }
        cancelTimer("buildPages");
        buildStep(std::move(order));
    }

    void buildStep(std::vector<int> order) {
        if (order.empty()) return;
        timerAfter(kStepSeconds, "buildPages", [this, order] {
            buildPage(order.front());
            buildStep(std::vector<int>(order.begin() + 1, order.end()));
        });
    }

    void buildPage(int tab) {
        if (tab == kDiscountTab) return drawDiscount();
        _lists[tab - 1].set(entriesOf(_selected, tab), true);
    }

    void fillEntry(TableViewCell& cell, const ActRowView& row, int tab) {
        const bool task = row.conf.number("type") == kTaskRow;
        std::string desc = row.conf.text("desc");
        if (task && tab == 1 && row.targetNum > 0)
            desc += fmt::format("({}/{})", std::min(row.num, row.targetNum), row.targetNum);
        cell.text("txtDesc").setString(desc);
        const bool progress = task && tab != 1 && row.targetNum > 0;
        cell.widget("txtProgress").setVisible(progress);
        if (progress) cell.text("txtProgress").setString(fmt::format("({}/{})", row.num, row.targetNum));
        GoodsAmounts goods = row.conf.rewardColumns(6);
        if (goods.empty() && row.conf.has("disciples")) {
            for (const std::int64_t id : row.conf["disciples"].numbers()) goods.push_back({GoodsId(id), 1});
        }
        cell.get<RewardRow>("rewards").setGoods(goods);
        const bool waiting = !row.claimed && !row.complete;
        cell.widget("imgDone").setVisible(row.claimed);
        cell.widget("btnGet").setVisible(row.claimable());
        cell.widget("imgNotDone").setVisible(waiting && !task);
        cell.widget("btnRecharge").setVisible(waiting && task && tab == 1);
        cell.widget("btnGo").setVisible(waiting && task && tab != 1);
        const TaskConditionRow* condition =
            task ? config<TaskConditionRow>().find(static_cast<int>(row.conf.number("extraData"))) : nullptr;
        const FunctionId jump = condition ? condition->jumpId : FunctionId{};
        const auto go = [jump] {
            if (jump) ctrl<JumpCtrl>().jumpToFunction(jump);
        };
        cell.onClick("btnRecharge", go);
        cell.onClick("btnGo", go);
        const int subId = row.subId;
        const bool choice = row.conf.has("disciples");
        cell.onClick("btnGet", [this, subId, choice] {
            if (!choice) return claim(subId);
            _choiceRow = subId;
            showFace(Face::choice);
        });
    }

    // The day's first discount row, and the goods it sells.
    std::pair<const ActRowView*, const ActShopRow*> discount() const {
        const std::vector<ActRowView> entries = entriesOf(_selected, kDiscountTab);
        if (entries.empty()) return {};
        const ActRowView* row = rowOf(entries.front().subId);
        const ActShopRow* sold = config<ActShopRow>().find(static_cast<int>(row->conf.number("extraData")));
        return {row, sold};
    }

    void drawDiscount() {
        const auto [row, sold] = discount();
        if (!row || !sold) return;
        child<ItemCell>("itemDiscount").show({sold->item, sold->num});
        text("txtDiscountName").setString(getGoodsName(sold->item));
        text("txtOldPrice").setString(numberText(sold->oldPrice.value_or(0)));
        text("txtNowPrice").setString(numberText(sold->nowPrice.value_or(0)));
        const std::int64_t quota = sold->serverTimes.value_or(0);
        const auto bought = model<ActivityModel>().getSevenQuota().find(row->subId);
        const std::int64_t left = quota - (bought == model<ActivityModel>().getSevenQuota().end() ? 0 : bought->second);
        text("txtQuota").setString(fmt::format("{}(剩余{})", quota, left));
        widget("btnBuy").setVisible(!row->claimed);
        widget("imgBought").setVisible(row->claimed);
    }

    // The server decides whether any are left.
    void buy() {
        const auto [row, sold] = discount();
        if (!row || !sold) return;
        const Amount price = sold->nowPrice.value_or(0);
        if (price > 0 && ctrl<RechargeCtrl>().isShowChargeTip(price, "sys_sevenday")) return;
        const int subId = row->subId;
        viewMgr().showUI(pop_two_btn, {.desc = fillText("是否使用$1元宝购买$2？", price, getGoodsName(sold->item)),
                                       .title = "提示",
                                       .btnStr = {"取  消", "确  定"},
                                       .cb2 = guard([this, subId] { claim(subId); }),
                                       .isMask = true});
    }

    ChestState chestState(int chest) const {
        const ActRowView* row = rowOf(ActivityConst::TreasureIds[static_cast<std::size_t>(chest - 1)]);
        if (row && row->claimed) return ChestState::claimed;
        return row && row->conf.number("extraData") <= _score ? ChestState::claimable : ChestState::locked;
    }

    void drawChests() {
        std::int64_t most = 0;
        for (const int subId : ActivityConst::TreasureIds) {
            if (const ActRowView* row = rowOf(subId)) most = std::max(most, row->conf.number("extraData"));
        }
        for (int chest = 1; chest <= std::ssize(ActivityConst::TreasureIds); ++chest) {
            Widget& button = widget(fmt::format("btnChest{}", chest));
            const ActRowView* row = rowOf(ActivityConst::TreasureIds[static_cast<std::size_t>(chest - 1)]);
            text(button, "txtNeed").setString(row ? numberText(row->conf.number("extraData")) : std::string());
            const ChestState state = chestState(chest);
            image(button, "imgChest").loadTexture(chestImage(kChestLooks[static_cast<std::size_t>(chest - 1)], state));
            showRedDian(button, state == ChestState::claimable);
        }
        // A score past the last chest fills the bar.
        const float share = most > 0 ? static_cast<float>(std::min(_score, most) * 100 / most) : 0.f;
        child<LoadingBar>("barScore").setPercent(share);
        text("txtScore").setString(fmt::format("{}/{}", _score, most));
    }

    void showChest(int chest) {
        _chest = chest;
        showFace(Face::chest);
    }

    // The panel stands alone over the day's pages.
    void hidePanel() {
        widget("pnlReward").setVisible(false);
        widget("pnlPages").setVisible(true);
    }

    void showFace(Face face) {
        _face = face;
        widget("pnlReward").setVisible(true);
        widget("pnlPages").setVisible(false);
        widget("pnlChestFace").setVisible(face == Face::chest);
        widget("pnlChoiceFace").setVisible(face != Face::chest);
        if (face == Face::chest) {
            const ActRowView* row = rowOf(ActivityConst::TreasureIds[static_cast<std::size_t>(_chest - 1)]);
            const std::int64_t need = row ? row->conf.number("extraData") : 0;
            text("txtChestScore").setString(fmt::format("{}/{}", _score, need));
            child<RewardRow>("chestRewards").setGoods(row ? row->conf.rewardColumns(2) : GoodsAmounts{});
            const ChestState state = chestState(_chest);
            widget("btnPanelGet").setVisible(state == ChestState::claimable);
            widget("imgPanelDone").setVisible(state == ChestState::claimed);
            return;
        }
        widget("imgPanelDone").setVisible(false);
        const ActRowView* choiceRow = nullptr;
        for (const ActRowView& row : _set.rows) {
            if (row.conf.has("disciples")) choiceRow = &row;
        }
        const ActValue::Numbers disciples = choiceRow ? choiceRow->conf["disciples"].numbers() : ActValue::Numbers{};
        for (int i = 1; i <= 3; ++i) {
            const bool there = i <= std::ssize(disciples);
            widget(fmt::format("pnlChoice{}", i)).setVisible(there);
            if (there) child<ItemCell>(fmt::format("itemChoice{}", i)).show({GoodsId(disciples[i - 1]), 1});
            widget(fmt::format("checkBox{}", i)).setVisible(face == Face::choice);
        }
        widget("btnPanelGet").setVisible(face == Face::choice);
        get<Button>("btnPanelGet").setTitleText(face == Face::choice ? "领  取" : "确  定");
        showChoice();
    }

    // A ticked box stays ticked: the choice is changed, never cleared.
    void showChoice() {
        for (int i = 1; i <= 3; ++i) {
            CheckBox& box = child<CheckBox>(fmt::format("checkBox{}", i));
            box.setSelected(i == _choice);
            box.setTouchEnabled(i != _choice);
        }
        if (_face == Face::choice) get<Button>("btnPanelGet").setGray(_choice == 0);
    }

    void claimFromPanel() {
        if (_face == Face::chest) {
            return claim(ActivityConst::TreasureIds[static_cast<std::size_t>(_chest - 1)]);
        }
        if (_face == Face::choice && _choice > 0) claim(_choiceRow, _choice);
    }

    // The panel goes with every claim; the rows change when the server's new state comes.
    void claim(int subId, int choice = 0) {
        hidePanel();
        if (!_claimLock.take()) return;
        ActivityOperateRequest request{.actId = kSevenDay, .subId = subId};
        if (choice > 0) request.extraData = std::vector<std::int64_t>{choice};
        ctrl<ActivityCtrl>().reqOperate(request);
    }

    ActRowSet _set;
    std::array<ListOf<ActRowView>, 3> _lists;
    int _today = 1;
    int _selected = 0;
    int _tab = 1;
    std::int64_t _score = 0;
    int _chest = 1;
    int _choiceRow = 0;
    int _choice = 0;
    Face _face = Face::chest;
    PressLock _claimLock{*this, "claim", 0.5};
};

}  // namespace

VIEW_CLASS(sys_sevenday, SysSevenday, {.desc = "七天乐", .wtype = VC::SYSTEM})

}  // namespace cloudstep
