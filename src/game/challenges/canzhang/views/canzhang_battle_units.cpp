// What a rob fought as a battle shows at its end: the result parts with the fragment robbed, and the card flip
// whose picked card shows the drop.
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/base/res_type.h"
#include "game/battle/battle_ctrl.h"
#include "game/battle/result_model.h"
#include "game/campaign/result/card_flip.h"
#include "game/campaign/result/result_parts.h"
#include "game/challenges/canzhang/canzhang_windows.h"
#include "game/common/item/item_cell.h"
#include "game/stores/bag/bag_model.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Seconds a step of the experience roll on the defeat screen.
constexpr double kDefeatStep = 0.03;
constexpr std::string_view kCanzhangBattleUnitsWonFace = "res/csbimages/argue/lunjian-0052.png";

// May be null, so each reader tests it before use.
const CanzhangRobResult* robResult() {
    return model<ResultModel>().getSaveData().as<CanzhangRobResult>();
}

// One line a reward but disciple experience, lowest goods first.
void showRewardsCanzhangBattleUnits(Widget& lines) {
    const CanzhangRobResult* result = robResult();
    // Without a result or rewards the lines are emptied, so nothing from the layout stays on show.
    // The test comes before the filter: a reply holding disciple experience alone passes it and
    // hands showRewardLines an empty list.
    if (!result || result->reply.chalRewars->empty()) return lines.removeAllChildren();
    GoodsAmounts rewards = toAmounts(result->reply.chalRewars);
    std::erase_if(rewards, [](const GoodsAmount& entry) { return entry.goodsId == ResType::DIZIEXP; });
    showRewardLines(lines, rewards);
}

// The victory part. On entering it rolls the disciples' experience, then shows the fragment robbed
// and whom it was taken from, then the other rewards, all read from the battle's saved result.
class UnitCanZhangWin : public View<> {
    void initEventFunc() override {
        onClick("btnPlayBack", [] { ctrl<BattleCtrl>().restartBattle(); });
    }

    void onEnter() override {
        rollRoleExp(getUiNode());
        showFragment();
        showRewardsCanzhangBattleUnits(*_pnlReward2);
    }

    void showFragment() {
        const CanzhangRobResult* result = robResult();
        Widget& line = *_vmDesc;
        // A won battle need not bring the fragment. One plain text then replaces the contents of
        // the line, and the early return keeps the code below from reading a null result or an
        // absent fragment.
        if (!result || !result->reply.lackChapter.has()) {
            line.removeAllChildren();
            auto& nothing = line.add<Text>();
            nothing.setString("未获得抢夺的残篇");
            nothing.setFontSize(22);
            _pnlReward->setVisible(false);
            return;
        }
        const GoodsId fragment = *result->reply.lackChapter;
        Text& goods = *_txtGoodsName;
        goods.setString(getGoodsName(fragment));
        goods.setTextColor(getColorByQuality(model<BagModel>().getGoodsQuality(fragment)));
        Text& name = *_txtName;
        name.setString(*result->playerData.nickname);
        // A player record without a quality gets the colour of quality 1.
        name.setTextColor(getColorByQuality(result->playerData.quality.has() ? *result->playerData.quality : 1));
        Widget& holder = *_pnlReward;
        auto& cell = holder.add<ItemCell>();
        // The reply names the fragment without a count, so the cell is given one piece.
        cell.show({fragment, 1});
        cell.setTouchEnabled(false);
        cell.showGoodsName({.fontSize = 20});
        // Centred across the holder and a little above its middle: in a holder of 100 by 100 the
        // cell sits at 50, 60.
        cell.setPosition(holder.getContentSize().at({0.5F, 0.6F}));
    }

    Found<Widget> _pnlReward2{this, "pnlReward2"};
    Found<Widget> _vmDesc{this, "vmDesc"};
    Found<Widget> _pnlReward{this, "pnlReward"};
    Found<Text> _txtGoodsName{this, "txtGoodsName"};
    Found<Text> _txtName{this, "txtName"};
};

// The defeat part shares the reward lines with the victory but shows no fragment, and it passes
// its own step, text and sound options to the experience roll.
class UnitCanZhangFail : public View<> {
    void initWidget() override {
        _pnlReward2 = widget("pnlReward2");
        _btnDevelop = widget("btnDevelop");
    }

    void onEnter() override {
        rollRoleExp(getUiNode(), {.stepSeconds = kDefeatStep, .keepsText = true, .levelSound = false});
        showRewardsCanzhangBattleUnits(*_pnlReward2);
        // The advice is bound first and the button shown after it, so the button ends visible
        // whatever the binding did to it.
        bindAdvice(getUiNode());
        // A rob's defeat offers every way on at any level.
        _btnDevelop->setVisible(true);
    }

    Weak<Widget> _pnlReward2;
    Weak<Widget> _btnDevelop;
};

// The card flip of a rob: only the picked card turns.
class PopCanzhangPvpAward : public CardFlip {
    void showAwards(int card) override {
        // Whichever card is picked shows the first drop; further drops are not shown here, and
        // with no drops no card turns.
        if (!_drops.empty()) turn(card, _drops.front(), kCanzhangBattleUnitsWonFace);
    }

    // Read once, as the flip is built, from `dropRewards`, which is apart from the `chalRewars`
    // that the result parts list. Without a rob result it is empty.
    const GoodsAmounts _drops = robResult() ? toAmounts(robResult()->reply.dropRewards) : GoodsAmounts{};
};

}  // namespace

// The two result parts name no layout file, while the card flip names the one under result that it
// uses.
VIEW_CLASS(unit_canzhang_win, UnitCanZhangWin, {.desc = "抢夺胜利"})
VIEW_CLASS(unit_canzhang_fail, UnitCanZhangFail, {.desc = "抢夺失败"})
VIEW_CLASS(pop_canzhang_pvp_award, PopCanzhangPvpAward,
           {.desc = "抢夺翻牌", .file = "result/pop_card_flip", .wtype = VC::POPUP})

}  // namespace cloudstep
