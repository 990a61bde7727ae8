/*
 * Plays the disciple screens by tapping node paths, then checks what the screen shows against the
 * client's models and the requests that the server received. Most tests share a fixture that
 * enters as "veteran", names disciples by their lineup grid and alters records on the server's
 * side inside game.serve. Within a test the steps build on one another: the goods, levels and open
 * popups that one step leaves are what the next starts from, so moving a step can break those
 * after it.
 */
#include <gtest/gtest.h>

#include "engine/widgets/scroll_view.h"
#include "game/roster/disciple/disciple_growth.h"
#include "game/roster/disciple/disciple_model.h"
#include "game/roster/disciple/disciple_pages.h"
#include "game/roster/disciple/disciple_texts.h"
#include "game/roster/disciple/lineup_member.h"
#include "game/roster/disciple/transmigration.h"
#include "game/stores/lineup/lineup_ctrl.h"
#include "game/stores/lineup/lineup_model.h"
#include "standin/features/bag.h"
#include "standin/features/lineup.h"
#include "standin/features/role.h"
#include "standin/features/task.h"
#include "support/game/game.h"
#include "support/game/shapes.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// Gives a widget of the details screen its full path: "btnTupo" becomes
// "sys_disciple_detailed/btnTupo".
std::string page(std::string_view widget) {
    return fmt::format("sys_disciple_detailed/{}", widget);
}

// Every test gets a fresh Game. The tests lean on what "veteran" owns: 凌霜华 in grid 2 and 祝炎 in
// grid 3, both at breakthrough 2, which is why their rows are looked up as "凌霜华+2" and "祝炎+2".
class DiscipleJourney : public testing::Test {
protected:
    Game game;
    // Members are initialised in the order of their declaration, so game must stay above player,
    // whose initializer calls it.
    standin::Player& player = game.enter("veteran");

    // Asks the server's lineup anew at each call, so the id follows whoever stands in the grid
    // now. A test that swaps disciples keeps the old id in a local.
    ItemId inGrid(int grid) { return standin::gridOf(player, GridId(grid)).discItemId; }
    // Takes the id from the server's lineup but the data from the client's bag, so a check through
    // it also shows that the change reached the client. It returns a reference: copy a field first
    // when comparing before with after.
    const DiscipleData& dataOf(int grid) { return model<BagModel>().item(inGrid(grid)).discipleData; }
    // Reads the leading number and stops at the first character that does not belong to it, so
    // "20/100" would give 20. A text that starts with no number makes stoll throw.
    std::int64_t numberIn(const std::string& target) { return std::stoll(game.textOf(target)); }

    // Merges the patch into the server's item and then pushes that item. Without the push the
    // client would go on showing its old record. Fields that the patch leaves out are meant to
    // stay, as when practice is set on top of an earlier refineLv.
    void change(int grid, const DiscipleData& patch) {
        game.serve([&] {
            Item& disciple = standin::itemOf(player, inGrid(grid));
            disciple.discipleData.merge(patch);
            standin::pushItem(player, disciple);
        });
    }

    // Spends the surplus to arrive at an exact stock. The player must hold at least count
    // beforehand, or the amount to spend turns negative.
    void leaveOnly(GoodsId goodsId, Amount count) {
        game.serve([&] { standin::spend(player, {{goodsId, standin::countOf(player, goodsId) - count}}); });
    }

    // Unfolds the action buttons of one disciple's row. It can start from the main screen or from
    // the list already open. The name carries the breakthrough suffix, so it has to change once a
    // disciple has broken through.
    void openRow(std::string_view name) {
        if (!game.isShown("sys_disciple")) game.tap("sys_main/btnShenJiang");
        game.wait(1.1);
        const std::string row = fmt::format("sys_disciple/pnlTiao1@{}/btnMore", name);
        // Those who stand in the lineup come first; the others are scrolled to.
        game.scrollUntilShown("sys_disciple/pnlTableView", fmt::format("sys_disciple/pnlTiao1@{}", name));
        // A row shows its button under one of two names, btnMore or btnMore2. Which one can be
        // told only now that the row has been scrolled into view.
        game.tap(game.isShown(row + "2") ? row + "2" : row);
        game.wait(0.5);
    }

