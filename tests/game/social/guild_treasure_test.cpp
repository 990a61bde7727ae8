/*
 * Checks how a guild treasure looks to one player: its mark in the list, the look of each hole
 * inside it, the countdown text and the model that stores the list. holeFacts sums up a detail for
 * one player, and holeLook judges a single hole from the same detail, those facts and the same
 * player, so the three must belong together. The tests at the end drive TreasureModel, which sorts
 * the list, times invitations and remembers which broken treasures it has already told of.
 */
#include <gtest/gtest.h>

#include "game/social/guild_treasure/guild_treasure_model.h"
#include "runtime/server_time.h"

namespace cloudstep {
namespace {

// Player 7 appears by plain number in the holder, opener and finder fields below, so changing this
// id means changing those too.
const RoleId kMe(7);

// Both lists go by hole, counted from 1 in holeLook: the first holder has hole 1 and the first
// opener opened hole 1. An opener of 0 means that nobody has opened that hole.
TreasureDetail detailOf(std::vector<std::int64_t> holders, std::vector<std::int64_t> openers = {}) {
    TreasureDetail detail;
    detail.enterList.edit() = std::move(holders);
    detail.treaList.edit();
    for (const std::int64_t opener : openers) detail.treaList.push_back({.roleId = opener});
    return detail;
}

TEST(TreasureMarks, FollowTheTriesAndThePlayersPlace) {
    struct Case {
        GodTreasure treasure;
        std::int64_t tries;
        TreasureMark mark;
    };
    // All rows are judged for player 7 against 3 places. Having joined with no tries left makes
    // him a helper; with tries left he waits at 1 of 3 and may open at 3 of 3. A reward already
    // taken clears the mark in both situations, and a treasure he found with nobody in it is
    // marked as found.
    const std::vector<Case> cases{
        {{.enterCount = 2, .isEnter = true}, 0, TreasureMark::helped},
        {{.enterCount = 2, .isEnter = true, .got = true}, 0, TreasureMark::none},
        {{.enterCount = 3, .isEnter = true}, 1, TreasureMark::canOpen},
        {{.enterCount = 0, .findRoleId = 7}, 1, TreasureMark::found},
        {{.enterCount = 1, .isEnter = true}, 2, TreasureMark::waiting},
        {{.enterCount = 3, .isEnter = true, .got = true}, 2, TreasureMark::none},
    };
    for (const Case& c : cases) EXPECT_EQ(treasureMark(c.treasure, 3, c.tries, kMe), c.mark) << c.treasure.enterCount;
}

TEST(TreasureHoles, AHelperWithoutTriesShowsTheMarkUntilAHoleIsOpened) {
    const TreasureDetail held = detailOf({7, 8, 9}, {0, 0, 0});
    HoleFacts facts = holeFacts(held, 3, kMe, 0, true);
    EXPECT_TRUE(facts.full);
    EXPECT_TRUE(facts.joined);
    // With no tries left, his own hole shows the helping mark while the hole of player 8 shows its
    // holder.
    EXPECT_EQ(holeLook(held, facts, 1, kMe), HoleLook::helping);
    EXPECT_EQ(holeLook(held, facts, 2, kMe), HoleLook::holder);

    // Player 8 has opened hole 2. That one opening also changes hole 1, which nobody has touched.
    const TreasureDetail opened = detailOf({7, 8, 9}, {0, 8, 0});
    facts = holeFacts(opened, 3, kMe, 0, true);
    EXPECT_EQ(holeLook(opened, facts, 2, kMe), HoleLook::opened);
    EXPECT_EQ(holeLook(opened, facts, 1, kMe), HoleLook::notOpenable) << "no tries and someone opened";

    // One try left turns the same unopened hole from not openable into one he can click.
    facts = holeFacts(opened, 3, kMe, 1, true);
    EXPECT_EQ(holeLook(opened, facts, 1, kMe), HoleLook::clickBox);
    // The facts are worked out again for player 5, because whether someone has joined belongs to
    // the player and not to the treasure.
    EXPECT_EQ(holeLook(opened, holeFacts(opened, 3, RoleId(5), 1, true), 1, RoleId(5)), HoleLook::notOpenable)
        << "an outsider of a full treasure";
    const TreasureDetail picked = detailOf({7, 8, 9}, {7, 0, 0});
    // He opened hole 1 himself, so the unopened hole 3 reads as picked even though the facts still
    // give him a try.
    EXPECT_EQ(holeLook(picked, holeFacts(picked, 3, kMe, 1, true), 3, kMe), HoleLook::picked);
}

TEST(TreasureHoles, ShortListsReadAsEmptyHoles) {
    // One holder and no openers for 4 holes: the lists may be shorter than the number of holes,
    // and reading them must not run past their end.
    const TreasureDetail shortList = detailOf({7});
    const HoleFacts facts = holeFacts(shortList, 4, kMe, 1, false);
    EXPECT_FALSE(facts.full);
    EXPECT_TRUE(facts.joined);
    EXPECT_FALSE(facts.openedAny);
}

TEST(TreasureClock, ShowsWholeHoursPastADay) {
    // 3725 s is 1 h, 2 min and 5 s. The next line shows the hours growing to three digits.
    EXPECT_EQ(countdownText(3725), "01:02:05");
    EXPECT_EQ(countdownText(100 * 3600 + 59), "100:00:59");
    EXPECT_EQ(countdownText(-4), "00:00:00");
}

TEST(TreasureModelTest, KeepsTheListHighestIdFirstAndCountsAnInvitationForAMinute) {
    TreasureModel treasures;
    M_GodTreasure::TreasureList list;
    for (const std::int64_t id : {7, 9, 8}) list.list.push_back({.id = id, .isEnter = id == 8, .hadBreak = true});
    treasures.setTreasureList(list);
    std::vector<std::int64_t> ids;
    for (const GodTreasure& t : *treasures.getTreasureList()) ids.push_back(t.id);
    EXPECT_EQ(ids, (std::vector<std::int64_t>{9, 8, 7}));
    // The pair holds the id of the treasure the player has entered, 8 here, and that treasure's
    // hadBreak.
    EXPECT_EQ(treasures.getEnteredTreasureIdAndHadBreak(), (std::pair<std::int64_t, bool>{8, true}));
    EXPECT_TRUE(treasures.isHelpMibao(9, 0));
    EXPECT_FALSE(treasures.isHelpMibao(9, 1));
    EXPECT_FALSE(treasures.isHelpMibao(99, 0)) << "no such treasure";

    treasures.addInvitatedRoleId(RoleId(3), 1000);
    // An invitation made at 1000 lasts through 1060, the 60th second included, and is over at
    // 1061.
    EXPECT_TRUE(treasures.isInvitatedByRoleId(RoleId(3), 1059));
    EXPECT_TRUE(treasures.isInvitatedByRoleId(RoleId(3), 1060));
    EXPECT_FALSE(treasures.isInvitatedByRoleId(RoleId(3), 1061));
    EXPECT_FALSE(treasures.isInvitatedByRoleId(RoleId(4), 1000));
}

// Read again after a cut, the list gives back, the highest first, the treasures broken while the player held a hole,
// whose reward he has not taken, that neither a list, a push nor his own breaking told of as broken, once.
TEST(TreasureList, ReadAgainGivesBackOnceTheTreasuresBrokenWithHimNotHeardOf) {
    TreasureModel treasures;
    M_GodTreasure::TreasureList first;
    // Broken already in the first list, so treasure 1 counts as told of. Treasure 3 is entered but
    // not yet broken, so its breaking can still be news.
    first.list.push_back({.id = 1, .isEnter = true, .isBreak = true});
    first.list.push_back({.id = 3, .isEnter = true});
    treasures.setTreasureList(first);
    // Treasure 2 is not in the stored list, yet being told of it is remembered for the later
    // reading.
    treasures.hearOfBroken(2);
    M_GodTreasure::TreasureList again;
    for (const GodTreasure& each : std::vector<GodTreasure>{{.id = 1, .isEnter = true, .isBreak = true},
                                                            {.id = 2, .isEnter = true, .isBreak = true},
                                                            {.id = 3, .isEnter = true, .isBreak = true},
                                                            {.id = 4, .isBreak = true},
                                                            {.id = 5, .isEnter = true, .got = true, .isBreak = true},
                                                            {.id = 6, .isEnter = true},
                                                            {.id = 7, .isEnter = true, .isBreak = true}}) {
        again.list.push_back(each);
    }
    // 1 and 2 were heard of, 4 was not entered, 5 has its reward taken and 6 is not broken. That
    // leaves 3 and 7, given highest first.
    EXPECT_EQ(treasures.readTreasureListAgain(again), (std::vector<std::int64_t>{7, 3}));
    EXPECT_EQ(treasures.getTreasureList()->size(), 7u) << "stored as any list";
    EXPECT_TRUE(treasures.readTreasureListAgain(again).empty()) << "heard of now";
}

}  // namespace
}  // namespace cloudstep
