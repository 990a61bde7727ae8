/*
 * Turns the chat's actions into server requests and hands replies and pushed lines to the chat
 * model, which keeps the lists. Model changes that follow a request wait for its reply, so a
 * failed request leaves the lists as they were. Lists that are already loaded can be read again
 * quietly, with one ReadingAgain for the private conversations and one for each shared channel.
 * Console words take a separate path: some are run here, and others are looked up among registered
 * callbacks.
 */
#include "game/social/chat/chat_ctrl.h"

#include <stdexcept>

#include "game/base/windows/chat_windows.h"
#include "game/base/windows/devtools_windows.h"
#include "game/stores/role/role_model.h"
#include "pb/chat.h"
#include "runtime/device.h"
#include "runtime/settings.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

using namespace ChatConst;

std::optional<int> firstNumber(std::string_view text) {
    const size_t begin = text.find_first_of("0123456789");
    if (begin == std::string_view::npos) return std::nullopt;
    const size_t end = text.find_first_not_of("0123456789", begin);
    // When the digits run to the end of the text, end is npos and the difference is huge, so the
    // minimum also bounds that case. Nine digits make at most 999999999, which fits a 32-bit int,
    // so stoi cannot overflow. Signs and fractions are not read.
    const std::string_view digits = text.substr(begin, std::min<size_t>(end - begin, 9));
    return std::stoi(std::string(digits));
}

}  // namespace

void ChatCtrl::init() {
    addEvent(M_Chat::onMessageCast, [this](const ChatMsg& line) {
        // The sender is tested before it is read: a line without one is nobody's own.
        const bool own = line.senderRoleId.has() && *line.senderRoleId == model<RoleModel>().getRoleId();
        // Only the one who wrote it hears that the emotion does not exist; everyone else just never sees the line.
        if (getModel().addMsg(line.messageType, line) == Taken::NO_SUCH_EMOTION && own) {
            viewMgr().showTip("没有这个表情");
        }
    });
    addEvent(M_Chat::onSelfShowTip, [](const M_Chat::Tip& tip) { viewMgr().showTip(*tip.content); });
    getModel().EVENT_VOICE_TIP.subscribe(guard([](const std::string& tip) { viewMgr().showTip(tip); }));
}

void ChatCtrl::sendMessage(const ChatMsg& line) {
    const int channel = line.messageType;
    // The channel's waiting time starts with the reply, so a line that the server refuses costs
    // the player no wait. The channel is copied because the caller's line may be gone by then.
    requestQuietly(M_Chat::sendMessage, line, [this, channel] { getModel().setChatLastTime(channel); });
}

void ChatCtrl::sendGmMessage(const std::string& command) {
    request(M_Chat::sendMessage, {.messageType = Channel::GMCOMMAND, .content = command});
}

// What was said before the asking is the list's history: the reply raises nothing for it.
void ChatCtrl::getP2pMsgCache() {
    // Taken before the request goes out, not when the reply comes: asked at second 100 and
    // answered at 103, a line of second 101 still counts as news when the list is read again.
    const std::int64_t askedAt = model<RoleModel>().getServerTime();
    request(M_Chat::getP2pMsgCache,
            [this, askedAt](const M_Chat::P2pMsgCache& reply) { getModel().setP2pMsgCache(reply, askedAt); });
}

void ChatCtrl::getRecentMsg(int channelId) {
    const std::int64_t askedAt = model<RoleModel>().getServerTime();
    request(M_Chat::getRecentMsg, channelId, [this, channelId, askedAt](const M_Chat::RecentMsg& reply) {
        getModel().getRecentMsg(reply, channelId, askedAt);
    });
}

void ChatCtrl::readAgain(LetGo letGo) {
    // A list that is not loaded yet is read whole when its tab is first chosen.
    if (getModel().isGetRecentMsg(Channel::P2P)) {
        // Success and failure both report answered(), so a reading that failed is not left
        // pending. On success this comes before the model files the lines.
        _conversationsAgain.ask([this] {
            requestQuietly(
                M_Chat::getP2pMsgCache,
                [this](const M_Chat::P2pMsgCache& reply) {
                    _conversationsAgain.answered();
                    getModel().readP2pMsgCacheAgain(reply);
                },
                [this](ErrorCode) { _conversationsAgain.answered(); });
        });
    }
    // The private conversations above are read whatever was let go; the shared histories only when
    // shared lines may be missing.
    if (!letGo.sharedLines) return;
    for (const int channel : {Channel::WORLD, Channel::HORN, Channel::UNION}) {
        if (getModel().isGetRecentMsg(channel)) readHistoryAgain(channel);
    }
}

