#include <gtest/gtest.h>

#include "game/homeland/exchange/exchange_model.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/task/task_model.h"
#include "pb/homeland.h"
#include "runtime/text_format.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "standin/features/task.h"
#include "standin/features/trade_run.h"
#include "support/game/game.h"
#include "support/game/rewards.h"

namespace cloudstep {
namespace {

constexpr std::string_view kBoard = "sys_expedition_treasure_main";
constexpr std::string_view kRun = "sys_exchange_main/unit_paoshang";

std::string at(std::string_view window, std::string_view widget) {
    return fmt::format("{}/{}", window, widget);
}

void openExchange(Game& game) {
    game.tap("win_botton/btnXuanJing");
    game.waitFor("sys_xuanjing/pnlUI");
    game.tap("sys_xuanjing/btnShiEr");
}

// The veteran with the treasure map in the bag: the exchange's first tab is the treasure board.
void openBoard(Game& game) {
    // The map must be in the bag before the exchange opens, for it decides whether the board or
    // the trade run comes first.
    game.serve([&game] { standin::grant(game.server().player("veteran"), {{GoodsId(101071), 1}}); });
    openExchange(game);
    game.waitFor(at(kBoard, "btnTanbao"));
    // Showing the button does not prove that the board's data has come, and callers look at the
    // cells straight away.
    game.awaitReplies();
}

// Cells are numbered from 1 to kTreasureCells, both included. A cell without its item, whether
// opened, not sent or under the walker, adds nothing, so the test compares two counts rather than
// expecting a fixed one.
int cellsWithItems(const Game& game) {
    int shown = 0;
    for (int cell = 1; cell <= kTreasureCells; ++cell)
        shown += game.isShown(fmt::format("{}/pnlCell{}/pnlItem", kBoard, cell));
    return shown;
}

// Reads the client's bag, not the server's, so the readings after a throw or a purchase wait for
// the reward popup first.
Amount keys() {
    return model<BagModel>().getGoodsCountById(kTreasureKey);
}

TEST(TreasureJourney, ATreasureRunBringsTheMapAndItsCollectOpensTheBoard) {
    Game game;
    game.enter("veteran");
    // The caravan is changed on the server while the client runs, so the client is restarted and
    // enters again to begin from the changed state.
    game.serve([&game] { standin::restCaravan(game.server().player("veteran")); });
    game.restart();
    game.enter("veteran");
    openExchange(game);
    game.tap(at(kRun, "btnSeek"));
    game.tap("pop_paoshang_good/btnSure");
    game.waitFor(at(kRun, "pnlState2"));
    // Brings the end of the run to one second from now instead of sitting out its length. The
    // client is not restarted this time, so it has to reach its third state while running, within
    // 5 seconds.
    game.serve([&game] { standin::moveRunEnd(game.server().player("veteran"), standin::now() + 1); });
    game.waitFor(at(kRun, "pnlState3"), 5);
    game.tap(at(kRun, "btnUnload"));
    game.waitFor("pop_tips_goods_list");
    EXPECT_TRUE(game.isShown(at(kBoard, "btnTanbao"))) << "the board takes the exchange's place";
    EXPECT_FALSE(game.isShown("sys_exchange_main"));
    EXPECT_TRUE(game.shows("pop_tips_goods_list", "藏宝图"));
}

TEST(TreasureJourney, AThrowWalksToItsCellAndGivesWhatItHoldsOnceHoweverItIsTapped) {
    Game game;
    game.enter("veteran");
    openBoard(game);
    EXPECT_FALSE(game.isShown(at(kBoard, "pnlCell5/pnlItem"))) << "the walker stands on the fifth cell";
    EXPECT_TRUE(game.isShown(at(kBoard, "pnlCell1/pnlItem")));
    const Amount before = keys();
    const int boxes = cellsWithItems(game);
    // With the server silent the first throw stays unanswered, so the second tap lands while it is
    // out. Both taps must come to one request and one key spent.
    game.server().setSilent(true);
    game.tap(at(kBoard, "btnTanbao"), 2);
    game.wait(2);
    game.server().setSilent(false);
    game.waitFor("pop_tips_goods_list", 6);
    EXPECT_EQ(game.server().count(M_Homeland::tanbao), 1u) << "the board takes no taps while a throw is out";
    EXPECT_EQ(keys(), before - 1);
    // Exactly one fewer also means that the cell the walker left gets no item back: that would
    // make up for the one opened and leave the count as it was.
    EXPECT_EQ(cellsWithItems(game), boxes - 1) << "the cell landed on is opened";
    dismissRewards(game, "pop_tips_goods_list");
    // The gains of the day list the new pick-up first, badged.
    game.tap(at(kBoard, "btnToday"));
    game.waitFor("pop_expedition_treasure_boxpreview/listGoods");
    EXPECT_TRUE(game.isShown("pop_expedition_treasure_boxpreview/imgGoods1/imgNew"));
    game.tap("pop_expedition_treasure_boxpreview/btnGet");
    // Opened a second time with no pick-up in between, the list must have dropped the badge.
    game.tap(at(kBoard, "btnToday"));
    game.waitFor("pop_expedition_treasure_boxpreview/listGoods");
    EXPECT_FALSE(game.isShown("pop_expedition_treasure_boxpreview/imgGoods1/imgNew")) << "a badge shows once";
}

TEST(TreasureJourney, WithoutAKeyTheDialogLeadsToTheTradeRunAndNothingIsSent) {
    Game game;
    game.enter("veteran");
    game.serve([&game] {
        standin::Player& player = game.server().player("veteran");
        // Spends the whole count, however many keys the veteran starts with, so the board opens
        // with none.
        standin::spend(player, {{kTreasureKey, standin::countOf(player, kTreasureKey)}});
    });
    openBoard(game);
    game.tap(at(kBoard, "btnAutoTanbao"));
    game.expectText("pop_two_btn", "商匣钥匙不足");
    game.tap("pop_two_btn/btnRight");
    game.waitFor(at(kRun, "btnLog"));
    EXPECT_FALSE(game.isShown(kBoard));
    EXPECT_EQ(game.server().count(M_Homeland::tanbao), 0u);
}

TEST(TreasureJourney, KeysAreBoughtWithinTheDayAndACompleteTaskIsClaimed) {
    Game game;
    game.enter("veteran");
    // Three counted throws are what the task claimed below asks for, so its row offers the claim
    // without a throw being played.
    game.serve([&game] { standin::countTask(game.server().player("veteran"), "tanbao", 3); });
    openExchange(game);
    game.tap(at(kRun, "btnSearch"));
    game.waitFor("pop_expedition_treasure_sign/pnlList");
    game.awaitReplies();
    game.expectText("pop_expedition_treasure_sign/pnlList", "已购买0");
    const Amount before = keys();
    game.tap("pop_expedition_treasure_sign/pnlCell@商匣钥匙/btn1");
    game.tap("pop_buy_activity_good/btnSure");
    game.waitFor("pop_tips_goods_list");
    EXPECT_EQ(keys(), before + 1);
    dismissRewards(game, "pop_tips_goods_list");
    game.expectText("pop_expedition_treasure_sign/pnlList", "已购买1");

    game.tap("pop_expedition_treasure_sign/pnlCell@在珍宝阁探宝3次/btn2", 2);
    game.waitFor("pop_tips_goods_list");
    EXPECT_EQ(game.server().count(M_Task::reqTaskReward), 1u);
    dismissRewards(game, "pop_tips_goods_list");
    const TaskRecord* claimed = model<TaskModel>().getTaskData(90002, TaskType::ExpeditionTreasure);
    // Stops the test on null, since the next line reads through the pointer.
    ASSERT_NE(claimed, nullptr);
    EXPECT_TRUE(claimed->finish.orElse(false));
    EXPECT_FALSE(game.isShown("pop_expedition_treasure_sign/pnlCell@在珍宝阁探宝3次/btn2"));
}

TEST(TreasureJourney, AHostileBoardDrawsTheCellsItCanAndABadLandingFreesTheBoard) {
    Game game;
    game.enter("veteran");
    game.serve([] {
        const auto cell = [](std::int64_t id, bool finish) {
            return M_Homeland::TreasureCell{.confId = id,
                                            .goodsList = std::vector<Goods>{{.goodsId = GoodsId(100001), .count = 10}},
                                            .finish = finish};
        };
        // The cells come as 99, 3, 2, 1, so they must be matched by confId and not by place. Taken
        // by place, the second widget would get the opened cell 3 and stay empty, and the third
        // would show cell 2's goods, the reverse of what is checked below.
        standin::on(M_Homeland::getTBData, [cell](standin::Player&) {
            return M_Homeland::TreasureBoard{
                .point = 42, .list = std::vector{cell(99, false), cell(3, true), cell(2, false), cell(1, false)}};
        });
        standin::on(M_Homeland::tanbao, [](standin::Player&, bool) { return M_Homeland::TreasureThrow{.point = 0}; });
    });
    openBoard(game);
    EXPECT_TRUE(game.isShown(at(kBoard, "pnlCell2/pnlItem")));
    EXPECT_FALSE(game.isShown(at(kBoard, "pnlCell3/pnlItem"))) << "an opened cell";
    EXPECT_FALSE(game.isShown(at(kBoard, "pnlCell7/pnlItem"))) << "a cell the board did not send";
    game.tap(at(kBoard, "btnTanbao"));
    game.wait(1);
    // This tap sends a second request only if the first landing, on point 0 where cells start at
    // 1, has released the board.
    game.tap(at(kBoard, "btnTanbao"));
    game.awaitReplies();
    EXPECT_EQ(game.server().count(M_Homeland::tanbao), 2u) << "a landing on no cell leaves the board free";
}

}  // namespace
}  // namespace cloudstep
