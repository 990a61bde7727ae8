#include "game/base/enter_game.h"
#include "game/base/relations.h"
#include "game/base/windows/chat_windows.h"
#include "game/social/chat/chat_ctrl.h"
#include "game/social/chat/chat_reddots.h"
#include "game/social/chat/views/chat_layers.h"
#include "ui/view_conf.h"
#include "ui/view_mgr.h"

namespace cloudstep {

void installChat() {
    registerCtrl<ChatCtrl>("chat");
    installChatRedDots();
    addWindow<pop_chat>({.desc = "聊天", .file = "chat/pop_chat", .wtype = VC::POPUP, .close = true});
    addWindow<pop_chat_emotion>(
        {.desc = "表情", .file = "chat/pop_chat_emotion", .wtype = VC::POPUP, .close = true, .z = 31});
    addWindow<pop_chat_player>({.desc = "玩家信息", .file = "chat/pop_chat_player", .wtype = VC::POPUP, .close = true});
    // Above full screens and bars, below popups.
    addWindow<chat_btn_layer>(
        {.desc = "聊天按钮", .file = "chat/chat_btn_layer", .wtype = VC::SYS_POPUP, .mask = false, .z = 21});
    // The private cache first, then the world, horn and alliance histories.
    addLoad(LoadStep::chat, [] {
        ChatCtrl& chat = ctrl<ChatCtrl>();
        chat.getP2pMsgCache();
        chat.getRecentMsg(ChatConst::Channel::WORLD);
        chat.getRecentMsg(ChatConst::Channel::HORN);
        chat.getRecentMsg(ChatConst::Channel::UNION);
    });
    addEnterHook(EnterStep::firstScreen, [] {
        showChatLayers();
        viewMgr().EVENT_SHOW_CHAT_BTN.subscribe(ctrl<ChatCtrl>().guard([] { showChatLayers(); }));
    });
    // Voice chat needs the role, and a voice service in the build's settings.
    addEnterHook(EnterStep::sdkRoleData, [] { model<ChatModel>().createVoice(); });
    service<Relations>().openPrivateChat = [](RoleId roleId, const std::string& nickname) {
        viewMgr().closeUI(firstInstance(pop_chat));
        viewMgr().showUI(pop_chat, {.p2p = true});
        model<ChatModel>().setPrivateInfo({.senderRoleId = roleId, .receiverName = nickname}, true);
    };
}

}  // namespace cloudstep
