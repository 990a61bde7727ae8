// The tower's stage screen: the three enemies of the stage with their formats and star multipliers, the progress
// through the group of five with its first-clear boxes, the group reward box and the skip switch.
#include <algorithm>

#include "engine/widgets/loading_bar.h"
#include "game/base/fuben_config.h"
#include "game/base/goods/bag_config.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/windows/lineup_windows.h"
#include "game/base/windows/reward_windows.h"
#include "game/battle/battle_ctrl.h"
#include "game/challenges/bloody/views/bloody_screen.h"
#include "game/common/widgets/disciple_figure.h"
#include "game/inventory/shop/shop_ctrl.h"
#include "net/session.h"
#include "runtime/log.h"
#include "runtime/text_format.h"
#include "runtime/variable.h"

namespace cloudstep {
namespace {

using namespace BloodyConst;

// Draws the current stage from the tower model and turns taps on its enemies into battles.
// redraw() first calls rebuild(), which remakes the cards and markers and sets the skip switch and
// the box, and then offers the group reward if one is due. After a claim only rebuild() runs, so
// the offer is not made a second time from the old state. The skip choice and the functions
// already announced live in user variables, so they outlast the screen. A fight started from a
// card or from the line-up window goes through fightEnemy().
constexpr GoodsId kGroupBox{115305};
constexpr GoodsId kFifthBox{122004};
constexpr GoodsId kStageBox{122001};
constexpr std::string_view kSkipVar = "bloodySkipBattle";
constexpr std::string_view kBloodyGuardStarsVar = "bloodyStars";
constexpr int kGroupClosed = 5223;
constexpr int kGroupClosedDim = 100;
constexpr int kShopRewards = 5400;

// The number of entries here also caps the enemy cards that drawCards() makes. kCardTitle is
// indexed by the same position and must be as long.
constexpr std::array<std::string_view, 3> kCardBg{"res/csbimages/bloody/shijuezhen_0032.png",
                                                  "res/csbimages/bloody/shijuezhen_0034.png",
                                                  "res/csbimages/bloody/shijuezhen_0036.png"};
constexpr std::array<std::string_view, 3> kCardTitle{"res/csbimages/bloody/shijuezhen_0039.png",
                                                     "res/csbimages/bloody/shijuezhen_0082.png",
                                                     "res/csbimages/bloody/shijuezhen_0083.png"};

}  // namespace

class SysBloodyGuard : public bloody::Screen {
    void initWidget() override {
        _txtForecast = text("txtForecast");
        // pnlItem is only the pattern for the cards. Each clone must be made visible again, as
        // drawCards() does.
        widget("pnlItem").setVisible(false);
    }

    void initEventFunc() override {
        bloody::Screen::initEventFunc();
        onClick("btnSkip", [this] { tapSkip(); });
        onClick("btnBox", [] { viewMgr().showUI(pop_bloody_five_reward); });
        onClick("btnFight", [] { viewMgr().showUI(pop_bloody_brave); });
        addModelEvent(bloody::tower().EVENT_GET_REWARD, [this](const M_ShiJueZhen::StageReward& reply) {
            // The unlock notice is handed over as the window's callback, so it does not open
            // together with the rewards.
            viewMgr().showUI(pop_tips_goods_list, {.goodsList = reply.rewards,
                                                   .cb = guard([] { announceUnlock(); }),
                                                   .imgPath = "res/csbimages/common/tips_0002.png"});
            rebuild();
        });
    }

    void onEnter() override { bloody::slideIn(*this); }

    // The tower shop's badge follows its rewards.
    void active(bool show) override {
        bloody::Screen::active(show);
        // Asked each time the screen is shown, not only on the first, and left out when there is
        // no connection.
        if (show && session().isConnected()) ctrl<ShopCtrl>().reqShopGoodsSJ(kShopRewards);
    }

