/*
 * Drags rows in the two lineup editors and checks that the client's order, the texts on screen and
 * the requests sent to the server agree. dragRows turns a move between places into a finger drag
 * and waits for the replies, so the checks after it see an answered order. gridsOf and xinfaOf
 * flatten that order into plain numbers for comparing. Refusals are set on the server before the
 * gesture that meets them.
 */
#include <gtest/gtest.h>

#include "game/base/windows/lineup_windows.h"
#include "game/stores/lineup/lineup_model.h"
#include "pb/errors/system.h"
#include "pb/errors/xinfa.h"
#include "standin/features/lineup.h"
#include "support/game/game.h"

namespace cloudstep {
namespace {

using Numbers = std::vector<std::int64_t>;

constexpr float kRowPitch = 109;
constexpr std::string_view kLeaderTip = "上仙不可以移动到援助的位置";

Numbers gridsOf(const BattleOrder& order) {
    Numbers grids;
    for (const auto& entry : order) grids.push_back(entry.idx.value());
    return grids;
}

Numbers xinfaOf(const BattleOrder& order) {
    Numbers types;
    for (const auto& entry : order) types.push_back(entry.xinfaType);
    return types;
}

// Returns the client's live order, which later drags change. To keep an earlier state, copy it
// through gridsOf or xinfaOf.
const BattleOrder& order() {
    return model<LineupModel>().order();
}

// Drags the part of that name, in the row at `from`.
void dragRows(Game& game, std::string_view part, int from, int to, double seconds = 0.6) {
    // Positive y is upward, so a move from place 2 to 5 is -3 times 108, or -324. One unit less
    // than the pitch for each row keeps the drag just short of the full distance.
    game.drag(fmt::format("*/{}#{}", part, from), {0, static_cast<float>(from - to) * (kRowPitch - 1)}, seconds);
    game.awaitReplies();
}

TEST(EmbattleJourney, TheOrderIsDraggedAndKept) {
    Game game;
    standin::Player& player = game.enter("veteran");
    game.tap("win_botton/btnZhenRong");
    game.tap("sys_lineup/btnBuZhen");
    ASSERT_EQ(gridsOf(order()), (Numbers{2, 3, 1, 4, 5, 6, 7}));
    ASSERT_EQ(xinfaOf(order()), (Numbers{2, 0, 1, 3, 0, 0, 0}));

    // In one jump of the finger, which still passes every row between.
    dragRows(game, "pnlGood", 2, 5, 0.01);
    // Grid 3 leaves place 2 for place 5 and the rows between move up by one. Its xinfa entry, 0,
    // travels with it, which leaves 2, 1, 3 at the front.
    EXPECT_EQ(gridsOf(order()), (Numbers{2, 1, 4, 5, 3, 6, 7}));
    EXPECT_EQ(xinfaOf(order()), (Numbers{2, 1, 3, 0, 0, 0, 0}));
    game.expectText("pop_lineup_embattle/pnlDisciple#5", "祝炎");
    game.expectText("pop_lineup_embattle/pnlXinfa#2", "破军诀");

    dragRows(game, "pnlGood", 6, 7);
    game.expectToast("该位置没有道友,不能移动！");

    // The entry at place 1 passes three neighbours, one swap each: 2,1,3,0 becomes 1,2,3,0, then
    // 1,3,2,0, then 1,3,0,2. Hence the three requests counted.
    dragRows(game, "pnlXinfa", 1, 4);
    EXPECT_EQ(game.server().count(M_Lineup::swapXinFa), 3u);
    EXPECT_EQ(xinfaOf(order()), (Numbers{1, 3, 0, 2, 0, 0, 0}));
    EXPECT_EQ(xinfaOf(standin::lineupOf(player).embtlOrder), xinfaOf(order()));

    // The editor steps aside for the picker and comes back, with or without a choice.
    game.tap("pop_lineup_embattle/pnlAdd");
    EXPECT_FALSE(game.isShown("pop_lineup_embattle/btnQD"));
    game.tap("pop_lineup_add/btnClose");
    game.tap("pop_lineup_embattle/pnlAdd");
    game.tap("pop_lineup_add/imgBG@铁罗汉/btnAdd");
    game.expectText("pop_lineup_embattle/pnlDisciple#7", "铁罗汉");

    game.wait(2);
    dragRows(game, "pnlGood", 2, 7);
    game.expectToast(kLeaderTip);
    // The leader, grid 1, starts at place 2 and is stopped at place 6; place 7 stays with the aid.
    const Numbers arranged{2, 4, 5, 3, 6, 1, 7};
    EXPECT_EQ(gridsOf(order()), arranged);
    dragRows(game, "pnlGood", 7, 5);
    EXPECT_EQ(gridsOf(order()), arranged) << "the aid cannot be picked up";

    game.restart();
    game.enter("veteran");
    EXPECT_EQ(gridsOf(order()), arranged);
}

TEST(EmbattleJourney, ARefusedDropPutsBackTheOrderHeldBeforeIt) {
    Game game;
    game.enter("veteran");
    game.tap("win_botton/btnZhenRong");
    game.tap("sys_lineup/btnBuZhen");
    const Numbers grids = gridsOf(order());
    const Numbers xinfa = xinfaOf(order());

    // The refusal is used up by one request: the same drag at the end of this test goes through.
    game.server().refuse(M_Lineup::swapOrder, SystemError::unknown);
    dragRows(game, "pnlGood", 2, 5);
    game.expectToast("未知错误");
    EXPECT_EQ(gridsOf(order()), grids);
    game.expectText("pop_lineup_embattle/pnlDisciple#2", "祝炎");

    game.wait(2);
    game.server().refuse(M_Lineup::swapXinFa, SystemError::unknown);
    dragRows(game, "pnlXinfa", 1, 2);
    EXPECT_EQ(xinfaOf(order()), xinfa);
    game.expectText("pop_lineup_embattle/pnlXinfa#1", "不动心");

    // The next drop goes through as usual.
    dragRows(game, "pnlGood", 2, 5);
    EXPECT_NE(gridsOf(order()), grids);
}

TEST(EmbattleJourney, BeforeAFightTheAidCannotPushTheLeaderAside) {
    Game game;
    game.enter("veteran");
    Owner opener;
    int fights = 0;
    int leavings = 0;
    // One enemy is given by config id, the other by model and nickname, and both must end up with
    // a name. They sit at places 2 and 6, so place 1 must show nobody.
    const EmbattleArgs preview{.enemyData = {{.index = 2, .confId = GoodsId(350014), .quality = 5, .fightPoint = 900},
                                             {.index = 6, .model = 900101, .nickname = "苍狼"}},
                               .atlasNum1 = 6,
                               .callBack = opener.guard([&] { ++fights; }),
                               .closeFn = opener.guard([&] { ++leavings; })};
    viewMgr().showUI(pop_argue_embattle, preview);
    game.expectText("pop_argue_embattle/pnlEnemy2", "雷千霆");
    game.expectText("pop_argue_embattle/pnlEnemy6", "苍狼");
    EXPECT_FALSE(game.isShown("pop_argue_embattle/pnlEnemy1"));
    EXPECT_FALSE(game.isShown("pop_argue_embattle/pnlVersus"));

    game.tap("pop_argue_embattle/pnlAdd");
    game.tap("pop_lineup_add/imgBG@铁罗汉/btnAdd");
    dragRows(game, "pnlGood", 3, 6);
    game.tap("pop_argue_embattle/imgBtn2");
    // The places here serve to give a distance: 1 - (-1) is two rows, or 216 units upward from the
    // first imgYuan.
    dragRows(game, "imgYuan", 1, -1);
    game.expectToast(kLeaderTip);
    EXPECT_EQ(gridsOf(order()), (Numbers{2, 3, 4, 5, 6, 1, 7}));
    // The leader's move from place 3 to 6 is the one request counted; the drag that brought the
    // tip was not sent.
    EXPECT_EQ(game.server().count(M_Lineup::swapOrder), 1u);

    game.tap("pop_argue_embattle/btnSure");
    game.waitForGone("pop_argue_embattle");
    viewMgr().showUI(pop_argue_embattle, preview);
    game.tap("pop_argue_embattle/btnClose");
    // btnSure must run callBack alone and btnClose closeFn alone; running both on either path
    // would change the counts.
    EXPECT_EQ(std::pair(fights, leavings), std::pair(1, 1));
}

TEST(EmbattleJourney, AXinFaChoiceIsAnnouncedOnlyWhenAccepted) {
    Game game;
    game.enter("veteran");
    viewMgr().showUI(pop_lineup_embattle);
    game.server().refuse(M_Lineup::replaceXinFa, XinFaError::notHaveXinFa);
    game.tap("pop_lineup_embattle/pnlXinfa#2");
    EXPECT_FALSE(game.shows("pop_xinfa_select", "破军诀"));
    game.tap("pop_xinfa_select/pnlItem@贪狼式/btnGo");
    game.expectToast("尚未习得该心法");
    EXPECT_FALSE(game.isShown("pop_xinfa_select"));
    // The picker closes on a refusal too, so the missing success text is what tells the two
    // outcomes apart.
    EXPECT_EQ(game.toasts().find("运行成功"), std::string::npos);

    game.tap("pop_lineup_embattle/pnlXinfa#2");
    game.tap("pop_xinfa_select/btnItem1");
    game.expectText("pop_xinfa_select/pnlItem@破军诀", "云中客运行中");
    game.tap("pop_xinfa_select/pnlItem@破军诀/btnGo");
    game.expectToast("破军诀运行成功");
    // It was running at place 3, so choosing it for place 2 empties place 3, which now invites the
    // player to pick one.
    game.expectText("pop_lineup_embattle/pnlXinfa#3", "点击运行心法");

    game.tap("pop_lineup_embattle/pnlXinfa#2");
    game.tap("pop_xinfa_select/btnDisCharge");
    game.expectToast("破军诀已卸下");
}

}  // namespace
}  // namespace cloudstep
