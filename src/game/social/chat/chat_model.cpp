#include "game/social/chat/chat_model.h"

#include <algorithm>
#include <cmath>

#include "game/base/relations.h"
#include "game/social/chat/chat_ctrl.h"
#include "game/social/chat/chat_view_util.h"
#include "game/social/chat/marquee.h"
#include "game/stores/open/function_open_model.h"
#include "game/stores/open/open_model.h"
#include "game/stores/role/role_model.h"
#include "game/stores/role/vip.h"
#include "platform/random.h"
#include "platform/word_filter.h"
#include "runtime/log.h"
#include "runtime/settings.h"
#include "runtime/text_format.h"
#include "runtime/variable.h"

namespace cloudstep {
namespace {

using namespace ChatConst;

RoleModel& role() {
    return model<RoleModel>();
}

bool isPlayer(std::optional<RoleId> roleId) {
    return roleId && *roleId == role().getRoleId();
}

bool inAlliance() {
    const auto guild = role().getGuildId();
    return guild && *guild != 0;
}

// A team link while the palace is closed, or a recruit link while the alliance is.
bool isFilterLinkType(const ChatMsg& msg) {
    if (msg.linkType == LinkType::ZIWEI && msg.teamInfo.has()) {
        return !model<OpenModel>().systemIsOpen(systemOf("btnLilian5", "sys_ziwei_main"));
    }
    if (msg.linkType == LinkType::GUILD)
        return !model<OpenModel>().systemIsOpen(systemOf("btnLianMeng", "sys_guild_main"));
    return false;
}

// Every "#n#" of the line names an emotion there is.
bool emotionsExist(std::string_view content) {
    const std::vector<std::string> pieces = splitText(content, "#");
    for (size_t at = 1; at + 1 < pieces.size(); ++at) {
        const auto number = parseNumber(pieces[at]);
        if (number && *number > MAX_EMOTION) return false;
    }
    return true;
}

bool sortsBefore(const ChatMsg& a, const ChatMsg& b) {
    return a.sendTime < b.sendTime;
}

// Lines carry no id of their own: one read again is the one there when it is the same words of the same sender to the
// same receiver at the same second.
bool isSameLine(const ChatMsg& a, const ChatMsg& b) {
    return *a.senderRoleId == *b.senderRoleId && *a.receiverId == *b.receiverId && *a.sendTime == *b.sendTime &&
           *a.content == *b.content && *a.fileId == *b.fileId && *a.linkType == *b.linkType &&
           *a.maqueeId == *b.maqueeId;
}

// A line of the private cache as the private list files it.
ChatMsg privateLineOf(const ChatMsg& msg) {
    M_Chat::SenderCard card = msg.sendRoleInfo;
    card.messageType = Channel::P2P;
    return {.messageType = Channel::P2P,
            .content = msg.content,
            .senderRoleId = msg.senderRoleId,
            .sendTime = msg.sendTime,
            .sendRoleInfo = card,
            .receiverId = msg.receiverId,
            .receiverName = msg.receiverName,
            .level = card.level,
            .quality = card.quality,
            .channel = Channel::P2P};
}

void addOnce(std::vector<int>& list, int value) {
    if (std::ranges::find(list, value) == list.end()) list.push_back(value);
}

}  // namespace

bool ChatModel::isFriendBlack(std::optional<RoleId> roleId) {
    return roleId && service<Relations>().isFriendBlack(*roleId);
}

ChatList& ChatModel::listOf(int channel) {
    if (!isChannel(channel)) throw std::invalid_argument(fmt::format("channel is invalid: {}", channel));
    return _chatMsgs[channel];
}

const ChatList& ChatModel::getMsgByChannel(int channel) const {
    return const_cast<ChatModel*>(this)->listOf(channel);
}

bool ChatModel::passesFilters(ChatMsg& msg) const {
    if (msg.senderRoleId.has() && isFriendBlack(*msg.senderRoleId)) return false;
    if (isFilterLinkType(msg)) return false;
    if (msg.senderRoleId.has() && msg.content.has()) msg.content = wordFilter().mask(*msg.content);
    return true;
}

// Every test runs before anything changes, so that a refused line leaves no trace.
Taken ChatModel::admit(int channel, ChatMsg& msg) const {
    if (!isChannel(channel)) {
        logw("channel is invalid: {}", channel);
        return Taken::DROPPED;
    }
    if (msg.senderRoleId.has() && isFriendBlack(*msg.senderRoleId)) return Taken::DROPPED;
    if (isFilterLinkType(msg)) return Taken::DROPPED;
    if (msg.content.has() && channel != Channel::SYSTEM && channel != Channel::MARQUEE &&
        channel != Channel::GMCOMMAND) {
        if (msg.senderRoleId.has()) msg.content = wordFilter().mask(*msg.content);
        if (!emotionsExist(*msg.content)) return Taken::NO_SUCH_EMOTION;
    }
    if (channel == Channel::UNION && !inAlliance()) return Taken::DROPPED;
    return Taken::KEPT;
}

Taken ChatModel::addMsg(int channel, ChatMsg msg) {
    if (const Taken refused = admit(channel, msg); refused != Taken::KEPT) return refused;
    // A push that the server gave again after its list was read again brings a line that the list gave already.
    const auto given =
        std::ranges::find_if(_givenByReadAgain, [&](const ChatMsg& line) { return isSameLine(line, msg); });
    if (given != _givenByReadAgain.end()) {
        _givenByReadAgain.erase(given);
        return Taken::DROPPED;
    }
    file(channel, std::move(msg), true);
    return Taken::KEPT;
}

void ChatModel::file(int channel, ChatMsg msg, bool pushed) {
    const bool own = isPlayer(msg.senderRoleId.has() ? std::optional(*msg.senderRoleId) : std::nullopt);
    addPersionBubbleChat(channel, msg);

    ChatList& list = listOf(channel);
    if (list.size() >= MAX_MSG_NUM) {
        const auto dropped = lineToDrop(channel);
        const std::optional<RoleId> sender =
            dropped->senderRoleId.has() ? std::optional(*dropped->senderRoleId) : std::nullopt;
        list.erase(dropped);
        // No row shows a sender whose lines have all gone, so nothing would ever clear his mark.
        if (channel == Channel::P2P && sender && getPrivateMsgById(*sender).empty()) _p2pRedPoint.erase(*sender);
    }
    list.push_back(msg);
    if (channel == Channel::SYSTEM) {
        // The first notice is the one playing: the oldest waiting makes room.
        if (_sysTicker.size() >= MAX_MSG_NUM) _sysTicker.erase(_sysTicker.begin() + 1);
        _sysTicker.push_back(msg);
    }

    if (channel != Channel::SYSTEM && channel != Channel::MARQUEE && !own && !isChannelShown(channel)) {
        addOnce(_channelRedPoint, channel);
    }
    // A private line is unread unless its sender's conversation is in sight: the row of its sender is marked.
    if (channel == Channel::P2P && !own && msg.senderRoleId.has() &&
        !(isChannelShown(channel) && _precentPrivateInfo.senderRoleId == *msg.senderRoleId)) {
        _p2pRedPoint.insert(*msg.senderRoleId);
    }
    if (pushed && channel == Channel::MARQUEE && msg.maqueeId.has() && isSystemOpenbarrage()) showMarquee(list.back());
    if (channel != Channel::MARQUEE && channel != Channel::GMCOMMAND) {
        list.back().channel = channel;
        if (pushed) offerBarrage(list.back());
    }
    EVENT_CHAT_MSG_ADDED.fire({.channel = channel, .msg = list.back()});
}

// Of the private list, a stranger's line goes before one of the player's own conversations, with a friend or where
// he has spoken; of those, one of the busiest conversation first, and then the oldest.
ChatModel::DropKey ChatModel::dropKeyOf(const ChatMsg& msg, const std::map<RoleId, PeerLines>& peers) {
    const std::optional<RoleId> peer = peerOf(msg);
    const auto found = peer ? peers.find(*peer) : peers.end();
    const PeerLines lines = found == peers.end() ? PeerLines{} : found->second;
    const bool own = lines.spoken || (peer && service<Relations>().isFriend(*peer));
    return {own ? 1 : 0, -lines.count, *msg.sendTime};
}

std::map<RoleId, ChatModel::PeerLines> ChatModel::peerLinesOf(const ChatList& list) {
    std::map<RoleId, PeerLines> peers;
    for (const ChatMsg& msg : list) {
        const std::optional<RoleId> peer = peerOf(msg);
        if (!peer) continue;
        ++peers[*peer].count;
        if (msg.senderRoleId.has() && isPlayer(*msg.senderRoleId)) peers[*peer].spoken = true;
    }
    return peers;
}

ChatList::iterator ChatModel::lineToDrop(int channel) {
    ChatList& list = listOf(channel);
    if (channel != Channel::P2P || list.empty()) return list.begin();
    const std::map<RoleId, PeerLines> peers = peerLinesOf(list);
    auto dropped = list.begin();
    DropKey least = dropKeyOf(*dropped, peers);
    for (auto msg = std::next(list.begin()); msg != list.end(); ++msg) {
        const DropKey key = dropKeyOf(*msg, peers);
        if (key < least) {
            least = key;
            dropped = msg;
        }
    }
    return dropped;
}

std::optional<RoleId> ChatModel::peerOf(const ChatMsg& msg) {
    const bool own = msg.senderRoleId.has() && isPlayer(*msg.senderRoleId);
    const auto peer = own ? msg.receiverId : msg.senderRoleId;
    return peer.has() ? std::optional(*peer) : std::nullopt;
}

// A line read again that a full list would let go at once, being older than what it would make room for, is passed
// over: it would only raise a bubble for nothing.
bool ChatModel::wouldStay(int channel, const ChatMsg& msg) {
    ChatList& list = listOf(channel);
    if (list.size() < MAX_MSG_NUM) return true;
    if (channel != Channel::P2P) return sortsBefore(list.front(), msg);
    std::map<RoleId, PeerLines> peers = peerLinesOf(list);
    const DropKey dropped = dropKeyOf(*lineToDrop(channel), peers);
    if (const std::optional<RoleId> peer = peerOf(msg)) ++peers[*peer].count;
    return dropped < dropKeyOf(msg, peers);
}

// Which line of the list each line of a conversation read again is, each line of the list standing for one of them:
// none for one not there yet.
std::vector<std::optional<size_t>> ChatModel::placesOf(int channel, const std::vector<ChatMsg>& said) const {
    const ChatList& list = getMsgByChannel(channel);
    std::vector<bool> taken(list.size());
    std::vector<std::optional<size_t>> places;
    places.reserve(said.size());
    for (const ChatMsg& msg : said) {
        std::optional<size_t>& place = places.emplace_back();
        for (size_t at = 0; at < list.size(); ++at) {
            if (taken[at] || !isSameLine(list[at], msg)) continue;
            taken[at] = true;
            place = at;
            break;
        }
    }
    return places;
}

// Lines carry their second only, so the order within one is the server's: a line read again goes after the line that
// it follows in the server's list, or else before the one that it comes before there, so that what was pushed since
// the last line listed stays last.
void ChatModel::placeAsSaid(int channel, const std::vector<ChatMsg>& said, size_t index) {
    ChatList& list = listOf(channel);
    const auto filed = std::prev(list.end());
    const auto there = [&](const ChatMsg& msg) {
        return std::find_if(list.begin(), filed, [&](const ChatMsg& line) { return isSameLine(line, msg); });
    };
    for (size_t before = index; before-- > 0;) {
        if (const auto line = there(said[before]); line != filed) {
            std::rotate(std::next(line), filed, list.end());
            return;
        }
    }
    for (size_t after = index + 1; after < said.size(); ++after) {
        if (const auto line = there(said[after]); line != filed) {
            std::rotate(line, filed, list.end());
            return;
        }
    }
}

void ChatModel::fileReadAgain(int channel, std::vector<std::vector<ChatMsg>> conversations) {
    struct Fresh {
        const std::vector<ChatMsg>* said;
        size_t index;
    };
    std::vector<Fresh> fresh;
    for (std::vector<ChatMsg>& said : conversations) {
        std::erase_if(said, [&](ChatMsg& msg) { return admit(channel, msg) != Taken::KEPT; });
        const std::vector<std::optional<size_t>> places = placesOf(channel, said);
        for (size_t n = 0; n < said.size(); ++n) {
            if (!places[n]) fresh.push_back({&said, n});
        }
    }
    std::ranges::stable_sort(
        fresh, [](const Fresh& a, const Fresh& b) { return sortsBefore((*a.said)[a.index], (*b.said)[b.index]); });
    bool filed = false;
    for (const Fresh& line : fresh) {
        const ChatMsg& msg = (*line.said)[line.index];
        if (!wouldStay(channel, msg)) continue;
        _givenByReadAgain.push_back(msg);
        if (_givenByReadAgain.size() > 2 * MAX_MSG_NUM) _givenByReadAgain.pop_front();
        file(channel, msg, false);
        placeAsSaid(channel, *line.said, line.index);
        filed = true;
    }
    if (!filed) return;
    std::ranges::stable_sort(listOf(channel), sortsBefore);
    EVENT_CHAT_MSG_READ_AGAIN.fire();
}

void ChatModel::readP2pMsgCacheAgain(const M_Chat::P2pMsgCache& reply) {
    std::vector<std::vector<ChatMsg>> conversations;
    for (const M_Chat::PeerCache& peer : reply.list) {
        std::vector<ChatMsg>& lines = conversations.emplace_back();
        for (const ChatMsg& msg : peer.messageList) {
            if (msg.senderRoleId.has()) lines.push_back(privateLineOf(msg));
        }
    }
    fileReadAgain(Channel::P2P, std::move(conversations));
}

void ChatModel::readRecentMsgAgain(const M_Chat::RecentMsg& reply, int channelId) {
    // The player's own line may be newer here than the server's record, whose second the client's clock may lag.
    std::int64_t& last = _lastChatTime[channelId];
    last = std::max(last, *reply.lastChatTime);
    fileReadAgain(channelId, {{reply.messageList.begin(), reply.messageList.end()}});
}

void ChatModel::addPersionBubbleChat(int channel, const ChatMsg& msg) {
    if (channel != Channel::P2P || _currentChannelId == Channel::P2P || !msg.senderRoleId.has()) return;
    if (isPlayer(*msg.senderRoleId)) return;
    EVENT_PRIVATE_BUBBLE.fire({.senderRoleId = *msg.senderRoleId, .nickname = *msg.sendRoleInfo->nickname});
}

void ChatModel::getRecentMsg(const M_Chat::RecentMsg& reply, int channelId) {
    ChatList& list = listOf(channelId);
    _isGetRecentMsg.insert(channelId);
    ChatList kept;
    for (ChatMsg msg : reply.messageList) {
        if (passesFilters(msg)) kept.push_back(std::move(msg));
    }
    _lastChatTime[channelId] = reply.lastChatTime;
    list = std::move(kept);
    setCurrentChannelId(channelId);
}

void ChatModel::setP2pMsgCache(const M_Chat::P2pMsgCache& reply) {
    _isGetRecentMsg.insert(Channel::P2P);
    ChatList& list = listOf(Channel::P2P);
    for (const M_Chat::PeerCache& peer : reply.list) {
        for (ChatMsg msg : peer.messageList) {
            if (!msg.senderRoleId.has() || !passesFilters(msg)) continue;
            list.push_back(privateLineOf(msg));
        }
    }
    std::ranges::stable_sort(list, sortsBefore);
    setCurrentChannelId(Channel::P2P);
}

std::vector<ChatMsg> ChatModel::getMsgByChannel2() const {
    std::vector<ChatMsg> merged;
    for (const int channel : {Channel::SYSTEM, Channel::WORLD, Channel::HORN, Channel::MARQUEE}) {
        const ChatList& list = getMsgByChannel(channel);
        merged.insert(merged.end(), list.begin(), list.end());
    }
    std::ranges::stable_sort(merged, sortsBefore);
    return merged;
}

std::vector<ChatMsg> ChatModel::getMsgChannel3() const {
    const ChatList& alliance = getMsgByChannel(Channel::UNION);
    std::vector<ChatMsg> merged(alliance.begin(), alliance.end());
    for (const ChatMsg& msg : getMsgByChannel(Channel::MARQUEE)) {
        const MarqueeRow* row = msg.maqueeId.has() ? config<MarqueeRow>().find(msg.maqueeId) : nullptr;
        if (row && row->type == 1) merged.push_back(msg);
    }
    std::ranges::stable_sort(merged, sortsBefore);
    return merged;
}

std::vector<ChatMsg> ChatModel::getPrivateMsgById(RoleId roleId) const {
    std::vector<ChatMsg> lines;
    for (const ChatMsg& msg : getMsgByChannel(Channel::P2P)) {
        const bool from = msg.senderRoleId.has() && *msg.senderRoleId == roleId;
        const bool to = msg.receiverId.has() && *msg.receiverId == roleId;
        if (from || to) lines.push_back(msg);
    }
    return lines;
}

std::vector<ChatMsg> ChatModel::getPrivateMsgOf(const PrivatePeer& peer) const {
    if (peer.senderRoleId) return getPrivateMsgById(*peer.senderRoleId);
    const ChatList& all = getMsgByChannel(Channel::P2P);
    const std::string& name = peer.receiverName.empty() ? peer.nickname : peer.receiverName;
    if (name.empty()) return {all.begin(), all.end()};
    std::vector<ChatMsg> lines;
    for (const ChatMsg& msg : all) {
        const bool own = msg.senderRoleId.has() && isPlayer(*msg.senderRoleId);
        if (own ? *msg.receiverName == name : *msg.sendRoleInfo->nickname == name) lines.push_back(msg);
    }
    return lines;
}

void ChatModel::setP2pRoleInfo(const M_Chat::PeerCards& reply) {
    for (const M_Chat::PeerInfo& peer : reply.list) _p2pRoleInfo[peer.friendRoleId] = peer.friendInfo;
    EVENT_P2P_MSG_CACHE_ROLEINFO.fire();
}

P2pRoleInfo ChatModel::getP2pRoleInfoByPrivateId(RoleId roleId) const {
    if (const auto known = _p2pRoleInfo.find(roleId); known != _p2pRoleInfo.end()) {
        const M_Chat::PeerCard& card = known->second;
        return {.name = card.nickname, .vipLevel = card.vipLevel, .level = card.level, .teamLogo = card.teamLogo};
    }
    P2pRoleInfo info;
    for (const ChatMsg& msg : getPrivateMsgById(roleId)) {
        const bool own = msg.senderRoleId.has() && isPlayer(*msg.senderRoleId);
        if (own) {
            if (info.name.empty()) info.name = *msg.receiverName;
            continue;
        }
        const M_Chat::SenderCard& card = msg.sendRoleInfo;
        info = {.name = *card.nickname, .vipLevel = *card.vipLevel, .level = *card.level, .teamLogo = *card.teamLogo};
    }
    return info;
}

std::vector<RoleId> ChatModel::getP2pMsgCacheSort() const {
    std::vector<RoleId> peers;
    const ChatList& lines = getMsgByChannel(Channel::P2P);
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        const bool own = line->senderRoleId.has() && isPlayer(*line->senderRoleId);
        const auto peer = own ? line->receiverId : line->senderRoleId;
        if (peer.has() && std::ranges::find(peers, *peer) == peers.end()) peers.push_back(*peer);
    }
    return peers;
}

