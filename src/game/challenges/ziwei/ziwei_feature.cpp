/*
 * Ties the palace into the rest of the game: its entries in the main menu and the trials hub, its
 * controller, victory window, chat links, invitation bubbles and red dots. installZiwei registers
 * it all, and the registered callbacks do their work later. ziweiRd is the common point of the red
 * dots, run at start-up, at task refreshes, when the personal tries change and when the hub asks.
 */
#include <algorithm>

#include "game/base/enter_game.h"
#include "game/base/task_const.h"
#include "game/base/windows/result_windows.h"
#include "game/battle/result_model.h"
#include "game/battle/settlement.h"
#include "game/challenges/lilian/lilian_reddots.h"
#include "game/challenges/lilian/lilian_rows.h"
#include "game/challenges/ziwei/ziwei_ctrl.h"
#include "game/challenges/ziwei/ziwei_windows.h"
#include "game/common/bubbles/bubbles.h"
#include "game/homeland/xuanjing/xuanjing_windows.h"
#include "game/social/chat/chat_model.h"
#include "game/stores/number/number_config.h"
#include "game/stores/number/number_model.h"
#include "game/stores/open/function_open_model.h"
#include "game/stores/open/main_buttons.h"
#include "game/stores/open/open_model.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/reddot/reddot_rules.h"
#include "game/stores/task/task_model.h"
#include "runtime/text_format.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// The palace's place in the trials hub; the entry's dot, its marks and the hub's question must all
// use this same number.
constexpr int kZiweiFeatureTrialsHubPlace = 5;
constexpr std::string_view kZiweiFeatureTemp = "temp";

// A missing record counts as no tries left, so the badge stays dark until the numbers are known.
bool freeTriesLeft() {
    const NumberInfo* info = model<NumberModel>().getNumberInfoById(ZiweiModel::getZwgBaseConfig().timesID);
    return info && info->freeNumber.orElse(0) > 0;
}

// The hub's entry is lit while free tries are left, and is new in each run until the palace is opened; the shop's
// task tab is lit while a palace task's reward waits. The hub's question only adds the free tries to the entry.
bool ziweiRd(bool full) {
    // While the palace is closed to the player, neither dot is touched.
    if (!lilianModeOpen(kZiweiFeatureTrialsHubPlace, sys_ziwei_main.name)) return false;
    RedDotModel& dots = redDots();
    const int entry = lilianEntryDot(kZiweiFeatureTrialsHubPlace);
    if (!full) {
        // The hub's question may light the entry but never puts it out, sets no mark and sends no
        // event; that is left to the full pass.
        if (freeTriesLeft()) dots.retainRedDotId(entry);
        return dots.isLit(entry);
    }
    const int tab = dots.idOf(sys_ziwei_shop.name, "btnItem3");
    // Both states are remembered first, so that the event below goes out only when one of the dots
    // really changed.
    const bool before[]{dots.isLit(entry), dots.isLit(tab)};
    // A mark not set yet becomes 1, and 1 lights the entry even without free tries. Any other
    // value set elsewhere is kept and does not light it.
    if (!entryMark(kZiweiFeatureTrialsHubPlace, kZiweiFeatureTemp))
        setEntryMark(kZiweiFeatureTrialsHubPlace, kZiweiFeatureTemp, 1);
    dots.setRedDot(entry, freeTriesLeft() || entryMark(kZiweiFeatureTrialsHubPlace, kZiweiFeatureTemp) == 1);
    const M_Task::TaskList* tasks = model<TaskModel>().getTsDataGroup(TaskType::ZIWEI);
    // A task waits when it is complete but not yet finished, that is, its reward has not been
    // taken.
    const bool waiting = tasks && std::ranges::any_of(*tasks->list, [](const TaskRecord& task) {
                             return task.complete.orElse(false) && !task.finish.orElse(false);
                         });
    dots.setRedDot(tab, waiting);
    if (before[0] != dots.isLit(entry) || before[1] != dots.isLit(tab)) dots.sendUpEvent();
    return dots.isLit(entry);
}

// A player for whom the palace is shut fights only in others' teams: they are told how many team tries are used.
void afterHunt() {
    if (!model<ResultModel>().isWon()) return;
    if (model<OpenModel>().systemIsOpen(systemOf("btnLilian5", sys_ziwei_main.name))) return;
    const NumberType team = ZiweiModel::getZwgBaseConfig().teamTimesID;
    const NumberRow* row = config<NumberRow>().find(team);
    // Without a table row the total is 0, and without a number record no try counts as free.
    const Amount most = row ? row->resetNumber : 0;
    const NumberInfo* info = model<NumberModel>().getNumberInfoById(team);
    const Amount free = info ? info->freeNumber.orElse(0) : 0;
    // Used tries are the total less the free ones: 5 in all with 3 free reads "2/5". Free tries
    // beyond the total, such as 7 of 5, would give -2 and are held at 0.
    viewMgr().showTip(fillText("已完成$1/$2", std::max<Amount>(0, most - free), most));
}

}  // namespace

void installZiwei() {
    addMainButton(
        {.key = "ZiWei", .window = "sys_ziwei_main", .text = "紫微宫", .strip = MainStrip::more, .rank = 150});
    trialsHubRows().add({.number = 5,
                         .window = std::string(sys_ziwei_main.name),
                         .desc = "组队挑战，闯关得专属装备",
                         .title = "lunjian-0076",
                         .label = "lunjian-0044",
                         .background = "6539",
                         .effect = 5167});
    registerCtrl<ZiweiCtrl>("ziwei");
    resultUnits().victory.add(GAME_TYPED::ZIWEI, unit_wanted_win);
    // A lost hunt shows the campaign's unit.
    addSettlement(GAME_TYPED::ZIWEI, {.onRealEnd = [] { afterHunt(); }});
    // Links in chat reach the palace through this callback. `true` marks the join as coming from
    // chat, which keeps most refusals quiet.
    service<ChatLinks>().joinTeam = [](const std::string& teamUid) {
        ctrl<ZiweiCtrl>().joinTeam({.teamUid = teamUid}, true);
    };
    service<BubbleTags>().add({.name = "ziweigong",
                               .number = 6,
                               .title = "邀请好友",
                               .icon = "res/csbimages/main_icon/6539.png",
                               .gate = BubbleGate{"btnLilian5", std::string(sys_ziwei_main.name)}});
    RedDotRules& rules = redDotRules();
    // Task refreshes and start-up both run the full pass, as either can change the tries or the
    // waiting rewards.
    rules.taskRefresh.add({.name = "ziweiRd", .rank = 30}, [] { ziweiRd(true); });
    rules.startUp.add({.name = "ziweiRd", .rank = 170}, [] { ziweiRd(true); });
    // Opening the palace's window clears the entry's extra mark, so only free tries can keep it
    // lit from then on.
    rules.onSwitch(sys_ziwei_main.name, [] {
        redDotRules().cleanLilianExRed(kZiweiFeatureTrialsHubPlace);
        if (redDots().isAutoUpWin(sys_ziwei_main.name)) redDots().sendUpEvent();
    });
    // The hub gets the light variant, which only reads and adds.
    addLilianRd(kZiweiFeatureTrialsHubPlace, [] { return ziweiRd(false); });
    // Tries spent take the entry's badge at once, not at the next task refresh.
    rules.watch([] {
        model<NumberModel>().EVENT_CHANGE_NUMBER.subscribe([](const NumberInfo& info) {
            // The event covers every counter, so changes to other numbers are passed over.
            if (info.numberType == ZiweiModel::getZwgBaseConfig().timesID) ziweiRd(true);
        });
    });
}

}  // namespace cloudstep