    // A group reward claimed at the stage that opens a tower function tells of it, once a function.
    static void announceUnlock() {
        const BloodyModel& tower = bloody::tower();
        const std::optional<int> saved = tower.getSaveLevelId();
        if (!saved) return;
        // The function is looked up by the stage's index, not its level id. Many stages may open
        // nothing, and then there is nothing to tell.
        const std::optional<int> id = tower.getFuncId(BloodyModel::getStageIdx(*saved));
        if (!id || !tower.isOpenFunction(*id)) return;
        // One variable for each function, such as bloodySkip2 for id 2, so announcing one does not
        // silence another.
        const std::string shown = fillText("bloodySkip$1", *id);
        if (!variables().getUserVar(shown).isNull()) return;
        // Written before the notice opens, so it counts as told even if the notice is never read.
        variables().setUserVar(shown, 1);
        // A newly opened function also turns the skip choice on. The button shows it the next time
        // setSkipBtnState() runs.
        variables().setUserVar(std::string(kSkipVar), 1);
        viewMgr().showUI(pop_skip_open, {.id = *id});
    }

    void redraw() override {
        // The stage is redrawn first, so the closing effect plays over current data.
        rebuild();
        // A group just closed: it shuts with a flourish, then its reward is offered, unless it was claimed meanwhile.
        if (groupRewardOnOffer() && !std::exchange(_closingGroup, true)) {
            playWinTopEffect(kGroupClosed, true, guard([this] {
                                 // Cleared before the offer is checked again, so a later redraw
                                 // can play the effect for the next group. While the flag is set,
                                 // redraws do not start a second effect.
                                 _closingGroup = false;
                                 if (groupRewardOnOffer()) viewMgr().showUI(pop_bloody_five_reward);
                             }),
                             kGroupClosedDim);
        }
    }

    // What the stage data shows. A claimed group reward redraws only this: the state that offered it is the server's
    // to change, and the day data that follows the claim brings the change.
    void rebuild() {
        const BloodyModel& tower = bloody::tower();
        _txtForecast->setString(tower.getLocalRank());
        // Without stage data the old cards and markers stay, while the skip switch and box are
        // still brought up to date.
        if (tower.getStageDate()) {
            drawCards();
            drawMarkers();
        }
        setSkipBtnState();
        setFiveBoxState();
    }

    static bool groupRewardOnOffer() {
        const BloodyModel& tower = bloody::tower();
        // The window already being open counts as no offer, which keeps redraws behind it from
        // opening another.
        return tower.getStated() == STATE4 && tower.isFiveLevel() && !viewMgr().findShowUI(pop_bloody_five_reward.name);
    }

    void drawCards() {
        const M_ShiJueZhen::StageData& stage = *bloody::tower().getStageDate();
        Widget& cards = widget("pnlUp2");
        // rebuild() runs many times on one screen, so the old clones go first or the cards would
        // pile up.
        cards.removeAllChildren();
        int position = 0;
        for (const M_ShiJueZhen::Enemy& enemy : stage.monsters) {
            // The position counts before the row check, so a skipped enemy leaves the others their
            // numbers: if the second has no row, the third is still 3. That number picks the
            // pictures and the star rate and is what startBattle() receives.
            if (++position > std::ssize(kCardBg)) break;
            const int k = position;
            if (!config<MonsterGroupRow>().has(static_cast<int>(*enemy.groupId))) {
                logw("bloody: the enemy group {} has no row", *enemy.groupId);
                continue;
            }
            Widget& card = widget("pnlItem").cloneInto(cards);
            card.setVisible(true);
            card.setName(fillText("pnlItem$1", k));
            image(card, "imgItemBg").loadTexture(kCardBg[static_cast<std::size_t>(k - 1)]);
            image(card, "imgTitleBg").loadTexture(kCardTitle[static_cast<std::size_t>(k - 1)]);
            // Held by value, because the tap handler below captures it and runs long after this
            // loop has ended.
            const SjzModeRow mode = BloodyModel::getSjzModelConf(static_cast<int>(*enemy.mode));
            text(card, "txtAtlas1").setString(mode.myDisciple);
            text(card, "txtAtlas2").setString(mode.monsterDisciple);
            text(card, "txtDes2").setString(fillText(" $1倍", BloodyModel::starRateAt(k)));
            const int leader = BloodyModel::getMasterId(static_cast<int>(*enemy.groupId));
            child<DiscipleFigure>(card, "pnlPerson")
                .showModel(BloodyModel::getMasterModel(leader), BloodyModel::getMonsterQuality(leader));
            text(card, "txtName").setString(BloodyModel::getMasterName(leader));
            const bool rewarded = !enemy.reward.empty();
            widget(card, "imgReward").setVisible(rewarded);
            if (rewarded) {
                image(card, "imgRewardCon").loadTexture(iconMgr::getGoodsSmallIconPath(enemy.reward.front().goodsId));
            }
            Button& fight = button(card, "btnAgain");
            // Renamed after it is found by its pattern name, so that the cards' buttons can be
            // told apart: the first becomes btnAgain1.
            fight.setName(fillText("btnAgain$1", k));
            const int groupId = static_cast<int>(*enemy.groupId);
            // Copied out of the stage data, which may have been replaced by the time the card is
            // tapped.
            const GoodsAmounts extra = toAmounts(enemy.reward);
            onClick(fight, [k, extra] { fightEnemy(k, extra); });
            onClick(card, [this, k, groupId, mode, extra] { review(k, groupId, mode, extra); });
        }
    }

