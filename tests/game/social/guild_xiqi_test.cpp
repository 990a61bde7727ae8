/*
 * Checks the city defence rules: monsters that arrive in a list, lose HP and leave, the outcome
 * and reward of a challenge, moral targets, ranking rewards and the order of the record. The tests
 * fill server messages by hand, pass them to XiQiModel and read the result back from its getters.
 * The monster list has to be set first where a monster's info or a challenge result is to change
 * it. Times are handed in as plain seconds, so no test waits for a clock.
 */
#include <gtest/gtest.h>

#include "game/social/guild_xiqi/guild_xiqi_model.h"
#include "platform/services.h"

namespace cloudstep {
namespace {

// The rules read the city defence's tables.
class Xiqi : public testing::Test {
protected:
    // Makes one entry for each hall, keyed by the hall number that the entry repeats as its
    // branch.
    static M_GuardCity::RewardInfo halls(std::vector<std::pair<int, std::int64_t>> values,
                                         std::vector<std::int64_t> claimed = {}) {
        M_GuardCity::RewardInfo info{.gotList = claimed};
        info.branchMorals.edit();
        for (const auto& [hall, value] : values) info.branchMorals.edit()[hall] = {.branch = hall, .moralVal = value};
        return info;
    }

    // Tests rely on these fixed values: the finder's quality 6 and find time 1000 decide when the
    // monster leaves, and hall 2 is what a challenge remembers. HP is text, as in the messages.
    static GuardMonster monster(std::int64_t id, std::string hp, std::int64_t group = 21001) {
        return {.id = id,
                .mgId = group,
                .branch = 2,
                .level = 9,
                .curHp = hp,
                .totalHp = "1000",
                .findTime = 1000,
                .findRoleName = "某人",
                .findRoleQuality = 6};
    }

