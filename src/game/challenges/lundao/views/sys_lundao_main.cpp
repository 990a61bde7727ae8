// The camp debate: the player's camp with its champion and its words, both shares, the camp's tasks of the day with
// their progress, go and claim buttons, and yesterday's rewards with their claim beside what tomorrow will pay.
#include "engine/widgets/image.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text.h"
#include "game/base/disciple/disciple_pictures.h"
#include "game/base/task_config.h"
#include "game/base/windows/dialog_windows.h"
#include "game/challenges/lundao/lundao_config.h"
#include "game/challenges/lundao/lundao_ctrl.h"
#include "game/challenges/lundao/lundao_windows.h"
#include "game/common/help/help_windows.h"
#include "game/common/item/item_cell.h"
#include "game/stores/open/jump_ctrl.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/components/list_of.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr SystemId kLundaoMainHelp{1066};

class SysLunDaoMain : public View<> {
    void initWidget() override {
        // The list clones pnlTiao for its rows and calls fillTask for each task; the tasks
        // themselves are handed over later by drawTasks.
        _tasks.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlTiao"), .interval = 10},
                      [this](TableViewCell& row, const LunDaoTask& task, int) { fillTask(row, task); });
    }

    void initEventFunc() override {
        onClick("btnTip", [] { viewMgr().showUI(pop_game_tips, {.systemId = kLundaoMainHelp}); });
        onClick("btnGetReward", [] { ctrl<LunDaoCtrl>().reqLastDayReward(); });
        refreshOn(model<LunDaoModel>().EVENT_LUNDAO_UPDATA);
    }

    // Draws at once from what the model already holds while the request is on its way. Without a
    // task list only the side is drawn, and nothing is said about the debate having ended: that is
    // left to redraw.
    void onEnter() override {
        ctrl<LunDaoCtrl>().getData();
        drawSide();
        if (model<LunDaoModel>().getTaskList()) {
            drawTasks();
            drawRewards();
        }
    }

    void redraw() override {
        // An absent list means the debate is over, whereas an empty one is still drawn.
        if (!model<LunDaoModel>().getTaskList()) {
            // Further updates may arrive while the notice is up; the flag keeps it from opening
            // twice. The window itself closes through the notice's button.
            if (_ended) return;
            _ended = true;
            viewMgr().showUI(
                pop_one_btn,
                {.desc = "活动已结束", .btnStr = {"确 定"}, .cb1 = guard([this] { close(); }), .textWidth = 0});
            return;
        }
        drawTasks();
        drawSide();
        drawRewards();
    }

    void drawSide() {
        // Shares and texts come from the same getters the trials hub uses, so both windows show
        // equal figures: a left share of 51 puts 49 on the right.
        const LunDaoModel& debate = model<LunDaoModel>();
        const std::optional<int> camp = debate.getRoleCamps();
        const std::optional<GoodsId> disciple = camp == 1 ? debate.getLDisciple() : debate.getRDisciple();
        Image& portrait = image("imgPerson1");
        portrait.setVisible(disciple.has_value());
        if (disciple) portrait.loadTexture(getIconById(*disciple, MODEL_ICON_TYPE::HALFBODY));
        child<RichText>("txtTitleDes").setString(camp == 1 ? debate.getLdesc() : debate.getRdesc());
        const int left = debate.getLeftRatio();
        text("txtLoad1").setString(fillText("$1%", left));
        text("txtLoad2").setString(fillText("$1%", 100 - left));
        child<LoadingBar>("loadingBar").setPercent(static_cast<float>(left));
        widget("imgNew1").setVisible(camp == 1);
        widget("imgNew2").setVisible(camp == 2);
    }

    void drawTasks() {
        const std::optional<std::vector<LunDaoTask>>& tasks = model<LunDaoModel>().getTaskList();
        // The model's optional is unwrapped into a list, so a missing one clears the rows.
        _tasks.set(tasks.value_or(std::vector<LunDaoTask>{}), true);
    }

    void fillTask(TableViewCell& row, const LunDaoTask& task) {
        // Title, text, reward and jump target all come from the condition's row. Without that row
        // the texts are blank, the reward cell is hidden and the go button does nothing.
        const TaskConditionRow* condition = config<TaskConditionRow>().find(task.condId());
        row.text("txtName").setString(condition ? condition->title : std::string());
        ItemCell& cell = cloudstep::child<ItemCell>(row, "pnlReward/cell");
        const bool rewarded = condition && !condition->reward.empty();
        cell.setVisible(rewarded);
        if (rewarded) cell.show(condition->reward.front());
        row.widget("imgIconTitle").setVisible(LunDaoModel::getTaskType(task.condId()) == LdTaskRow::kMainTask);
        cloudstep::child<RichText>(row, "txtDes").setString(condition ? condition->desc : std::string());
        const M_TXLD::Progress& progress = *task.record.progress;
        Text& need = row.text("txtComeToNeed");
        need.setString(fillTemplate("%s/%s", progress.num.orElse(0), progress.targetNum.orElse(0)));
        // A task passes through three states. Until it is complete it shows the go button with its
        // count, such as 3/5. Once complete but unclaimed it shows the claim button, still with
        // the count. When claimed, the done mark replaces both.
        const bool done = task.complete() && task.finish();
        need.setVisible(!done);
        row.widget("img_done").setVisible(done);
        Widget& go = row.widget("btnGo");
        go.setVisible(!task.complete());
        const FunctionId jump = condition ? condition->jumpId : FunctionId();
        // The jump id is captured by value, so the handler does not depend on the condition row or
        // the task after this call.
        go.setClickFunc(guard([jump] {
            if (jump) ctrl<JumpCtrl>().jumpToFunction(jump);
        }));
        Widget& get = row.widget("btnGet");
        get.setVisible(task.complete() && !task.finish());
        // The id is copied because the model sorts and replaces its task vector, so a reference to
        // the task could not be kept for the press.
        const std::int64_t taskId = task.taskId();
        get.setClickFunc(guard([this, taskId] {
            // The lock has to grant the press before a claim is sent, which holds back repeated
            // presses. The row itself changes only after the reply has updated the model.
            if (_claim.take()) ctrl<LunDaoCtrl>().reqTaskReward(taskId);
        }));
    }

    void drawRewards() {
        const LunDaoModel& debate = model<LunDaoModel>();
        const std::optional<GoodsAmount> yesterday = debate.getYesReward();
        const std::optional<GoodsAmount> won = debate.getWinReward();
        // Each block appears when yesterday's record names its goods; the title mark inside it
        // appears only when that reward was earned, by completing for the first and by winning for
        // the second.
        showCell(widget("pnlYes"), "pnlGoodYes", yesterday, debate.getLastComplete());
        showCell(widget("pnlWin"), "pnlGoodWin", won, debate.getLastIsWinner());
        // The icon belongs between the two blocks, so it needs both of them.
        widget("imgIcon").setVisible(yesterday && won);
        const std::optional<GoodsAmount> tomorrow = debate.getTomorReward();
        ItemCell& tom = child<ItemCell>(widget("pnlGoodTom"), "cell");
        tom.setVisible(tomorrow.has_value());
        if (tomorrow) tom.show(*tomorrow);
        Widget& claim = widget("btnGetReward");
        claim.setVisible(yesterday || won);
        // The button is grey once the reward is taken, or when yesterday was neither completed nor
        // won. A win alone is enough to keep its colour.
        claim.setGray(debate.isGetYesReward() || (!debate.getLastComplete() && !debate.getLastIsWinner()));
        int reached = 0;
        const std::optional<std::vector<LunDaoTask>>& tasks = debate.getTaskList();
        // Claimed tasks count as well, since claiming leaves complete set: of three tasks with one
        // claimed and one waiting to be claimed, the text reads 2/3.
        for (const LunDaoTask& task : tasks.value_or(std::vector<LunDaoTask>{})) reached += task.complete() ? 1 : 0;
        text("txtTargun").setString(fillTemplate("%s/%s", reached, tasks ? tasks->size() : 0));
    }

    // Without goods the block is hidden and its cell left untouched, so old contents stay in it
    // unseen until the next goods arrive.
    void showCell(Widget& block, std::string_view holder, const std::optional<GoodsAmount>& goods, bool tagged) {
        block.setVisible(goods.has_value());
        if (!goods) return;
        Widget& panel = widget(block, holder);
        child<ItemCell>(panel, "cell").show(*goods);
        widget(panel, "imgTitle").setVisible(tagged);
    }

    ListOf<LunDaoTask> _tasks;
    PressLock _claim{*this, "claim", 0.5};
    // Set once and not cleared: this window gives the closing notice a single time.
    bool _ended = false;
};

}  // namespace

VIEW_CLASS(sys_lundao_main, SysLunDaoMain, {.desc = "天下论道", .wtype = VC::SYSTEM})

}  // namespace cloudstep