void ChatModel::delSysMsg() {
    if (!_sysTicker.empty()) _sysTicker.pop_front();
    EVENT_DEL_SYSMSG.fire();
}

void ChatModel::delHornMsg() {
    ChatList& list = listOf(Channel::HORN);
    if (!list.empty()) list.pop_front();
    EVENT_UPDATE_HORN_MSG.fire();
}

void ChatModel::delChannelMsg(int channel) {
    listOf(channel).clear();
}

void ChatModel::delAllP2pMsg() {
    listOf(Channel::P2P).clear();
    _p2pRedPoint.clear();
    delChannelRedPoint(Channel::P2P);
    EVENT_CHAT_MSG_REMOVED.fire();
    EVENT_UPDATE_P2P_MSG_CACHE.fire();
}

void ChatModel::delP2pMsgOf(RoleId roleId) {
    std::erase_if(listOf(Channel::P2P), [roleId](const ChatMsg& msg) {
        return (msg.senderRoleId.has() && *msg.senderRoleId == roleId) ||
               (msg.receiverId.has() && *msg.receiverId == roleId);
    });
    delP2pRedPoint(roleId);
    EVENT_CHAT_MSG_REMOVED.fire();
    EVENT_UPDATE_P2P_MSG_CACHE.fire();
}

void ChatModel::setCurrentChannelId(std::optional<int> channelId) {
    _currentChannelId = channelId;
    if (channelId && *channelId != Channel::HORN) EVENT_SELECT_CHANNEL.fire(*channelId);
}