    // Goes on from openRow to the details screen, with action naming the button that picks the
    // page. It waits for that screen to appear, so a test that expects the way to be barred must
    // use openRow and tap by itself.
    void openPage(std::string_view name, std::string_view action) {
        openRow(name);
        game.tap(fmt::format("sys_disciple/{}", action));
        game.waitFor("sys_disciple_detailed");
        game.wait(0.6);
    }
};

// Both skill sheets hold a header of the same names, and each names its own skill.
TEST_F(DiscipleJourney, EachSkillSheetNamesItsOwnSkill) {
    // Opens the popup directly by goods id, without the way through the lists.
    viewMgr().showUI(pop_soul_details, {.goodsId = GoodsId(350025), .selectType = DiscipleConst::SelectType::disciple});
    game.waitFor("pop_soul_details/pnlHb");
    EXPECT_EQ(game.textOf("pop_soul_details/pnlZs/pnlSkillHead/txtName"), "千里冰封");
    EXPECT_EQ(game.textOf("pop_soul_details/pnlHb/pnlSkillHead/txtName"), "冰火两仪");
    EXPECT_EQ(game.textOf("pop_soul_details/pnlHb/vmText/txtName"), "凌霜华");
}

TEST_F(DiscipleJourney, ASoulBecomesADiscipleAndASpareIsRecycled) {
    const auto count = [] { return model<BagModel>().getGoodsCountByType(BagType::DISCIPLE); };
    const int before = count();
    game.tap("sys_main/btnShenJiang");
    // The expected text ends at the slash, so the check does not depend on the list's capacity.
    game.expectText("sys_disciple/txtNumber", fmt::format("{}/", before));
    game.tap("sys_disciple/imgBtn2");
    EXPECT_TRUE(game.shows("sys_disciple/pnlTiao2#2", "钱多宝")) << "enough souls come before better ones";
    game.tap("sys_disciple/pnlTiao2@青崖子/pnlIcon");
    game.expectText("pop_soul_details/txtSL", "64/");
    game.tap("pop_soul_details/img2");
    game.expectText("pop_soul_details/lblTile", "道友详情");
    game.expectText("pop_soul_details/pnlTu", "(进阶+1激活)");
    game.tap("pop_soul_details/img3");
    game.expectText("pop_soul_details/pnlCZEx", "[重铸1级]: ");
    game.tap("pop_soul_details/btnClose");

    game.tap("sys_disciple/pnlTiao2@青崖子/btnGet");
    EXPECT_EQ(count(), before + 1);
    game.wait(6);
    game.waitFor("pop_tips_goods");
    viewMgr().closePopView();
    game.tap("sys_disciple/imgBtn3");
    game.tap("sys_disciple/pnlRecycleCell@姬扶摇/btnGet");
    game.tap("pop_recycle_tip_rewards/btnSure");
    game.tap("pop_recycle_second_confirm/btnSure");
    // One disciple was gained and one recycled, so the count is back where it began.
    EXPECT_EQ(count(), before);
    EXPECT_FALSE(game.shows("sys_disciple/pnlRecycle", "姬扶摇"));
    game.waitFor("pop_tips_goods_list");
    viewMgr().closePopView();

    game.tap("sys_disciple/imgBtn1");
    // Replaces the service's answer so that the disciple in grid 2 counts as the one in
    // transmigration. The id is captured by value, fixed at this point.
    service<Transmigration>().getNowChangeData = [id = inGrid(2)] { return id; };
    openRow("凌霜华+2");
    game.tap("sys_disciple/btnCZ1");
    game.expectToast("上仙，该道友正在转生中");
    EXPECT_FALSE(game.isShown("sys_disciple_detailed"));
}

