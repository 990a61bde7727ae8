#include "support/game/tutorial.h"

#include <gtest/gtest.h>

#include <set>

#include "game/role/guide/guide_ctrl.h"
#include "pb/disciple.h"
#include "pb/equip.h"
#include "pb/lineup.h"
#include "pb/searchgod.h"
#include "pb/task.h"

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

}  // namespace
}  // namespace cloudstep