bool ChatModel::isChannelRedPoint(int channel) const {
    if (channel == Channel::P2P && !_p2pRedPoint.empty()) return true;
    return std::ranges::find(_channelRedPoint, channel) != _channelRedPoint.end();
}

void ChatModel::delChannelRedPoint(int channel) {
    std::erase(_channelRedPoint, channel);
}

void ChatModel::delP2pRedPoint(RoleId roleId) {
    _p2pRedPoint.erase(roleId);
    if (_p2pRedPoint.empty()) delChannelRedPoint(Channel::P2P);
    EVENT_DEL_P2P_REDPOINT.fire();
}

void ChatModel::setPrivateInfo(PrivatePeer peer, bool isTurn) {
    _precentPrivateInfo = std::move(peer);
    if (isTurn) return setCurrentChannelId(Channel::P2P);
    if (!isPlayer(_precentPrivateInfo.senderRoleId)) EVENT_PRIVATE_TIPS.fire();
}

InputKind ChatModel::checkInputText(std::string_view text) {
    if (text.starts_with("#@")) return InputKind::COMMAND;
    return text.find_first_not_of(' ') == std::string_view::npos ? InputKind::EMPTY : InputKind::TEXT;
}

std::string ChatModel::cutPrefix(std::string_view text) {
    const size_t open = text.find('/');
    if (open == std::string_view::npos) return std::string(text);
    int depth = 0;
    for (size_t at = open; at < text.size(); ++at) {
        if (text[at] == '/') ++depth;
        if (text[at] == ':' && --depth == 0) return std::string(text.substr(at + 1));
    }
    return std::string(text);
}