TEST_F(DiscipleJourney, LevelsRiseByTapByHoldAndByOneKeyAndABreakthroughFollows) {
    openPage("祝炎+2", "btnCZ1");
    game.tap(page("pnlGoods1"));
    auto sent = game.server().received(M_Disciple::levelUp);
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(*sent[0].goods.count, 1);
    game.expectText(page("lbl_exp"), "100/");

    // With 24 pills a two-second hold can empty the stock, which the "x0" below checks.
    leaveOnly(GoodsId(109001), 24);
    game.hold(page("pnlGoods1"), 2);
    sent = game.server().received(M_Disciple::levelUp);
    // The third request on record still takes a single pill, while a later check finds one of ten:
    // a hold starts small and then takes larger bunches.
    EXPECT_EQ(*sent[2].goods.count, 1);
    EXPECT_TRUE(std::ranges::any_of(sent, [](const auto& use) { return use.goods.count == 10; }));
    game.expectText(page("pnlGoods1"), "x0");

    // Both values are copied before the upgrade, since the page moves on with it. What stood as
    // the next level's attribute must then appear as the current one.
    const std::int64_t level = dataOf(3).level;
    const std::string promised = game.textOf(page("lblB1"));
    game.tap(page("btn_keyRefine"));
    game.tap("pop_once_upgrade/btn_confirm");
    game.expectText(page("lbl_jieduan"), fmt::format("{}级", level + 1));
    EXPECT_EQ(game.textOf(page("lblA1")), promised);
    game.tap(page("btn_keyRefine"));
    game.tap("pop_once_upgrade/btn_aTen");
    // The ten-level choice offers 50 as the target. Once that is reached, the next try is refused
    // because a disciple may not pass the player's level.
    game.expectText("pop_once_upgrade/lbl_nextLv", "50");
    game.tap("pop_once_upgrade/btn_confirm");
    game.tap(page("btn_keyRefine"));
    game.expectToast("道友等级不可超过上仙等级");
    EXPECT_GT(standin::counterOf(player, "levelUpDisciple"), 0);

    game.tap(page("imgBtn2"));
    // The current and the promised value are read before the breakthrough: the first must reappear
    // in the success popup, the second on the page afterwards.
    const std::string before = game.textOf(page("lblA3"));
    const std::string after = game.textOf(page("lblB3"));
    game.tap(page("btnTupo"));
    game.expectText("pop_topo_view_success/lblBeforeTitle", "进阶+2");
    EXPECT_EQ(game.textOf("pop_topo_view_success/lblA3"), before);
    game.wait(1);
    game.tapOutside();
    game.expectText(page("lblBeforeTitle"), "进阶+3");
    // What the floater tells must leave the comparison that tells the same readable, as it stands and as it goes.
    EXPECT_FALSE(game.findAll("*/tip_change/line").empty());
    // Eight looks, a quarter of a second apart, cover two seconds of the floater's life. The lines
    // are searched anew each time, as they may be gone by the next look.
    for (int moment = 0; moment < 8; ++moment) {
        for (const Node* line : game.findAll("*/tip_change/line")) {
            for (const Node* text : line->getChildren()) {
                EXPECT_FALSE(text->getWorldBox().intersects(game.waitFor(page("pnlTop")).getWorldBox())) << moment;
            }
        }
        game.wait(0.25);
    }
    EXPECT_EQ(game.textOf(page("lblA3")), after);
    game.expectText(page("vwDisciple"), "祝炎+3");
}

