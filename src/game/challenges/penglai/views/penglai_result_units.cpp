// The realm's parts of the shared victory and defeat windows: what a fight for an island point, a grid cell or the
// palace paid, how much of the palace boss's health it took, or which of the enemy's disciples kept their health.
#include "engine/widgets/loading_bar.h"
#include "game/base/disciple/disciple_pictures.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/base/unit_config.h"
#include "game/base/windows/disciple_windows.h"
#include "game/base/windows/equip_windows.h"
#include "game/base/windows/result_windows.h"
#include "game/battle/battle_ctrl.h"
#include "game/battle/result_model.h"
#include "game/challenges/penglai/grid_board.h"
#include "game/challenges/penglai/palace_rules.h"
#include "game/challenges/penglai/penglaixianyu_ctrl.h"
#include "game/challenges/penglai/penglaixianyu_windows.h"
#include "game/common/item/item_cell.h"
#include "runtime/text_format.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Fills the realm's section of the shared victory and defeat windows, choosing the content by the
// fight type in the arguments. The figures come from the reply that was put into the result slot
// when the battle started, and the enemies come from the realm's model. The slot is read as the
// type each fight stores, so a slot holding something else yields nothing and that section falls
// back to zeros or stays unfilled. The palace has content only in the victory section.
constexpr float kCellGap = 10;

const IslandChallenge& islandFight() {
    return ctrl<PenglaixianyuCtrl>().getModel().getCurrChallengeDataJAD();
}

}  // namespace

class UnitPenglaixianyuWin : public View<PenglaiResultArgs> {
    // The palace panel starts hidden and the heading starts as the general one; showPalace changes
    // both for a boss fight, and the other kinds leave them alone.
    void initWidget() override {
        widget("pnlBiYouGong").setVisible(false);
        text("txtReward").setString("战斗奖励");
        if (args().type == PenglaixianyuConst::JMJAD) showIsland();
        if (args().type == PenglaixianyuConst::JGBGD) showGrid();
        if (args().type == PenglaixianyuConst::YCBYG) showPalace();
    }

    void initEventFunc() override {
        onClick("btnPlayBack", [] { ctrl<BattleCtrl>().restartBattle(); });
    }

    // What the cells that the fight removed were worth.
    void showGrid() {
        const auto* reply = model<ResultModel>().getSaveData().as<M_BaiGuDong::Challenge>();
        // Without a reply of the grid's type the score is 0.
        text("txtScore").setString(reply ? grid::removedScore(reply->delData) : 0);
        // The goods line is the row of its label, image and value.
        widget("lblScoreTips_0").getParent()->setVisible(false);
    }

    // The first opponent pays goods; a boss fight tells how much of the boss's health it took.
    void showPalace() {
        widget("lblScoreTips").setVisible(false);
        const palace::PalaceFight* fight = model<ResultModel>().getSaveData().as<palace::PalaceFight>();
        if (!fight) return;
        const M_QingLongGuan::Challenge& reply = fight->reply;
        // The state was stored by the palace screen as the fight began, so it still tells the kind
        // of fight even if the palace has since moved on to its next stage.
        if (fight->state == 1) {
            // The goods line keeps its place under the heading.
            widget("btnPlayBack").setVisible(false);
            if (reply.rewards->empty()) return;
            // The window has a single goods line, so only the first reward is shown, with its
            // name, count and icon.
            const Goods& first = reply.rewards->front();
            const GoodsId goods = first.goodsId.orElse(GoodsId{});
            text("lblScoreTips_0").setString(fillText("获得$1:", getGoodsName(goods)));
            text("txtYueliVlaue").setString(first.count.orElse(0));
            image("imgYueli").loadTexture(iconMgr::getGoodsIconPath(goods));
        } else if (fight->state == 2) {
            widget("pnlGoodsLine").setVisible(false);
            widget("pnlBiYouGong").setVisible(true);
            // This fight's damage and share of health stand beside the best damage and share that
            // the reply carries, followed by the score. The shares go through percentText, as in
            // the list of damage rewards.
            text("lblNumber").setString(reply.curDamage.orElse(0));
            text(widget("lblBossPersents1"), "lbl").setString(palace::percentText(reply.curHPRatio.orElse(0)));
            text(widget("lblBossPersents2"), "lbl").setString(palace::percentText(reply.maxHPRatio.orElse(0)));
            text(widget("lblMaxACT"), "lbl").setString(reply.maxDamage.orElse(0));
            text(widget("lblTodayScore"), "lbl").setString(reply.score.orElse(0));
            text("txtReward").setString("本次伤害");
        }
    }

    // Takes the score and the goods from the island point that was challenged, not from the
    // battle's reply. A point without goods shows a count of 0.
    void showIsland() {
        const M_Ebi::Point& point = islandFight().point;
        text("txtScore").setString(point.score.orElse(0));
        const Goods& knowledge = point.knowledge.orElse({});
        const GoodsId goods = knowledge.goodsId.orElse(GoodsId{});
        text("txtYueliVlaue").setString(knowledge.count.orElse(0));
        text("lblScoreTips_0").setString(fillText("获得$1:", getGoodsName(goods)));
        image("imgYueli").loadTexture(iconMgr::getGoodsIconPath(goods));
    }
};