void ChatModel::setChatLastTime(int channel) {
    _lastChatTime[channel] = role().getServerTime();
}

std::optional<std::int64_t> ChatModel::isChatCdMiddle(int channel) const {
    const auto last = _lastChatTime.find(channel);
    const std::int64_t since = last == _lastChatTime.end() ? 0 : last->second;
    const double left =
        static_cast<double>(since) + getChatCd(role().getVipLv()) - static_cast<double>(role().getServerTime());
    if (left <= 0) return std::nullopt;
    return static_cast<std::int64_t>(std::ceil(left));
}

bool ChatModel::isBanned() const {
    return _bannedEndTime != 0 && _bannedEndTime > role().getServerTime();
}

std::vector<std::int64_t> ChatModel::getHornCostInfo() {
    return commonConfig<std::vector<std::int64_t>>("hornCost");
}

NumberType ChatModel::gethornNumberId() {
    return static_cast<NumberType>(commonConfig<int>("hornNumberId"));
}

GoodsId ChatModel::hornGoodsId() {
    const std::vector<std::int64_t> cost = getHornCostInfo();
    return cost.empty() ? GoodsId(0) : GoodsId(cost.front());
}

void ChatModel::sendChatMsg(int channel, const std::string& text, std::optional<M_Chat::TeamInfo> teamInfo,
                            std::string fileId, std::int64_t recordTime) {
    if (channel == Channel::GMCOMMAND && ctrl<ChatCtrl>().runLocalCommand(text)) return;
    ChatMsg line{.messageType = channel,
                 .content = text,
                 .senderRoleId = role().getRoleId(),
                 .sendRoleInfo = M_Chat::SenderCard{},
                 .isSubtitle = variables().getUserVar("closeVoice").asInt(0) != 1};
    if (channel == Channel::P2P) {
        if (_precentPrivateInfo.senderRoleId) line.receiverId = *_precentPrivateInfo.senderRoleId;
        if (!_precentPrivateInfo.receiverName.empty()) line.receiverName = _precentPrivateInfo.receiverName;
    }
    if (!fileId.empty()) {
        line.fileId = std::move(fileId);
        line.recordTime = recordTime;
    }
    if (teamInfo) {
        line.linkType = LinkType::ZIWEI;
        line.teamInfo = *teamInfo;
    }
    ctrl<ChatCtrl>().sendMessage(line);
}