// A new copy that stands in the lineup is not the breakthrough's to spend: the page counts it only once it has left.
TEST_F(DiscipleJourney, TheBreakthroughPageCountsNoCopyThatStandsInTheLineup) {
    // The disciple at breakthrough 2 that stands in grid 3 at the start. The bag holds two copies
    // of its goods, and the other one is the spare.
    const ItemId raised = inGrid(3);
    const Items copies = model<BagModel>().getGoodsById(model<BagModel>().item(raised).goodsId, BagType::DISCIPLE);
    ASSERT_EQ(copies.size(), 2U);
    const ItemId spare = copies[copies[0]->itemId == raised ? 1 : 0]->itemId;
    // First the spare takes the place in the lineup and the raised one has 0 of 1 copies to spend.
    // Then the raised one returns, the spare is free, and the count is 1 of 1.
    for (const auto& [standing, count] : {std::pair{spare, "0/1"}, std::pair{raised, "1/1"}}) {
        SCOPED_TRACE(count);
        ctrl<LineupCtrl>().repDisciple({.itemId = standing, .idx = GridId(3)});
        // Waits for both sides: the server's grid and the client's lineup model.
        ASSERT_TRUE(
            game.waitUntil([&] { return inGrid(3) == standing && model<LineupModel>().isDiscipleBattle(standing); }));
        // A 祝炎 stands beside 凌霜华 anew, which tells of their combined skill.
        game.waitFor("pop_lineup_combine1");
        game.tapOutside();
        game.waitForGone("pop_lineup_combine1");
        openPage("祝炎+2", "btnCZ2");
        game.expectText(page("pnlGoods2/pnlNumber"), count);
        // Tapped twice, yet the level must end at 3 and not go further.
        game.tap(page("btnTupo"), 2);
        // Only the pass with the spare in the lineup is refused. The other leaves its success
        // popup open for the checks after the loop.
        if (standing == spare) {
            game.expectToast("道具数量不足");
            EXPECT_EQ(model<BagModel>().item(raised).discipleData.breakLv, 2);
            game.tap(page("btnClose"));
            game.waitForGone("sys_disciple_detailed");
        }
    }
    game.expectText("pop_topo_view_success/lblBeforeTitle", "进阶+2");
    EXPECT_EQ(model<BagModel>().item(raised).discipleData.breakLv, 3);
    // The spare was the price of the breakthrough, so it is gone from the bag.
    EXPECT_FALSE(model<BagModel>().ifExist(spare));
}

TEST_F(DiscipleJourney, ATrainingResultWaitsThroughLeavingAndThreeRoundsRunByThemselves) {
    openPage("凌霜华+2", "btnCZ3");
    game.tap(page("btnManyTrain"));
    game.tap(page("btnTrain"));
    EXPECT_FALSE(game.isShown(page("btnSure"))) << "not before the reveal has ended";
    // The automatic run is refused while a result still waits to be confirmed.
    game.tap(page("btnFastTrain"));
    game.expectToast("上仙需确认洗髓后再进行一键洗髓操作");
    game.tap(page("btnClose"));
    openPage("凌霜华+2", "btnCZ3");
    EXPECT_TRUE(game.isShown(page("imgManyIcon")));
    EXPECT_FALSE(game.isShown(page("btnTrain")));
    // Copied by value, because confirming may change the record it comes from. Its attrType picks
    // the label to compare: type 1 is read from txtDesNum1.
    const Attr rise = dataOf(2).lastTrainRet.at(0);
    game.tap(page("btnSure"));
    EXPECT_EQ(numberIn(page(fmt::format("txtDesNum{}", *rise.attrType))), *rise.attrValue);

    // 17 are too few for the training chosen above, so a popup opens in place of a request and the
    // server's count stays at 1. The automatic run below pays from the same 17.
    leaveOnly(GoodsId(101003), 17);
    game.tap(page("btnTrain"));
    game.tap("pop_item_approach/btnClose");
    EXPECT_EQ(game.server().count(M_Disciple::trainning), 1U);

    game.tap(page("btnFastTrain"));
    game.tap("pop_disciple_auto_train/checkBox2_2");
    game.expectToast("普通洗髓不需要接续丹");
    game.tap("pop_disciple_auto_train/btnStart");
    game.expectToast("请勾选洗髓条件");
    game.tap("pop_disciple_auto_train/pnlAddition2/checkBox");
    // Goes to 3 rounds here: at 5 a round, as the "15/17" below bears out, 17 pay for three and
    // leave 2.
    game.tap("pop_disciple_auto_train/btn4");
    EXPECT_EQ(game.textOf("pop_disciple_auto_train/lblChooseNumber"), "3");
    game.tap("pop_disciple_auto_train/btnStart");
    game.expectText("pop_disciple_auto_training/lblRequestCount", "2/3");
    game.expectText("pop_disciple_auto_train_result/lblResidueCount", "3");
    game.expectText("pop_disciple_auto_train_result/lblConsume1", "15/17");
    const auto rounds = game.server().received(M_Disciple::fastTrainning);
    ASSERT_EQ(rounds.size(), 3U);
    EXPECT_EQ(*rounds[0].addAttr, std::vector<std::int64_t>{2});
    EXPECT_EQ(*rounds[0].decAttr, std::vector<std::int64_t>{1});

    // A run that is refused ends at once, and one that is stopped sends no more.
    game.serve([&] { standin::grant(player, {{GoodsId(101003), 100}}); });
    // The first pass starts a run and stops it after one round. The second empties the potential
    // points beforehand, so the server refuses its first round and none is counted.
    for (const bool refused : {false, true}) {
        game.tap("pop_disciple_auto_train_result/btnStop");
        EXPECT_FALSE(game.isShown("pop_disciple_auto_training"));
        if (refused) change(2, {.potenPoint = 0});
        for (const char* name : {"pnlAddition1/checkBox", "btn4", "btnStart"}) {
            game.tap(fmt::format("pop_disciple_auto_train/{}", name));
        }
        refused ? game.expectToast("潜力不足") : game.tap("pop_disciple_auto_training/btnStop");
        // Leaves time for further rounds to show themselves if the run had not ended.
        game.wait(3);
        EXPECT_EQ(numberIn("pop_disciple_auto_train_result/lblResidueCount"), refused ? 0 : 1);
    }
    // Three rounds of the full run, one of the stopped run and the refused one make 5: a refused
    // request counts as received.
    EXPECT_EQ(game.server().count(M_Disciple::fastTrainning), 5U);
}

