#include "game/challenges/penglai/palace_rules.h"

#include <gtest/gtest.h>

#include "platform/services.h"

namespace cloudstep {
namespace {

class PalaceRules : public testing::Test {
private:
    Services _services;
};

TEST_F(PalaceRules, TheLinesTakeTheOrderButTheAidAndTheLeaderWhereverItStands) {
    // Fills in the grid id alone and keeps the given sequence, because the sequence is what
    // decides the lines.
    const auto grids = [](std::vector<int> ids) {
        BattleOrder order;
        for (const int id : ids) order.push_back({.idx = GridId(id)});
        return order;
    };
    const auto lines = palace::lineGrids(grids({2, 3, 1, 4, 5, 6, 7}));
    const std::array<int, 5> expected{2, 3, 4, 5, 6};
    for (std::size_t line = 0; line < lines.size(); ++line) {
        ASSERT_TRUE(lines[line].has_value());
        EXPECT_EQ(lines[line]->value(), expected[line]) << "line " << line + 1;
    }
    // With the leader in the aid's place nothing changes but that the sixth fighter stands in line 5.
    EXPECT_EQ(palace::lineGrids(grids({2, 3, 4, 5, 6, 7, 1}))[4]->value(), 6);
    EXPECT_FALSE(palace::lineGrids(grids({1, 2, 3}))[2].has_value()) << "a short order leaves lines empty";
}

TEST_F(PalaceRules, ALineDuelsThreeTimesUnlessItsDiscipleIsBeatenInTheDuelItNames) {
    using Bout = M_QingLongGuan::Bout;
    struct Case {
        Bout bout;
        int duels;
        bool loses;
    };
    // Without a loss a line runs 3 duels, also when the record is empty. With ret 3 the bout gives
    // the number of duels and the last one is lost; it is held between 0 and 5, so 9 becomes 5 and
    // -1 becomes 0.
    for (const Case& c : {Case{Bout{.ret = 1}, 3, false}, Case{Bout{.ret = 3, .bout = 2}, 2, true},
                          Case{Bout{.ret = 3, .bout = 9}, 5, true}, Case{Bout{.ret = 3, .bout = -1}, 0, true},
                          Case{Bout{}, 3, false}}) {
        const palace::LineDuels duels = palace::duelsOf(c.bout);
        EXPECT_EQ(duels.duels, c.duels) << c.bout.ret.orElse(0) << "/" << c.bout.bout.orElse(0);
        EXPECT_EQ(duels.losesLast, c.loses);
    }
    // The values sit on the edges of the steps: 99 still plays effect_4, and 100 has an animation
    // of its own.
    for (const auto& [value, animation] : std::vector<std::pair<int, std::string_view>>{
             {0, "effect_1"}, {33, "effect_2"}, {66, "effect_3"}, {99, "effect_4"}, {100, "effect_5"}}) {
        EXPECT_EQ(palace::gaugeAnimation(value), animation) << value;
    }
}

TEST_F(PalaceRules, EachLineHoldsThePlayersThatHaveADiscipleThereInTheirColumns) {
    // The players say who owns a column and in which rows, and the lineup below says which
    // disciple stands at a column and row; a line needs both. Row 9 lies beyond the five lines and
    // must not be written anywhere.
    M_QingLongGuan::PalaceData palace{.state = 2};
    palace.playerInfo = {{.roleId = RoleId(7), .colum = 1, .lineup = {{.row = 1}, {.row = 3}}},
                         {.roleId = RoleId(8), .colum = 2, .lineup = {{.row = 3}, {.row = 9}}},
                         {.roleId = RoleId(9), .colum = 3, .lineup = {{.row = 1}, {.row = 3}, {.row = 4}}}};
    using Disciple = M_QingLongGuan::EnemyDisciple;
    M_QingLongGuan::PlayerDiscInfo info;
    info.lineup = {
        {.colum = 2, .gridList = {{.row = 3, .gridData = Disciple{.discConfId = GoodsId(350026), .level = 40}}}},
        {.colum = 1,
         .gridList = {{.row = 1, .gridData = Disciple{.discConfId = GoodsId(350025), .level = 50}},
                      {.row = 3, .gridData = Disciple{.discConfId = GoodsId(350027), .level = 45}}}},
        // Records that name no disciple: none at all, a zero one, and one without a record.
        {.colum = 3,
         .gridList = {{.row = 1, .gridData = Disciple{.level = 60}},
                      {.row = 3, .gridData = Disciple{.discConfId = GoodsId(0), .quality = 5}},
                      {.row = 4}}}};
    const auto lines = palace::linesOf(palace, info);
    ASSERT_EQ(lines[0].size(), 1u);
    EXPECT_EQ(lines[0][0].roleId, RoleId(7));
    // Row 3 is named by all three players, but column 3 has only a zero disciple there, so two
    // remain. Column 2 comes second although the lineup above lists it first.
    ASSERT_EQ(lines[2].size(), 2u);
    EXPECT_EQ(lines[2][1].colum, 2);
    EXPECT_EQ(lines[2][1].disciple.level.orElse(0), 40);
    EXPECT_TRUE(lines[1].empty());
    EXPECT_TRUE(lines[3].empty()) << "a record without a disciple is no one in the line";
    EXPECT_TRUE(lines[4].empty()) << "a line no row names is left out";
}

TEST_F(PalaceRules, DamageRewardsAreReachedByTheHealthTakenAndListedUnclaimedFirst) {
    const QinglongHurtRewardRow& second = config<QinglongHurtRewardRow>().at(2);
    EXPECT_EQ(second.hurtProportion, 2000);
    // Shares are counted in ten-thousandths. A row of 2000 is reached once 10000 - 2000 = 8000 or
    // less is left; at 8001 only 1999 have been taken.
    EXPECT_TRUE(palace::isReached(second, 8000));
    EXPECT_FALSE(palace::isReached(second, 8001));
    EXPECT_EQ(palace::percentText(second.hurtProportion), "20%");
    EXPECT_EQ(palace::percentText(4250), "42.5%");

    EXPECT_EQ(palace::rewardFor(second, 30)->amount, 50000);
    EXPECT_EQ(palace::rewardFor(second, 41)->amount, 80000);
    EXPECT_EQ(palace::rewardFor(second, 999)->amount, 120000) << "above every step, the last";
    EXPECT_FALSE(palace::rewardFor(QinglongHurtRewardRow{.hurtReward = {{10, 1}}}, 1)) << "a step without its count";

    // Ids 1 and 3 are claimed and go to the end. Id 2 is listed without the mark and 4, 5 and 6
    // are not listed at all; both count as unclaimed. Within each group the ids ascend.
    M_QingLongGuan::RewardInfo info{.rewardInfo = {{.id = 1, .finish = 1}, {.id = 3, .finish = 1}, {.id = 2}}};
    std::vector<int> ids;
    for (const palace::RewardRow& row : palace::rewardRows(info)) ids.push_back(row.row->id);
    EXPECT_EQ(ids, (std::vector<int>{2, 4, 5, 6, 1, 3}));
    EXPECT_EQ(palace::healthLeft(Field<std::int64_t>{}), 10000) << "absent is the whole health";
}

TEST_F(PalaceRules, TheBossIsTheLookOfItsLevelsGroup) {
    EXPECT_EQ(palace::bossModelOf(40), 201701);
    EXPECT_FALSE(palace::bossModelOf(999)) << "no row for the level";
}

}  // namespace
}  // namespace cloudstep