void ChatModel::createVoice() {
    const GlobalSettings& settings = globalSettings();
    if (settings.VOICE_APP_ID.empty() || _voice) return;
    using Voice = VoiceModel;
    _voice = std::make_unique<VoiceModel>();
    _voice->init({
        .appId = settings.VOICE_APP_ID,
        .appKey = settings.VOICE_APP_KEY,
        .uid = std::to_string(role().getRoleId().value()),
        .filePath = settings.VOICE_FILE_PATH,
        .initCallback = guard([this](bool ok, int code) {
            _isCanVoice = ok;
            if (!ok) EVENT_VOICE_TIP.fire(fmt::format("麦克风授权失败,无法使用语音聊天功能{}", code));
        }),
        .upVoiceStatusCallback = guard([this](Voice::VoiceUpLoadStatus status, int) {
            (status == Voice::VoiceUpLoadStatus::StartUpLoading ? EVENT_VIOCE_UPDATING : EVENT_VIOCE_UPDAE_FINISHED)
                .fire();
        }),
        .recordCannelCallback = guard([this](Voice::RecordCannelResult result) {
            if (result == Voice::RecordCannelResult::LESSTIME) {
                EVENT_RECORDING_VIOCE_TO_SHORT.fire();
                EVENT_VOICE_TIP.fire(fmt::format("不能发送少于{}秒的语音", 2));
            } else if (result == Voice::RecordCannelResult::MORETIME) {
                EVENT_VOICE_TIP.fire("语音过长,请分段发送");
            }
        }),
        .recordingStatusCallback = guard([this](Voice::RecordingStatus status) {
            switch (status) {
                case Voice::RecordingStatus::RECORDING: return EVENT_RECORDING_VIOCE.fire();
                case Voice::RecordingStatus::WELLCANNEL: return EVENT_DELETE_VIOCE.fire();
                case Voice::RecordingStatus::CANNEL: return EVENT_CONFIRM_DELETE_VIOCE.fire();
                case Voice::RecordingStatus::COMPLETED: return EVENT_RECORD_VIOCE_COMPLETE.fire();
            }
        }),
        .playRecordStatusCallback = guard([this](Voice::PlayingStatus status, const std::string& fileId) {
            (status == Voice::PlayingStatus::PLAYING ? EVENT_VOICE_PLAYING : EVENT_VOICE_PLAYCOMPLETED).fire(fileId);
        }),
    });
}

