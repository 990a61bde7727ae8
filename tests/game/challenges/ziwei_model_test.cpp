#include "game/challenges/ziwei/ziwei_model.h"

#include <set>

#include <gtest/gtest.h>

#include "game/base/fuben_config.h"
#include "game/base/unit_config.h"
#include "game/challenges/ziwei/ziwei_config.h"
#include "platform/services.h"
#include "runtime/timer.h"

namespace cloudstep {
namespace {

constexpr GoodsId kToken{125001};
constexpr GoodsId kWon{125004};

M_ZWG::Xinwu token(GoodsId goodsId = kToken) {
    return {.goodsId = goodsId, .canDel = true};
}

std::vector<M_ZWG::Xinwu> tokens(int count) {
    return std::vector<M_ZWG::Xinwu>(static_cast<std::size_t>(count), token());
}

ZwgTeamPtr teamOf(std::vector<std::int64_t> roles, std::string uid = "zwg1") {
    auto team = std::make_shared<M_ZWG::Team>();
    team->teamUid = uid;
    team->monsterId = 3501;
    for (const std::int64_t role : roles) {
        team->members.edit().push_back({.roleId = role, .nickname = "道友", .quality = 3});
    }
    return team;
}

class ZiweiPalace : public testing::Test {
protected:
    ZiweiModel& palace() { return model<ZiweiModel>(); }

    int updates = 0;
    int teamEvents = 0;