class UnitPenglaixianyuFail : public View<PenglaiResultArgs> {
    void initWidget() override {
        // Unlike the victory section, this one offers no replay.
        widget("btnPlayBack").setVisible(false);
        if (args().type == PenglaixianyuConst::JMJAD) showIsland();
        if (args().type == PenglaixianyuConst::JGBGD) showGrid();
    }

    // Each way to grow stronger ends the battle on its way out.
    void initEventFunc() override {
        // Pairs each button with the screen it opens, so another way to grow stronger needs only
        // another row here and the array's size raised.
        const std::array<std::pair<const char*, std::string_view>, 3> ways{{{"btnRecruiting", sys_disciple.name},
                                                                            {"btnEquip", sys_equip_main.name},
                                                                            {"btnDevelop", "sys_martial_arts_cheats"}}};
        for (const auto& [button, screen] : ways) {
            onClick(button, [screen] {
                // The screen's name is copied into the handler, and the array it came from may go.
                // The failure window is closed last, after the new screen has been opened and the
                // battle ended.
                viewMgr().showUI(screen);
                ctrl<BattleCtrl>().realEndBattle();
                viewMgr().closeUI(firstInstance(pop_fuben_failure));
            });
        }
    }

    // The point's disciples that kept some health, in the order of the report.
    void showIsland() {
        const M_Ebi::Challenge* reply = model<ResultModel>().getSaveData().as<M_Ebi::Challenge>();
        if (!reply) return;
        const std::vector<M_Ebi::EnemyDisciple>& enemies = islandFight().discpleInfo;
        Widget& row = widget("pnlContent");
        for (const M_Ebi::HpLeft& left : reply->hpList) {
            // The rate is held within 0 to 100 for the bar: 130 counts as 100 and -5 as 0, which
            // the check below then leaves out.
            const std::int64_t hp = std::clamp<std::int64_t>(left.leftHPRate.orElse(0), 0, 100);
            const GoodsId confId = left.confId.orElse(GoodsId{});
            // The reply's list may name disciples that are not the point's own, so each id is
            // looked up among the enemies of the challenged point.
            const bool known = std::ranges::any_of(
                enemies, [&](const M_Ebi::EnemyDisciple& enemy) { return enemy.confId.orElse(GoodsId{}) == confId; });
            if (hp <= 0 || !known) continue;
            // pnlItem serves as the template and each survivor gets a clone of it. The clone is
            // made visible explicitly, so the template itself can stay hidden.
            Widget& cell = widget("pnlItem").cloneInto(row);
            cell.setVisible(true);
            // The item cell draws the disciple here, so the template's own icon and background
            // give way to it.
            widget(cell, "imgIcon").setVisible(false);
            widget(cell, "imgIconBg").setVisible(false);
            auto& item = cell.get<ItemCell>("itemNode");
            item.updateData({.goodsId = confId, .amount = 1});
            item.setCountVisible(false);
            item.setTouchEnabled(false);
            cell.get<LoadingBar>("LoadingBar").setPercent(static_cast<float>(hp));
        }
    }
    // The grid enemy's disciples, each with the health the fight left it; a robot's by its robot row.
    void showGrid() {
        const auto* reply = model<ResultModel>().getSaveData().as<M_BaiGuDong::Challenge>();
        // Without a reply the list is empty. The enemies are still drawn from the model, and the
        // fallback below decides what their bars show.
        const std::vector<M_BaiGuDong::HpLeft> hpList = reply ? *reply->hpList : std::vector<M_BaiGuDong::HpLeft>{};
        Widget& row = widget("pnlContent");
        // Every enemy gets a cell, the fallen ones too, whereas the island's list leaves those
        // out.
        for (const M_BaiGuDong::Member& enemy : ctrl<PenglaixianyuCtrl>().getModel().getEnemy_baigudong()) {
            const GoodsId confId = enemy.confId.orElse({});
            Widget& cell = widget("pnlCell").cloneInto(row);
            cell.setVisible(true);
            image(cell, "imgIconBg").loadTexture(getHeadBgQuality(enemy.quality.orElse(1)));
            image(cell, "imgIcon").loadTexture(getIconById(confId, MODEL_ICON_TYPE::ICON));
            auto& bar = cell.get<LoadingBar>("loadingBar");
            // An enemy for whom no health is found gets an empty bar, just like one that was
            // beaten.
            bar.setPercent(static_cast<float>(grid::hpLeftOf(enemy, hpList).value_or(0)));
        }
    }
};

VIEW_CLASS(unit_penglaixianyu_win, UnitPenglaixianyuWin, {.desc = "蓬莱胜利"})
VIEW_CLASS(unit_penglaixianyu_fail, UnitPenglaixianyuFail, {.desc = "蓬莱失败"})

}  // namespace cloudstep
