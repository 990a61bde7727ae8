/*
 * Checks the reader that turns the server's activity texts, small pieces of Lua, into Json, and
 * the typed rows made from that. The reader accepts just one returned table of plain data, and a
 * refusal carries an error text in place of a table. The tests go from accepted forms to refused
 * ones, then to random mixtures and to the bounds on depth and length. The last two pass a read
 * table on to readActRows and look at its cells.
 */
#include <gtest/gtest.h>

#include "game/activities/activity/activity_config.h"
#include "game/activities/activity/activity_text.h"
#include "platform/random.h"

namespace cloudstep {
namespace {

Json accepted(std::string_view text) {
    const ActTextResult read = readActText(text);
    EXPECT_TRUE(read.table) << text << ": " << read.error;
    // A refused text has failed the check above and yields an empty value, so a loop over many
    // texts goes on to the next.
    return read.table.value_or(Json());
}

TEST(ActText, ReadsEveryFormOfTheServersTables) {
    // Keys that run from 1 without a gap become an array, in whatever order they are written; a
    // gap, a zero, a negative or a named key makes an object with text keys. True and false become
    // 1 and 0, and \65 is a decimal escape for A.
    const std::pair<const char*, const char*> forms[]{
        {"return {}", "[]"},
        {"  return { 1, 2, 3 } ;  ", "[1,2,3]"},
        {"return {[-1] = {subId = -1, desc = \"通用设置\"}, [3] = {subId = 3}}",
         R"({"-1":{"desc":"通用设置","subId":-1},"3":{"subId":3}})"},
        {"return {[\"a b\"] = 'it\\'s', x = \"\\\"q\\\"\\n\\65\"; }", R"({"a b":"it's","x":"\"q\"\nA"})"},
        {"return {1, 2.5, -7, true, false,}", "[1,2.5,-7,1,0]"},
        {"return {{100001, 50}, {goodsId = 2, count = 3}}", R"([[100001,50],{"count":3,"goodsId":2}])"},
        {"local t = {[1] = {params = 0}}\nreturn t", R"([{"params":0}])"},
        {"local conf = {5; 6}; return conf;", "[5,6]"},
        {"-- the rows\nreturn { -- first\n 1 }", "[1]"},
        {"return {[2] = 1, [1] = 0}", "[0,1]"},
        {"return {[1] = 0, [3] = 1}", R"({"1":0,"3":1})"},
    };
    // The expected text is parsed and dumped too, so spacing and the order of keys do not matter.
    for (const auto& [text, json] : forms) EXPECT_EQ(accepted(text).dump(), Json::parse(json).dump()) << text;
}

TEST(ActText, RefusesWhatIsNotOneTableOfData) {
    // Besides names, calls and sums, this covers keys used twice: in {[1] = 1, 2} the bare 2 also
    // takes key 1. Exponents, hex and a number beyond 64 bits are refused and not rounded or cut.
    const char* refused[]{
        "",
        "{1, 2}",
        "return 5",
        "return {x = y}",
        "return {os.exit()}",
        "return {1 + 2}",
        "return {1}; return {2}",
        "return {1} print(1)",
        "local t = {1} return u",
        "return {nil}",
        "return {[1.5] = 2}",
        "return {[x] = 2}",
        "return {\"open",
        "return {\"line\nbreak\"}",
        "return {\"\\q\"}",
        "return {[1] = 1, 2}",
        "return {a = 1, a = 2}",
        "return {1e5}",
        "return {0x10}",
        "return {99999999999999999999}",
        "return {function() end}",
        "--[[ long ]] return {}",
        "return {1",
        "return {true = 1}",
    };
    for (const char* text : refused) {
        const ActTextResult read = readActText(text);
        EXPECT_FALSE(read.table) << text;
        EXPECT_FALSE(read.error.empty()) << text;
    }
    EXPECT_NE(readActText("return {\n\n x = y }").error.find("line 3"), std::string::npos);
}

// Pieces of the form put together at random: every text reads or is refused, and none reads past its end.
TEST(ActText, AnyJumbleOfItsPiecesIsReadOrRefused) {
    const char* pieces[]{"return", "local", " ",  "{", "}",    "[",  "]",  "=",  ",",       ";", "-",   "1", "0.5",
                         "\"",     "'",     "\\", "x", "true", "--", "\n", "-1", "[\"a\"]", "t", "nil", "."};
    // The fixed seed makes the same texts on each run, so a failure can be repeated.
    Random random(7);
    int read = 0;
    for (int round = 0; round < 20000; ++round) {
        // Every other text starts inside a table, as few would get past the first word otherwise.
        std::string text = round % 2 ? "return {" : "";
        const int count = random.between(0, 12);
        for (int piece = 0; piece < count; ++piece) text += pieces[random.between(0, std::size(pieces) - 1)];
        const ActTextResult result = readActText(text);
        // Exactly one of the two is there: a table or an error.
        EXPECT_NE(result.table.has_value(), !result.error.empty()) << text;
        if (result.table) ++read;
    }
    // Guards against a reader that passes the loop by refusing everything.
    EXPECT_GT(read, 0);
}

TEST(ActText, BoundsTheDepthAndTheLength) {
    const auto nested = [](int depth) { return "return " + std::string(depth, '{') + std::string(depth, '}'); };
    // The bound itself is still accepted; one level more is not.
    EXPECT_TRUE(readActText(nested(kActTextMostDepth)).table);
    EXPECT_FALSE(readActText(nested(kActTextMostDepth + 1)).table);
    // Far deeper than any stack would bear if the reader went down without a bound.
    EXPECT_FALSE(readActText(nested(200000)).table);

    std::string big = "return {\"";
    // The string alone fills the limit, so the 11 characters around it push the text over.
    big += std::string(kActTextMostBytes, 'a');
    big += "\"}";
    const ActTextResult read = readActText(big);
    EXPECT_FALSE(read.table);
    // The error must speak of bytes, which shows that the length was the reason.
    EXPECT_NE(read.error.find("bytes"), std::string::npos);
}

TEST(ActText, RowsReadAlikeFromTheServerAndHaveTypedCells) {
    const Json table = accepted(R"(return {
        [-1] = {subId = -1, levelLimit = 30, exDrop_1 = 9001},
        [0] = {subId = 0, params = 0},
        [4] = {subId = 4, params = {1, 98, 68}, price = {100002, 680}, reward1 = 100001, count1 = 5, reward2 = 7,
               rewards = {{100002, 10}, {goodsId = 109001, count = 2}}, desc = "四"},
        [5] = {price = {goodsId = 100002, count = 30}, extraData = 3},
        {subId = 1, triples = {{1, 2, 3}}, odd = {{1, 2}, "x"}},
    })");
    const ActRows rows = readActRows(table, 20001);
    // Four keyed rows, and the bare one at the end, which takes key 1.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_TRUE(rows.at(0).has("params"));
    // A 0 that is present is returned as it is; the default is only for a cell that holds no
    // single number.
    EXPECT_EQ(rows.at(0).number("params", -1), 0);
    const ActivityConfRow& row = rows.at(4);
    EXPECT_EQ(row["params"].numbers(), (std::vector<std::int64_t>{1, 98, 68}));
    // A list is not a single number, so the default comes back and not its first element.
    EXPECT_EQ(row["params"].number(-1), -1);
    EXPECT_EQ(row["price"].goods(), (GoodsAmounts{{GoodsId(100002), 680}}));
    EXPECT_EQ(rows.at(5)["price"].goods(), (GoodsAmounts{{GoodsId(100002), 30}}));
    // A single number also reads as a list of one.
    EXPECT_EQ(rows.at(5)["extraData"].numbers(), std::vector<std::int64_t>{3});
    EXPECT_EQ(row["rewards"].goods(), (GoodsAmounts{{GoodsId(100002), 10}, {GoodsId(109001), 2}}));
    // reward2 has no count2 beside it and is left out.
    EXPECT_EQ(row.rewardColumns(6), (GoodsAmounts{{GoodsId(100001), 5}}));
    EXPECT_EQ(row.text("desc"), "四");
    // Row 5 gives no subId of its own and gets it from its key.
    EXPECT_EQ(rows.at(5).number("subId"), 5);
    // Triples are lists of numbers too; a list that mixes in anything else is no cell.
    EXPECT_EQ(rows.at(1)["triples"].tuples(), (std::vector<ActValue::Numbers>{{1, 2, 3}}));
    EXPECT_TRUE(rows.at(1)["triples"].goods().empty());
    EXPECT_FALSE(rows.at(1).has("odd"));
}

TEST(ActText, AnIconFromTheServerNamesAFileOnlyAsAWholeNumberOfZeroOrMore) {
    const Json table = accepted(R"(return {[1] = {icon = 1009}, [2] = {icon = -4}, [3] = {icon = "../../x"},
                                         [4] = {icon = 2.5}, [5] = {icon = {1, 2}}, [6] = {}})");
    const ActRows rows = readActRows(table, 10012);
    // Only 1009 is taken. A negative number, a text, a fraction, a list and a missing cell all
    // give the fallback 1001, so text from the server does not become part of a path.
    const std::pair<int, const char*> cases[]{{1, "1009"}, {2, "1001"}, {3, "1001"},
                                              {4, "1001"}, {5, "1001"}, {6, "1001"}};
    for (const auto& [subId, file] : cases) {
        EXPECT_EQ(actIconPath("res/images/icon/activity_share/", rows.at(subId)["icon"], 1001),
                  fmt::format("res/images/icon/activity_share/{}.png", file));
    }
}

}  // namespace
}  // namespace cloudstep
