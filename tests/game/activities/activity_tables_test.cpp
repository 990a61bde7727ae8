/*
 * Checks the packaged activity tables against the goods and shop tables that they refer to, and
 * pins a sample of their rows. Most tests read a table through localActRows and look up what its
 * rows name, so that a broken reference fails with its activity and row. One test covers the
 * sharing of rows: clients over the same services take the rows already made from a file, until
 * the file changes or a client replaces the table for itself. The last one reads cells that hold
 * lists of numbers.
 */
#include <gmock/gmock.h>

#include "game/activities/activity/activity_config.h"
#include "game/activities/activity/activity_const.h"
#include "game/base/goods/goods_info.h"
#include "game/base/shop/shop_config.h"
#include "platform/files.h"
#include "support/game/game.h"

namespace cloudstep {
namespace {

std::vector<int> everyTable() {
    std::vector<int> ids;
    for (const auto& act : ActivityConst::DailyIds) ids.push_back(act.actId);
    for (const auto& act : ActivityConst::LimitIds) ids.push_back(act.actId);
    std::erase(ids, 10014);  // The recovery has lists from the server and no table.
    return ids;
}

// Every goods that a row gives or offers, whatever column holds it.
GoodsAmounts goodsOf(const ActivityConfRow& row) {
    // Takes the numbered pairs of a goods id in rewardN and its amount in countN; the loop below
    // adds the cells that hold whole lists.
    GoodsAmounts all = row.rewardColumns(9);
    for (const auto& [column, value] : row.cells) {
        // A column such as reward1 is a plain id in some tables and a list of goods in others.
        // Only the list form is taken here, as the plain one was read with the numbered pairs
        // above.
        const bool list = column.starts_with("rewards") || column.starts_with("dayReward") ||
                          (column.starts_with("reward") && value.isGoods());
        if (list) std::ranges::copy(value.goods(), std::back_inserter(all));
    }
    // Disciples come as bare ids, each counted as one, or as pairs with an amount.
    for (const std::int64_t id : row["disciples"].numbers()) all.push_back({GoodsId(id), 1});
    for (const GoodsAmount& pair : row["disciples"].goods()) all.push_back(pair);
    return all;
}

TEST(ActivityTables, EveryTableHasItsGeneralRowAndNamesOnlyGoodsThatExist) {
    Services services;
    for (const int actId : everyTable()) {
        SCOPED_TRACE(actId);
        const SharedActRows rows = localActRows(actId);
        // A table without its general row ends the whole test here, so later tables go unchecked
        // until it is mended.
        ASSERT_TRUE(rows->contains(-1));
        for (const auto& [subId, row] : *rows) {
            // The key that a row is stored under and its own subId cell have to agree, since
            // callers look rows up by the key.
            EXPECT_EQ(row.number("subId"), subId);
            // The general rows and the treasure dig's dig rows carry reward columns that nothing reads.
            if (subId < 0 || (actId == 20014 && row.number("actType") == 5)) continue;
            for (const GoodsAmount& goods : goodsOf(row)) {
                EXPECT_NE(getGoodsCfgById(goods.goodsId), nullptr)
                    << "row " << subId << " goods " << goods.goodsId.value();
            }
        }
    }
}

TEST(ActivityTables, TheRowsThatThePlayerIsToldOfAreAsGiven) {
    Services services;
    struct Case {
        int actId;
        int subId;
        std::string column;
        GoodsAmounts goods;
    };
    const std::vector<Case> cases = {
        {10002, 1, "rewards3", {{GoodsId(112002), 1}, {GoodsId(111102), 5}}},
        {10016, 1, "rewards1", {{GoodsId(115003), 2}, {GoodsId(120002), 10}, {GoodsId(100006), 500}}},
        {10016, 30, "rewards1", {{GoodsId(112028), 50}, {GoodsId(100006), 500}, {GoodsId(100002), 5000}}},
        {10006, 7, "reward1", {{GoodsId(100002), 25000}, {GoodsId(100007), 50}, {GoodsId(115202), 1}}},
        {10006, 7, "dayReward2", {{GoodsId(100002), 5000}, {GoodsId(112005), 1}}},
        {10005, 0, "", {{GoodsId(110001), 3}, {GoodsId(114003), 2}, {GoodsId(113002), 2}, {GoodsId(100001), 200000}}},
        {10007, 1101, "", {{GoodsId(100002), 25000}, {GoodsId(126023), 1}}},
        {10017, 1001, "", {{GoodsId(101046), 2}, {GoodsId(101001), 50}, {GoodsId(123003), 5}, {GoodsId(124001), 4}}},
        {10004, 1, "", {{GoodsId(340011), 1}, {GoodsId(340012), 1}}},
        {20010, 1000, "", {{GoodsId(109004), 3}}},
        {20010, 1007, "", {{GoodsId(100016), 20}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.actId << "/" << c.subId);
        const ActivityConfRow& row = localActRows(c.actId)->at(c.subId);
        // A case that names no column is read from the numbered reward columns, up to six of them;
        // any other is read from the one cell it names.
        EXPECT_EQ(c.column.empty() ? row.rewardColumns(6) : row[c.column].goods(), c.goods);
    }
    EXPECT_EQ(localActRows(20010)->at(4).text("desc"), "甲级装备碎片任选");
    const ActivityConfRow& choice = localActRows(20028)->at(70107);
    EXPECT_EQ(choice.number("type"), 4);
    EXPECT_EQ(choice.text("desc"), "服务器7天内登录");
    // The ids stand alone here, without amounts, so they read as numbers and not as goods.
    EXPECT_EQ(choice["disciples"].numbers(), (std::vector<std::int64_t>{350001, 350013, 350025}));
}

TEST(ActivityTables, TheMysteriousShopsSellWhatTheirShopRowsName) {
    Services services;
    const SharedActRows first = localActRows(20031);
    const std::vector<std::int64_t> levels = {6,  15, 15, 18, 25, 30, 32, 33, 34, 35, 38,
                                              38, 40, 43, 44, 45, 48, 50, 54, 58, 63, 63};
    for (int i = 0; i < 22; ++i) {
        // Keys run on from 10001 in selling order: for i = 2 this is row 10003, with order 3 and
        // unlock level 15.
        const ActivityConfRow& goods = first->at(10001 + i);
        EXPECT_EQ(goods.number("order"), i + 1);
        EXPECT_EQ(goods.number("unlockLevel"), levels[static_cast<std::size_t>(i)]);
        EXPECT_NE(config<ActShopRow>().find(static_cast<int>(goods.number("extraData"))), nullptr);
    }
    // The 22 goods checked above and one row more.
    EXPECT_EQ(first->size(), 23u);
    const SharedActRows second = localActRows(20032);
    EXPECT_EQ(second->size(), 36u);
    // Equal days sort by order, not by key.
    EXPECT_LT(second->at(10026).number("order"), second->at(10005).number("order"));
    EXPECT_EQ(second->at(10012).number("extraData"), 13015);
    for (const auto& [subId, goods] : *second) {
        // Only rows with a positive key are goods with a shop row to find.
        if (subId > 0) {
            EXPECT_NE(config<ActShopRow>().find(static_cast<int>(goods.number("extraData"))), nullptr);
        }
    }
    EXPECT_EQ(localActRows(20033)->size(), 1u);
}

// A client that reads an activity's table from the rows that another one read, as the next test of a program does,
// takes the rows that the other made of them; one that reads the files changed since, or a table that a test replaced,
// makes its own.
TEST(ActivityTables, RowsReadAgainFromTheSameTableAreTakenAsTheyWereMade) {
    Services machine;
    // The shelf belongs to the machine and not to a client, which is what lets one client find the
    // rows that another made.
    machine.provide<TableShelf>();
    const std::string package = files().dataDir();
    Files& packaged = machine.provide<Files>(package, package + "data");
    packaged.write(package + "res/config/act_90001.json", R"([{"subId":-1,"params":1},{"subId":1,"params":2}])");
    std::vector<std::unique_ptr<Services>> clients;
    const auto rows = [&clients](const std::function<void()>& before = {}) {
        // The client is current only until this lambda returns, so each new one is built over the
        // machine and not over the client before it.
        const Services::Use inside(*clients.emplace_back(std::make_unique<Services>(&Services::current())));
        // Runs inside the new client and ahead of its first read, so a table replaced here is that
        // client's alone.
        if (before) before();
        return localActRows(90001);
    };
    const SharedActRows first = rows();
    EXPECT_EQ(first->at(1).number("params"), 2);
    // This compares the shared handles, so a second set of rows with equal cells would not pass.
    EXPECT_EQ(rows(), first);
    packaged.write(package + "res/config/act_90001.json", R"([{"subId":-1,"params":1},{"subId":1,"params":3}])");
    const SharedActRows changed = rows();
    EXPECT_EQ(changed->at(1).number("params"), 3);
    EXPECT_EQ(rows(), changed);
    const auto replaced = [] { dbMgr().replaceTable("act_90001", R"([{"subId":1,"params":4}])"); };
    EXPECT_EQ(rows(replaced)->at(1).number("params"), 4);
    // The replaced table stayed with its own client: the next one reads 3 from the file again, not
    // 4.
    EXPECT_EQ(rows()->at(1).number("params"), 3);
}

TEST(ActivityTables, AGeneralRowsTriplesReadAsTuples) {
    Services services;
    const ActValue& races = localActRows(20015)->at(-1)["params"];
    ASSERT_TRUE(races.isTuples());
    // The third race, counted from 0.
    EXPECT_EQ(races.tuples().at(2), (ActValue::Numbers{3, 24, 100000}));
    EXPECT_EQ(localActRows(10007)->at(-1)["extraData"].tuples().size(), 6u);
    // Stages of {bound, price} read as pairs and as tuples alike.
    EXPECT_EQ(localActRows(20014)->at(10)["price"].tuples().back(), (ActValue::Numbers{151, 8800}));
}

}  // namespace
}  // namespace cloudstep
