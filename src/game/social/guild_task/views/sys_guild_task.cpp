// The alliance tasks: a tab a hall, the chosen hall's task with its boxes along the bar, and the alliance's total
// progress with the experience it brings.
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/loading_bar.h"
#include "game/base/windows/reward_windows.h"
#include "game/social/guild/guild_model.h"
#include "game/social/guild/guild_windows.h"
#include "game/social/guild_task/guild_task_ctrl.h"
#include "game/social/guild_task/guild_task_windows.h"
#include "game/stores/open/jump_ctrl.h"
#include "game/stores/reddot/reddot_model.h"
#include "runtime/text_format.h"
#include "ui/badges.h"
#include "ui/components/html_label.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// The layout has to hold as many tabs, named btnHall1 to btnHall4.
constexpr int kHalls = 4;
// How far the chosen tab's icon sits below its resting height.
constexpr float kChosenDrop = 8;

// Chosen pictures start at number 3 and the others at 7: hall 2 gives dmrenwu_0004.png when
// chosen, dmrenwu_0008.png when not.
std::string hallIcon(int hall, bool chosen) {
    return fmt::format("res/csbimages/guild/dmrenwu_{:04}.png", (chosen ? 2 : 6) + hall);
}

// The condition's text with its slot filled, in rich form or plain.
std::string taskText(const HallTask& task, bool rich) {
    // The two forms must carry the same numbers: drawHall measures the plain one to set the width
    // of the rich one.
    const M_Guild::TaskProgress& progress = task.progress;
    return taskDes(task.condId,
                   rich ? fillText("<font color=#211d29 size=20>$1</font>/$2", *progress.num, *progress.targetNum)
                        : fillText("$1/$2", *progress.num, *progress.targetNum));
}

class SysGuildTask : public View<> {
    void initWidget() override {
        for (int hall = 1; hall <= kHalls; ++hall) {
            Button& tab = button("btnHall" + std::to_string(hall));
            _tabs.push_back({.button = tab, .icon = image(tab, "imgIcon")});
        }
        // Pushed in box order, so box n lies at n - 1; drawBox finds its widgets by that rule, as
        // setTab does for the tabs.
        for (int box = 1; box <= kTaskBoxes; ++box) {
            Button& chest = button(widget("pnlBar"), "btnBox" + std::to_string(box));
            Node& badge = createRedDian(chest, Vec2{0.9F, 0.85F});
            _boxes.push_back({.button = chest, .need = text(chest, "txtNeed"), .badge = badge});
        }
        // Setting all tabs unchosen first also records each icon's resting height, before choose
        // lowers one of them.
        for (int hall = 1; hall <= kHalls; ++hall) setTab(hall, false);
        const int own = model<GuildTaskModel>().getMyBranch();
        // A branch outside 1 to 4 falls back to the first hall: 3 opens hall 3, 0 opens hall 1.
        choose(own >= 1 && own <= kHalls ? own : 1);
    }

    void initEventFunc() override {
        for (int hall = 1; hall <= kHalls; ++hall) {
            onClick(*_tabs[static_cast<size_t>(hall - 1)].button, [this, hall] { choose(hall); });
        }
        // The task is looked up at the click, so one handler serves whichever hall is drawn.
        // Without a row, or with a row that names no jump, the click does nothing.
        onClick(*_btnGo, [this] {
            const GuildTaskRow* row = GuildTaskModel::getTaskConf(_taskId);
            if (row && row->jumpId) ctrl<JumpCtrl>().jumpToFunction(*row->jumpId);
        });
        // The popup opens without waiting for the reply; it listens to EVENT_TASK_DETAIL for the
        // data that comes later.
        onClick("btnDetail", [this] {
            ctrl<GuildTaskCtrl>().reqMemberTaskProg(_hall);
            viewMgr().showUI(pop_guild_task_detail, {.index = _hall});
        });
        GuildTaskModel& tasks = model<GuildTaskModel>();
        // Shows the claimed box's rewards at the alliance's present level, then redraws the hall
        // so that the box's look and badge are worked out anew.
        addModelEvent(tasks.EVENT_TASK_REWARD, [this](int box) {
            viewMgr().showUI(pop_tips_goods_list,
                             {.goodsList = GuildTaskModel::getTaskBoxReward(box, model<GuildModel>().getGuildLevel()),
                              .imgPath = "res/csbimages/common/tips_0002.png"});
            drawHall();
        });
        addModelEvent(model<GuildModel>().EVENT_EXIT_VIEW, [this] { close(); });
    }

    // Each showing asks again; the reply draws the chosen hall.
    void active(bool show) override {
        View::active(show);
        if (show) ctrl<GuildTaskCtrl>().reqGuildTasks(guard([this] { drawHall(); }));
    }

    // The old tab is released while `_hall` still names it, and drawHall comes last because it
    // reads the new `_hall`. On the first call `_hall` is 0 and there is no tab to release.
    void choose(int hall) {
        if (_hall >= 1) setTab(_hall, false);
        _hall = hall;
        setTab(hall, true);
        drawHall();
    }

    void setTab(int hall, bool chosen) {
        Tab& tab = _tabs[static_cast<size_t>(hall - 1)];
        tab.button->setBright(!chosen);
        tab.button->setGray(chosen);
        // The chosen tab takes no touches, so a second tap on it does not choose the hall again.
        tab.button->setTouchEnabled(!chosen);
        tab.icon->loadTexture(hallIcon(hall, chosen));
        // Recorded once, before the first shift. Were it read anew each time, an icon at 100 would
        // drop to 92 when chosen, stay there when left, and drop to 84 the next time.
        if (!tab.restY) tab.restY = tab.icon->getPositionY();
        tab.icon->setPositionY(*tab.restY - (chosen ? kChosenDrop : 0));
    }