TEST_F(DiscipleJourney, APotentialThatATrainingLeftAloneShowsNoFall) {
    // Sets up one attribute that rises by 4, one that stays at 0 and one that falls by 2. The
    // middle one must show a white "0" without an arrow image, while the other two keep theirs.
    change(2,
           {.lastTrainRet = std::vector<Attr>{
                {.attrType = 1, .attrValue = 4}, {.attrType = 2, .attrValue = 0}, {.attrType = 3, .attrValue = -2}}});
    openPage("凌霜华+2", "btnCZ3");
    game.expectText(page("txtAddNum2"), "0");
    EXPECT_EQ(dynamic_cast<Text&>(game.waitFor(page("txtAddNum2"))).getTextColor(), Color::white);
    EXPECT_FALSE(game.isShown(page("imgAdd2")));
    EXPECT_TRUE(game.isShown(page("imgAdd1")));
    EXPECT_TRUE(game.isShown(page("imgAdd3")));
}

TEST_F(DiscipleJourney, RefiningLeadsToARealmAndLeavingAsksByTheDiscipleShown) {
    change(2, {.refineLv = 5});
    openPage("凌霜华+2", "btnCZ5");
    // One refining leaves practice short of the 130 that the level needs. That unfinished practice
    // is what makes leaving ask first.
    game.tap(page("btnXL"));
    game.expectText(page("txtXLValue"), fmt::format("{}/130", *dataOf(2).practice));
    game.expectText(page("txtTishi"), "较低概率");
    game.tap(page("btnClose"));
    // This button stays on the page, which is why the steps that follow can go on using it.
    game.tap("pop_lianhun_return_tips/btnGoOn");

    // The record holds over the last reply.
    change(2, {.practice = 65});
    // The next disciple is shown now, and closing goes through without the question.
    game.tap(page("btn_sRight"));
    game.tap(page("btnClose"));
    game.waitForGone("sys_disciple_detailed");
    // Enters by the neighbour and turns back with the arrow, so the page must load the record of
    // the disciple in grid 2: 65 of 130, with a better chance than before.
    viewMgr().showUI(sys_disciple_detailed, {inGrid(3), DisciplePage::soulRefine});
    game.tap(page("btn_sLeft"));
    game.expectText(page("txtXLValue"), "65/130");
    game.expectText(page("txtTishi"), "一般概率");
    // Changing the tab asks the same question as closing does.
    game.tap(page("imgBtn1"));
    game.tap("pop_lianhun_return_tips/btnGoOn");

    // Held long enough to fill the practice and pass the level.
    game.hold(page("btnXL"), 4);
    game.expectText("pop_soulmaking_success/lblBeforeTitle", "五重");
    game.expectText("pop_soulmaking_success/lblB1", "6%");
    EXPECT_EQ(*dataOf(2).practice, 0) << "the new level ends the repeat, and the release sends nothing";
    game.tapOutside();
    game.tap(page("btnState"));
    game.tap("pop_disciple_practice/btnDown");
    game.expectText("pop_state_success/lblBeforeTitle", "未激活");
    game.wait(0.5);
    game.tapOutside();
    game.expectText("pop_disciple_practice/txtJinjie1", "炼气境");
    // The first realm was granted. The second needs a higher refining level than this disciple
    // has.
    game.tap("pop_disciple_practice/btnDown");
    game.expectToast("炼魂等级不足");
}

