#include <gtest/gtest.h>

#include "engine/widgets/page_view.h"
#include "game/base/battle_guard.h"
#include "game/base/windows/dialog_windows.h"
#include "game/base/windows/friend_windows.h"
#include "game/social/friend/friend_model.h"
#include "game/stores/role/role_model.h"
#include "pb/errors/relation.h"
#include "pb/relation.h"
#include "standin/feature.h"
#include "support/game/game.h"

namespace cloudstep {
namespace {

void openFriends(Game& game) {
    game.tap("sys_main/btnGengDuo");
    game.tap("sys_main/btnHaoYou");
    game.waitFor("sys_friend/pnlFriend");
}

TEST(FriendScreen, GiveClaimAgreeAndFindByTaps) {
    Game game;
    game.enter("veteran");
    openFriends(game);
    game.tap("sys_friend/btnYiJianZengSong", 2);
    game.expectToast("一键赠送成功");
    game.expectText("sys_friend/lbl_inter", "17");
    EXPECT_FALSE((game.toasts().find("已经给所有好友赠送过") != std::string::npos));

    const Amount yuanbao = model<RoleModel>().getResNum(ResType::YUANBAO);
    game.tap("sys_friend/btn_box2");
    game.tap("pop_friend_task_reward/btn_get");
    game.waitFor("pop_tips_goods_list");
    viewMgr().closePopView();
    EXPECT_EQ(model<RoleModel>().getResNum(ResType::YUANBAO), yuanbao + 20);
    EXPECT_EQ(dynamic_cast<Button&>(game.waitFor("sys_friend/btn_box2")).getTexturePath(),
              "res/csbimages/common/treasure/baoxiang_0008.png");

    game.tap("sys_friend/imgBtn2");
    game.tap("sys_friend/pnlTiao2@白无尘/btnTongYi");
    game.waitForGone("sys_friend/pnlTiao2@白无尘");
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
    game.expectText("sys_friend/txtUseRatioDes", "8/50");
}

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
    game.waitForGone("sys_battle", 120);
    game.waitFor("sys_friend");
    EXPECT_FALSE(game.isShown("pop_fuben_win"));
    EXPECT_FALSE(game.isShown("pop_fuben_failure"));
    EXPECT_FALSE(battleGuard().getIsInBatter());
}

TEST(FriendScreen, BlacklistingToastsOnlyWhenItWorks) {
    Game game;
    game.enter("veteran");
    openFriends(game);
    game.tap("sys_friend/pnlTiao1@南宫听雪/imgIcon");
    game.tap("pop_friend_msg/btnLaHei");
    game.server().delay(M_Relation::addEnemy, 3);
    game.tap("pop_two_btn/@确  定");
    EXPECT_FALSE((game.toasts().find("已添加好友至黑名单") != std::string::npos)) << "nothing is said before the reply";
    game.expectToast("已添加好友至黑名单");
    game.waitForGone("pop_friend_msg");
    game.tap("sys_friend/imgBtn4");
    game.expectText("sys_friend/pnlBlackBook", "南宫听雪");

    game.tap("sys_friend/imgBtn1");
    game.wait(4);
    game.tap("sys_friend/pnlTiao1@太虚子/imgIcon");
    game.tap("pop_friend_msg/btnLaHei");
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
    EXPECT_EQ(dynamic_cast<PageView&>(game.waitFor("pop_friend_lineup/vwPage")).getCurrentPageIndex(), 2);
}

// Ids that no table knows leave their parts of the viewers empty, and the rest is drawn.
TEST(FriendScreen, ALineupOfUnknownThingsStillShows) {
    Game game;
    game.enter("veteran");
    game.server().run([] {
        standin::on(M_Relation::reqPlayerLineupShow, [](standin::Player&, RoleId) {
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
    game.server().run([&] {
        standin::on(M_Relation::getFriendList, [name](standin::Player&) {
            return M_Relation::FriendList{.friendList = std::vector<M_Relation::Friend>{
                                              {.roleId = RoleId(900001), .nickname = name, .level = 30, .quality = 9}}};
        });
    });
    openFriends(game);
    game.tap("sys_friend/pnlTiao1/imgIcon");
    game.expectText("pop_friend_msg/txtName", name);
    game.tap("pop_friend_msg/btnLaHei");
    // The tags are written out as text: no picture is drawn and no run is coloured.
    game.expectText("pop_two_btn", name);
}

// Two accounts on one server, one after the other on this device: an application reaches the other's list, and the
// friendship both.
TEST(FriendScreen, TwoPlayersOfOneServerBecomeFriends) {
    Game game;
    game.enter("veteran2");
    game.restart();
    game.enter("veteran");
    openFriends(game);
    game.tap("sys_friend/btnXiTongTuiJian");
    game.tap("pop_friend_referrals/pnlTiao1@风吟子/btnAdd");
    game.expectToast("申请发送成功");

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
    game.expectText("sys_friend/txtUseRatioDes", "7/50");
    game.tap("sys_friend/btnYiJianZengSong");
    game.expectToast("一键赠送成功");

    game.restart();
    game.enter("veteran2");
    openFriends(game);
    game.tap("sys_friend/imgBtn3");
    game.tap("sys_friend/pnlTiao3@云中客/btnLingQu");
    game.expectToast("领取灵气成功");
}

}  // namespace
}  // namespace cloudstep
