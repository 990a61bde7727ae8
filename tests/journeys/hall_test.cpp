/*
 * Drives the hall screen through three journeys: a visit to a friend's disciple, the player's own
 * hall, and the hall of a second live client. Each test starts its own game and reaches sys_dadian
 * through the homeland's btnDaDian. Expected values are fixed texts in the first test, but come
 * from the models in the other two.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/homeland/xuanjing/xuanjing_model.h"
#include "game/social/friend/friend_ctrl.h"
#include "game/social/friend/friend_model.h"
#include "game/stores/lineup/lineup_model.h"
#include "game/stores/role/role_model.h"
#include "support/game/game.h"
#include "support/game/homeland_steps.h"
#include "support/game/two_clients.h"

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
    // One visit costs one try, so the double tap above takes 3 to 2, not to 1.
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
    // Guards the front() below against a missing or empty list.
    ASSERT_TRUE(events && !events->empty());
    const std::string head = fmt::format("sys_dadian/friendEventHead{}", *events->front().eventId);
    game.tap(head);
    game.waitFor("pop_friend_event");
    game.tap("pop_friend_event/btnClose");
    // An event is shown once: closing its popup takes its head out of the hall.
    game.waitForGone(head);
}

// A friend who plays on the server, not one of its made-up players: the hall stands the friend's lineup, each
// disciple at its grid's place.
TEST(HallJourney, AVisitedPlayersHallShowsTheirLineup) {
    TwoClients game;
    game.enter("veteran");
    game.startPeer("veteran2");
    const RoleId peer = game.onPeer([] { return model<RoleModel>().getRoleId(); });
    const std::string peerName = game.onPeer([] { return model<RoleModel>().getName(); });
    const std::set<int> places = game.onPeer([] {
        std::set<int> filled;
        for (const LineupGrid* grid : model<LineupModel>().getDiscipleList()) filled.insert(grid->idx->value());
        return filled;
    });
    // With a single filled place the comparison below would prove little.
    ASSERT_GT(places.size(), 1u);
    // The capture is evaluated here, before the lambda runs on the peer, so me is this client's
    // role and not the peer's.
    game.onPeer([me = model<RoleModel>().getRoleId()] { ctrl<FriendCtrl>().applicationFriend(me); });
    // The application reaches this client through the server, so it must be listed before it can
    // be agreed to.
    ASSERT_TRUE(game.waitUntil([&] {
        const auto& asked = model<FriendModel>().getApplyLst();
        return std::ranges::any_of(asked, [&](const auto& one) { return *one.roleId == peer; });
    }));
    ctrl<FriendCtrl>().agreeApplicationFriend(peer);
    game.awaitReplies();

    visitFriendsHomeland(game, peerName);
    game.tap("sys_xuanjing/btnDaDian");
    game.expectText("sys_dadian/txtName", peerName + "的");
    game.awaitReplies();
    // Empty places count too: with places 1 and 3 filled, place 2 must show no model.
    for (int place = 1; place <= 7; ++place) {
        EXPECT_EQ(game.isShown(fmt::format("sys_dadian/roleNode_{}/nodeModel", place)), places.contains(place))
            << "place " << place;
    }
}

}  // namespace
}  // namespace cloudstep
