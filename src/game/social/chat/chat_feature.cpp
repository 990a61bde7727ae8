/*
 * Wires the chat into the game: its menu entries, controller, red dots, loading, hooks and the way
 * into a private chat. Most of it is only registered here and runs later, when the game loads,
 * enters or resumes. The bubble subscription at the end asks for the controller at once, so the
 * controller has to be registered before it.
 */
#include "game/base/enter_game.h"
#include "game/base/relations.h"
#include "game/base/windows/chat_windows.h"
#include "game/common/bubbles/bubbles.h"
#include "game/social/chat/chat_ctrl.h"
#include "game/social/chat/chat_reddots.h"
#include "game/social/chat/views/chat_layers.h"
#include "game/stores/open/main_buttons.h"
#include "ui/view_mgr.h"

namespace cloudstep {

void installChat() {
    addMainButton({.key = "LiaoTian", .window = "pop_chat", .text = "聊天", .strip = MainStrip::more, .rank = 10});
    addMainButton({.key = "ChuanYin", .window = "", .text = "传音", .strip = MainStrip::more, .rank = 30});
    registerCtrl<ChatCtrl>("chat");
    installChatRedDots();
    // The private cache first, then the world, horn and alliance histories.
    addLoad({.name = "chat", .rank = 70}, [] {
        ChatCtrl& chat = ctrl<ChatCtrl>();
        // Each reply makes its own channel the model's current one, so the reply handled last
        // decides which channel is current after loading.
        chat.getP2pMsgCache();
        chat.getRecentMsg(ChatConst::Channel::WORLD);
        chat.getRecentMsg(ChatConst::Channel::HORN);
        chat.getRecentMsg(ChatConst::Channel::UNION);
    });
    addResumeHook({.name = "chat", .rank = 10}, [](LetGo letGo) { ctrl<ChatCtrl>().readAgain(letGo); });
    addEnterHook({.name = "chatLayers", .rank = 60}, [] {
        showChatLayers();
        viewMgr().EVENT_SHOW_CHAT_BTN.subscribe(ctrl<ChatCtrl>().guard([] { showChatLayers(); }));
    });
    // Voice chat needs the role, and a voice service in the build's settings.
    addEnterHook({.name = "voice", .rank = 110}, [] { model<ChatModel>().createVoice(); });
    const auto openPrivateChat = [](RoleId roleId, const std::string& nickname) {
        // An open chat window is closed first, so that the new one starts with the private
        // arguments. The peer is set last because this also fires the choice of the private
        // channel, which the window has to be there to hear.
        viewMgr().closeUI(firstInstance(pop_chat));
        viewMgr().showUI(pop_chat, {.p2p = true});
        model<ChatModel>().setPrivateInfo({.senderRoleId = roleId, .receiverName = nickname}, true);
    };
    service<Relations>().openPrivateChat = openPrivateChat;
    // A private line while another channel is shown leaves a bubble that answers its sender.
    service<BubbleTags>().add({.name = "siliao",
                               .number = 7,
                               .title = "私聊提醒",
                               .icon = "res/csbimages/main_icon/6524.png",
                               .gate = BubbleGate{"btnLiaoTian", "pop_chat"}});
    model<ChatModel>().EVENT_PRIVATE_BUBBLE.subscribe(
        ctrl<ChatCtrl>().guard([openPrivateChat](const PrivateBubble& bubble) {
            // The bubble is copied into the callback, since the player may tap it long after the
            // event and its reference are gone.
            addPao(bubble.tag, {.txtDes = bubble.txtDes, .accept = [openPrivateChat, bubble] {
                                    openPrivateChat(bubble.senderRoleId, bubble.nickname);
                                }});
        }));
}

}  // namespace cloudstep
