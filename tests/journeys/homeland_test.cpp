#include <gtest/gtest.h>

#include "engine/widgets/scroll_view.h"
#include "game/homeland/xuanjing/xuanjing_ctrl.h"
#include "game/stores/role/role_model.h"
#include "pb/errors/relation.h"
#include "standin/feature.h"
#include "support/game/game.h"

namespace cloudstep {
namespace {

XuanJingModel& homeland() {
    return model<XuanJingModel>();
}

void openHomeland(Game& game) {
    game.tap("win_botton/btnXuanJing");
    game.expectText("sys_xuanjing/txtMyLv", "玄境 6级");
}

TEST(HomelandScreen, TheBottomBarOpensTheOwnHomelandAndItsIconsPinToTheEdge) {
    Game game;
    game.enter("veteran");
    openHomeland(game);
    game.expectText("sys_xuanjing/txtMyName", "云中客的玄境");
    EXPECT_FALSE(game.isShown("sys_xuanjing/pnlFriendUI"));
    EXPECT_FALSE(game.isShown("sys_xuanjing/btnMyself"));

    // The free wish's icon stands over the Guanyin hall, which lies left of the middle of the map.
    auto& icon = dynamic_cast<Widget&>(game.waitFor("sys_xuanjing/pnlIconGuanyin"));
    game.drag("sys_xuanjing/vwScene", {-900, 0});
    game.wait(1);
    EXPECT_LT(icon.getContentSize().width, 84) << "pinned, smaller";
    EXPECT_EQ(icon.get("imgIconBg").getRotation(), 90);

    // A tap on the pinned icon brings its building back, and the icon home.
    game.tap("sys_xuanjing/pnlIconGuanyin");
    game.wait(2);
    EXPECT_EQ(icon.getContentSize().width, 84);
    EXPECT_EQ(icon.get("imgIconBg").getRotation(), 0);
}

TEST(HomelandScreen, AFriendIsVisitedFromTheSidebarAndTheReturnButtonComesHome) {
    Game game;
    game.enter("veteran");
    openHomeland(game);
    game.tap("sys_xuanjing/btnHaoYou", 2);
    game.wait(1);
    game.server().delay(M_Homeland::reqFriendHomeland, 2);
    game.tap("sys_xuanjing/pnlTiao@太虚子/btn_see", 2);
    game.expectText("sys_xuanjing/txtHomeName", "太虚子的玄境");
    game.expectText("sys_xuanjing/txtLvV", "58级");
    EXPECT_TRUE(homeland().getXjFriendTag());

    // Once there, the same friend's visit button says so.
    game.wait(1);
    game.tap("sys_xuanjing/btnHaoYou");
    game.wait(1);
    game.tap("sys_xuanjing/pnlTiao@太虚子/btn_see");
    game.expectToast("您已经在该好友的门派内了");
    game.wait(1);
    game.tap("sys_xuanjing/btnHaoYou");
    game.wait(1);

    game.tap("sys_xuanjing/btnMyself");
    game.expectText("sys_xuanjing/txtMyLv", "玄境 6级");
    EXPECT_FALSE(homeland().getXjFriendTag());
}

TEST(HomelandScreen, LeavingAVisitByTheBottomBarShowsTheOwnHomelandAgain) {
    Game game;
    game.enter("veteran");
    openHomeland(game);
    game.tap("sys_xuanjing/btnHaoYou");
    game.tap("sys_xuanjing/pnlTiao@南宫听雪/btn_see");
    game.waitFor("sys_xuanjing/pnlFriendUI");
    game.tap("win_botton/btnShouYe");
    game.waitForGone("sys_xuanjing");
    EXPECT_FALSE(homeland().getXjFriendTag());
    openHomeland(game);
    EXPECT_FALSE(game.isShown("sys_xuanjing/pnlFriendUI"));
    EXPECT_EQ(homeland().getShownRoleId(), model<RoleModel>().getRoleId());
}

TEST(HomelandScreen, AFriendWhoLeftEndsTheVisitWithTheRefusal) {
    Game game;
    game.enter("veteran");
    openHomeland(game);
    game.tap("sys_xuanjing/btnHaoYou");
    game.server().refuse(M_Homeland::reqFriendHomeland, RelationError::noHasRelation);
    game.tap("sys_xuanjing/pnlTiao@太虚子/btn_see");
    game.expectToast("你们不是好友关系");
    EXPECT_FALSE(homeland().getXjFriendTag());
    EXPECT_FALSE(game.isShown("sys_xuanjing/pnlFriendUI"));
}

TEST(HomelandScreen, AHostileNameIsShownAsWritten) {
    Game game;
    game.enter("veteran");
    const std::string name = "<font color=#ff0000>坏</font>";
    game.server().run([&] {
        standin::on(M_Homeland::reqFriendList, [name](standin::Player&) {
            M_Homeland::FriendHomelands reply;
            reply.list.push_back({.roleId = RoleId(900001),
                                  .roleInfo = M_Homeland::RoleInfo{.level = 9, .nickname = name, .quality = 99},
                                  .actions = std::vector<M_Homeland::Action>{{2}, {99}}});
            return reply;
        });
    });
    openHomeland(game);
    game.tap("sys_xuanjing/btnHaoYou");
    game.expectText("sys_xuanjing/pnlTiao/txtName", name);
}

}  // namespace
}  // namespace cloudstep
