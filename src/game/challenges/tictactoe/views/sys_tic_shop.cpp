// The board duel's shop, its goods bought with iron writs, and on the second page the board duel's tasks with their
// progress and rewards.
#include "game/base/goods/goods_icons.h"
#include "game/base/goods/goods_info.h"
#include "game/base/guide.h"
#include "game/base/quality.h"
#include "game/base/res_type.h"
#include "game/base/shop/shop_const.h"
#include "game/challenges/tictactoe/tictactoe_ctrl.h"
#include "game/challenges/tictactoe/tictactoe_windows.h"
#include "game/common/item/item_cell.h"
#include "game/inventory/shop/shop_ctrl.h"
#include "game/inventory/shop/shop_model.h"
#include "game/inventory/shop/shop_pages.h"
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

// Runs one window with two pages: page 1 draws the goods of a single shop type through ShopPages,
// page 2 the task records held by TaskModel. The helpers filter and sort both lists afresh on each
// call, and the fill methods turn one line into one table cell. Entering asks for the tasks, and
// the answer, recognised by this window's name, redraws page 2. Buying a good and claiming a
// reward share one press lock, so a quick second press on either is held off.
constexpr int kShop = ShopTyped::TIC_SHOP;

// An absent count means no limit, so only a count that is present and zero is sold out. The
// presence test has to come first, since the count is read through a dereference.
bool soldOutTicShop(const M_RoleShop::Entry& entry) {
    return entry.leftCount.has() && *entry.leftCount == 0;
}

// Buyable first (an absent count left is no limit), then what cannot be bought, then what is sold out.
int groupOfTicShop(const M_RoleShop::Entry& entry) {
    if (!entry.canBuy) return 1;
    return soldOutTicShop(entry) ? 2 : 0;
}

std::vector<ShopLine> shopLines() {
    std::vector<ShopLine> lines;
    for (const M_RoleShop::Entry& entry : model<ShopModel>().getShopInfosByType(kShop, false)) {
        // The shop entry carries only the id and the buying state; costs, level and goods come
        // from the config row. An entry without a row is logged and left out, and the rest of the
        // page still fills.
        const ShopGoodsRow* row = config<ShopGoodsRow>().find(static_cast<int>(*entry.id));
        if (!row) {
            log4ui.warn("the board shop has no row {}", *entry.id);
            continue;
        }
        // Goods above the role's level are hidden, not greyed: a row that needs level 30 is left
        // out at level 29 and listed at 30.
        if (row->needLevel > model<RoleModel>().getLv()) continue;
        lines.push_back({entry, row});
    }
    // The key is the group first and the row id second. Row 5 sold out with rows 12 and 7 buyable
    // gives 7, 12, 5.
    std::ranges::stable_sort(lines, [](const ShopLine& a, const ShopLine& b) {
        return std::pair(groupOfTicShop(a.entry), a.row->id) < std::pair(groupOfTicShop(b.entry), b.row->id);
    });
    return lines;
}

// Claimable, then unfinished by condition, then claimed.
std::vector<TaskRecord> taskLines() {
    // No group means the tasks have not been stored yet; the page then draws empty until the
    // answer arrives.
    const M_Task::TaskList* group = model<TaskModel>().getTsDataGroup(TaskType::TIC);
    if (!group) return {};
    // The list is copied so that sorting it for display leaves the model's own order alone.
    std::vector<TaskRecord> tasks = *group->list;
    // The claimed flag is tested before the complete flag, because a claimed task is normally
    // complete too and would otherwise rank as claimable.
    const auto rank = [](const TaskRecord& task) { return *task.finish ? 2 : (*task.complete ? 0 : 1); };
    // Only unfinished tasks are compared by condition id. Claimable and claimed tasks count as
    // equal among themselves, and the stable sort keeps them in the model's order.
    std::ranges::stable_sort(tasks, [&](const TaskRecord& a, const TaskRecord& b) {
        if (rank(a) != rank(b)) return rank(a) < rank(b);
        return rank(a) == 1 && *a.condId < *b.condId;
    });
    return tasks;
}

}  // namespace

class SysTicShop : public View<TicShopArgs> {
    void initWidget() override {
        _pages.create(
            *this, {kShop}, {.list = "listView", .cell = "pnl_model", .tab = "btn_page$1", .chosen = "img_sel"},
            [](int) { return shopLines(); },
            [this](TableViewCell& row, const ShopLine& line, int) { fillGoods(row, line); });
        // The list is built inside the task panel, so showing or hiding that panel is enough to
        // switch the whole page.
        _tasks.create(*this, {.parent = &*_pnlTask, .cell = &widget("pnlItem1")},
                      [this](TableViewCell& row, const TaskRecord& task, int) { fillTask(row, task); });
        image(*_pnlChat, "imgResIcon").loadTexture(iconMgr::getGoodsSmallIconPath(ResType::TIEJUAN));
    }

    void initEventFunc() override {
        _pages.bind([this] { drawTop(); });
        // The task page is not a shop: both tabs choose through this window.
        for (int page = 1; page <= 2; ++page) onClick(fillText("btn_page$1", page), [this, page] { select(page); });
        refreshOn(model<RoleModel>().EVENT_RES_INFO_CHANGED);
        // The list request carries this window's name and the answer brings it back; answers to
        // requests made by other windows are ignored here.
        addModelEvent(model<TaskModel>().EVENT_TASKS_ANSWERED, [this](const TasksAnswered& answered) {
            if (answered.uiName == getUiName()) drawTasks();
        });
        // The board refuses to open this shop during a game; closing on a match does the same for
        // a shop that is already open.
        addModelEvent(model<TictactoeModel>().EVENT_MATCHED, [this] { close(); });
    }