    // The one way into a battle from this screen. It does nothing while a battle is under way or
    // when there is no current level.
    static void fightEnemy(int k, const GoodsAmounts& extra) {
        BloodyModel& tower = bloody::tower();
        if (ctrl<BattleCtrl>().getIsInBatter()) return;
        const std::optional<int> current = tower.getCurLvId();
        if (!current) return;
        // The extra reward and the star rate are stored with the tower before the battle is asked
        // for, so they are in place however soon it begins.
        tower.saveExtraReward(extra);
        tower.saveLevelIdTime(*current, BloodyModel::starRateAt(k));
        ctrl<BloodyCtrl>().startBattle(k);
    }

    // Opens the line-up window with the enemy's formation and the disciple limits of both sides.
    // Its callback ends in fightEnemy(), which checks the battle and the level again, as either
    // may have changed while the window was open.
    void review(int k, int groupId, const SjzModeRow& mode, const GoodsAmounts& extra) {
        if (ctrl<BattleCtrl>().getIsInBatter()) return;
        const std::optional<int> current = bloody::tower().getCurLvId();
        if (!current) return;
        viewMgr().showUI(pop_argue_embattle, {.enemyData = BloodyModel::getEnemy(groupId, *current),
                                              .enemyMaxIndex = mode.monsterDisciple,
                                              .myLevel = true,
                                              .atlasNum1 = mode.myDisciple,
                                              .atlasNum2 = mode.monsterDisciple,
                                              .callBack = guard([k, extra] { fightEnemy(k, extra); })});
    }

    void drawMarkers() {
        const BloodyModel& tower = bloody::tower();
        const std::vector<const SjzLevelRow*> rows = tower.getLoadList();
        const std::optional<int> current = tower.getCurLvId();
        // With no current level this is 0, below any stage index counted from 1, so no stage is
        // taken as passed.
        const int c = current ? BloodyModel::getStageIdx(*current) : 0;
        const std::optional<int> history = tower.isHaveLaskTipId() ? tower.getLastTopLvId() : std::nullopt;
        const std::optional<int> today = tower.getTopLvId();
        Widget& markers = widget("pnlLoad");
        markers.removeAllChildren();
        int passed = 0;
        int i = 0;
        for (const SjzLevelRow* row : rows) {
            ++i;
            const int g = BloodyModel::getStageIdx(row->id);
            // The current stage itself is not passed yet; only those before it count.
            if (g < c) ++passed;
            Widget& marker = widget("pnlBox").cloneInto(markers);
            marker.setVisible(true);
            marker.setName(fillText("pnlBox$1", i));
            text(marker, "txtIndex").setString(fillText("第$1关", g));
            const bool box = tower.isHaveBox(row->id);
            Button& boxButton = button(marker, "btnLoadBox");
            boxButton.setVisible(box);
            // i is the place in the list and not the stage index. The last place of each group
            // gets the bigger group's icon, the others the plain one.
            image(marker, "imgBoxIcon")
                .loadTexture(iconMgr::getGoodsSmallIconPath(i % kGroupSize == 0 ? kFifthBox : kStageBox));
            // The box and the index picture share the marker: one shows exactly when the other
            // does not.
            image(marker, "imgIndex").setVisible(!box);
            image(marker, "imgIndex")
                .loadTexture(g < c ? "res/csbimages/bloody/shijuezhen_0027.png"
                                   : "res/csbimages/bloody/shijuezhen_0026.png");
            std::string label;
            // The all-time best is tried first, so a stage that is both bests bears only that
            // label.
            if (history && *history == row->id) {
                label = "历史最高";
            } else if (today && *today == row->id) {
                label = "今日最高";
            }
            text(marker, "txtHistoryDes").setString(label);
            text(marker, "txtHistoryDes").setVisible(!label.empty());
            // The id is copied so that the handler does not hold on to the row pointer of this
            // loop.
            const int levelId = row->id;
            onClick(boxButton, [levelId] {
                viewMgr().showUI(pop_reward_preview,
                                 {.goodsList = getDropGoods(BloodyModel::getDropId(levelId)), .levelId = levelId});
            });
        }
        // An empty list counts as 1 to avoid dividing by zero; nothing is passed then, so the bar
        // stands at 0.
        const double n = rows.empty() ? 1 : static_cast<double>(rows.size());
        // Each passed stage adds 4.5 on top of its even share. With five rows, 2 passed give 40 +
        // 9 = 49 and 4 give 98, while 5 would give 122.5 and are cut to 100.
        child<LoadingBar>("loadingBar").setPercent(std::min(100.0, passed / n * 100 + 4.5 * passed));
    }