    Services _services;
};

TEST_F(Xiqi, HpPercentReadsZeroForAFullHpThatIsZeroAbsentOrNotANumber) {
    struct Case {
        std::optional<std::string> current;
        std::optional<std::string> full;
        int percent;
    };
    // The share is rounded down, so 999 of 1000 is 99, and held between 0 and 100. In the last row
    // both numbers fit into 64 signed bits, but the current HP times 100 does not; the answer must
    // still be 98, from about 98.9.
    for (const Case& c : std::vector<Case>{{"500", "1000", 50},
                                           {"999", "1000", 99},
                                           {std::nullopt, "1000", 0},
                                           {"5", "0", 0},
                                           {"5", std::nullopt, 0},
                                           {"5", "abc", 0},
                                           {"abc", "10", 0},
                                           {"2000", "1000", 100},
                                           {"-5", "1000", 0},
                                           {"9000000000000000000", "9100000000000000000", 98}}) {
        // A field that is never assigned stays absent, which differs from one that holds an empty
        // or unreadable text.
        Field<std::string> current;
        Field<std::string> full;
        if (c.current) current = *c.current;
        if (c.full) full = *c.full;
        EXPECT_EQ(hpPercent(current, full), c.percent) << c.current.value_or("-") << "/" << c.full.value_or("-");
    }
}

// Quality 6 stays 36000 s; at exactly 0 s left the monster goes.
TEST_F(Xiqi, AMonsterLeavesWhenItsFindersStayIsUpAndTheCountdownShowsWholeHours) {
    XiQiModel city;
    M_GuardCity::MonsterList list;
    list.list.push_back(monster(1, "10"));
    list.list.push_back(monster(2, "10"));
    list.list[1].findTime = 2000;
    city.setOnGuardMonsters(list);
    // Found at 1000 with a stay of 36000 s, the monster leaves at 37000; one second before that, 1
    // is left.
    EXPECT_EQ(secondsLeft(list.list[0], 1000 + 36000 - 1), 1);
    // The argument is the present time. Monster 2 was found at 2000, so it has 1000 s left and is
    // the one that stays.
    city.setUpdataMaster(1000 + 36000);
    ASSERT_EQ(city.getMonsterList()->size(), 1u);
    EXPECT_EQ(city.getMonsterList()->front().id, 2);
    EXPECT_EQ(timeLeftText(3725), "01:02:05");
    EXPECT_EQ(timeLeftText(86400 + 3 * 3600), "27:00:00");
    EXPECT_EQ(timeLeftText(-4), "00:00:00");
}

// Rows whose group, look or hall no table has are left out of the list.
TEST_F(Xiqi, AListKeepsOnlyMonstersOfKnownGroupsAndHalls) {
    XiQiModel city;
    M_GuardCity::MonsterList list;
    // Each bad row fails for one reason: monster 1 has a valid hall but an unknown group, monster
    // 3 a valid group but hall 7.
    list.list.push_back(monster(1, "10", 99999));
    list.list.push_back(monster(2, "10"));
    list.list.push_back(monster(3, "10"));
    list.list[2].branch = 7;
    city.setOnGuardMonsters(list);
    ASSERT_EQ(city.getMonsterList()->size(), 1u);
    EXPECT_EQ(city.getMonsterList()->front().id, 2);
}

TEST_F(Xiqi, AMonsterInfoPatchesOnlyTheHpAndOneWithoutHpRemovesTheMonster) {
    XiQiModel city;
    int fired = 0;
    // Declared after fired, so it is destroyed before the counter that the callback writes to.
    Owner listener;
    city.EVENT_UPDATA_MONSTER.subscribe(listener.guard([&] { ++fired; }));
    M_GuardCity::MonsterList list;
    list.list.push_back(monster(1, "800"));
    list.list.push_back(monster(2, "600"));
    city.setOnGuardMonsters(list);
    // The info carries no id, so the monster's id comes as the second argument. The level of 99 is
    // ignored and the listed 9 stays.
    city.setOnReqMonsterInfo({.level = 99, .curHp = "300"}, 1);
    EXPECT_EQ(*city.findMonster(1)->curHp, "300");
    EXPECT_EQ(city.findMonster(1)->level, 9);
    // An info without HP means the monster is gone; it is not read as an HP left unchanged.
    city.setOnReqMonsterInfo({}, 2);
    EXPECT_EQ(city.findMonster(2), nullptr);
    // Three messages go in after the subscription, and two notifications are expected in all.
    EXPECT_EQ(fired, 2);
}

// A repelled monster leaves, as does one whose HP left is not a number above 0; the others keep the HP the fight left.
// What was remembered of the last monster goes at each challenge.
TEST_F(Xiqi, AChallengeResultRemovesAFallenMonsterAndForgetsTheLastMonstersHall) {
    struct Case {
        std::int64_t ret;
        std::string leftHp;
        bool stays;
    };
    // A ret of 2 removes the monster even with 400 HP left, while a ret of 3 leaves the decision
    // to leftHp. Text that is no number, such as "x", counts as no HP.
    for (const Case& c : std::vector<Case>{{3, "400", true}, {2, "400", false}, {3, "0", false}, {3, "x", false}}) {
        XiQiModel city;
        M_GuardCity::MonsterList list;
        list.list.push_back(monster(1, "800"));
        city.setOnGuardMonsters(list);
        city.setSaveData({.ret = c.ret, .leftHp = c.leftHp}, {.chalType = 1, .mId = 1});
        EXPECT_EQ(city.findMonster(1) != nullptr, c.stays) << c.ret << " " << c.leftHp;
        if (c.stays) {
            EXPECT_EQ(*city.findMonster(1)->curHp, c.leftHp);
        }
        // Hall and group come from the monster's list entry and are expected for the removed
        // monsters too, so they must be read before the entry is erased.
        EXPECT_EQ(city.getSaveData()->branch, 2);
        EXPECT_EQ(city.getSaveData()->groupId, 21001);
        // Monster 55 has no entry to read, so the group must be cleared; otherwise 21001 from the
        // challenge before would remain.
        city.setSaveData({.ret = 2, .leftHp = "0"}, {.chalType = 1, .mId = 55});
        EXPECT_EQ(city.getSaveData()->branch, 1) << "a monster not in the list counts as hall 1";
        EXPECT_FALSE(city.getSaveData()->groupId.has_value());
    }
}

TEST_F(Xiqi, TheBattleRewardPutsTheMoralValueFirstOnlyWhenThereIsSome) {
    // No monster list is set here: the reward has to come from the saved quality and the challenge
    // result.
    XiQiModel city;
    city.setSaveQuality(3, 2);
    city.setSaveData({.ret = 3, .leftHp = "5", .moralVal = 450}, {.chalType = 2, .mId = 1});
    const GoodsAmounts rewards = city.getBattleReward();
    ASSERT_EQ(rewards.size(), 3u);
    EXPECT_EQ(rewards[0], (GoodsAmount{XiQiModel::getMoralValGoodId(), 450}));
    EXPECT_EQ(rewards[1], (GoodsAmount{GoodsId(100001), 36000}));
    // The quality stays 3, but with 1 in place of 2 here and as the challenge type, the amount of
    // goods 100001 drops from 36000 to 12000. A moral value of 0 gives no entry at all, so the
    // table's goods move to the front.
    city.setSaveQuality(3, 1);
    city.setSaveData({.ret = 3, .leftHp = "5", .moralVal = 0}, {.chalType = 1, .mId = 1});
    EXPECT_EQ(city.getBattleReward(), (GoodsAmounts{{GoodsId(100001), 12000}, {GoodsId(100020), 5}}));
    EXPECT_EQ(XiQiModel::getSuccessReward(4, false).size(), 2u);
    EXPECT_EQ(XiQiModel::getSuccessReward(4, true).size(), 4u) << "the finder's hall has its own";
}

// Halls {1: 500, 2: 300, 3: 0} and none for 4: the total is 800, the lowest 0.
TEST_F(Xiqi, TargetsAreMeasuredByTheTotalOrTheLowestHallAndListClaimableThenLockedThenClaimed) {
    XiQiModel city;
    city.setReqMoralRewardInfo(halls({{1, 500}, {2, 300}, {3, 0}}));
    EXPECT_EQ(city.getHaveDao(), 800);
    EXPECT_EQ(city.getMinMorals(), 0);
    EXPECT_FALSE(city.isCanOneKey());
    // The four known halls add up to 1500 + 400 + 400 + 350 = 2650, and the lowest is 350; hall 9
    // enters neither figure.
    city.setReqMoralRewardInfo(halls({{1, 1500}, {2, 400}, {3, 400}, {4, 350}, {9, 100000}}));
    EXPECT_EQ(city.getHaveDao(), 2650) << "a hall no row has counts for nothing";
    std::vector<MoralTarget> targets = city.getRewardConf();
    ASSERT_GE(targets.size(), 5u);
    EXPECT_EQ(targets[0].row->id, 1);
    EXPECT_EQ(targets[0].state, MoralTarget::claimable);
    EXPECT_EQ(targets[1].row->id, 4) << "a type-2 target of 300 with every hall above it";
    // Its value is the lowest hall's 350 and not the total, since such a target asks for 300 in
    // every hall.
    EXPECT_EQ(targets[1].value, 350);
    // Claiming target 1 moves it from the front of the list to the back, behind the locked ones.
    city.setOnReqMoralReward(1);
    targets = city.getRewardConf();
    EXPECT_EQ(targets.back().row->id, 1);
    EXPECT_EQ(targets.back().state, MoralTarget::claimed);
    // Claims what is claimable at once, so nothing is left for a second call. Target 4 then reads
    // as claimed, while 5 stays untouched because 350 does not reach it, although 2650 would.
    city.setOneKeyMoralReward();
    EXPECT_FALSE(city.isCanOneKey());
    EXPECT_FALSE(city.isGetReward(5)) << "a type-2 target between the lowest hall and the total stays locked";
    EXPECT_TRUE(city.isGetReward(4));
}

TEST_F(Xiqi, RankRewardsCoverTheirRangesAndTheLastRangeEveryLaterRank) {
    // Both ends of a range belong to it. A range with one number has no upper end and takes in all
    // later ranks.
    EXPECT_TRUE(inRange({4, 10}, 10));
    EXPECT_FALSE(inRange({4, 10}, 11));
    EXPECT_TRUE(inRange({11}, 500));
    // Gives the amount of the first goods in a rank's reward, or -1 when the rank has no reward or
    // an empty one.
    const auto first = [](std::int64_t rank, bool guild) {
        const std::optional<GoodsAmounts> reward = XiQiModel::getRankReward(rank, guild);
        return reward && !reward->empty() ? reward->front().amount : -1;
    };
    EXPECT_EQ(first(1, true), 500);
    EXPECT_EQ(first(7, true), 200);
    // Ranks 31 and 900 fall into the same open last range of the guild ranking and so get the same
    // reward.
    EXPECT_EQ(first(31, true), 60);
    EXPECT_EQ(first(900, true), 60);
    EXPECT_EQ(first(11, false), 80) << "the personal ranking's last range is the row before the one without";
    EXPECT_EQ(first(900, false), 80);
    EXPECT_EQ(first(0, false), -1) << "a rank inside no range";
    EXPECT_EQ(XiQiModel::getRankRewardConf(true).size(), 6u);
    EXPECT_EQ(XiQiModel::getRankRewardConf(false).size(), 5u);
}

TEST_F(Xiqi, TheRecordIsOrderedByMoralThenChallengesThenHallThenQuality) {
    XiQiModel city;
    M_GuardCity::RecordList records;
    // The 300 comes first although it has the fewest challenges. The three with 100 also tie on
    // challenges, so the higher hall 3 goes before hall 1, and within hall 3 quality 5 goes before
    // 1. The last row has the highest value but hall 8, which is unknown, so it is dropped.
    records.list = {{.nickname = "甲", .quality = 2, .branch = 1, .moralVal = 100, .moralTime = 3},
                    {.nickname = "乙", .quality = 3, .branch = 2, .moralVal = 300, .moralTime = 1},
                    {.nickname = "丙", .quality = 1, .branch = 3, .moralVal = 100, .moralTime = 3},
                    {.nickname = "丁", .quality = 5, .branch = 3, .moralVal = 100, .moralTime = 3},
                    {.nickname = "戊", .quality = 5, .branch = 8, .moralVal = 900, .moralTime = 9}};
    city.setOnReqMoralRecord(records);
    std::vector<std::string> order;
    for (const GuardRecord& record : city.getLogList()) order.push_back(*record.nickname);
    EXPECT_EQ(order, (std::vector<std::string>{"乙", "丁", "丙", "甲"}));
}

}  // namespace
}  // namespace cloudstep