    void SetUp() override {
        palace().EVENT_UPDATE_DATA.subscribe(_listener.guard([this] { ++updates; }));
        palace().EVENT_TEAM_DATA.subscribe(_listener.guard([this] { ++teamEvents; }));
    }

private:
    Services _services;
    Owner _listener;
};

// A won token takes the first free entry before the list ends, else goes after its last entry, a tenth included;
// the board counts the places apart and its room never goes below 0.
TEST_F(ZiweiPalace, AWonTokenFillsTheFirstFreePlaceAndATenthEntryLeavesNoRoom) {
    struct Case {
        std::vector<M_ZWG::Xinwu> board;
        int place;  // where the won token lands, 10 for a tenth entry
        int room;   // after it
    };
    const std::vector<Case> cases{
        {{token(), M_ZWG::Xinwu{}, token()}, 2, 6},
        {{token(), token()}, 3, 6},
        {{}, 1, 8},
        {tokens(9), 10, 0},
    };
    for (const Case& row : cases) {
        palace().updateZwgData({.xinwuList = row.board, .searchCount = 0});
        palace().updateChalResult({.ret = 2, .xinwu = kWon});
        const auto& list = *palace().getZwgData()->xinwuList;
        ASSERT_GE(std::ssize(list), row.place);
        EXPECT_EQ(list[static_cast<std::size_t>(row.place - 1)].goodsId, kWon) << row.place;
        const TokenBoard board = palace().board();
        EXPECT_EQ(board.room(), row.room);
        if (row.place <= 9) {
            EXPECT_TRUE(board.at(row.place).hasToken());
        }
    }
    // The last case's tenth token makes no negative one-key price.
    EXPECT_EQ(ZiweiModel::oneKeyPrice(palace().board(), 6), 0);
}

TEST_F(ZiweiPalace, TheBoardTellsMissingFreeAndTokenPlacesApart) {
    const TokenBoard board({token(), M_ZWG::Xinwu{}});
    EXPECT_EQ(board.at(1).state, BoardPlace::State::token);
    EXPECT_EQ(board.at(2).state, BoardPlace::State::free);
    EXPECT_EQ(board.at(3).state, BoardPlace::State::missing);
    EXPECT_EQ(board.entries(), 2);
    EXPECT_EQ(board.tokens(), 1);
    EXPECT_FALSE(board.full());
    EXPECT_TRUE(TokenBoard(tokens(9)).full());
}

// The price of the one-key challenge: the tries left, as many as the board has room for, at the orange price.
TEST_F(ZiweiPalace, TheOneKeyPriceSpendsTheTriesThatTheBoardHasRoomFor) {
    const std::int64_t orange = ZiweiModel::getZwgBaseConfig().orangeCost.second;
    EXPECT_EQ(ZiweiModel::oneKeyPrice(TokenBoard(tokens(5)), 3), 3 * orange);
    EXPECT_EQ(ZiweiModel::oneKeyPrice(TokenBoard(tokens(5)), 6), 4 * orange);
    EXPECT_EQ(ZiweiModel::oneKeyPrice(TokenBoard(tokens(9)), 6), 0);
    EXPECT_EQ(ZiweiModel::oneKeyPrice(TokenBoard({}), 0), 0);
}

TEST_F(ZiweiPalace, ASearchIsPricedByTheStepThatHoldsItsNumber) {
    // Steps of the table: up to search 1 free, to 5 at 20, to 10 at 50, to 20 at 100.
    EXPECT_EQ(ZiweiModel::getZwgSearchCost(0), 0);
    EXPECT_EQ(ZiweiModel::getZwgSearchCost(1), 20);
    EXPECT_EQ(ZiweiModel::getZwgSearchCost(4), 20);
    EXPECT_EQ(ZiweiModel::getZwgSearchCost(5), 50);
    EXPECT_EQ(ZiweiModel::getZwgSearchCost(40), 100);
}

// Another player's name goes into the notice's markup as text.
TEST_F(ZiweiPalace, TheTeamNoticeEscapesTheLeadersName) {
    ZwgTeamPtr team = teamOf({7});
    team->members.edit().front().nickname = "<img src=../x.png/>坏人";
    const std::string notice = ZiweiModel::teamNotice(*team);
    EXPECT_EQ(notice.find("<img"), std::string::npos) << notice;
    EXPECT_NE(notice.find("坏人"), std::string::npos);
    EXPECT_NE(notice.find("天罡力士"), std::string::npos);
}

TEST_F(ZiweiPalace, PushesBeforeThePalaceRecordChangeNothingButTheSyncStillFires) {
    palace().updateTimeOutRefresh({.monsterList = std::vector<M_ZWG::Monster>{{.monsterId = 3501, .refreshId = 1}}});
    EXPECT_EQ(palace().getZwgData(), nullptr);
    EXPECT_EQ(updates, 0);
    palace().updateSynData({.searchCount = 3});
    EXPECT_EQ(palace().getZwgData(), nullptr);
    EXPECT_EQ(updates, 1);
}

// Once a join hands one record to both, a member who leaves is gone from the summary and the team record alike;
// leaving clears only the summary.
TEST_F(ZiweiPalace, TheSummaryAndTheTeamRecordAreOneRecordAfterAJoin) {
    palace().updateZwgData({.searchCount = 0});
    const ZwgTeamPtr team = teamOf({1, 2, 3});
    palace().setZwgTeamData(team);
    palace().updateZwgTeamData(team);
    palace().updateLeaveTeam(2);
    EXPECT_EQ(palace().teamSummary()->members->size(), 2u);
    EXPECT_EQ(palace().getZwgTeamData()->members->size(), 2u);
    palace().updateMbrFinish(3);
    EXPECT_TRUE(palace().getZwgTeamData()->members->back().finish.orElse(false));
    palace().updateZwgLeaveTeam();
    EXPECT_EQ(palace().teamSummary(), nullptr);
    ASSERT_NE(palace().getZwgTeamData(), nullptr) << "the old team record stays";
    EXPECT_EQ(*palace().getZwgTeamData()->teamUid, "zwg1");
}

TEST_F(ZiweiPalace, AMemberLeavingATeamKnownOnlyFromThePalaceIsDroppedFromItsSummary) {
    palace().updateZwgData({.teamData = *teamOf({1, 2})});
    palace().updateLeaveTeam(2);
    EXPECT_EQ(palace().teamSummary()->members->size(), 1u);
    EXPECT_EQ(teamEvents, 1);
}

TEST_F(ZiweiPalace, AWonChallengeReplacesItsSlotAndEndsThePlayersPartInTheTeam) {
    palace().updateZwgData({.monsterList = std::vector<M_ZWG::Monster>{{.monsterId = 3501, .refreshId = 1},
                                                                       {.monsterId = 3502, .refreshId = 2}},
                            .teamData = *teamOf({1})});
    palace().updateChalResult({.ret = 2, .refData = M_ZWG::Replacement{.index = 2, .monsterId = 3505, .refreshId = 9}});
    EXPECT_EQ(palace().getZwgData()->monsterList->at(1).refreshId, 9);
    EXPECT_EQ(palace().teamSummary(), nullptr);
    // A player who never loaded the palace may still fight from a chat link.
    ZiweiModel fresh;
    fresh.updateChalResult({.ret = 2, .xinwu = kWon});
    EXPECT_EQ(fresh.board().tokens(), 1);
}

TEST_F(ZiweiPalace, ASecondInvitationOfAFriendLocksThemAgainForThirtySeconds) {
    palace().updateTimedown(5);
    for (int second = 0; second < 10; ++second) palace().updateInviteTimes();
    palace().updateTimedown(5);
    EXPECT_EQ(palace().getInvitetimes().at(5), 30);
    for (int second = 0; second < 29; ++second) palace().updateInviteTimes();
    EXPECT_TRUE(palace().getInvitetimes().contains(5));
    palace().updateInviteTimes();
    EXPECT_FALSE(palace().getInvitetimes().contains(5));
}

// The palace's monsters, those that stand for a hunt and those beside them in its battles, are figures of their own,
// none of them a creature whose portrait stands on a chapter's stage.
TEST_F(ZiweiPalace, ItsMonstersWearFiguresOfTheirOwn) {
    std::set<int> stages;
    for (const LevelRow& level : config<LevelRow>()) stages.insert(level.gaine);
    for (const ZwgMonsterRow& hunt : config<ZwgMonsterRow>()) {
        for (const auto& [groupId, weight] : hunt.qualityWeight1) {
            const MonsterGroupRow& group = config<MonsterGroupRow>().at(groupId);
            std::vector<int> monsters(group.seats.begin(), group.seats.end());
            monsters.push_back(group.showId);
            for (const int monsterId : monsters) {
                if (monsterId == 0) continue;
                const MonsterRow& monster = config<MonsterRow>().at(monsterId);
                EXPECT_FALSE(stages.contains(monster.model)) << monster.name;
            }
        }
    }
}

}  // namespace
}  // namespace cloudstep
