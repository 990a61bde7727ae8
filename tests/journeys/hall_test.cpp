#include <gtest/gtest.h>

#include "game/homeland/xuanjing/xuanjing_model.h"
#include "support/game/game.h"
#include "support/game/homeland_steps.h"

namespace cloudstep {
namespace {

TEST(HallJourney, AFriendsDiscipleIsVisitedOnceWithTheAnswerChosen) {
    Game game;
    game.enter("veteran");
    visitFriendsHomeland(game, "太虚子");
    game.tap("sys_xuanjing/btnDaDian");
    game.expectText("sys_dadian/txtName", "太虚子的");
    game.expectText("sys_dadian/txtTries", "3");
    game.tap("sys_dadian/imgVisit");
    game.expectText("pop_dadian_question/txtDiscName", "凌霜华");
    game.tap("pop_dadian_question/btnAnswer1", 2);
    game.waitFor("pop_tips_goods_list");
    EXPECT_EQ(game.server().count(M_Homeland::visitFriendDisc), 1u) << "a double tap visits once";
    game.waitForGone("pop_dadian_question");
    game.wait(1);
    game.tapOutside();
    game.waitForGone("sys_dadian/imgVisit");
    game.expectText("sys_dadian/txtTries", "2");
}

TEST(HallJourney, TheOwnHallShowsTheLineupAndTheFriendsWhoCame) {
    Game game;
    game.enter("veteran");
    enterHomeland(game);
    game.tap("sys_xuanjing/btnDaDian");
    game.waitFor("sys_dadian/roleNode_1");
    EXPECT_FALSE(game.isShown("sys_dadian/pnlFriendTop"));
    const auto events = model<XuanJingModel>().getFriendEventList(XuanJingConst::RecordType::VISIT);
    ASSERT_TRUE(events && !events->empty());
    const std::string head = fmt::format("sys_dadian/friendEventHead{}", *events->front().eventId);
    game.tap(head);
    game.waitFor("pop_friend_event");
    game.tap("pop_friend_event/btnClose");
    game.waitForGone(head);
}

}  // namespace
}  // namespace cloudstep
