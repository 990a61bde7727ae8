// The end of a top battle match: won or lost, the points of both sides, the stage's rewards and the score change,
// and the way back to the main screen or straight into the next match.
#include "game/base/goods/goods_icons.h"
#include "game/base/goods/goods_info.h"
#include "game/challenges/topbattle/sanzhenrong_windows.h"
#include "game/challenges/topbattle/views/stage_badge.h"
#include "game/common/item/head_cell.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr int kTopBattleResultResultEffect = 5388;
constexpr Color kScoreColor = Color::hex(0x5fcd0e);
constexpr int kTopBattleResultDefaultQuality = 4;

}  // namespace

// Draws everything once, as the window is built. The outcome, both sides' points and the score
// change come from the argument, since finishing the match zeroes the model's running score; the
// stage, the player and the opponent are read from the models.
class PoTopBattleResult : public TopBattleView<SzrFinal> {
    void initWidget() override {
        // A tie counts as lost: 3 to 3 shows the defeat picture, rewards and effect, as won()
        // needs more points than the opponent.
        const bool won = args().won();
        image("imgResult")
            .loadTexture(won ? "res/csbimages/tictactoe/syjz_0026.png" : "res/csbimages/tictactoe/syjz_0027.png");
        text("lblArtSelf").setString(args().score.mine);
        text("lblArtMatch").setString(args().score.enemy);
        const SanzhenrongModel& szr = model<SanzhenrongModel>();
        const ThreeLineupLevelRow* stage = szr.getSZRStageData();
        Widget& rewards = widget("vwReward1");
        rewards.removeAllChildren();
        // The rewards belong to the stage of the score held as the window opens. With no stage the
        // list is empty and no row is made.
        for (const GoodsAmount& reward : stage ? (won ? stage->rankWinReward : stage->rankReward) : GoodsAmounts{}) {
            Widget& row = widget("modelReward").cloneInto(rewards);
            text(row, "txtCount").setString(reward.amount);
            image(row, "imgReward").loadTexture(iconMgr::getGoodsSmallIconPath(reward.goodsId));
            text(row, "txtDesc").setString("获得" + getGoodsName(reward.goodsId));
        }
        // The score change borrows the reward row's template, without its picture, and goes into a
        // container of its own.
        Widget& score = widget("modelReward").cloneInto(widget("vwReward2"));
        image(score, "imgReward").setVisible(false);
        text(score, "txtDesc").setString("获得积分");
        Text& change = text(score, "txtCount");
        change.setString(args().scoreChange);
        change.setTextColor(kScoreColor);
        const RoleModel& role = model<RoleModel>();
        const auto& detail = role.getDetailInfo();
        child<HeadCell>("imgItem1").updateData({.iconId = *detail.icon, .quality = role.getRoleQuality()});
        text("txtName1").setString(role.getName());
        // The opponent's data must still be held by the model when this window opens. Only the
        // quality has a fallback; the icon and the nickname have to be present.
        const M_ThreeLineup::Enemy& enemy = *szr.getSZREnemyData().enemyData;
        child<HeadCell>("imgItem2")
            .updateData({.iconId = *enemy.icon, .quality = enemy.quality.orElse(kTopBattleResultDefaultQuality)});
        text("txtName2").setString(*enemy.nickname);
        // Each outcome has a pair, an opening played once and a loop after it: effect_1 and
        // effect_2 for a win, effect_3 and effect_4 for a loss.
        playOnceThenLoop(kTopBattleResultResultEffect, widget("nodeEffect"), won ? "effect_1" : "effect_3",
                         won ? "effect_2" : "effect_4");
    }

    void initEventFunc() override {
        onClick("btnSure", [this] { finish(false); });
        onClick("btnOneceAgain", [this] { finish(true); });
    }

    // Both buttons end here and differ only in the flag. This window starts no match itself: it
    // closes and leaves the next move to the main screen, which gets the choice as SzrFinished.
    void finish(bool again) {
        close();
        viewMgr().updateData(sys_top_battle.name, SzrFinished{.isAgain = again});
    }
};

VIEW_CLASS(pop_top_battle_result, PoTopBattleResult, {.desc = "对决结果", .wtype = VC::POPUP})

}  // namespace cloudstep