    void onEnter() override {
        service<TaskRequests>().reqTaskList(TaskType::TIC, getUiName());
        // Only index 2 opens the tasks; any other value falls back to the goods. Page 2 first
        // draws what the model holds now and is redrawn when the request above is answered.
        select(args().index == 2 ? 2 : 1);
        // While the guide runs, both lists stop taking touches, so the player cannot drag them
        // away from the step being shown.
        if (guide().getIsInGuide()) {
            _listView->setTouchEnabled(false);
            _pnlTask->setTouchEnabled(false);
        }
        _pages.drawListed();
    }

    // ShopPages knows only page 1. Leaving it for page 2 therefore hides its list and its tab mark
    // by hand, while the marks of page 2 are set on both paths so that going back also hides the
    // task panel.
    void select(int page) {
        if (page == 1) {
            _pages.select(1);
        } else {
            _pages.list(1).setVisible(false);
            _page1Chosen->setVisible(false);
            drawTasks();
        }
        _page2Chosen->setVisible(page == 2);
        _pnlTask->setVisible(page == 2);
    }

    // A change of resources touches only the balance text; neither list is rebuilt.
    void redraw() override { drawTop(); }

    void drawTop() { _lblRes->setString(model<RoleModel>().getResNum(ResType::TIEJUAN)); }

    void drawTasks() { _tasks.set(taskLines(), true); }

    // Visibility, colour and button state are set in both directions, so a cell filled earlier
    // with another line keeps nothing of it.
    void fillGoods(TableViewCell& cells, const ShopLine& line) {
        const ShopGoodsRow& row = *line.row;
        const M_RoleShop::Entry& entry = line.entry;
        cells.get<ItemCell>("cell").updateData({.goodsId = row.goodsId, .amount = row.count});
        Text& name = cells.text("lbl_name");
        name.setString(getGoodsName(row.goodsId));
        name.setTextColor(QualityNoOutlineColor(model<BagModel>().getGoodsQuality(row.goodsId)));
        showSoulCount(cells.text("lbl_count"), row.goodsId);
        showCosts(cells, row.consume, "lbl_icon$1", "lbl_need$1");
        Text& condition = cells.text("lbl_condi");
        // The limit text is shown only for goods with fewer than two costs. The string is set
        // regardless, for instance 今日可购买3次 for a count of 3 and 不限购 for an absent one.
        condition.setVisible(row.consume.size() < 2);
        condition.setString(entry.leftCount.has() ? fillText("今日可购买$1次", *entry.leftCount)
                                                  : std::string("不限购"));
        auto& buy = static_cast<Button&>(cells.widget("btnBuy"));
        const bool out = soldOutTicShop(entry);
        buy.setVisible(!out);
        cells.widget("img_done").setVisible(out);
        buy.setEnabled(*entry.canBuy);
        buy.setGray(!*entry.canBuy);
        // The line is captured by copy, because the reference passed in need not outlive this fill
        // while the click comes later.
        buy.setClickFunc(guard(
            [this, line] { exchangeLine(line, kShop, {.chargeFrom = std::string(getUiName()), .lock = &_buyLock}); }));
    }

    void fillTask(TableViewCell& row, const TaskRecord& task) {
        const TaskConditionRow& condition = TaskModel::getTaskCondition(*task.taskId);
        Text& name = row.text("txtName");
        name.setString(condition.desc);
        // A task may have no reward, so the first one is read only after this test; the name then
        // takes that reward's colour.
        if (!condition.reward.empty()) name.setTextColor(getColorByGoodsId(condition.reward[0].goodsId));
        const bool complete = *task.complete;
        const bool claimed = *task.finish;
        // Three states share the cell: progress text until complete, the claim button while
        // complete and unclaimed, the used mark once claimed.
        row.text("txtRate").setVisible(!complete);
        row.text("txtRate").setString(fillText("$1/$2", *task.progress->num, *task.progress->targetNum));
        row.widget("btnConvert").setVisible(complete && !claimed);
        row.widget("imgUsed").setVisible(claimed);
        row.widget("imageZheKou").setVisible(false);
        // The widgets are numbered from 1 and the rewards from 0. With one reward, slot 1 shows
        // reward 0 and slot 2 is hidden before any read past the end.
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
        // Only the task id is kept for the click. The list is asked for again straight after the
        // claim, and its answer redraws the page with the task's new state.
        row.widget("btnConvert").setClickFunc(guard([this, id = *task.taskId] {
            if (!_buyLock.take()) return;
            service<TaskRequests>().reqTaskReward({.category = TaskType::TIC, .taskId = id}, getUiName());
            service<TaskRequests>().reqTaskList(TaskType::TIC, getUiName());
            ctrl<TictactoeCtrl>().getJZQData();
        }));
    }

    ShopPages _pages;
    ListOf<TaskRecord> _tasks;
    // One lock serves purchases and claims alike: exchangeLine receives its address, while the
    // claim handler takes it directly.
    PressLock _buyLock{*this, "buyLock", 0.5};
    Found<Widget> _listView{this, "listView"};
    Found<Widget> _pnlTask{this, "pnlTask"};
    Found<Widget> _btnPage1{this, "btn_page1"};
    Found<Widget> _btnPage2{this, "btn_page2"};
    Found<Widget> _pnlChat{this, "pnl_chat"};
    // Members are initialised in the order they are declared, so the tab buttons must stay above
    // the marks that are looked up inside them.
    Found<Widget> _page1Chosen{this, _btnPage1, "img_sel"};
    Found<Widget> _page2Chosen{this, _btnPage2, "img_sel"};
    Found<Text> _lblRes{this, _pnlChat, "lbl_res"};
};

VIEW_CLASS(sys_tic_shop, SysTicShop, {.desc = "井字商店", .wtype = VC::SYSTEM})

}  // namespace cloudstep
