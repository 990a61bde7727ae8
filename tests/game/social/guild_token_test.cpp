/*
 * Checks the guild token rules: how many loots a position has left, who may arrange a hall and
 * which halls are drawn, the label texts, the padded loot list, and the enemies shown for a set of
 * guards. These are functions of the values handed to them, with table rows looked up while the
 * fixture's services are alive. The last test differs: it drives one TokenModel through several
 * calls, and each expectation there depends on what the earlier calls told the model.
 */
#include <gtest/gtest.h>

#include "game/social/guild_token/guild_token_ctrl.h"
#include "platform/services.h"
#include "runtime/server_time.h"

namespace cloudstep {
namespace {

// The allowances, tokens and monsters come from the tables.
class Tokens : public testing::Test {
    // Built anew before each test body and destroyed after it, so the table lookups in a body have
    // their services and nothing carries over to the next test.
    Services _services;
};

// The four flags go by position, so their order matters at each call. The default branch of 1
// counts where a captain's own hall is compared with the hall asked about.
GuildMember memberWith(bool leader, bool chief, bool viceChief, bool captain, std::int64_t branch = 1) {
    return {.leader = leader, .chief = chief, .viceChief = viceChief, .captain = captain, .branch = branch};
}

TEST_F(Tokens, LootsThePositionsAllowanceLessThoseSpentNeverBelowNothing) {
    struct Case {
        std::optional<GuildMember> self;
        std::optional<std::int64_t> spent;
        std::int64_t left;
    };
    // Subtraction gives each position's allowance: leader 5, chief 4, vice chief 3, captain 2 (one
    // spent leaves 1), plain member 1. An absent spent count gives 0 and not the full allowance,
    // which is why it is an optional and not a plain 0.
    const std::vector<Case> cases{
        {memberWith(false, true, false, false), std::nullopt, 0},  // spent loots not known yet
        {memberWith(false, true, false, false), 5, 0},             // a chief of 4 who spent 5
        {memberWith(false, true, false, false), 1, 3},
        {memberWith(true, true, false, false), 0, 5},  // leader and chief: the leader's row
        {memberWith(false, false, true, false), 0, 3},
        {memberWith(false, false, false, true), 1, 1},
        {memberWith(false, false, false, false), 0, 1},
        {std::nullopt, 0, 1},  // the own entry not loaded: a plain member
    };
    for (const Case& c : cases) {
        // On a failure the message names the table row chosen for the member, with -1 for a spent
        // count that is absent.
        EXPECT_EQ(tokenLootsLeft(c.self, c.spent), c.left) << lootRowOf(c.self) << " " << c.spent.value_or(-1);
    }
}

TEST_F(Tokens, HallsChiefsViceChiefsAndTheHallsCaptainArrangeItButALeaderAloneDoesNot) {
    // Both members here have branch 1, yet may arrange halls 3 and 2: the right of a chief or vice
    // chief is not bound to his own hall.
    EXPECT_TRUE(mayArrangeHall(memberWith(false, true, false, false), 3));
    EXPECT_TRUE(mayArrangeHall(memberWith(false, false, true, false), 2));
    // A captain's right depends on his branch: 2 matches hall 2 and fails for hall 1 on the next
    // line.
    EXPECT_TRUE(mayArrangeHall(memberWith(false, false, false, true, 2), 2));
    EXPECT_FALSE(mayArrangeHall(memberWith(false, false, false, true, 2), 1));
    EXPECT_FALSE(mayArrangeHall(memberWith(true, false, false, false), 1));
    EXPECT_FALSE(mayArrangeHall(std::nullopt, 1));

    const std::vector<LingfuSlot> slots{{.branch = 2, .idx = 1}, {.branch = 2, .idx = 2}, {.branch = 3, .idx = 1}};
    EXPECT_TRUE(drawnHalls(slotsByHall(slots)).empty()) << "without hall 1 no hall is drawn";
    // Hall 3 has no slot, so the drawn halls end at 2 although hall 4 has one: they are the
    // unbroken run that starts at hall 1.
    const std::vector<LingfuSlot> three{{.branch = 1, .idx = 1}, {.branch = 1, .idx = 2}, {.branch = 1, .idx = 3},
                                        {.branch = 2, .idx = 1}, {.branch = 4, .idx = 1}, {.branch = 9, .idx = 1}};
    const auto byHall = slotsByHall(three);
    EXPECT_EQ(drawnHalls(byHall), (std::vector<int>{1, 2}));
    EXPECT_EQ(byHall.at(1).size(), 3u);
    EXPECT_FALSE(byHall.contains(9)) << "a hall that does not exist is left out";
}

// The protection label counts whole hours, as the expiry labels do.
TEST_F(Tokens, LabelsClocksCountWholeHoursAndRecordsSayHowLongAgo) {
    EXPECT_EQ(countdownText(65 * 60), "01:05:00");
    // Hours run on past 24 and are not turned into days, and a negative remainder below is held at
    // zero.
    EXPECT_EQ(countdownText(26 * 3600 + 5 * 60 + 9), "26:05:09");
    EXPECT_EQ(countdownText(-3), "00:00:00");
    // The cooldown does not carry 60 seconds into a minute as the countdown does; it pads the
    // seconds to two digits.
    EXPECT_EQ(cooldownLabel(60), "00:60");
    EXPECT_EQ(cooldownLabel(7), "00:07");
    // Each age is rounded down in the largest unit that fits: 3599 s is 59 minutes, one second
    // more is an hour. Days stop at 7, so 8 days still read as 7.
    const std::vector<std::pair<std::int64_t, std::string>> ago{
        {59, "0分钟前"},  {3599, "59分钟前"}, {3600, "1小时前"},   {86399, "23小时前"},
        {86400, "1天前"}, {604799, "6天前"},  {8 * 86400, "7天前"}};
    for (const auto& [elapsed, text] : ago) EXPECT_EQ(lootAgo(elapsed), text) << elapsed;

    // Row 1 is a ratio and is printed as a percentage with its fraction, row 5 as a plain amount;
    // both carry the plus sign.
    const LingfuRow& ratio = config<LingfuRow>().at(1);
    EXPECT_EQ(lingfuAttrValue(ratio), "+2.5%");
    EXPECT_EQ(lingfuAttrValue(config<LingfuRow>().at(5)), "+1200");
    // Id 0 still gives a complete path and not an empty text.
    EXPECT_EQ(getLingfuIconPath(0), "res/images/icon/guildToken/5001.png");
}

TEST_F(Tokens, LootingFewerRecordsThanRowsArePaddedWithPlaceholdersAndPagesHoldNine) {
    std::vector<LingfuToken> five;
    // Six ids go in, and 99 names no table row. The mixed order shows that known records are not
    // sorted: 3 stays in front.
    for (const std::int64_t id : {3, 1, 7, 99, 5, 2}) five.push_back({.lingfuId = id, .guildName = "太虚观"});
    const std::vector<RobEntry> entries = robEntries(five);
    ASSERT_EQ(entries.size(), 8u) << "five known records, three placeholders, the unknown one left out";
    EXPECT_EQ(entries[0].id(), 3);
    EXPECT_FALSE(entries[0].placeholder);
    // The ids nobody sent fill the rest after the known records, from 4 at index 5 up to 8 at
    // index 7.
    EXPECT_EQ(entries[5].id(), 4);
    EXPECT_TRUE(entries[5].placeholder);
    EXPECT_EQ(entries[7].id(), 8);
    // A placeholder's guild name is unset, so it must not count as held by the guild it is
    // compared with.
    EXPECT_FALSE(entries[5].token.guildName.has());
    EXPECT_TRUE(entries[0].heldBy(std::string("太虚观")));
    EXPECT_FALSE(entries[5].heldBy(std::string("太虚观")));

    std::vector<LingfuToken> all;
    for (std::int64_t id = 1; id <= 8; ++id) all.push_back({.lingfuId = id});
    EXPECT_EQ(std::ranges::count_if(robEntries(all), &RobEntry::placeholder), 0);
    // Nine to a page, rounded up: 10 entries need a second page, 9 fill one exactly, and none give
    // no page at all.
    EXPECT_EQ(pageCount(10), 2);
    EXPECT_EQ(pageCount(9), 1);
    EXPECT_EQ(pageCount(0), 0);
}

// A monster guard shows its row's model and name, and quality 1 unless the server gives one; an id that names no row
// stays as it was sent.
TEST_F(Tokens, GuardsMonstersTakeTheirRowsModelAndNameAndAnUnknownOneStaysAsSent) {
    // With isMonster set, confId is looked up among the monster rows; the player lineup further
    // down keeps it as a goods id.
    M_Lingfu::Guards guards{.isMonster = true};
    guards.list.push_back({.index = 1, .confId = 580101});
    guards.list.push_back({.index = 2, .confId = 1, .quality = 3, .nickname = "无名守卫", .monsterLv = 40});
    guards.list.push_back({.index = 3, .confId = 580103, .quality = 6});
    const std::vector<EnemyPreview> enemies = lootEnemies(guards);
    ASSERT_EQ(enemies.size(), 3u);
    EXPECT_EQ(enemies[0].nickname, "守令天兵");
    EXPECT_EQ(enemies[0].model, 401401);
    // A guard whose row is found is shown by the row's model, so its confId is left at the
    // default. Guard 2 has no row: it keeps the sent id 1, and its model is 0.
    EXPECT_EQ(enemies[0].confId, GoodsId());
    EXPECT_EQ(enemies[0].quality, 1) << "not its row's 4";
    EXPECT_EQ(enemies[1].index, 2);
    EXPECT_EQ(enemies[1].confId, GoodsId(1));
    EXPECT_EQ(enemies[1].model, 0);
    EXPECT_EQ(enemies[1].nickname, "无名守卫");
    EXPECT_EQ(enemies[1].quality, 3);
    EXPECT_EQ(enemies[1].monsterLv, 40);
    EXPECT_EQ(enemies[2].quality, 6);

    M_Lingfu::Guards players;
    players.list.push_back({.index = 1, .confId = 321001, .quality = 5, .fightPoint = 9000});
    const std::vector<EnemyPreview> lineup = lootEnemies(players);
    ASSERT_EQ(lineup.size(), 1u);
    EXPECT_EQ(lineup[0].confId, GoodsId(321001));
    EXPECT_EQ(lineup[0].fightPoint, 9000);
}

// Read again after a cut, the halls give back the tokens gained that neither a reply nor a push told of, once; before a
// first reply nothing tells what is new.
TEST_F(Tokens, ReadAgainTheHallsGiveBackOnceTheTokensNotHeardOf) {
    TokenModel tokens;
    const auto infoOf = [](std::vector<std::int64_t> held) {
        LingfuInfo info;
        info.lingfuList.edit() = std::move(held);
        return info;
    };
    // The first reading sets the ground for comparison, so 10 and 11 are stored but not reported.
    EXPECT_TRUE(tokens.readLingfuInfoAgain(infoOf({10, 11})).empty()) << "nothing to tell them by";
    tokens.hearOfToken(12);
    // 10 and 11 are known from the first reading and 12 from hearOfToken, which leaves 13. It is
    // held twice but reported once, while the stored list keeps both.
    EXPECT_EQ(tokens.readLingfuInfoAgain(infoOf({10, 11, 12, 13, 13})), std::vector<std::int64_t>{13});
    EXPECT_EQ(tokens.getLingfuList(), (std::vector<std::int64_t>{10, 11, 12, 13, 13}));
    EXPECT_TRUE(tokens.readLingfuInfoAgain(infoOf({10, 13})).empty()) << "heard of now";
}

}  // namespace
}  // namespace cloudstep
