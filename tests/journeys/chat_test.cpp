#include <gmock/gmock.h>

#include "game/base/relations.h"
#include "game/base/windows/chat_windows.h"
#include "game/social/chat/chat_model.h"
#include "game/stores/role/role_model.h"
#include "pb/chat.h"
#include "pb/relation.h"
#include "standin/features/chat.h"
#include "support/game/game.h"
#include "ui/components/chat_input_text_view.h"

namespace cloudstep {
namespace {

using namespace ChatConst;

class Chat : public testing::Test {
protected:
    void SetUp() override {
        game.tap("chat_btn_layer/pnlChat");
        game.waitFor("pop_chat/unitChat");
    }
    static ChatModel& chat() { return model<ChatModel>(); }

    Game game;
    standin::Player& player = game.enter("veteran");
};

TEST_F(Chat, AWorldLineComesBackAndASecondWaitsForTheCooldown) {
    EXPECT_EQ(chat().getCurrentChannelId(), Channel::SYSTEM);
    game.tap("pop_chat/chatWorld");
    game.expectText("pop_chat/unitChat", "求组队打百鬼洞");
    game.type("pop_chat/editText", "诸位道友好");
    game.tap("pop_chat/btnSend");
    game.expectText("pop_chat/unitChat", "诸位道友好");
    EXPECT_EQ(*chat().getMsgByChannel(Channel::WORLD).back().senderRoleId, model<RoleModel>().getRoleId());

    game.type("pop_chat/editText", "再说一句");
    game.tap("pop_chat/btnSend");
    game.expectToast("秒后可发言");
    EXPECT_EQ(game.server().received(M_Chat::sendMessage).size(), 1u);
}

// The team window of the Ziwei palace hands over a recruiting line, which the player cannot edit, with its link.
TEST_F(Chat, ARecruitingLineGoesOutWithItsTeamLink) {
    game.tap("pop_chat/chatWorld");
    viewMgr().updateData(
        firstInstance(pop_chat),
        ZiweiRecruit{.text = "紫微宫缺一人，速来", .teamUid = "t42", .str = "<font color=#ff0000>入队</font>"});
    game.type("pop_chat/editText", "改掉它");
    game.tap("pop_chat/btnSend");
    ASSERT_TRUE(game.waitUntil([&] { return !game.server().received(M_Chat::sendMessage).empty(); }));
    const M_Chat::Line sent = game.server().received(M_Chat::sendMessage).back();
    EXPECT_EQ(*sent.content, "紫微宫缺一人，速来");
    EXPECT_EQ(sent.linkType, LinkType::ZIWEI);
    EXPECT_EQ(*sent.teamInfo->extraData, "t42");
    game.type("pop_chat/editText", "下一句");
    EXPECT_EQ(dynamic_cast<ChatInputTextView&>(game.waitFor("pop_chat/editText")).getText(), "下一句");
}

TEST_F(Chat, EmptyAndPrefixOnlyLinesAreRefused) {
    game.tap("pop_chat/chatWorld");
    for (const char* typed : {"", "   ", "/仙人:"}) {
        game.type("pop_chat/editText", typed);
        game.tap("pop_chat/btnSend");
        game.expectToast("输入内容不能为空");
    }
    EXPECT_TRUE(game.server().received(M_Chat::sendMessage).empty());
}

TEST_F(Chat, EmotionsGoIntoTheInputAndFlyAsImages) {
    game.tap("pop_chat/chatWorld");
    game.tap("pop_chat/btnEmotion");
    for (const char* cell : {"pop_chat_emotion/pnlIcon1", "pop_chat_emotion/pnlIcon17", "pop_chat_emotion/pnlIcon40"}) {
        game.tap(cell);
    }
    game.tapOutside();
    game.tap("pop_chat/btnSend");
    ASSERT_TRUE(game.waitUntil([&] { return !game.server().received(M_Chat::sendMessage).empty(); }));
    EXPECT_EQ(*game.server().received(M_Chat::sendMessage).back().content, "#1##17##40#");
}

TEST_F(Chat, ACannedPhraseReplacesTheInputWithTheNamesFilledIn) {
    game.tap("pop_chat/chatWorld");
    game.type("pop_chat/editText", "旧话");
    game.tap("pop_chat/btnFace");
    game.tap("pop_chat_font_face/pnlItem1");
    game.waitForGone("pop_chat_font_face");
    game.expectText("pop_chat/editText", model<RoleModel>().getName() + "向诸位道友拱手作揖。");

    game.tap("pop_chat/chatPrivate");
    game.tap("pop_chat/pnlPrivateList/pnlPeerRow@太虚子/btnChat");
    game.expectText("pop_chat/editName", "太虚子");
    game.tap("pop_chat/btnFace");
    game.tap("pop_chat_font_face/pnlItem3");
    game.expectText("pop_chat/editPrivate", model<RoleModel>().getName() + "请太虚子共饮一壶好酒。");
}

TEST_F(Chat, AHeadOpensTheCardAndPrivateChatWithTheNameFilled) {
    game.tap("pop_chat/chatWorld");
    game.tap("pop_chat/unitChat/pnlItem_2#1/head");
    game.expectText("pop_chat_player/txtName", "太虚子");
    game.tap("pop_chat_player/btnPrivateChat");
    game.waitFor("pop_chat/pnlPeer");
    EXPECT_EQ(chat().getPrecentPrivateInfo().receiverName, "太虚子");
    game.type("pop_chat/editPrivate", "道友请了");
    game.tap("pop_chat/btnPrivateSend");
    ASSERT_TRUE(game.waitUntil([&] { return !game.server().received(M_Chat::sendMessage).empty(); }));
    const M_Chat::Line sent = game.server().received(M_Chat::sendMessage).back();
    EXPECT_EQ(sent.messageType, Channel::P2P);
    EXPECT_EQ(*sent.receiverName, "太虚子");
    EXPECT_EQ(*sent.receiverId, RoleId(900001));
}

// Friends and foes are the friends feature's; the card only asks, and the lines go once the server agreed.
TEST_F(Chat, ABlacklistedPlayersLinesVanishOnceTheServerAgrees) {
    game.tap("pop_chat/chatWorld");
    game.tap("pop_chat/unitChat/pnlItem_2#1/head");
    game.expectText("pop_chat_player/txtName", "太虚子");
    game.tap("pop_chat_player/btnBlock");
    game.tap("pop_two_btn/@取  消");
    EXPECT_TRUE(game.isShown("pop_chat/unitChat@今日的天梯谁去？"));

    game.tap("pop_chat_player/btnBlock");
    game.tap("pop_two_btn/@确  定");
    game.awaitReplies();
    ASSERT_TRUE(service<Relations>().isFriendBlack(RoleId(900001)));
    EXPECT_TRUE(std::ranges::none_of(chat().getMsgByChannel(Channel::WORLD), [](const ChatMsg& msg) {
        return msg.senderRoleId.has() && *msg.senderRoleId == RoleId(900001);
    }));
    game.tap("pop_chat_player/btnClose");
    game.expectText("pop_chat/unitChat", "求组队打百鬼洞");
    EXPECT_FALSE(game.isShown("pop_chat/unitChat@今日的天梯谁去？"));
}

// The world tab offers the first friend application; an answer there moves on to the next, and a double tap answers
// once.
TEST_F(Chat, TheWorldTabAnswersFriendApplications) {
    EXPECT_FALSE(game.isShown("pop_chat/pnlApply"));
    game.tap("pop_chat/chatWorld");
    const std::optional<Applicant> first = service<Relations>().firstApplication();
    ASSERT_TRUE(first);
    game.expectText("pop_chat/txtApplyName", first->nickname);
    game.server().delay(M_Relation::agreeApplicationFriend, 1);
    game.tap("pop_chat/btnAgree", 2);
    ASSERT_TRUE(game.waitUntil([&] { return service<Relations>().isFriend(first->roleId); }));
    EXPECT_EQ(game.server().received(M_Relation::agreeApplicationFriend).size(), 1u);

    const std::optional<Applicant> second = service<Relations>().firstApplication();
    ASSERT_TRUE(second);
    game.expectText("pop_chat/txtApplyName", second->nickname);
    game.tap("pop_chat/btnRefuse");
    game.waitForGone("pop_chat/pnlApply");
    EXPECT_FALSE(service<Relations>().isFriend(second->roleId));
    game.tap("pop_chat/chatPrivate");
    EXPECT_FALSE(game.isShown("pop_chat/pnlApply"));
}

// Beside a sender's name stand their god name, title and alliance post; a chat admin's badge opens their rules and the
// time left of their office, which counts down to its end.
TEST_F(Chat, ANamesBadgesShowAndAnAdminsOpensTheRules) {
    game.tap("pop_chat/chatWorld");
    game.expectText("pop_chat/unitChat/pnlItem_2#1", "太虚子");
    EXPECT_TRUE(game.isShown("pop_chat/unitChat/pnlItem_2#1/imgGodName"));
    EXPECT_TRUE(game.isShown("pop_chat/unitChat/pnlItem_2#1/imgTitle"));
    EXPECT_TRUE(game.isShown("pop_chat/unitChat/pnlItem_2#1/imgPos"));
    game.tap("pop_chat/chatPrivate");
    game.tap("pop_chat/pnlPrivateList/pnlPeerRow@太虚子/btnChat");
    EXPECT_FALSE(game.isShown("pop_chat/unitChat/pnlItem_2#1/imgTitle"));
    EXPECT_FALSE(game.isShown("pop_chat/unitChat/pnlItem_2#1/btnAdmin"));
    game.tap("pop_chat/chatWorld");
    EXPECT_FALSE(game.isShown("pop_chat/unitChat/pnlItem_2#2/btnAdmin"));
    game.tap("pop_chat/unitChat/pnlItem_2#1/btnAdmin");
    game.expectText("pop_chat_manage/vmDesc", "1.管理员负责维护");
    game.expectText("pop_chat_manage/vmDesc", "3.管理员的任期届满");
    game.expectText("pop_chat_manage/txtTime", "有效倒计时:73:0");
    game.tap("pop_chat_manage/btnClose");

    const std::int64_t now = model<RoleModel>().getServerTime();
    viewMgr().showUI(pop_chat_manage, {.adminEndTime = now + 100 * 3600 + 2});
    game.expectText("pop_chat_manage/txtTime", "有效倒计时:100:00:0");
    game.tap("pop_chat_manage/btnClose");
    viewMgr().showUI(pop_chat_manage, {.adminEndTime = now + 2});
    game.expectText("pop_chat_manage/txtTime", "有效倒计时:00:00:0");
    game.waitFor("pop_chat_manage/txtTime@有效倒计时:已到期");
}

// The settings popup ticks one side of a row at a time and forgets the choices once closed.
TEST_F(Chat, TheSettingsPopupKeepsChoicesOnlyWhileOpen) {
    viewMgr().showUI(pop_chat_set);
    EXPECT_FALSE(game.isShown("pop_chat_set/imgIcon2_1"));
    game.tap("pop_chat_set/btnItem2_1");
    EXPECT_TRUE(game.isShown("pop_chat_set/imgIcon2_1"));
    game.tap("pop_chat_set/btnItem2_2");
    EXPECT_FALSE(game.isShown("pop_chat_set/imgIcon2_1"));
    EXPECT_TRUE(game.isShown("pop_chat_set/imgIcon2_2"));
    game.tap("pop_chat_set/btnSure");
    game.waitForGone("pop_chat_set");
    viewMgr().showUI(pop_chat_set);
    EXPECT_FALSE(game.isShown("pop_chat_set/imgIcon2_2"));
}

// Another role of the same server speaks: its line reaches the player by push, and a private line to the player
// lights the private tab.
TEST_F(Chat, AnotherPlayersLinesArriveByPush) {
    standin::Player& other = game.server().player("veteran2");
    game.tap("pop_chat/chatWorld");
    game.serve(
        [&] { standin::speak(other, {.messageType = Channel::WORLD, .content = "<img path=res/x.png/>有人吗"}); });
    game.expectText("pop_chat/unitChat", "<img path=res/x.png/>有人吗");

    const RoleId self = model<RoleModel>().getRoleId();
    game.serve([&] { standin::speak(other, {.messageType = Channel::P2P, .content = "道友好", .receiverId = self}); });
    ASSERT_TRUE(game.waitUntil([&] { return chat().isChannelRedPoint(Channel::P2P); }));
    game.tap("pop_chat/chatPrivate");
    game.tap("pop_chat/pnlPrivateList/pnlPeerRow#1/btnChat");
    game.expectText("pop_chat/unitChat", "道友好");
    EXPECT_FALSE(chat().isChannelRedPoint(Channel::P2P));
}

// The private tab lists the players written with, the latest first; choosing one shows their lines only under a
// header naming them, a line goes to them, and back returns to the list.
TEST_F(Chat, ThePrivateTabChoosesAPeerAndShowsTheirLinesOnly) {
    game.tap("pop_chat/chatPrivate");
    game.expectText("pop_chat/pnlPrivateList/pnlPeerRow#1", "南宫听雪");
    game.expectText("pop_chat/pnlPrivateList/pnlPeerRow#2", "太虚子");
    EXPECT_FALSE(game.isShown("pop_chat/pnlInput"));

    game.tap("pop_chat/pnlPrivateList/pnlPeerRow#2/btnChat");
    game.expectText("pop_chat/txtPeerHead", "与太虚子对话");
    game.expectText("pop_chat/unitChat", "太虚观前论道");
    EXPECT_FALSE(game.isShown("pop_chat/unitChat@同游云海"));
    EXPECT_EQ(*chat().getPrecentPrivateInfo().senderRoleId, RoleId(900001));

    game.type("pop_chat/editPrivate", "卯时必到");
    game.tap("pop_chat/btnPrivateSend");
    game.expectText("pop_chat/unitChat", "卯时必到");
    const M_Chat::Line sent = game.server().received(M_Chat::sendMessage).back();
    EXPECT_EQ(*sent.receiverId, RoleId(900001));

    game.tap("pop_chat/btnBack");
    game.expectText("pop_chat/pnlPrivateList/pnlPeerRow#1", "太虚子");
    EXPECT_TRUE(chat().getPrecentPrivateInfo().empty());
    game.tap("pop_chat/chatWorld");
    game.tap("pop_chat/chatPrivate");
    EXPECT_TRUE(game.isShown("pop_chat/pnlPrivateList"));
}

// Two accounts on one server, one after the other on this device: each reads what the other wrote, in the world
// and in private.
TEST(ChatBetweenPlayers, TwoAccountsReadEachOthersLines) {
    Game game;
    game.enter("veteran2");
    const RoleId second = model<RoleModel>().getRoleId();
    game.tap("chat_btn_layer/pnlChat");
    game.tap("pop_chat/chatWorld");
    game.type("pop_chat/editText", "有谁同去天梯");
    game.tap("pop_chat/btnSend");
    game.expectText("pop_chat/unitChat", "有谁同去天梯");

    game.restart();
    game.enter("veteran");
    game.tap("chat_btn_layer/pnlChat");
    game.tap("pop_chat/chatWorld");
    game.expectText("pop_chat/unitChat", "有谁同去天梯");
    const ChatMsg& line = model<ChatModel>().getMsgByChannel(Channel::WORLD).back();
    ASSERT_EQ(*line.senderRoleId, second);
    game.tap("pop_chat/unitChat/pnlItem_2#4/head");
    game.tap("pop_chat_player/btnPrivateChat");
    game.type("pop_chat/editPrivate", "我去");
    game.tap("pop_chat/btnPrivateSend");
    game.expectText("pop_chat/unitChat", "我去");

    const std::string first = model<RoleModel>().getName();
    game.restart();
    game.enter("veteran2");
    game.tap("chat_btn_layer/pnlChat");
    game.tap("pop_chat/chatPrivate");
    game.tap("pop_chat/pnlPrivateList/pnlPeerRow@" + first + "/btnChat");
    game.expectText("pop_chat/unitChat", "我去");
}

// "#@gm" opens the console only where the build lets the client handle console words itself.
TEST(ChatConsole, OpensFromItsWordAndSendsWhatTheSteppersSay) {
    for (const bool local : {false, true}) {
        SCOPED_TRACE(local);
        Game game({.settings = {local ? "CAN_USE_LOCAL_GM=true" : "CAN_USE_LOCAL_GM=false"}});
        game.enter("veteran");
        game.tap("chat_btn_layer/pnlChat");
        game.tap("pop_chat/chatWorld");
        game.type("pop_chat/editText", "#@gm");
        game.tap("pop_chat/btnSend");
        game.awaitReplies();
        EXPECT_EQ(game.isShown("pop_add_gm"), local);
        EXPECT_EQ(game.server().received(M_Chat::sendMessage).size(), local ? 0u : 1u);
        if (!local) continue;

        for (const char* step : {"btnStep4", "btnStep4", "btnStep4", "btnStep2"}) {
            game.tap(std::string("pop_add_gm/pnlRow1/") + step);
        }
        const std::int64_t silver = model<RoleModel>().getResNum(ResType::SILBER);
        game.tap("pop_add_gm/pnlRow1/btnSend");
        game.awaitReplies();
        EXPECT_EQ(*game.server().received(M_Chat::sendMessage).back().content, "#@additem 100001 299");
        EXPECT_EQ(model<RoleModel>().getResNum(ResType::SILBER), silver + 299);

        game.tap("pop_add_gm/pnlRow13/btnSend");
        game.awaitReplies();
        EXPECT_EQ(game.server().received(M_Chat::sendMessage).size(), 7u);
    }
}

}  // namespace
}  // namespace cloudstep
