#include "game/base/windows/battle_windows.h"
#include "game/base/windows/chat_windows.h"
#include "game/social/chat/chat_model.h"
#include "game/social/chat/marquee.h"
#include "game/social/guild/guild_model.h"
#include "game/social/mail/mail_windows.h"
#include "pb/relation.h"
#include "standin/features/chat.h"
#include "tour/tour.h"

namespace cloudstep {

// The player is kept because the friend application further down is pushed through it.
TOUR(chat) {
    standin::Player& player = tour.enter("veteran");
    tour.tap("chat_btn_layer/pnlChat");
    tour.stop(pop_chat, "system");
    tour.tap("pop_chat/chatWorld");
    // A line of two rows, and a word spoken.
    model<ChatModel>().addMsg(1, {.messageType = 1,
                                  .content = "明日卯时太虚观前论道，诸位道友务必早到，迟者罚抄经文三遍#2#",
                                  .senderRoleId = RoleId(900003),
                                  .sendTime = 3,
                                  .sendRoleInfo = M_Chat::SenderCard{.nickname = "陆归舟", .quality = 4, .icon = 3}});
    // A spoken line has no content and carries a fileId and a recordTime instead.
    model<ChatModel>().addMsg(1, {.messageType = 1,
                                  .content = "",
                                  .senderRoleId = RoleId(900003),
                                  .sendTime = 4,
                                  .sendRoleInfo = M_Chat::SenderCard{.nickname = "陆归舟", .quality = 4, .icon = 3},
                                  .fileId = "voice-1",
                                  .recordTime = 6});
    // The player's own line goes through the input and the send button, so it takes the real way
    // and joins the two lines added above.
    tour.type("pop_chat/editText", "今晚一起去百鬼洞？#5#");
    tour.tap("pop_chat/btnSend");
    tour.stop(pop_chat, "world");
    // A friend application comes while the world's lines stand: the friends window answers it, and the lines stay.
    tour.serve([&] {
        player.push(
            M_Relation::onApplicationFriend,
            {.roleId = RoleId(900031), .nickname = "白无尘", .level = 30, .quality = 5, .icon = 4, .vipLevel = 3});
    });
    // The push is not awaited by a node, so a fixed second lets it arrive before the picture.
    tour.wait(1);
    tour.stop(pop_chat, "application");
    tour.tap("pop_chat/btnHorn");
    tour.type("pop_chat_horn/editHorn", "太虚观今夜开坛论道，诸位道友速来#3#");
    tour.stop(pop_chat_horn);
    // Opened directly over the horn window, and left first for that reason.
    viewMgr().showUI(pop_chat_buy_horn);
    tour.stop(pop_chat_buy_horn);
    tour.leave(pop_chat_buy_horn);
    tour.leave(pop_chat_horn);
    // The overlay of a recording, as the voice service reports one under way.
    model<ChatModel>().EVENT_RECORDING_VIOCE.fire();
    // Nothing is recorded: the overlay follows the model's events alone. They are fired in the
    // order recording, cancelling, complete, and the last one takes the overlay away before the
    // next step.
    tour.stop(pop_chat, "recording");
    model<ChatModel>().EVENT_DELETE_VIOCE.fire();
    tour.stop(pop_chat, "cancelling");
    model<ChatModel>().EVENT_RECORD_VIOCE_COMPLETE.fire();
    // The menu that a sender tapped in a channel list offers.
    const Vec2 head = tour.waitFor("pop_chat/unitChat/pnlItem_2#2/head").getWorldBox().center();
    // The operation is called with the place of a sender's head and a message of the world
    // channel, as a tap in a list would give. The head is waited for first, since its position is
    // read at once.
    model<ChatModel>().chatOperation({.pos = head, .msg = model<ChatModel>().getMsgByChannel(1).at(0)});
    tour.stop(pop_chat, "menu");
    // The menu is tapped away before the tabs are used.
    tour.tap("pop_chat/pnlMenu");
    tour.tap("pop_chat/chatPrivate");
    tour.stop(pop_chat, "peers");
    tour.tap("pop_chat/pnlPrivateList/pnlPeerRow#1/btnChat");
    tour.stop(pop_chat, "peer");
    tour.tap("pop_chat/btnBack");
    tour.tap("pop_chat/chatWorld");
    // The world tab was chosen again just above, because the lines with these buttons belong to
    // it.
    tour.tap("pop_chat/unitChat/pnlItem_2#1/btnAdmin");
    tour.stop(pop_chat_manage);
    tour.leave(pop_chat_manage);
    tour.tap("pop_chat/btnEmotion");
    tour.stop(pop_chat_emotion);
    tour.leave(pop_chat_emotion);
    tour.tap("pop_chat/btnFace");
    tour.stop(pop_chat_font_face);
    tour.leave(pop_chat_font_face);
    tour.tap("pop_chat/unitChat/pnlItem_2#1/head");
    tour.stop(pop_chat_player);
    tour.tap("pop_chat_player/btnPrivateChat");
    tour.stop(pop_chat, "private");
    tour.tap("pop_chat/chatUnion");
    // Channel 2 is the alliance's, and the line is added while its tab is in front, followed by an
    // answer of the player's own.
    model<ChatModel>().addMsg(2, {.messageType = 2,
                                  .content = "今晚道盟战，诸位道友准时上线#8#",
                                  .senderRoleId = RoleId(900002),
                                  .sendTime = 2,
                                  .sendRoleInfo = M_Chat::SenderCard{.nickname = "南宫听雪", .quality = 6, .icon = 2}});
    tour.type("pop_chat/editText", "收到，我带上丹药");
    tour.tap("pop_chat/btnSend");
    tour.stop(pop_chat, "alliance");
    // An alliance's recruit link in the world, which the player taps to join.
    tour.tap("pop_chat/chatWorld");
    // The link needs both parts: the markup made by recruitMarkup for what is seen, and linkType
    // with strData for what a tap does.
    model<ChatModel>().addMsg(
        1, {.messageType = 1,
            .content = recruitMarkup("云中阁", "#ffde00", "风吟子", "共参大道，同登仙途", 12, 30, ""),
            .senderRoleId = RoleId(900004),
            .sendTime = 5,
            .sendRoleInfo = M_Chat::SenderCard{.nickname = "风吟子", .quality = 5, .icon = 1},
            .linkType = ChatConst::LinkType::GUILD,
            .strData = "1-1"});
    tour.stop(pop_chat, "recruit");
    // The system tab's notices: a horn, a line of the system and a marquee, each on its card.
    tour.tap("pop_chat/chatBtn");
    // The system speaks with a sender id of 0 and no sender card, unlike the players' lines.
    model<ChatModel>().addMsg(ChatConst::Channel::SYSTEM,
                              {.messageType = ChatConst::Channel::SYSTEM,
                               .content = "<font color=#ffde00>子时</font>起服务器维护一个时辰，诸位道友早做准备",
                               .senderRoleId = RoleId(0),
                               .sendTime = 6});
    // A marquee has no content of its own. It gives a maqueeId and the data to go with it, here a
    // description with its quality.
    model<ChatModel>().addMsg(ChatConst::Channel::MARQUEE,
                              {.messageType = ChatConst::Channel::MARQUEE,
                               .senderRoleId = RoleId(900002),
                               .sendTime = 7,
                               .sendRoleInfo = M_Chat::SenderCard{.nickname = "南宫听雪", .quality = 6},
                               .maqueeId = 2,
                               .maqueeData = {{.desc = "太虚观", .quality = 5}}});
    // One picture for all the notices, so both lines are added before it.
    tour.stop(pop_chat, "notices");
    tour.leave(pop_chat);

    // The barrage flies the world's lines over the main screen, and a marquee scrolls along its row.
    model<ChatModel>().addMsg(1, {.messageType = 1,
                                  .content = "有人一起打天梯吗#12#",
                                  .senderRoleId = RoleId(900002),
                                  .sendTime = 1,
                                  .sendRoleInfo = M_Chat::SenderCard{.nickname = "南宫听雪", .quality = 6, .icon = 2}});
    // infoConf points at the row in the config table itself, here the one under 5, and maqueeData
    // brings the name and quality to be shown with it.
    showGuildMarqueeTip(
        {.infoConf = &config<MarqueeRow>().at(5), .sendRoleInfo = {"云中客", 5}, .maqueeData = {{"九天玄女", 6}}});
    // Both need time to move in from the side before the picture.
    tour.wait(2);
    tour.stop("sys_main", "barrage", 0.5);

    // A notice of the system slides along the ticker.
    tour.serve([] { standin::announce("<font color=#ffde00>子时</font>起服务器维护一个时辰，诸位道友早做准备"); });
    // The announcement has to come from the server and then slide into view, so it gets longer
    // than the barrage did.
    tour.wait(4);
    tour.stop("sys_main", "ticker", 0.5);
}

// Picks an option in two different groups, so the second picture differs from the first in both.
TOUR(chat_settings) {
    tour.enter("veteran");
    viewMgr().showUI(pop_chat_set);
    tour.stop(pop_chat_set);
    tour.tap("pop_chat_set/btnItem1_1");
    tour.tap("pop_chat_set/btnItem3_2");
    tour.stop(pop_chat_set, "chosen");
}

TOUR(console) {
    tour.enter("veteran");
    tour.visit(pop_add_gm);
}

// Looks at the letters under two tabs, then replays a battle from its report.
TOUR(letters) {
    tour.enter("veteran");
    tour.tap("sys_main/btnGengDuo");
    tour.tap("sys_main/btnChuanShu");
    tour.stop(sys_mail, "all");
    tour.tap("sys_mail/imgBtn3");
    tour.stop(sys_mail, "battle");
    // The deletion is only asked for and then left, as the same letter is needed for the replay
    // below.
    tour.tap("sys_mail/pnlCell@切磋战报/btnDelete");
    tour.stop(pop_mail_delete_tip);
    tour.leave(pop_mail_delete_tip);
    tour.tap("sys_mail/pnlCell@切磋战报/btnReplay");
    // The replay runs in the ordinary battle view, which must be open before it can be watched.
    tour.waitFor("sys_battle");
    tour.watchBattle(2);
    tour.stop(sys_battle, "replay", 0);
}

}  // namespace cloudstep
