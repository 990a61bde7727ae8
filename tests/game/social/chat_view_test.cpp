#include <gmock/gmock.h>

#include "engine/widgets/image.h"
#include "game/social/chat/views/chat_channel_msg_view.h"
#include "game/stores/role/role_model.h"
#include "support/game/game.h"

namespace cloudstep {
namespace {

using namespace ChatConst;

ChatMsg said(std::string content, RoleId sender = RoleId(900004)) {
    return {.messageType = Channel::WORLD,
            .content = std::move(content),
            .senderRoleId = sender,
            .sendTime = 1,
            .sendRoleInfo = M_Chat::SenderCard{.nickname = "顾长风", .level = 46, .quality = 5, .vipLevel = 5}};
}

class ChannelView : public testing::Test {
protected:
    void SetUp() override {
        game.enter("veteran");
        view = &viewMgr().findShowUI("sys_main")->add<ChatChannelMsgView>();
        view->setPosition(60, 200);
        // Above the main screen's own buttons, which the fixture's spot may cover.
        view->setLocalZOrder(100);
        view->updataChannelView({.size = {600, 800}, .channelId = Channel::WORLD});
    }

    Game game;
    ChatChannelMsgView* view = nullptr;
};

// A row is as tall as its wrapped lines, never below its least; a notice of the system stands 30 lower.
TEST_F(ChannelView, RowsGrowWithTheirLinesAndKeepTheLatestHundred) {
    EXPECT_EQ(view->getMsgContentHeight("", RoleId(900004)), 90);
    EXPECT_EQ(view->getMsgContentHeight("", std::nullopt), 60);
    const std::string longLine(200, 'a');
    EXPECT_GT(view->getMsgContentHeight(longLine, RoleId(900004)), view->getMsgContentHeight("a", RoleId(900004)));

    for (int n = 0; n <= static_cast<int>(MAX_MSG_NUM); ++n) view->addMsgItem({.msg = said(fmt::format("第{}句", n))});
    view->addMsgItem({.msg = {.messageType = Channel::SYSTEM, .content = "维护"}});
    ASSERT_EQ(view->list().getItemCount(), static_cast<int>(MAX_MSG_NUM));
    EXPECT_TRUE(game.shows("sys_main/chatChannelMsgView", "【系统消息】维护"));
    EXPECT_FALSE(game.shows("sys_main/chatChannelMsgView", "第0句"));
    EXPECT_FALSE(game.shows("sys_main/chatChannelMsgView", "第1句"));
}

// Inner pieces of a linked line become link runs, or vanish for the first kind; a peer's words stay plain.
TEST_F(ChannelView, ALinkedLinesPiecesBecomeLinks) {
    ChatMsg linked = said("来#<b>队伍</b>#吧");
    linked.linkType = static_cast<int>(MsgTouchType::TOUCH_QZ);
    EXPECT_EQ(ChatMsgView::processedText(linked),
              "来<font color=#f60205 drawLine=true event=2>&lt;b&gt;队伍&lt;/b&gt;</font>吧");
    linked.linkType = static_cast<int>(MsgTouchType::TOUCH_HB);
    EXPECT_EQ(ChatMsgView::processedText(linked), "来吧");
    EXPECT_EQ(ChatMsgView::processedText(said("<img path=a.png/>#3#")),
              "&lt;img path=a.png/&gt;<dynimg path='3/frame' />");
}

// A tap on another's head offers what can be done with them; the voice line that plays moves its icon, one animation
// for every row of its file.
TEST_F(ChannelView, AHeadTapAsksForTheMenuAndAVoiceLineAnimates) {
    ChatModel& chat = model<ChatModel>();
    std::vector<ChatOperation> asked;
    Owner listener;
    chat.EVENT_CHAT_OPERATION.subscribe(listener.guard([&](const ChatOperation& op) { asked.push_back(op); }));
    view->addMsgItem({.msg = said("道友好")});
    game.wait(0.2);
    game.tap("sys_main/chatChannelMsgView/btnHead");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(*asked[0].msg.content, "道友好");

    ChatMsg voice = said("");
    voice.fileId = "v9";
    voice.recordTime = 9;
    view->addMsgItem({.msg = voice});
    view->addMsgItem({.msg = voice});
    const std::vector<Widget*> buttons = view->getVoiceBtnList();
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0]->getContentSize().width, 180);
    auto& icon = dynamic_cast<Image&>(*buttons[0]->getChildByName("imgVoice"));
    chat.EVENT_VOICE_PLAYING.fire("v9");
    game.wait(0.35);
    EXPECT_THAT(icon.getTexturePath(), testing::HasSubstr("voice_1"));
    chat.EVENT_VOICE_PLAYCOMPLETED.fire("v9");
    EXPECT_THAT(icon.getTexturePath(), testing::HasSubstr("chat/voice.png"));
}

}  // namespace
}  // namespace cloudstep