TEST_F(DiscipleJourney, PillsAreTakenUpToTheLimitOfTheDiscipleShown) {
    openPage("凌霜华+2", "btnCZ4");
    game.tap(page("pnlCell@龙力丹/btnCell1"));
    game.tap("pop_pill_use/btn4");
    EXPECT_EQ(game.textOf("pop_pill_use/lblChooseNumber"), "5");
    game.tap("pop_pill_use/btnUse");
    game.expectText(page("pnlAdded"), "服用5颗龙力丹");
    // Five pills give 2.5%, half a percent each.
    game.expectText(page("lbl2"), "攻击+2.5%");
    game.tap(page("btnAttribute"));
    game.expectText("pop_pill_attribute/pnl2/lblAttack", "+2.5%");
    game.tap("pop_pill_attribute/btnClose");
    game.drag(page("pnlCell#1"), {0, 320}, 1);
    game.expectText(page("pnlCell@龙力丹"), "已达上限");

    game.tap(page("btnMove"));
    game.wait(0.6);
    // A drag of 25 is too short to turn to another disciple, so the pill still reads 5/5 below.
    // The later drag of 60 does turn, and the same pill reads 0/5.
    game.drag(page("vwDisciple"), {-25, 0});
    game.wait(1);
    // The panel at rest ends at the page's foot: the rows below it are seen with the panel raised.
    game.tap(page("btnMove"));
    game.wait(0.6);
    game.scrollUntilShown(page("pnlTableView"), page("pnlCell@龙力丹"));
    game.expectText(page("pnlCell@龙力丹"), "(5/5)");
    game.tap(page("btnMove"));
    game.wait(0.6);
    game.drag(page("vwDisciple"), {-60, 0});
    game.tap(page("btnMove"));
    game.wait(0.6);
    game.scrollUntilShown(page("pnlTableView"), page("pnlCell@龙力丹"));
    game.expectText(page("pnlCell@龙力丹"), "(0/5)");
    game.tap(page("btnBackUI"));
    game.waitFor("sys_disciple");
}