void ChatModel::sendVoiceMsg(VoiceModel::Touch touch, Vec2 position, int channelId) {
    if (!_voice) return;
    _voice->onVoiceSendBtnClicked(touch, position,
                                  guard([this, channelId](const std::string& fileId, std::int64_t seconds) {
                                      sendChatMsg(channelId, "", std::nullopt, fileId, seconds);
                                  }));
}

bool ChatModel::isSystemOpenbarrage() {
    return model<OpenModel>().systemIsOpen(systemOf("btnBarrage", "pop_chat"));
}

bool ChatModel::IsMaquee(const ChatMsg& msg) const {
    if (!isSystemOpenbarrage()) return false;
    if (msg.channel == Channel::P2P && msg.receiverId.has() && !isPlayer(*msg.receiverId)) return false;
    if (msg.maqueeId.has()) return false;
    if (msg.linkType == LinkType::GUILD && !msg.extraData.empty() && role().getGuildId() == msg.extraData.front()) {
        return false;
    }
    return variables().getSysVar("closeVoice").asInt(0) != 1;
}

void ChatModel::offerBarrage(ChatMsg& msg) {
    if (!IsMaquee(msg)) return;
    const int lane = static_cast<int>(rng().between(1, 7));
    msg.randomIndex = lane;
    std::deque<ChatMsg>& queue = _cacheTip[lane];
    queueBehindShown(queue, msg);
    if (queue.size() == 1) EVENT_SHOW_BARRAGE.fire(lane);
}

void ChatModel::clearMarqueeTip(int lane) {
    const auto queue = _cacheTip.find(lane);
    if (queue == _cacheTip.end() || queue->second.empty()) return;
    queue->second.pop_front();
    if (!queue->second.empty()) EVENT_SHOW_BARRAGE.fire(lane);
}

void ChatModel::showMarquee(const ChatMsg& msg) {
    if (msg.maqueeId == 1 && *msg.sendRoleInfo->nickname == role().getName()) {
        // No more are held than a marquee row lets wait: the oldest go.
        _cacheMarqueeDatas.push_back(msg);
        if (_cacheMarqueeDatas.size() > MAX_WAITING) _cacheMarqueeDatas.erase(_cacheMarqueeDatas.begin());
        return;
    }
    if (const MarqueeEntry entry = ChatViewUtil::marqueeEntryOf(msg); entry.infoConf) showGuildMarqueeTip(entry);
}

void ChatModel::dequeueMarqueeData() {
    for (const ChatMsg& msg : std::exchange(_cacheMarqueeDatas, {})) {
        if (const MarqueeEntry entry = ChatViewUtil::marqueeEntryOf(msg); entry.infoConf) showGuildMarqueeTip(entry);
    }
}

}  // namespace cloudstep
