#include <gtest/gtest.h>

#include <set>

#include "engine/widgets/page_view.h"
#include "game/base/battle_guard.h"
#include "game/base/windows/dialog_windows.h"
#include "game/base/windows/friend_windows.h"
#include "game/social/chat/chat_const.h"
#include "game/social/friend/friend_model.h"
#include "game/stores/role/role_model.h"
#include "pb/errors/relation.h"
#include "pb/relation.h"
#include "standin/feature.h"
#include "standin/features/chat.h"
#include "standin/features/lineup.h"
#include "standin/features/people.h"
#include "standin/features/role.h"
#include "standin/game_server.h"
#include "support/game/game.h"

namespace cloudstep {
namespace {

// Expects the main screen with the drawer of more buttons shut, since the friends button is
// reached through it; after a restart it can be called again. Waiting for the list's panel lets
// callers tap a row straight away.
void openFriends(Game& game) {
    game.tap("sys_main/btnGengDuo");
    game.tap("sys_main/btnHaoYou");
    game.waitFor("sys_friend/pnlFriend");
}

// A bubble that landed while one tab showed stays where it is as the player turns the others.
TEST(FriendScreen, ABubbleStaysWhereItLandedWhicheverTabShows) {
    Game game;
    game.enter("veteran");
    openFriends(game);
    standin::Player& other = game.server().player("veteran2");
    const RoleId self = model<RoleModel>().getRoleId();
    // The private line is sent from the server's side, so the bubble arrives while the friend
    // screen is already open.
    game.serve([&] {
        standin::speak(other, {.messageType = ChatConst::Channel::P2P, .content = "道友好", .receiverId = self});
    });
    game.waitFor("pop_guild_red_pao/pnlPao7");
    // The bubble needs a moment to come to rest; measured earlier, its place would be a point on
    // its way and the comparisons below would fail.
    game.wait(1);
    // The bubble is looked up anew at each call, so the check holds even if turning a tab builds
    // it again.
    const auto where = [&game] { return game.find("pop_guild_red_pao/pnlPao7")->getWorldPosition(); };
    const Vec2 landed = where();
    // The first tab is already showing, so the round starts at the second and ends by coming back
    // to the first.
    for (const char* tab : {"imgBtn2", "imgBtn3", "imgBtn4", "imgBtn1"}) {
        game.tap(fmt::format("sys_friend/{}", tab));
        game.wait(0.5);
        EXPECT_NEAR(where().y, landed.y, 1) << tab;
        EXPECT_NEAR(where().x, landed.x, 1) << tab;
    }
}

// One long visit whose steps build on each other: the friend count checked at the end includes the
// applicant accepted in the middle.
TEST(FriendScreen, GiveClaimAgreeAndFindByTaps) {
    Game game;
    game.enter("veteran");
    openFriends(game);
    game.tap("sys_friend/btnYiJianZengSong", 2);
    game.expectToast("一键赠送成功");
    game.expectText("sys_friend/lbl_inter", "17");
    // The double tap above must count once. A second gift getting through would bring the toast
    // that all friends have already been given theirs.
    EXPECT_FALSE((game.toasts().find("已经给所有好友赠送过") != std::string::npos));

    // Taken before the box is opened, so that the reward can be checked as a difference of 20,
    // whatever the account holds.
    const Amount yuanbao = model<RoleModel>().getResNum(ResType::YUANBAO);
    game.tap("sys_friend/btn_box2");
    game.tap("pop_friend_task_reward/btn_get");
    game.waitFor("pop_tips_goods_list");
    viewMgr().closePopView();
    EXPECT_EQ(model<RoleModel>().getResNum(ResType::YUANBAO), yuanbao + 20);
    // An emptied box differs from a full one by its picture, so the texture's path is what gets
    // compared.
    EXPECT_EQ(dynamic_cast<Button&>(game.waitFor("sys_friend/btn_box2")).getTexturePath(),
              "res/csbimages/common/treasure/baoxiang_0008.png");

    game.tap("sys_friend/imgBtn2");
    game.tap("sys_friend/pnlTiao2@白无尘/btnTongYi");
    game.waitForGone("sys_friend/pnlTiao2@白无尘");
    // One applicant is accepted and the other refused. With both rows gone the empty-list panel
    // must appear, and the count must rise by one only.
    game.tap("sys_friend/pnlTiao2@小桃仙/btnJuJue");
    game.waitFor("sys_friend/pnlApply/pnlNo");
    game.tap("sys_friend/imgBtn1");
    game.expectText("sys_friend/txtUseRatioDes", "7/50");

    game.tap("sys_friend/btnTianJiaHaoYou");
    game.type("pop_friend_find/imgInput", "一剑霜寒");
    game.tap("pop_friend_find/btnAdd");
    game.expectText("pop_friend_msg_add/txtName", "一剑霜寒");
    game.tap("pop_friend_msg_add/btnAdd");
    game.expectToast("申请发送成功");
    game.waitForGone("pop_friend_find");
    game.waitForGone("pop_friend_msg_add");
    // The count goes from 7 to 8 with no further tap: this player accepts the application at once,
    // and the open list must follow.
    game.expectText("sys_friend/txtUseRatioDes", "8/50");
}

// The windows are stacked: fates over lineup over card. Each is closed in turn, because the spar
// is started from the card that lies beneath them.
TEST(FriendScreen, ALineupItsFatesAndASparFromTheCard) {
    Game game;
    game.enter("veteran");
    openFriends(game);
    game.tap("sys_friend/pnlTiao1@太虚子/imgIcon");
    game.tap("pop_friend_msg/btnChaKan", 2);
    game.expectText("pop_friend_lineup/txtName", "太虚子+3");
    EXPECT_FALSE(viewMgr().findShowUI("pop_friend_lineup2")) << "a double tap opens one viewer";
    game.tap("pop_friend_lineup/pnlHead2");
    game.expectText("pop_friend_lineup/txtName", "凌霜华");
    game.tap("pop_friend_lineup/btnR3");
    game.expectText("pop_friend_yuanfen/txtFateNum", "个");
    game.tap("pop_friend_yuanfen/btnSwitch");
    game.expectText("pop_friend_yuanfen/pnlFates", "凌霜华");
    game.tap("pop_friend_yuanfen/btnBack");
    game.tap("pop_friend_yuanfen/btnShut");
    game.waitFor("pop_friend_lineup");
    game.tap("pop_friend_lineup/btnClose");

    game.tap("pop_friend_msg/btnQieCuo");
    game.waitFor("sys_battle");
    // The fight is played out in full, so this wait is given a far longer limit than the others.
    game.waitForGone("sys_battle", 120);
    game.waitFor("sys_friend");
    // A friendly spar returns to the friend screen with neither the victory nor the defeat window,
    // and the battle guard must be released; left set, it would still report a fight.
    EXPECT_FALSE(game.isShown("pop_fuben_win"));
    EXPECT_FALSE(game.isShown("pop_fuben_failure"));
    EXPECT_FALSE(battleGuard().getIsInBatter());
}

// Each made-up player's lineup shares the player's power among its disciples by their levels, qualities and
// breakthroughs, the same each time it is asked for, and each disciple's attributes are grown from its own share.
TEST(FriendScreen, AVisitedPlayersDisciplesEachShowTheirOwnFigures) {
    Game game;
    for (const standin::Stranger& stranger : standin::strangers()) {
        SCOPED_TRACE(*stranger.player.nickname);
        const auto show = [&] { return standin::lineupShowOf(stranger.player.roleId->value()); };
        // The lineup is asked for twice and compared whole, so a share drawn at random on each
        // call would fail here.
        const M_Relation::LineupShow shown = game.server().run(show);
        EXPECT_EQ(shown, game.server().run(show));
        std::int64_t total = 0;
        std::int64_t leader = 0;
        std::int64_t strongestOther = 0;
        std::set<std::vector<std::int64_t>> attrs;
        std::set<std::int64_t> attackPerMille;
        for (const M_Relation::ShowGrid& grid : *shown.gridList) {
            // Place 1 is the leader's. The statement after this one keeps two maxima, one for the
            // leader and one for the best of the rest, so a single pass is enough to compare them.
            total += grid.fightPoint;
            (grid.idx == 1 ? leader : strongestOther) =
                std::max(grid.idx == 1 ? leader : strongestOther, *grid.fightPoint);
            AttrSums sums;
            for (const Attr& attr : *grid.attrs) sums[static_cast<int>(attr.attrType)] = attr.attrValue;
            // Four attributes together form one entry of the set. Two disciples with equal figures
            // would merge into one entry, and the set would end up smaller than the lineup.
            attrs.insert({sums[AttrId::attack], sums[AttrId::defence], sums[AttrId::hpmax], sums[AttrId::neili]});
            const std::int64_t power = standin::powerOf(sums);
            // The tolerance is a hundredth of the share in whole numbers: a share of 12345 allows
            // a difference of 123.
            EXPECT_NEAR(power, *grid.fightPoint, *grid.fightPoint / 100) << "the attributes make up the power";
            // Attack per thousand of health: 300 attack with 2000 health gives 150. The lower
            // bound of 1 avoids a division by zero. If the attributes were just the power times
            // fixed factors, the disciples would give about the same number.
            attackPerMille.insert(sums[AttrId::attack] * 1000 / std::max<std::int64_t>(1, sums[AttrId::hpmax]));
        }
        // The sum must match exactly, so whatever is lost when the power is divided into whole
        // shares has to be given back to some disciple.
        EXPECT_EQ(total, stranger.player.fightPoint) << "the shares make up the player's power";
        EXPECT_GT(leader, strongestOther) << "the leader is the strongest";
        EXPECT_EQ(attrs.size(), shown.gridList->size()) << "no two disciples show the same figures";
        EXPECT_GT(attackPerMille.size(), 1u) << "the attributes are not one ratio of the power";
    }

    // The viewer shows the leader's figures and the second disciple's, each its own.
    game.enter("veteran");
    openFriends(game);
    game.tap("sys_friend/pnlTiao1@太虚子/imgIcon");
    game.tap("pop_friend_msg/btnChaKan");
    game.expectText("pop_friend_lineup/txtName", "太虚子+3");
    // The card was opened by name but the lineup is asked for by id, so 900001 has to be the id of
    // the friend tapped above.
    const M_Relation::LineupShow shown = game.server().run([] { return standin::lineupShowOf(900001); });
    // Reads the five figures as drawn. It reads whichever disciple is showing, so the name must be
    // awaited before each call.
    const auto figures = [&game] {
        std::vector<std::string> shown;
        for (int row = 1; row <= 5; ++row) shown.push_back(game.textOf(fmt::format("pop_friend_lineup/txtSX{}", row)));
        return shown;
    };
    const std::vector<std::string> lead = figures();
    // The leader is found by place number, not by position in the list, so the order of the grids
    // does not matter.
    const auto leaderGrid =
        std::ranges::find(*shown.gridList, 1, [](const M_Relation::ShowGrid& grid) { return *grid.idx; });
    ASSERT_NE(leaderGrid, shown.gridList->end());
    // The viewer's first row is the power itself; the other rows are compared only between the two
    // disciples.
    EXPECT_EQ(lead.front(), std::to_string(*leaderGrid->fightPoint));
    game.tap("pop_friend_lineup/pnlHead2");
    game.expectText("pop_friend_lineup/txtName", "凌霜华");
    const std::vector<std::string> second = figures();
    for (size_t row = 0; row < lead.size(); ++row) EXPECT_NE(lead[row], second[row]) << row;
}

TEST(FriendScreen, BlacklistingToastsOnlyWhenItWorks) {
    Game game;
    game.enter("veteran");
    openFriends(game);
    game.tap("sys_friend/pnlTiao1@南宫听雪/imgIcon");
    game.tap("pop_friend_msg/btnLaHei");
    // The reply is held back so that the next check surely runs while the request is still under
    // way; a toast shown on the tap itself would be caught there.
    game.server().delay(M_Relation::addEnemy, 3);
    game.tap("pop_two_btn/@确  定");
    EXPECT_FALSE((game.toasts().find("已添加好友至黑名单") != std::string::npos)) << "nothing is said before the reply";
    game.expectToast("已添加好友至黑名单");
    game.waitForGone("pop_friend_msg");
    game.tap("sys_friend/imgBtn4");
    game.expectText("sys_friend/pnlBlackBook", "南宫听雪");

    game.tap("sys_friend/imgBtn1");
    // The toast of the first, successful blacklisting has to fade first, or the check below that
    // it is absent would find the old one.
    game.wait(4);
    game.tap("sys_friend/pnlTiao1@太虚子/imgIcon");
    game.tap("pop_friend_msg/btnLaHei");
    // A refused request shows the server's reason and leaves the card open, whereas success closed
    // it above.
    game.server().refuse(M_Relation::addEnemy, RelationError::dataChange);
    game.tap("pop_two_btn/@确  定");
    game.expectToast("数据发生变化,请重新打开列表");
    EXPECT_FALSE((game.toasts().find("已添加好友至黑名单") != std::string::npos));
    EXPECT_TRUE(game.isShown("pop_friend_msg"));
}

// The aid stands in the lineup while places before it are empty: its head shows its own page.
TEST(FriendScreen, TheAidOfAThinLineupHasItsPage) {
    Game game;
    game.enter("veteran");
    game.server().run([] {
        standin::on(M_Relation::reqPlayerLineupShow, [](standin::Player&, RoleId) {
            std::vector<M_Relation::ShowGrid> grids;
            // Seven places are sent but just three get a disciple: the first, the second and,
            // through index 6, the seventh, which is the aid's.
            for (int idx = 1; idx <= 7; ++idx) grids.push_back({.idx = idx, .level = 40, .quality = 4});
            grids[0].discConfId = GoodsId(321001);
            grids[1].discConfId = GoodsId(350025);
            grids[6].discConfId = GoodsId(340002);
            return M_Relation::LineupShow{.nickname = "薄阵", .gridList = grids};
        });
    });
    openFriends(game);
    game.tap("sys_friend/pnlTiao1@太虚子/imgIcon");
    game.tap("pop_friend_msg/btnChaKan");
    game.expectText("pop_friend_lineup/txtName", "薄阵");
    game.tap("pop_friend_lineup/pnlHead7");
    game.expectText("pop_friend_lineup/txtName", "陆惊鸿");
    // Pages are counted from 0 and empty places get none: places 1, 2 and 7 become pages 0, 1 and
    // 2. Using the place number as the page would point past the last page.
    EXPECT_EQ(dynamic_cast<PageView&>(game.waitFor("pop_friend_lineup/vwPage")).getCurrentPageIndex(), 2);
}

// Ids that no table knows leave their parts of the viewers empty, and the rest is drawn.
TEST(FriendScreen, ALineupOfUnknownThingsStillShows) {
    Game game;
    game.enter("veteran");
    game.server().run([] {
        standin::on(M_Relation::reqPlayerLineupShow, [](standin::Player&, RoleId) {
            // One unknown item is used twice as equipment and once as a rune, so a repeated
            // unknown id is covered too.
            const M_Relation::ShowEquip odd{.confId = GoodsId(1), .level = 3};
            M_Relation::ShowGrid leader{
                .idx = 1, .discConfId = GoodsId(321001), .level = 40, .quality = 9, .xinfaId = 9999};
            leader.equips = std::vector{odd, odd};
            leader.runes = std::vector{odd};
            leader.fateList = std::vector<std::int64_t>{77777};
            const M_Relation::ShowGrid stranger{.idx = 2, .discConfId = GoodsId(999999), .level = 10, .quality = 3};
            return M_Relation::LineupShow{.nickname = "怪阵",
                                          .godNameLv = 99,
                                          .gridList = std::vector{leader, stranger},
                                          .fateLineup = std::vector<M_Relation::ShowFate>{{.confId = GoodsId(5)}}};
        });
    });
    openFriends(game);
    game.tap("sys_friend/pnlTiao1@太虚子/imgIcon");
    game.tap("pop_friend_msg/btnChaKan");
    game.expectText("pop_friend_lineup/txtName", "怪阵");
    // The second disciple is itself unknown, so even the fates window has to open for someone
    // without a table entry. Reaching the last wait is what the test proves.
    game.tap("pop_friend_lineup/pnlHead2");
    game.tap("pop_friend_lineup/btnR3");
    game.waitFor("pop_friend_yuanfen/txtPower");
    game.tap("pop_friend_yuanfen/btnSwitch");
    game.waitFor("pop_friend_yuanfen/btnBack");
}

TEST(FriendScreen, AHostileNameIsShownAsWritten) {
    Game game;
    game.enter("veteran");
    const std::string name = "<img path=../../x.png/><font color=#ff0000>坏</font>";
    // The answer must be in place before the friend screen opens, since that is when the list is
    // read.
    game.server().run([&] {
        standin::on(M_Relation::getFriendList, [name](standin::Player&) {
            return M_Relation::FriendList{.friendList = std::vector<M_Relation::Friend>{
                                              {.roleId = RoleId(900001), .nickname = name, .level = 30, .quality = 9}}};
        });
    });
    openFriends(game);
    // The list holds a single friend, so the row needs no text to pick it.
    game.tap("sys_friend/pnlTiao1/imgIcon");
    game.expectText("pop_friend_msg/txtName", name);
    game.tap("pop_friend_msg/btnLaHei");
    // The tags are written out as text: no picture is drawn and no run is coloured.
    game.expectText("pop_two_btn", name);
}

// Friends are of one server: a player's search by the name of a role that plays on another finds no one.
TEST(FriendScreen, ARoleOfAnotherServerIsNotFoundByItsName) {
    Game game;
    game.server().run([] {
        // The role is made and named before the player enters, and the name matches what is typed
        // below, so the server is what keeps the two apart.
        standin::Player& far = service<standin::GameServer>().role("wanderer", standin::kFirstServerId);
        standin::changeRole(far, {.nickname = "远方客", .changeNameCount = 1});
    });
    game.enter("veteran");
    openFriends(game);
    game.tap("sys_friend/btnTianJiaHaoYou");
    game.type("pop_friend_find/imgInput", "远方客");
    game.tap("pop_friend_find/btnAdd");
    game.expectToast("上仙,该玩家不存在");
    // Waiting for outstanding replies first makes the check below meaningful: a late answer could
    // otherwise open the card after it had passed.
    game.awaitReplies();
    EXPECT_FALSE(game.isShown("pop_friend_msg_add"));
    EXPECT_TRUE(game.isShown("pop_friend_find")) << "the name typed stays to be mended";
}

// Two accounts on one server, one after the other on this device: an application reaches the other's list, and the
// friendship both.
TEST(FriendScreen, TwoPlayersOfOneServerBecomeFriends) {
    Game game;
    // The second account enters once beforehand so that its role exists on the server and can be
    // recommended to the first.
    game.enter("veteran2");
    game.restart();
    game.enter("veteran");
    openFriends(game);
    game.tap("sys_friend/btnXiTongTuiJian");
    game.tap("pop_friend_referrals/pnlTiao1@风吟子/btnAdd");
    game.expectToast("申请发送成功");

    // From here the accounts alternate, one client at a time; what each one did is seen by the
    // other only through the server.
    game.restart();
    game.enter("veteran2");
    openFriends(game);
    game.tap("sys_friend/imgBtn2");
    game.tap("sys_friend/pnlTiao2@云中客/btnTongYi");
    game.waitForGone("sys_friend/pnlTiao2@云中客");
    game.tap("sys_friend/imgBtn1");
    game.expectText("sys_friend/txtUseRatioDes", "7/50");

    game.restart();
    game.enter("veteran");
    openFriends(game);
    // This player has accepted nothing himself, so the higher count shows that the other's consent
    // changed his list too.
    game.expectText("sys_friend/txtUseRatioDes", "7/50");
    game.tap("sys_friend/btnYiJianZengSong");
    game.expectToast("一键赠送成功");

    // The gift was sent while its receiver was away, so it has to be kept by the server until he
    // claims it.
    game.restart();
    game.enter("veteran2");
    openFriends(game);
    game.tap("sys_friend/imgBtn3");
    game.tap("sys_friend/pnlTiao3@云中客/btnLingQu");
    game.expectToast("领取灵气成功");
}

}  // namespace
}  // namespace cloudstep