// At rest, raised and at rest again, on every shape, the pills' panel shows whole down to the frame at its foot, and so
// does its list's view, while at rest it leaves the disciple above it in sight, where at rest the panel ran on past
// the page's foot and the list ended mid-row in a hard line without the panel's frame.
TEST(DisciplePills, ThePillsPanelEndsInItsFrameAtRestAndRaised) {
    forEachShape([&](Game& game) {
        game.enter("veteran");
        game.tap("sys_main/btnShenJiang");
        game.tap("sys_disciple/btnMore2");
        game.wait(0.5);
        game.tap("sys_disciple/btnCZ4");
        const Node& panel = game.waitFor(page("pnlMain"));
        const std::vector<Node*> inList = game.waitFor(page("pnlTableView")).getChildren();
        // The list's view is told from its siblings by type, not by name.
        const auto table =
            std::ranges::find_if(inList, [](const Node* each) { return dynamic_cast<const ScrollView*>(each); });
        ASSERT_NE(table, inList.end());
        const Node& list = **table;
        const Node& room = *game.find(page("pnlFigureRoom"));
        game.wait(1);
        // Tests the two lower corners, y growing upwards. The box is drawn in by one unit so that
        // the points lie inside the node and not on its very edge.
        const auto whole = [](const Node& node, std::string_view what, std::string_view state) {
            const Rect box = node.getWorldBox().expanded(-1);
            EXPECT_TRUE(node.isUnclippedAt(box.origin()) && node.isUnclippedAt({box.maxX(), box.minY()}))
                << what << "'s foot is cut " << state;
        };
        for (const std::string_view state : {"at rest", "raised", "at rest again"}) {
            // The first state is the one the page opens in; each later one is reached by a tap on
            // the same button.
            if (state != "at rest") {
                game.tap(page("btnMove"));
                game.wait(1);
            }
            whole(panel, "the panel", state);
            whole(list, "the list's view", state);
            // Raised, the panel covers the figure's room up to its top. At rest it ends where that
            // room begins.
            const float top = state == "raised" ? room.getWorldBox().maxY() : room.getWorldBox().minY();
            EXPECT_NEAR(panel.getWorldBox().maxY(), top, 0.5) << state;
        }
    });
}

TEST_F(DiscipleJourney, EachPageThatTheArrowsReachShowsItsDisciple) {
    const Grids listed = model<LineupModel>().getDiscipleList();
    // The loop reads listed[1] to listed[3], so four disciples are needed.
    ASSERT_GE(listed.size(), 4U);
    viewMgr().showUI(sys_disciple_detailed, {listed[0]->discItemId, DisciplePage::levelUp});
    for (size_t index = 1; index < 4; ++index) {
        SCOPED_TRACE(index);
        game.tap(page("btn_sRight"));
        game.wait(0.7);
        const Item& disciple = model<BagModel>().item(listed[index]->discItemId);
        // A wait of 0 demands that the name is there already. Position 1 in the list is
        // pnlDisciple2, as the nodes count from 1.
        game.expectText(page(fmt::format("pnlDisciple{}/demandLabel", index + 1)), nameWithBreak(disciple), 0);
    }
}

TEST_F(DiscipleJourney, PagesThatGoWhileAnEffectPlaysLeaveTheRecordRightAndNothingInTheWay) {
    // With 129 of the 130 practice gathered, a single tap is enough to pass the level.
    change(2, {.refineLv = 5, .practice = 129});
    // Copied as numbers, since the record itself changes in the loop.
    const std::int64_t breakLv = dataOf(2).breakLv;
    const std::int64_t refineLv = dataOf(2).refineLv;
    // The second row is looked up as +3 because the first pass has raised that disciple's
    // breakthrough by one.
    const std::tuple<const char*, const char*, const char*> pages[] = {{"凌霜华+2", "btnCZ2", "btnTupo"},
                                                                       {"凌霜华+3", "btnCZ5", "btnXL"}};
    for (const auto& [row, action, button] : pages) {
        SCOPED_TRACE(action);
        openPage(row, action);
        game.tap(page(button));
        // As when a jump or a reboot takes the screen away while the flash still plays.
        viewMgr().closeUI(sys_disciple_detailed);
        // Time enough for the effect to end, after which its success popup must not come up over
        // the list.
        game.wait(3);
        EXPECT_FALSE(game.isShown(pop_topo_view_success) || game.isShown(pop_soulmaking_success));
        EXPECT_TRUE(game.isShown("sys_disciple"));
    }
    EXPECT_EQ(dataOf(2).breakLv, breakLv + 1);
    EXPECT_GT(dataOf(2).refineLv, refineLv);
    openPage("凌霜华+3", "btnCZ2");
    game.expectText(page("lblBeforeTitle"), "进阶+3");

    // A tab chosen while a training result is still being revealed: the result waits on the record.
    game.tap(page("imgBtn3"));
    game.tap(page("btnTrain"));
    // Leaves the tab right after the request, so the result arrives while another page is shown.
    game.tap(page("imgBtn1"));
    game.wait(3);
    game.tap(page("imgBtn3"));
    EXPECT_TRUE(game.isShown(page("btnSure")));
    EXPECT_FALSE(game.isShown(page("btnTrain")));
}

