/*
 * Lights a tab's dot when the chat model reports an added line, and puts it out when the tab is
 * chosen. Both paths look the dot up by channel, and a channel without one is left alone.
 */
#include "game/social/chat/chat_reddots.h"

#include "game/social/chat/chat_model.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/reddot/reddot_rules.h"
#include "game/stores/role/role_model.h"

namespace cloudstep {
namespace {

std::optional<int> dotOfChatReddots(int channel) {
    // Channels count from 1 and the table from 0, so channel 1 reads entry 0.
    const auto index = static_cast<size_t>(channel - 1);
    if (channel < 1 || index >= ChatRedDotCfg.size() || ChatRedDotCfg[index] == kNoRedDot) return std::nullopt;
    return ChatRedDotCfg[index];
}

// Only lines that the chat kept light a dot; not the player's own, nor those of the tab in sight.
void chatRd(const ChatAdded& added) {
    const auto dot = dotOfChatReddots(added.channel);
    // A dot already lit ends it here, so a burst of lines sends one update event.
    if (!dot || redDots().isLit(*dot) || model<ChatModel>().isChannelShown(added.channel)) return;
    if (added.msg.senderRoleId.has() && *added.msg.senderRoleId == model<RoleModel>().getRoleId()) return;
    redDots().setRedDot(*dot, true);
    redDots().sendUpEvent();
}

}  // namespace

void installChatRedDots() {
    redDotRules().watch(
        [] { model<ChatModel>().EVENT_CHAT_MSG_ADDED.subscribe([](const ChatAdded& added) { chatRd(added); }); });
}

void cleanChatRd(int channel) {
    if (const auto dot = dotOfChatReddots(channel)) redDots().cleanRedDotId(*dot, true);
}

}  // namespace cloudstep