    // With SKIPID2 open skipping is free of conditions. With only SKIPID open it needs three stars
    // and a stage no further than the best one reached: at stage 4 with 3 stars stored and a best
    // of 6 it is usable, at stage 7 it is not.
    bool skipUsable() const {
        const BloodyModel& tower = bloody::tower();
        if (tower.isOpenFunction(SKIPID2)) return true;
        if (!tower.isOpenFunction(SKIPID)) return false;
        const std::optional<int> current = tower.getCurLvId();
        const int c = current ? BloodyModel::getStageIdx(*current) : 0;
        // The first stage has none before it to have earned stars, so it is granted the 3 that are
        // needed. A missing variable reads as 0.
        const int stars = c == 1 ? 3 : variables().getUserVar(std::string(kBloodyGuardStarsVar)).asInt(0);
        const std::optional<int> best = tower.getLastTopLvId();
        return stars >= 3 && best && c <= BloodyModel::getStageIdx(*best);
    }

    void setSkipBtnState() {
        const bool usable = skipUsable();
        // The stored choice is not changed while skipping is unusable, so it comes back into force
        // once skipping is usable again.
        const bool on = usable && variables().getUserVar(std::string(kSkipVar)).asInt(0) == 1;
        Button& skip = button("btnSkip");
        // The button is dimmed but not disabled, because tapSkip() still has to tell why it does
        // not work.
        skip.setBright(usable);
        image("imgSkipIcon").setVisible(on);
        // The tower is given the effective value, not the stored one. tapSkip() reads it back to
        // know which way to switch.
        bloody::tower().setIsSkipBatt(on);
    }

    void tapSkip() {
        const BloodyModel& tower = bloody::tower();
        if (skipUsable()) {
            const bool on = !tower.getIsSkipBatt();
            variables().setUserVar(std::string(kSkipVar), on ? 1 : 0);
            // Goes through the common path, so the icon and the tower's flag both follow the
            // variable just written.
            setSkipBtnState();
        } else if (tower.isOpenFunction(SKIPID)) {
            // The function is open but its conditions are not met at this stage; the last branch
            // is for a function not opened yet, and names the stage that opens it.
            viewMgr().showTip("跳过功能不可生效");
        } else {
            viewMgr().showTip(fillText("通过$1关后开启", BloodyModel::getOpenLv(SKIPID)));
        }
    }

    // True from the start of the closing effect until its callback has run.
    bool _closingGroup = false;

    // Once the reward is claimed the box shows a fixed picture; until then it shows the icon of
    // the group box's goods.
    void setFiveBoxState() {
        const bool claimed = bloody::tower().isGetRewardStatus();
        Image& box = image("imgBox");
        box.loadTexture(claimed ? std::string("res/csbimages/bloody/shijuezhen_0031.png")
                                : iconMgr::getGoodsIconPath(kGroupBox));
    }
    Weak<Text> _txtForecast;
};

VIEW_CLASS(sys_bloody_guard, SysBloodyGuard, {.desc = "十绝阵", .wtype = VC::SYSTEM})

}  // namespace cloudstep