TEST_F(DiscipleJourney, TopLevelsOfferNothingAndAScreenWhoseDiscipleIsGoneCloses) {
    // Puts the one in grid 1 at the top of breakthrough, realm and refining at once.
    change(1, {.breakLv = 8, .realmLv = 8, .refineLv = 20});
    // Opened without an id, the screen shows the player's own character, whom the level page
    // refuses to raise.
    viewMgr().showUI(sys_disciple_detailed);
    game.tap(page("pnlGoods1"));
    game.expectToast("上仙不能在此升级");
    game.tap(page("imgBtn2"));
    game.expectText(page("lblDemand"), "已达最大等级");
    EXPECT_FALSE(game.isShown(page("btnTupo")));
    game.tap(page("imgBtn4"));
    game.waitFor(page("txtMax"));
    EXPECT_FALSE(game.canTap(page("btnXL")));
    game.tap(page("btnState"));
    game.waitFor("pop_disciple_practice/txtFull");
    game.tap("pop_disciple_practice/btnClose");
    game.tap(page("btnClose"));

    const ItemId spare = model<BagModel>().getGoodsById(GoodsId(310001)).at(0)->itemId;
    viewMgr().showUI(sys_disciple_detailed, {spare, DisciplePage::training});
    // The arrows turn through the lineup, and this copy is shown without them.
    EXPECT_FALSE(game.isShown(page("btn_sLeft")) || game.isShown(page("btn_sRight")));
    // Taking the item away on the server must close the screen by itself, with no tap.
    game.serve([&] { standin::takeItem(player, spare); });
    EXPECT_FALSE(game.isShown("sys_disciple_detailed"));
}

// Builds its own Game, as the fixture enters as "veteran", for whom these systems are open.
TEST(DiscipleNovice, ClosedSystemsAreLockedInTheListAndOnTheTabs) {
    Game game;
    game.enter("newcomer");
    viewMgr().showUI(sys_disciple);
    game.wait(0.5);
    EXPECT_FALSE(game.canTap("sys_disciple/btnMore"));
    game.tap("sys_disciple/btnMore");
    game.expectText("sys_disciple/btnCZ1", "绝学");
    game.expectText("sys_disciple/btnCZ2", "5级\n开启");
    EXPECT_FALSE(game.isShown("sys_disciple/btnCZ8"));
    // A lock's words stay within the round icon that they stand on.
    for (int action = 1; action <= 7; ++action) {
        const std::string button = fmt::format("sys_disciple/btnCZ{}", action);
        // A system that is already open has no lock text to measure.
        if (!game.isShown(button + "/txtOpen")) continue;
        const Rect words = game.find(button + "/txtOpen")->getWorldBox();
        const Rect icon = game.find(button + "/img2")->getWorldBox();
        EXPECT_LE(words.width, icon.width) << game.textOf(button + "/txtOpen");
        EXPECT_GE(words.x, icon.x) << action;
        EXPECT_LE(words.maxX(), icon.maxX()) << action;
    }
    viewMgr().showUI(sys_disciple_detailed);
    // The tab of a closed system answers with the level it needs, and the level page stays in
    // view.
    game.tap(page("imgBtn2"));
    game.expectToast("5");
    EXPECT_TRUE(game.isShown(page("pnlGoods1")));
}

}  // namespace
}  // namespace cloudstep
