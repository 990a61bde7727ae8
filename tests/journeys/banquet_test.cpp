#include <gtest/gtest.h>

#include "game/homeland/brewery/brewliquor_ctrl.h"
#include "game/homeland/brewery/brewliquor_model.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/role/role_model.h"
#include "pb/errors/homeland.h"
#include "pb/errors/relation.h"
#include "pb/relation.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "support/game/friend_steps.h"
#include "support/game/game.h"
#include "support/game/homeland_steps.h"
#include "support/game/rewards.h"
#include "support/game/two_clients.h"

namespace cloudstep {
namespace {

constexpr GoodsId kBanquetWine{124001};
constexpr std::string_view kBanquet = "sys_niangjiu_banquet";
constexpr std::string_view kPicker = "sys_niangjiu_select";

// Joins a window and a widget into one path: at(kBanquet, "btnSure") gives
// "sys_niangjiu_banquet/btnSure".
std::string at(std::string_view window, std::string_view path) {
    return std::string(window) + "/" + std::string(path);
}

// The client's own count, which changes after the server's answer has arrived and not at the
// moment of the tap.
Amount wine() {
    return model<BagModel>().getGoodsCountById(kBanquetWine);
}

void openBanquet(Game& game) {
    openBrewery(game);
    // The double tap checks in passing that the window opens once; the first journey counts the
    // instances.
    game.tap("sys_makebrew/btnBanquet", 2);
    game.waitFor(at(kBanquet, "btnSure"));
    // Lets outstanding requests be answered first, so that later checks that a card is hidden do
    // not pass merely because an answer is still on its way.
    game.awaitReplies();
}

// Needs the banquet window open, and enough wine, since without any the picker does not open.
// Returns once the picker has closed and the seat shows the name. Part of a nickname is enough, as
// the markup test relies on.
void pickGuest(Game& game, std::string_view nickname) {
    game.tap(at(kBanquet, "btnItem2"));
    game.waitFor(at(kPicker, "pnlList"));
    game.tap(fmt::format("{}/pnlTiao2@{}/btnAdd", kPicker, nickname));
    game.waitForGone(kPicker);
    game.expectText(at(kBanquet, "txtName2"), nickname);
}

TEST(BanquetJourney, HoldABanquetForAFriendThenJoinTheFeastTheCastInvitesTo) {
    Game game;
    game.enter("veteran");
    openBanquet(game);
    EXPECT_EQ(game.findAll(kBanquet).size(), 1U) << "a double tap opens one banquet";
    EXPECT_FALSE(game.isShown(at(kBanquet, "pnlPost"))) << "no invitation waits yet";
    EXPECT_FALSE(game.isShown(at(kBanquet, "pnlJoin")));
    const Amount held = wine();
    game.expectText(at(kBanquet, "txtWine"), fmt::format("{}/1", held));
    // With the seat empty the tap is turned down on the client: the count of one liquorFeast
    // request further down leaves no room for a request from here.
    game.tap(at(kBanquet, "btnSure"));
    game.expectToast("请选择一位需要宴请的好友");

    // The picker: online friends by role id, then the offline; closed without a choice, the seat stays empty.
    game.tap(at(kBanquet, "btnItem2"), 2);
    game.waitFor(at(kPicker, "pnlList"));
    EXPECT_EQ(game.findAll(kPicker).size(), 1U) << "a double tap opens one picker";
    game.expectText(at(kPicker, "txtTitle"), "邀请好友");
    game.expectText(at(kPicker, "pnlTiao2#1/txt_Name"), "太虚子");
    game.expectText(at(kPicker, "pnlTiao2#2/txt_Name"), "南宫听雪");
    game.expectText(at(kPicker, "pnlTiao2@醉里挑灯/txtLMNum"), "无");
    // Before an invitation arrives the first friend carries no mark. The same friend leads the
    // list again later, so it is the mark, not the place, that shows the change.
    EXPECT_FALSE(game.isShown(at(kPicker, "pnlTiao2#1/imgInviteMy")));
    game.tap(at(kPicker, "btnClose"));
    game.waitForGone(kPicker);
    EXPECT_FALSE(game.isShown(at(kBanquet, "head2")));
    pickGuest(game, "南宫听雪");

    // A friend of the cast sends an invitation: the card shows it, and the host leads the picker with a mark.
    game.waitFor(at(kBanquet, "pnlPost"), 10);
    game.expectText(at(kBanquet, "txtNum"), "1");
    game.tap(at(kBanquet, "btnItem2"));
    game.waitFor(at(kPicker, "pnlList"));
    EXPECT_FALSE(game.shows(kPicker, "南宫听雪")) << "the guest chosen is not offered again";
    game.expectText(at(kPicker, "pnlTiao2#1/txt_Name"), "太虚子");
    EXPECT_TRUE(game.isShown(at(kPicker, "pnlTiao2#1/imgInviteMy")));
    // Both taps fall on the add button of a picker that closes on the first; the second must
    // neither change the guest nor open anything.
    game.tap(at(kPicker, "pnlTiao2#1/btnAdd"), 2);
    game.waitForGone(kPicker);
    game.expectText(at(kBanquet, "txtName2"), "太虚子");

    // Held once under a double tap: a wine is spent and the feast's end names the guest.
    game.tap(at(kBanquet, "btnSure"), 2);
    game.waitFor(at(kBanquet, "pnlJoin"));
    // Two taps, one request. The wine count below confirms it from the other side: it falls by
    // one, not two.
    EXPECT_EQ(game.server().count(M_BrewLiquor::liquorFeast), 1U);
    game.expectText(at(kBanquet, "txtJoinName"), "太虚子");
    game.expectText(at(kBanquet, "txtWine"), fmt::format("{}/1", held - 1));
    EXPECT_EQ(wine(), held - 1);
    game.tap(at(kBanquet, "pnlJoin"));
    dismissRewards(game, "pop_tips_goods_list");
    EXPECT_FALSE(game.isShown(at(kBanquet, "pnlJoin")));
    // Holding a feast for the friend who had invited the player clears the mark of an open
    // invitation from that friend.
    EXPECT_FALSE(model<BrewliquorModel>().isEntertainMy(RoleId{900001})) << "feasted back";

    // The invitation attended once under a double tap; the push takes the card away.
    game.tap(at(kBanquet, "btnPost"), 2);
    game.waitFor(at(kBanquet, "pnlJoin"));
    // The second tap lands while the first request is under way and must not send another.
    EXPECT_EQ(game.server().count(M_BrewLiquor::partygoing), 1U);
    game.expectText(at(kBanquet, "txtJoinName"), "太虚子");
    // Waited for rather than checked at once, since the card goes with the server's push and not
    // with the reply that shows the feast's end.
    game.waitForGone(at(kBanquet, "pnlPost"));
    EXPECT_EQ(model<BrewliquorModel>().getLiquorFeast(), 0);
    game.tap(at(kBanquet, "pnlJoin"));
    dismissRewards(game, "pop_tips_goods_list");
}

TEST(BanquetJourney, TheMainHallsBanquetButtonLeadsToTheBanquetToo) {
    Game game;
    game.enter("veteran");
    game.tap("win_botton/btnXuanJing");
    game.waitFor("sys_xuanjing/pnlUI");
    game.tap("sys_xuanjing/btnDaDian");
    game.tap("sys_dadian/btnJiuYan", 2);
    game.waitFor(at(kBanquet, "btnSure"));
    EXPECT_EQ(game.findAll(kBanquet).size(), 1U);
    game.tap(at(kBanquet, "btnClose"));
    game.waitFor("sys_dadian/btnJiuYan");
}

TEST(BanquetJourney, ARefusalAStalledBanquetAndNoWineLeaveTheScreenTrue) {
    Game game;
    standin::Player& player = game.enter("veteran");
    openBanquet(game);
    pickGuest(game, "顾长风");
    const Amount held = wine();

    // A scripted refusal answers one request: the next tap on the same button goes through to the
    // server as usual.
    game.server().refuse(M_BrewLiquor::liquorFeast, RelationError::noHasRelation);
    game.tap(at(kBanquet, "btnSure"));
    game.expectToast("你们不是好友关系");
    EXPECT_FALSE(game.isShown(at(kBanquet, "pnlJoin")));
    // The guest stays chosen.
    game.expectText(at(kBanquet, "txtName2"), "顾长风");
    // A refused feast must not cost wine, so the count is compared with the one read before the
    // tap.
    EXPECT_EQ(wine(), held);

    // A stalled server: taps meanwhile send nothing more, and the feast's end shows once.
    game.server().delay(M_BrewLiquor::liquorFeast, 4);
    game.tap(at(kBanquet, "btnSure"), 3);
    game.waitFor(at(kBanquet, "pnlJoin"), 10);
    // The refused request counts as received too, so two in all means that the three taps added
    // one.
    EXPECT_EQ(game.server().received(M_BrewLiquor::liquorFeast).size(), 2U) << "the refused one and this one";
    EXPECT_EQ(wine(), held - 1);
    game.tap(at(kBanquet, "pnlJoin"));
    dismissRewards(game, "pop_tips_goods_list");

    // A refused attendance says why, and the invitation can be tried again.
    game.server().refuse(M_BrewLiquor::partygoing, HomelandError::feastNotTimes);
    game.tap(at(kBanquet, "btnPost"));
    game.expectToast("宴席次数不足");
    EXPECT_FALSE(game.isShown(at(kBanquet, "pnlJoin")));
    game.tap(at(kBanquet, "btnPost"));
    game.waitFor(at(kBanquet, "pnlJoin"));
    // One refused attendance and one accepted: the refusal did not use up the invitation or lock
    // the button.
    EXPECT_EQ(game.server().count(M_BrewLiquor::partygoing), 2U);
    game.tap(at(kBanquet, "pnlJoin"));
    dismissRewards(game, "pop_tips_goods_list");

    // Without a banquet wine neither the picker nor the banquet goes on.
    game.serve([&] { standin::spend(player, {{kBanquetWine, standin::countOf(player, kBanquetWine)}}); });
    // ASSERT, as the checks below make sense only with no wine left. The wait covers the time
    // until the client's model hears of the spending.
    ASSERT_TRUE(game.waitUntil([] { return wine() == 0; }));
    game.expectText(at(kBanquet, "txtWine"), "0/1");
    game.tap(at(kBanquet, "btnItem2"));
    // The seat and the hold button each refuse in their own words, so the two texts differ on
    // purpose and must not be swapped.
    game.expectToast("上仙你没有足够数量的宴酒");
    EXPECT_FALSE(game.isShown(kPicker));
    game.tap(at(kBanquet, "btnSure"));
    game.expectToast("仙长你没有足够数量的宴酒");
}

TEST(BanquetJourney, AFriendsNameWithMarkupIsShownAsWrittenAndAStrangerHostShowsNothing) {
    Game game;
    // The tags must appear letter for letter in the seat and in the feast's end, neither loading
    // an image nor colouring the name.
    const std::string hostile = "<img src='../../x.png'/><font color='#FF0000'>醉仙</font>";
    // Installed before the player enters, so the first friend list the client receives is already
    // this one.
    game.serve([&] {
        // The nickname is captured by value because the handler is kept by the server and runs
        // later, when the client asks for its friends.
        standin::on(M_Relation::getFriendList, [hostile](standin::Player&) {
            M_Relation::FriendList list;
            list.friendList.push_back({.roleId = RoleId{900001},
                                       .nickname = hostile,
                                       .level = 30,
                                       .quality = 5,
                                       .icon = 1,
                                       .border = 101,
                                       .fightPoint = 1000,
                                       .onlineStatus = 1});
            list.friendList.edit();
            return list;
        });
    });
    game.enter("veteran");
    openBanquet(game);
    // The row is found by the readable part of the name; the next check then asks for the whole
    // string with its tags.
    pickGuest(game, "醉仙");
    game.expectText(at(kBanquet, "txtName2"), hostile);
    game.tap(at(kBanquet, "btnSure"));
    game.waitFor(at(kBanquet, "pnlJoin"));
    game.expectText(at(kBanquet, "txtJoinName"), hostile);
    game.tap(at(kBanquet, "pnlJoin"));
    dismissRewards(game, "pop_tips_goods_list");

    // A feast whose host is no friend: nothing shows, though the rewards came.
    game.serve([] {
        // Role 424242 is not in the friend list, whose one entry is 900001, so the client has no
        // name to show for this host.
        standin::on(M_BrewLiquor::partygoing, [](standin::Player&) {
            return M_BrewLiquor::Party{
                .roleId = RoleId{424242},
                .liquorList = std::vector<M_BrewLiquor::Liquor>{{.goodsId = GoodsId{134003}, .count = 1}}};
        });
        // Sends an invitation count of 1 to the connected players, which makes the card appear
        // without any friend holding a feast.
        for (standin::Player* one : standin::players()) one->push(M_BrewLiquor::onSynLiquorFeast, 1);
    });
    game.waitFor(at(kBanquet, "pnlPost"));
    game.tap(at(kBanquet, "btnPost"));
    game.awaitReplies();
    EXPECT_EQ(game.server().count(M_BrewLiquor::partygoing), 1U);
    // A window that must not appear cannot be waited for, so half a second is allowed in which a
    // late one would show. The request count above proves that the tap did reach the server.
    game.wait(0.5);
    EXPECT_FALSE(game.isShown(at(kBanquet, "pnlJoin")));
}

// Two players of the server befriend each other; one feasts the other, whose brewery hears of it by push and who
// attends that feast by taps.
TEST(BanquetPeers, AFriendsBanquetReachesThePlayerAsAnInvitationToAttend) {
    TwoClients game;
    game.enter("veteran");
    game.startPeer("veteran2");
    // Read on the player's own client and captured by value below, because inside onPeer the same
    // model call would answer for the other client.
    const RoleId own = model<RoleModel>().getRoleId();
    const std::string peerName = game.onPeer([] { return model<RoleModel>().getName(); });
    // Comes before the feast because the client names a host from its friends: with a stranger as
    // host, the feast's end does not show.
    befriendPeer(game);
    openBanquet(game);
    EXPECT_FALSE(game.isShown(at(kBanquet, "pnlPost")));

    // The peer's side goes through its controller without taps; the screens under test are those
    // of the invited player.
    game.onPeer([own] { ctrl<BrewliquorCtrl>().reqLiquorSwop(own); });
    game.waitFor(at(kBanquet, "pnlPost"));
    game.expectText(at(kBanquet, "txtNum"), "1");
    game.tap(at(kBanquet, "btnPost"));
    game.waitFor(at(kBanquet, "pnlJoin"));
    game.expectText(at(kBanquet, "txtJoinName"), peerName);
    game.waitForGone(at(kBanquet, "pnlPost"));
    // The host leads the picker, marked as one who feasted the player.
    game.tap(at(kBanquet, "pnlJoin"));
    dismissRewards(game, "pop_tips_goods_list");
    game.tap(at(kBanquet, "btnItem2"));
    game.waitFor(at(kPicker, "pnlList"));
    game.expectText(at(kPicker, "pnlTiao2#1/txt_Name"), peerName);
    EXPECT_TRUE(game.isShown(at(kPicker, "pnlTiao2#1/imgInviteMy")));
}

}  // namespace
}  // namespace cloudstep
