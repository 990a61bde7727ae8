/*
 * Checks the wishing pool: how a reply is laid out on its five cells, how bonus goods merge, what
 * the model derives from a pool and its records, and how candidates for a wish are ordered. The
 * pure functions are called on plain lists. The model tests need Services first and mostly load a
 * pool through the homeland's record, because the wish model takes its pool from there.
 */
#include <gmock/gmock.h>

#include "game/homeland/wish/wish_model.h"
#include "game/homeland/xuanjing/xuanjing_model.h"
#include "runtime/server_time.h"
#include "support/game/game.h"

namespace cloudstep {
namespace {

// This instant leaves 28800 seconds over whole days, which is 08:00 UTC. The daily claim test
// subtracts 60 seconds from it and expects the same day, so a value just after midnight would
// break it.
constexpr std::int64_t kNow = 1'800'000'000;

WishModel& wish() {
    return model<WishModel>();
}

// The count comes from the last two digits of the id, so goods 11 has count 11 and entries differ
// in both fields.
std::vector<Goods> goods(std::initializer_list<std::int64_t> ids) {
    std::vector<Goods> list;
    for (const std::int64_t id : ids) list.push_back({.goodsId = GoodsId(id), .count = id % 100});
    return list;
}

// The order matters: the clock takes milliseconds and must stand before the day is judged, and the
// homeland's record must hold the pool before setWishData picks it up.
void showPool(M_Homeland::WishingPool pool) {
    serverTime().setSystemTime(kNow * 1000);
    model<XuanJingModel>().setData({.basicData = M_Homeland::BasicData{.level = 3}, .wishingPool = pool});
    wish().setWishData();
}

TEST(WishDraw, TheWonGoodsStandsFourthAndAShortOrStrayReplyFillsOnlyWhatItHas) {
    struct Case {
        std::vector<Goods> list;
        std::int64_t target;
        std::vector<std::optional<std::int64_t>> cells;
        std::optional<std::int64_t> won;
    };
    // The target counts from 1, and the goods it names trades places with the fourth. For target 2
    // the list 11, 12, 13, 14, 15 becomes 11, 14, 13, 12, 15. With six goods and target 6, goods
    // 16 takes the fourth cell and 14 lands in the sixth place, which is not shown.
    const std::vector<Case> cases{
        {goods({11, 12, 13, 14, 15}), 4, {11, 12, 13, 14, 15}, 14},
        {goods({11, 12, 13, 14, 15}), 2, {11, 14, 13, 12, 15}, 12},
        {goods({11, 12, 13, 14, 15}), 5, {11, 12, 13, 15, 14}, 15},
        // Outside the list: nothing is moved and nothing won.
        {goods({11, 12, 13, 14, 15}), 0, {11, 12, 13, 14, 15}, std::nullopt},
        {goods({11, 12, 13, 14, 15}), 9, {11, 12, 13, 14, 15}, std::nullopt},
        // Shorter than five: the cells it has, no swap, and the goods won still shown.
        {goods({11, 12, 13}), 2, {11, 12, 13, std::nullopt, std::nullopt}, 12},
        {goods({11, 12}), 4, {11, 12, std::nullopt, std::nullopt, std::nullopt}, std::nullopt},
        {{}, 1, {std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt}, std::nullopt},
        // Longer than five: the first five.
        {goods({11, 12, 13, 14, 15, 16}), 6, {11, 12, 13, 16, 15}, 16},
    };
    for (const Case& c : cases) {
        const WishDraw draw = wishDraw(c.list, c.target);
        // The loop runs over the expected cells, five in each case, so cells that a short list
        // leaves empty are checked too.
        for (size_t cell = 0; cell < c.cells.size(); ++cell) {
            const std::optional<std::int64_t> shown =
                draw.cells[cell] ? std::optional(draw.cells[cell]->goodsId.value()) : std::nullopt;
            EXPECT_EQ(shown, c.cells[cell])
                << "cell " << cell + 1 << " of a list of " << c.list.size() << ", target " << c.target;
        }
        const std::optional<std::int64_t> won = draw.won ? std::optional(draw.won->goodsId.value()) : std::nullopt;
        EXPECT_EQ(won, c.won) << c.list.size() << " target " << c.target;
    }
}

TEST(WishModel, BonusGoodsOfOneIdAreMergedAndMarked) {
    // The three entries of 100001 add up to 5 + 7 + 1 = 13, and the merged list keeps the order in
    // which each id first appears.
    const RewardList merged = mergeMercenaryGoods({{.goodsId = GoodsId(100001), .count = 5},
                                                   {.goodsId = GoodsId(100022), .count = 2},
                                                   {.goodsId = GoodsId(100001), .count = 7},
                                                   {.goodsId = GoodsId(100001), .count = 1}});
    // Stops here on a wrong size, since the lines below index both entries.
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(merged[0].goodsId, GoodsId(100001));
    EXPECT_EQ(merged[0].amount, 13);
    EXPECT_EQ(merged[1].amount, 2);
    EXPECT_TRUE(merged[0].mercenary && merged[1].mercenary);
    EXPECT_TRUE(mergeMercenaryGoods({}).empty());
}

TEST(WishModel, DefaultsBeforeAnyPoolAndTheLuckyBagOfTheDay) {
    Services services;
    EXPECT_EQ(wish().getLevel(), 1);
    EXPECT_EQ(wish().getEXp(), 0);
    EXPECT_EQ(wish().getBless(), 0);
    EXPECT_FALSE(wish().isCanGetFuDai());
    EXPECT_FALSE(wish().isToDayGetReward());

    showPool({.level = 2, .exp = 250, .bless = 12});
    EXPECT_TRUE(wish().isCanGetFuDai()) << "a blessing above 10 still counts";
    EXPECT_FALSE(wish().isToDayGetReward()) << "never claimed";
    EXPECT_TRUE(wish().isCanUpgrade());
    // A claim one minute ago falls on the day of kNow, which is what isToDayGetReward asks.
    showPool({.level = 2, .exp = 250, .bless = 10, .lastFudaiTime = kNow - 60});
    EXPECT_TRUE(wish().isToDayGetReward());
    // The same day of the month, a month before.
    showPool({.level = 2, .exp = 0, .bless = 10, .lastFudaiTime = kNow - 30 * kSecondsPerDay});
    EXPECT_FALSE(wish().isToDayGetReward());
    EXPECT_FALSE(wish().isCanUpgrade());
    // The experience is far beyond need, so a refusal to upgrade can come only from the level.
    showPool({.level = 5, .exp = 99999});
    EXPECT_TRUE(wish().isTopLevel());
    EXPECT_FALSE(wish().isCanUpgrade()) << "the top level rises no further";
}

TEST(WishModel, AnOwnWishIsRecordedAndThePushReplacesThePool) {
    Services services;
    showPool({.level = 1, .exp = 0, .bless = 3});
    // The reply to an own wish does two things: it adds a record of type 1 to the blessings and it
    // brings the pool's new values, here a blessing of 4 instead of 3.
    wish().setWished({.level = 1, .exp = 20, .bless = 4, .goodsList = goods({11, 12, 13, 14, 15}), .targetIdx = 2});
    ASSERT_EQ(wish().getBlessList().size(), 1u);
    EXPECT_EQ(wish().getBlessList()[0].recordType, 1);
    EXPECT_TRUE(wish().getFriendLog().empty());
    EXPECT_EQ(wish().getBless(), 4);

    // The list replaces what was recorded before. Type 2 goes to the friend log and type 1 does
    // not, so one of the two entries shows there.
    wish().setBlessRecords({{.recordType = 2, .nickname = "云中客", .blessId = 3}, {.recordType = 1}});
    ASSERT_EQ(wish().getFriendLog().size(), 1u);
    EXPECT_EQ(*wish().getFriendLog()[0].nickname, "云中客");

    int updates = 0;
    Owner listener;
    // The subscription is tied to the listener through its guard, and the callback writes to the
    // local counter, so the counter is declared first and outlives it.
    wish().EVENT_WISH_UPDATA.subscribe(listener.guard([&updates] { ++updates; }));
    wish().onSynWishingPool({.level = 1, .exp = 40, .bless = 5});
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(wish().getBless(), 5);
}

// An id without a row gives an empty text instead of failing. A level up returns the level that
// was left, 2, while the model already holds the new level 3.
TEST(WishModel, BlessingWordsGoByIdAndALevelUpTellsTheLevelLeft) {
    Services services;
    const std::vector<const BlessConfRow*> words = WishModel::getBlessConf();
    ASSERT_FALSE(words.empty());
    EXPECT_TRUE(std::ranges::is_sorted(words, {}, &BlessConfRow::id));
    EXPECT_EQ(WishModel::getBlessDes(words.front()->id), words.front()->name);
    EXPECT_EQ(WishModel::getBlessDes(9999), "");
    showPool({.level = 2, .exp = 200});
    EXPECT_EQ(wish().setLevelUp({.level = 3, .exp = 0}), 2);
    EXPECT_EQ(wish().getLevel(), 3);
}

TEST(WishModel, TheListWeighsLineupThenFateThenTheRestAndKeepsOneCopyWhenWishing) {
    const Item* a = nullptr;  // The items are only carried along.
    const auto candidate = [a](std::int64_t goodsId, std::optional<int> place, bool fate) {
        return WishCandidate{.item = a, .goodsId = GoodsId(goodsId), .lineupPlace = place, .fate = fate};
    };
    const std::vector<WishCandidate> bag{
        candidate(340001, std::nullopt, false), candidate(350001, 3, false), candidate(340002, std::nullopt, false),
        candidate(340001, std::nullopt, true),  candidate(360001, 7, false), candidate(350002, 2, false),
        candidate(310001, std::nullopt, false)};
    // Lets through ids from 340000 up, so of the bag below 310001 is the one turned away.
    const auto wishable = [](GoodsId goodsId) { return goodsId.value() >= 340000; };
    const auto ids = [](const std::vector<WishCandidate>& list) {
        std::vector<std::pair<std::int64_t, bool>> out;
        for (const WishCandidate& one : list) out.emplace_back(one.goodsId.value(), one.fate);
        return out;
    };
    using Pair = std::pair<std::int64_t, bool>;
    // The places 2, 3 and 7 put 350002, 350001 and 360001 first. Goods 340001 is in the bag twice
    // and its fate copy is kept, ahead of 340002, which has neither place nor fate.
    EXPECT_THAT(ids(orderWishDisciples(bag, true, wishable)),
                testing::ElementsAre(Pair{350002, false}, Pair{350001, false}, Pair{360001, false}, Pair{340001, true},
                                     Pair{340002, false}))
        << "the fate copy stands for its goods; the aid's grid comes last among the lineup";
    EXPECT_EQ(orderWishDisciples(bag, false, wishable).size(), bag.size()) << "without the filter every copy";
}

}  // namespace
}  // namespace cloudstep
