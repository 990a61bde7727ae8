#include "support/game/tutorial.h"

#include <gtest/gtest.h>

#include <set>

#include "game/base/attr/attr.h"
#include "game/base/guide.h"
#include "game/base/windows/guide_windows.h"
#include "game/hub/guide/guide_model.h"
#include "game/stores/lineup/lineup_model.h"
#include "pb/disciple.h"
#include "pb/equip.h"
#include "pb/errors/lineup.h"
#include "pb/lineup.h"
#include "pb/searchgod.h"
#include "pb/task.h"
#include "standin/features/bag.h"
#include "standin/features/growth.h"
#include "standin/features/lineup.h"

namespace cloudstep {
namespace {

void expectEachLessonDoneOnce(Game& game) {
    game.awaitReplies();
    for (const Message* lesson :
         std::initializer_list<const Message*>{&M_Searchgod::searchGod, &M_Lineup::repDisciple, &M_Lineup::replaceEquip,
                                               &M_Equip::strengthen, &M_Disciple::levelUp, &M_Task::reqTaskReward}) {
        EXPECT_EQ(game.server().count(*lesson), 1u) << lesson->id;
    }
}

TEST(Tutorial, TheFingerLeadsThroughEveryLesson) {
    Game game(withTutorial());
    game.enter("newcomer");
    followGuide(game);
    expectEachLessonDoneOnce(game);
    EXPECT_FALSE(guide().isInGuideInterval());
}

TEST(Tutorial, ARestartAtAnyStepResumesAndCanFinish) {
    Game game(withTutorial());
    game.enter("newcomer");
    std::set<int> restartedAt;
    for (int step = awaitFinger(game); step != kLastTutorialStep; step = awaitFinger(game)) {
        if (!restartedAt.insert(step).second) {
            tapAtFinger(game);
            continue;
        }
        game.restart();
        game.enter("newcomer");
    }
    expectEachLessonDoneOnce(game);
}

// A player taps twice or three times, taps on while a battle or a story plays, or stops to read each step.
TEST(Tutorial, TheFingerLeadsThroughEveryLessonHoweverThePlayerTaps) {
    struct Way {
        Playing playing;
        double latency = 0;
    };
    const std::pair<const char*, Way> ways[] = {
        {"doubled", {{.taps = 2, .pause = 0}}},
        {"tripled and restless", {{.taps = 3, .pause = 0.2, .restless = true}}},
        {"unhurried", {{.taps = 1, .pause = 3}}},
        {"doubled on a slow link", {{.taps = 2, .pause = 1.5}, 0.15}},
    };
    for (const auto& [name, way] : ways) {
        SCOPED_TRACE(name);
        Game game(withTutorial());
        game.server().setLatency(way.latency);
        game.enter("newcomer");
        followGuide(game, way.playing);
        expectEachLessonDoneOnce(game);
        game.wait(3);
        EXPECT_FALSE(game.isShown(pop_guide_layer)) << game.describeScreen();
    }
}

// The guide means to lead the player out of the draw screen once the disciple has been seen.
TEST(Tutorial, APlayerWhoLeavesTheFirstDrawBeforeItsResultIsLedOn) {
    constexpr int kLastPick = 18;
    constexpr int kLeadOut = 21;
    Game game(withTutorial());
    game.enter("newcomer");
    followGuide(game, kLastPick);
    tapAtFinger(game);
    ASSERT_TRUE(game.waitUntil([&game] { return game.server().count(M_Searchgod::searchGod) == 1; }));
    game.tap("sys_sougod_lottery_ten/btnClose");
    game.waitFor("pop_sougod_get_one/pnlClose");
    game.tapOutside();
    EXPECT_GT(awaitFinger(game), kLeadOut);
    game.expectText("pop_guide_layer/pnl_talk", "上阵");
    followGuide(game);
    expectEachLessonDoneOnce(game);
}

TEST(Tutorial, TheDrawScreenThatTheGuideOpenedClosesWhenTheGuideHasGone) {
    constexpr int kFirstPick = 16;
    Game game(withTutorial());
    game.enter("newcomer");
    followGuide(game, kFirstPick);
    model<GuideModel>().endGuide();
    game.waitForGone(pop_guide_layer);
    game.tap("sys_sougod_lottery_ten/btnClose");
    game.waitForGone("sys_sougod_lottery_ten");
    game.tap("sys_shop_hall/btnClose");
    game.waitFor("sys_main");
}

// Then the leader's head, which the next step points at, is still the chosen one and takes no taps.
TEST(Tutorial, AFirstDiscipleThatCouldNotJoinTheLineupLeavesTheLessonGoingOn) {
    constexpr int kJoin = 24;
    constexpr int kLeaderWeapon = 26;
    Game game(withTutorial());
    game.enter("newcomer");
    followGuide(game, kJoin);
    game.server().refuse(M_Lineup::repDisciple, LineupError::cantPlaceSameDisc);
    tapAtFinger(game);
    game.expectToast("不能上阵相同的弟子");
    game.tap("pop_lineup_add/btnClose");
    EXPECT_TRUE(game.waitUntil([] { return currentGuideStep() == kLeaderWeapon; }));
    followGuide(game);
}

// The guide moves the leader up the battle order beside the disciple, who stays where the player put them.
TEST(Tutorial, TheFirstDiscipleKeepsTheSlotThePlayerGaveThem) {
    constexpr int kStrengthen = 28;
    Game game(withTutorial());
    game.enter("newcomer");
    followGuide(game, kStrengthen);
    EXPECT_TRUE(game.isShown("sys_lineup/imgRW2/imgHead")) << game.describeScreen();
    EXPECT_TRUE(game.isShown("sys_lineup/imgRW3/imgJia3"));
}

// Back on the lineup after the guided strengthen, the weapon's cell and the leader's figures show what it gave; and
// what the server tells later, while the lineup shows, reaches them too.
TEST(Tutorial, TheLineupShowsTheWeaponThatTheGuideStrengthened) {
    constexpr int kStrengthen = 30;
    constexpr int kBackHome = 33;
    Game game(withTutorial());
    standin::Player& player = game.enter("newcomer");
    const auto held = [&game, &player] {
        const LineupGrid grid = game.server().run([&] { return standin::gridOf(player, GridId(1)); });
        return std::pair(std::to_string(*grid.fightPoint),
                         std::to_string(getAttrValue(AttrId::attack, grid.attrList).value_or(0)));
    };
    const auto shown = [&game] {
        return std::pair(game.textOf("sys_lineup/pnlOntouch/txtSX1"), game.textOf("sys_lineup/pnlOntouch/txtSX2"));
    };
    followGuide(game, kStrengthen);
    const auto before = held();
    followGuide(game, kBackHome);
    game.wait(2.5);
    ASSERT_NE(held(), before);
    game.expectText("sys_lineup/pnlZB1/equipsItem/txtLevel", "2");
    EXPECT_EQ(shown(), held());

    const auto strengthened = held();
    game.serve([&] {
        Item& weapon = standin::itemOf(player, standin::gridOf(player, GridId(1)).equips[0]);
        ++weapon.equipData.level;
        standin::equipChanged(player, weapon);
    });
    game.wait(2.5);
    ASSERT_NE(held(), strengthened);
    EXPECT_EQ(shown(), held());
}

}  // namespace
}  // namespace cloudstep