    // The total is itself a percentage, hence the bar's maximum of 100. At 200 experience per
    // percent, a total of 12.5 stands for 2500.
    void drawTotal() {
        const double total = model<GuildTaskModel>().getTaskTotalProg();
        _txtExp->setString(fillText("获得道盟经验：$1", allianceExpOf(total)));
        _txtTotal->setString(fillText("总进度：$1$2", total, "%"));
        _barTotal->setProgress(total, 100);
        _txtExpHint->setString(fillText("(总任务进度每1%获得$1道盟经验)", kExpPerPercent));
    }

    // Draws what the model holds for `_hall` at this moment, so it can run before a reply has
    // come: a hall without a task gets empty texts, a bar at 0 and no boxes.
    void drawHall() {
        drawTotal();
        GuildTaskModel& tasks = model<GuildTaskModel>();
        const HallTask* task = tasks.getGuildTask(_hall);
        const GuildTaskRow* row = task ? GuildTaskModel::getTaskConf(task->taskId) : nullptr;
        const bool mine = _hall == tasks.getMyBranch();
        _txtNotMine->setVisible(!mine);
        _txtNotMine->setString(fillText("上仙,您不可完成$1的任务", hallName(_hall)));
        _btnGo->setVisible(mine);
        // Kept for btnGo and copied by drawBox into the popup's arguments, so it has to be set
        // before the boxes are drawn.
        _taskId = task ? *task->taskId : 0;
        const M_Guild::TaskProgress progress = task ? *task->progress : M_Guild::TaskProgress{};
        _barHall->setProgress(hallProgress(progress), 100);
        _txtTaskName->setString(row ? row->taskName : std::string());
        _txtDesPlain->setString(task ? taskText(*task, false) : std::string());
        // The plain text must already be set here: its measured width, plus 5 to spare, becomes
        // the wrapping width of the rich text.
        _txtDes->setTextWidth(_txtDesPlain->getContentSize().width + 5);
        _txtDes->setString(task ? taskText(*task, true) : std::string());
        const std::vector<TaskBox> boxes = row ? taskBoxes(*row, progress) : std::vector<TaskBox>{};
        // Hidden first because this hall's row may give fewer boxes than the last one drawn;
        // drawBox shows again those it is handed.
        for (Box& box : _boxes) box.button->setVisible(false);
        const float length = _pnlBar->getContentSize().width;
        for (const TaskBox& box : boxes) drawBox(box, mine, length);
    }

    void drawBox(const TaskBox& box, bool mine, float length) {
        Box& shown = _boxes[static_cast<size_t>(box.index - 1)];
        // Claims are kept by box number without a hall. Without `mine`, a box claimed in the
        // player's own hall would look claimed in the other three as well.
        const bool claimed = mine && box.reached && model<GuildTaskModel>().isGetTaskReward(box.index);
        const bool claimable = mine && box.reached && !claimed;
        // In another hall both flags are false, so its boxes keep the unreached picture however
        // far that hall has come.
        const BoxLook look = claimed ? BoxLook::claimed : claimable ? BoxLook::reached : BoxLook::unreached;
        shown.button->setVisible(true);
        shown.button->loadTextureNormal(boxImage(box.index, look));
        // A box at 40 percent of a bar 500 wide stands at x 200.
        shown.button->setPositionX(length * static_cast<float>(box.percent) / 100);
        shown.need->setString(box.label);
        // Being claimable is not enough: the hub's own light for this button must be on too.
        shown.badge->setVisible(claimable && redDots().isLit(redDots().idOf(sys_guild_info, "btn_sys6")));
        const GuildTaskRewardArgs args{.taskId = _taskId,
                                       .index = box.index,
                                       .isGetReward = claimed,
                                       .isReach = mine && box.reached,
                                       .isMyBranch = mine};
        // The handler holds a copy of the arguments, so the popup opens with the box's state as of
        // the draw that set it.
        onClick(*shown.button, [args] { viewMgr().showUI(pop_guild_task_reward, args); });
    }

    struct Tab {
        Weak<Button> button;
        Weak<Image> icon;
        // Empty until the first setTab, which tells "not yet measured" apart from a height of 0.
        std::optional<float> restY;
    };
    struct Box {
        Weak<Button> button;
        Weak<Text> need;
        Weak<Node> badge;
    };

    // 0 until the first choose, then 1 to 4; the tab's index is one less.
    int _hall = 0;
    std::int64_t _taskId = 0;
    std::vector<Tab> _tabs;
    std::vector<Box> _boxes;
    Found<Widget> _pnlBar{this, "pnlBar"};
    Found<LoadingBar> _barHall{this, "barHall"};
    Found<LoadingBar> _barTotal{this, "barTotal"};
    Found<Text> _txtTaskName{this, "txtTaskName"};
    Found<HTMLLabel> _txtDes{this, "txtDes"};
    Found<Text> _txtDesPlain{this, "txtDesPlain"};
    Found<Text> _txtNotMine{this, "txtNotMine"};
    Found<Widget> _btnGo{this, "btnGo"};
    Found<Text> _txtTotal{this, "txtTotal"};
    Found<Text> _txtExp{this, "txtExp"};
    Found<Text> _txtExpHint{this, "txtExpHint"};
};

}  // namespace

VIEW_CLASS(sys_guild_task, SysGuildTask, {.desc = "道盟任务", .wtype = VC::SYSTEM})

}  // namespace cloudstep
