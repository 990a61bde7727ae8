#include "game/base/enter_game.h"
#include "game/social/chat/chat_ctrl.h"
#include "game/social/chat/chat_reddots.h"

namespace cloudstep {

void installChat() {
    registerCtrl<ChatCtrl>("chat");
    installChatRedDots();
    // The private cache first, then the world, horn and alliance histories.
    addLoad(LoadStep::chat, [] {
        ChatCtrl& chat = ctrl<ChatCtrl>();
        chat.getP2pMsgCache();
        chat.getRecentMsg(ChatConst::Channel::WORLD);
        chat.getRecentMsg(ChatConst::Channel::HORN);
        chat.getRecentMsg(ChatConst::Channel::UNION);
    });
    // Voice chat needs the role, and a voice service in the build's settings.
    addEnterHook(EnterStep::sdkRoleData, [] { model<ChatModel>().createVoice(); });
}

}  // namespace cloudstep
