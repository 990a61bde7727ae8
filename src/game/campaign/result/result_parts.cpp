/*
 * Builds the pieces that result units share: the rolling role bar, the reward lines, and the
 * replay and advice buttons. rollRoleExp compares the snapshot in ResultModel with the role's
 * present state, turns the difference into one-percent steps and lets rollBar play them, with
 * callbacks that keep level, marker and text in step. The bind functions only attach click
 * handlers to widgets that the unit's layout must already contain.
 */
#include "game/campaign/result/result_parts.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/loading_bar.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/goods/goods_info.h"
#include "game/base/windows/daofa_windows.h"
#include "game/base/windows/disciple_windows.h"
#include "game/base/windows/equip_windows.h"
#include "game/base/windows/result_windows.h"
#include "game/battle/battle_ctrl.h"
#include "game/battle/result_model.h"
#include "game/campaign/campaign_widgets.h"
#include "game/stores/open/open_ctrl.h"
#include "game/stores/open/open_model.h"
#include "game/stores/role/role_config.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/audio.h"
#include "ui/components/html_label.h"
#include "ui/display.h"

namespace cloudstep {
namespace {

constexpr int kMarkerGlow = 5173;
constexpr int kBarSweep = 5174;
constexpr int kResultPartsLevelUpSound = 6033;
constexpr int kDaofaAdviceLevel = 15;

// The gate is a button name that systemOf looks up together with the screen, and the answer
// decides whether the click may open that screen.
struct Advice {
    std::string_view button;
    std::string_view gate;
    std::string_view screen;
};
constexpr Advice kAdvice[]{{"btnRecruiting", "btnShenJiang", sys_disciple},
                           {"btnEquip", "btnZhuangBei", sys_equip_main},
                           {"btnDevelop", "btnJueJi", sys_daofa_main}};

Amount needOf(int level) {
    const ExpRow* row = config<ExpRow>().find(level);
    return row ? row->needExp : 0;
}

// Moves the bar, its marker and the level but leaves the exp text alone, which is what keepsText
// relies on. The marker sits at the bar's fill edge: 25 percent is a quarter of its width.
void showRoleBar(Widget& part, int level, float percent) {
    auto& bar = part.get<LoadingBar>("loadingBar");
    bar.setPercent(percent);
    part.get("imgLoadIcon1").setPosition(bar.getContentSize().at({percent / 100, 0.5F}));
    part.get<Text>("txtLevel").setString(fillText("$1级", level));
}

void showRoleExp(Widget& part, int level, Amount exp, float percent) {
    showRoleBar(part, level, percent);
    part.get<Text>("txtLoadConsum1").setString(fillText("$1/$2", exp, needOf(level)));
}

}  // namespace

void rollBar(LoadingBar& bar, const BarRoll& roll) {
    bar.setPercent(roll.from);
    if (roll.steps <= 0) return;
    const auto step = bar.guard([&bar, roll] {
        // Tested before the bar moves: from 99 the next step calls onLevel, sets 0 and then
        // reports 0 through onStep. The bar therefore never rests at 100 during a roll.
        const bool full = bar.getPercent() + 1 >= 100;
        if (full) roll.onLevel();
        bar.setPercent(full ? 0 : bar.getPercent() + 1);
        roll.onStep(bar.getPercent());
    });
    bar.runAction(act::repeat(act::sequence(act::delay(roll.stepSeconds), act::call(step)), roll.steps));
}

float expPercent(Amount exp, Amount need) {
    // Exp 150 of 200 gives 75, and 250 of 200 is capped at 100. The test on need also keeps the
    // division away from zero.
    return need > 0 ? std::min(static_cast<float>(exp * 100) / static_cast<float>(need), 100.F) : 100;
}

void rollRoleExp(Widget& unit, const RoleExpRoll& roll) {
    Widget& part = unit.get("loadBg");
    const RoleSnapshot before = model<ResultModel>().getSaveRoleInfo();
    const int level = model<RoleModel>().getLv();
    const Amount exp = model<RoleModel>().getResNum(ResType::EXP);
    const float from = expPercent(before.oldExp, needOf(before.oldLv));
    const float to = expPercent(exp, needOf(level));
    // Each level gained adds 100 steps. From 80 percent to 30 percent one level up is 100 - 50 =
    // 50 steps: 20 to fill and restart at 0, then 30 more. floor drops a fraction of a percent,
    // which the closing call below restores.
    const int steps = (level - before.oldLv) * 100 + static_cast<int>(std::floor(to - from));
    part.setVisible(true);
    showRoleExp(part, before.oldLv, before.oldExp, from);
    if (steps <= 0) return;

    auto& bar = part.get<LoadingBar>("loadingBar");
    // Shared by both callbacks, which run after this function has returned. onLevel changes it
    // before onStep reads it in the same step, so the text at 0 percent already uses the new
    // level's need.
    const auto shownLevel = std::make_shared<int>(before.oldLv);
    const auto onLevel = part.guard([&part, shownLevel, level, roll] {
        // Jumps straight to the final level: a rise from 5 to 8 shows 8 from the first fill on.
        if (!roll.keepsText) *shownLevel = level;
        part.runAction(act::sequence(act::scaleTo(0.2, 1.1F), act::scaleTo(0.2, 1)));
        if (roll.levelSound) audio().playSound(kResultPartsLevelUpSound);
    });
    const auto onStep = part.guard([&part, shownLevel, roll](float percent) {
        if (roll.keepsText) return showRoleBar(part, *shownLevel, percent);
        // The exp shown while rolling is worked back from the bar: 25 percent of a need of 200
        // reads 50. The true figure comes with the closing call.
        const auto shownExp = static_cast<Amount>(static_cast<float>(needOf(*shownLevel)) * percent / 100);
        showRoleExp(part, *shownLevel, shownExp, percent);
    });
    const double seconds = roll.stepSeconds;
    rollBar(bar, {.from = from, .steps = steps, .stepSeconds = seconds, .onLevel = onLevel, .onStep = onStep});
    // On the bar, so that it comes after the last step even when both fall in one frame.
    const double end = roll.keepsText ? seconds * steps : seconds * (steps + 1);
    bar.callAfter(end, [&part, level, exp, to, roll] {
        if (roll.keepsText) return showRoleBar(part, level, to);
        showRoleExp(part, level, exp, to);
    });
    playLoop(part.get("imgLoadIcon1"), kMarkerGlow)
        .runAction(act::sequence(act::delay(seconds * steps), act::removeSelf()));
    // The scale is 1 at a display width of 720 and 1.5 at 1080.
    playOnce(bar, kBarSweep).setScaleX(display().width / 720);
}

void showRewardLines(Widget& column, GoodsAmounts goods) {
    // goods is a copy, so the caller's order stays as it was. The stable sort keeps entries with
    // the same id in their given order.
    std::stable_sort(goods.begin(), goods.end(), [](auto& a, auto& b) { return a.goodsId < b.goodsId; });
    column.removeAllChildren();
    for (const GoodsAmount& entry : goods) {
        const std::string line = fillText("获得$1:<img scale=0.5 path='$2'/>$3", getGoodsName(entry.goodsId),
                                          iconMgr::getGoodsIconPath(entry.goodsId), entry.amount);
        column.add<HTMLLabel>(RichTextParams{.text = line, .color = colorToRGB("#F3EAD3")});
    }
    column.setOpacity(0);
    column.runAction(act::fadeTo(0.8, 225));
}

void bindReplay(Widget& unit) {
    unit.get("btnPlayBack").setClickFunc([] {
        // The check runs at click time, so a function that opens or closes later needs no
        // rebinding.
        if (ctrl<OpenCtrl>().isFuncOpen(systemOf("btnPlayBack", pop_fuben_win))) ctrl<BattleCtrl>().restartBattle();
    });
}

void bindAdvice(Widget& unit) {
    bindReplay(unit);
    unit.get("btnDevelop").setVisible(model<RoleModel>().getLv() >= kDaofaAdviceLevel);
    bindAdviceScreens(unit);
}

void bindAdviceScreens(Widget& unit) {
    for (const Advice& advice : kAdvice) {
        // The captured reference outlives the click handler because kAdvice is a constant of the
        // whole program, not a local.
        unit.get(advice.button).setClickFunc(unit.guard([&advice] {
            if (!ctrl<OpenCtrl>().isFuncOpen(systemOf(advice.gate, advice.screen))) return;
            viewMgr().showUI(advice.screen);
            viewMgr().closeUI(firstInstance(pop_fuben_failure));
        }));
    }
}

}  // namespace cloudstep
