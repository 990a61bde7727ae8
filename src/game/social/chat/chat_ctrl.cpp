#include "game/social/chat/chat_ctrl.h"

#include "pb/chat.h"

namespace cloudstep {
namespace {

constexpr int GMCOMMAND = 7;

}  // namespace

void ChatCtrl::sendGmMessage(const std::string& command) {
    request(M_Chat::sendMessage, {.messageType = GMCOMMAND, .content = command});
}

}  // namespace cloudstep