void ChatCtrl::readHistoryAgain(int channel) {
    // Each channel keeps one ReadingAgain, made at its first use. The callbacks hold a reference
    // to it until the reply, which is sound because a std::map does not move its elements when
    // others are added and nothing here erases them. A container that moves its elements would
    // leave the reference dangling.
    ReadingAgain& again = _historiesAgain.try_emplace(channel, M_Chat::getRecentMsg).first->second;
    again.ask([this, channel, &again] {
        requestQuietly(
            M_Chat::getRecentMsg, channel,
            [this, channel, &again](const M_Chat::RecentMsg& reply) {
                again.answered();
                getModel().readRecentMsgAgain(reply, channel);
            },
            [&again](ErrorCode) { again.answered(); });
    });
}

void ChatCtrl::readRoleP2pMsgCache(RoleId roleId) {
    request(M_Chat::readRoleP2pMsgCache, roleId, [this, roleId] { getModel().readRoleP2pMsgCache(roleId); });
}

void ChatCtrl::whistleBlowing(const ChatMsg& line) {
    // In a report the sender is the player who reports, and the receiver is the one who wrote the
    // line.
    const M_Chat::Report report{.senderRoleId = model<RoleModel>().getRoleId(),
                                .receiverId = line.senderRoleId,
                                .extraData = line.extraData,
                                .sendTime = line.sendTime};
    request(M_Chat::whistleBlowing, report, [] { viewMgr().showTip("举报成功"); });
}

void ChatCtrl::delAllP2pMsgCache() {
    request(M_Chat::delAllP2pMsgCache, [this] { getModel().delAllP2pMsg(); });
}

void ChatCtrl::delRoleP2pMsgCache(RoleId roleId) {
    request(M_Chat::delRoleP2pMsgCache, roleId, [this, roleId] { getModel().delP2pMsgOf(roleId); });
}

void ChatCtrl::getP2pRoleInfo() {
    request(M_Chat::getP2pRoleInfo, [this](const M_Chat::PeerCards& reply) { getModel().setP2pRoleInfo(reply); });
}

void ChatCtrl::getChatBannedState() {
    request(M_Chat::getForbidenStatus,
            [this](const M_Chat::BannedState& reply) { getModel().setBannedEndTime(reply.endTime); });
}

bool ChatCtrl::runLocalCommand(const std::string& command) {
    // False tells the caller that the command is not handled here; ChatModel::sendChatMsg then
    // sends it to the server. Without the setting, that goes for every command.
    if (!globalSettings().CAN_USE_LOCAL_GM || !command.starts_with("#@")) return false;
    const std::string_view word = std::string_view(command).substr(2);
    // An old executable cannot show the developer windows, yet the word is still its own.
    const bool canShow = getExeVersion() > 1;
    // Searched for rather than compared, as a number may follow: "show sys 5" gives an interval of
    // 5, and "show sys" alone gives 1.
    if (word.find("show sys") != std::string_view::npos) {
        const double interval = firstNumber(word).value_or(1);
        if (canShow) viewMgr().showPermanentView(pop_system_status, {.interval = interval});
    } else if (word == "hide sys") {
        viewMgr().closePermanentView(pop_system_status.name);
    } else if (word == "show perform") {
        if (canShow) viewMgr().showUI(pop_system_performance);
    } else if (word == "gm") {
        viewMgr().showUI(pop_add_gm);
    } else {
        return false;
    }
    return true;
}

void ChatCtrl::registerCmdDebug(const std::string& cmd, std::function<void()> callback) {
    // A word that is already taken keeps its first callback and the second registration throws, so
    // two features cannot silently share one.
    if (!_debugCmd.emplace(cmd, std::move(callback)).second) throw std::logic_error("debug command twice: " + cmd);
}

void ChatCtrl::runCmdDebug(const std::string& cmd) const {
    // An unknown word throws, so ask checkCmdDebug first when the word comes from a player.
    const auto found = _debugCmd.find(cmd);
    if (found == _debugCmd.end()) throw std::logic_error("no such debug command: " + cmd);
    found->second();
}

}  // namespace cloudstep
