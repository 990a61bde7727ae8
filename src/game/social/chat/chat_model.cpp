#include "game/social/chat/chat_model.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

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

// The lines of one second of a conversation that the private list tells apart once it has let them go: a peer says no
// more in a second, nor does a world in most.
constexpr size_t kToldApart = 16;
// The conversations whose lines the private list remembers having let go, the player's own and his friends' kept the
// longest: as many as a reading again gives.
constexpr size_t kRemembered = 1024;

RoleModel& role() {
    return model<RoleModel>();
}

bool isPlayerChatModel(std::optional<RoleId> roleId) {
    return roleId && *roleId == role().getRoleId();
}

bool inAllianceChatModel() {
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

// A print of what tells one line from another: lines with the same print are almost always the same.
std::uint64_t printOf(const ChatMsg& msg) {
    std::uint64_t print = std::hash<std::string_view>{}(*msg.content);
    const auto mix = [&](std::uint64_t value) { print ^= value + 0x9e3779b97f4a7c15ULL + (print << 6) + (print >> 2); };
    mix(static_cast<std::uint64_t>(msg.senderRoleId->value()));
    mix(static_cast<std::uint64_t>(msg.receiverId->value()));
    mix(static_cast<std::uint64_t>(*msg.sendTime));
    mix(std::hash<std::string_view>{}(*msg.fileId));
    mix(static_cast<std::uint64_t>(*msg.linkType) << 32 | static_cast<std::uint64_t>(*msg.maqueeId));
    return print;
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

ChatModel::ChatModel() = default;
ChatModel::~ChatModel() = default;

// How many lines of the private list are a peer's conversation, the second of its oldest, and whether it is the
// player's own: with a friend, or where he has spoken, in the list or in a line that has left it.
struct ChatModel::PeerShare {
    bool own = false;
    // The seconds of the conversation's lines, the oldest first.
    std::multiset<std::int64_t> times;

    DropKey keyOfOldest() const { return {own ? 1 : 0, -static_cast<int>(times.size()), *times.begin()}; }
};

// Kept as lines come and go, so that the line to give up is known without going over the list again.
struct ChatModel::Shares {
    std::map<RoleId, PeerShare> peers;
    // The conversations by the key of their oldest line, the first to give it up first.
    std::set<std::pair<DropKey, RoleId>> order;

    void add(RoleId peer, std::int64_t time, bool own) {
        PeerShare& share = peers[peer];
        if (!share.times.empty()) order.erase({share.keyOfOldest(), peer});
        share.own = share.own || own;
        share.times.insert(time);
        order.insert({share.keyOfOldest(), peer});
    }
    void remove(RoleId peer, std::int64_t time) {
        const auto found = peers.find(peer);
        if (found == peers.end()) return;
        PeerShare& share = found->second;
        order.erase({share.keyOfOldest(), peer});
        share.times.erase(share.times.find(time));
        if (share.times.empty()) {
            peers.erase(found);
        } else {
            order.insert({share.keyOfOldest(), peer});
        }
    }
};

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
    if (channel == Channel::UNION && !inAllianceChatModel()) return Taken::DROPPED;
    return Taken::KEPT;
}

Taken ChatModel::addMsg(int channel, ChatMsg msg) {
    if (const Taken refused = admit(channel, msg); refused != Taken::KEPT) return refused;
    // A line said while the list was read may come by push after the reading that gave it.
    ChatList& read = _givenByReading[channel];
    const auto given = std::ranges::find_if(read, [&](const ChatMsg& line) { return isSameLine(line, msg); });
    if (given != read.end()) {
        read.erase(given);
        return Taken::DROPPED;
    }
    file(channel, std::move(msg), Filed::PUSHED);
    return Taken::KEPT;
}

void ChatModel::file(int channel, ChatMsg msg, Filed filed, Shares* shares) {
    const bool own = isPlayerChatModel(msg.senderRoleId.has() ? std::optional(*msg.senderRoleId) : std::nullopt);
    const bool news = filed != Filed::HISTORY;
    const bool pushed = filed == Filed::PUSHED;
    if (news) addPersionBubbleChat(channel, msg);

    ChatList& list = listOf(channel);
    std::optional<Shares> worked;
    if (channel != Channel::P2P) shares = nullptr;
    // Only pushed lines make room; a reading's lines come whatever the list holds.
    if (news && list.size() >= MAX_MSG_NUM) {
        if (channel == Channel::P2P && !shares) shares = &worked.emplace(sharesOf(list));
        const auto dropped = lineToDrop(channel, shares);
        const std::optional<RoleId> sender =
            dropped->senderRoleId.has() ? std::optional(*dropped->senderRoleId) : std::nullopt;
        const std::optional<RoleId> peer = peerOf(*dropped);
        if (peer && shares) shares->remove(*peer, *dropped->sendTime);
        letGo(channel, *dropped);
        list.erase(dropped);
        // No row shows a sender whose lines have all gone, so nothing would ever clear his mark.
        if (peer && shares && peer == sender && !shares->peers.contains(*peer)) _p2pRedPoint.erase(*peer);
    }
    list.push_back(msg);
    if (const std::optional<RoleId> peer = channel == Channel::P2P ? peerOf(msg) : std::nullopt) {
        if (shares) shares->add(*peer, *msg.sendTime, own || isOwnConversation(*peer));
        // A conversation that goes on is remembered the longest.
        if (const auto remembered = _remembered.find(*peer); remembered != _remembered.end()) {
            remembered->second.touched = ++_touches;
        }
    }
    if (channel == Channel::SYSTEM && news) {
        // The first notice is the one playing: the oldest waiting makes room.
        if (_sysTicker.size() >= MAX_MSG_NUM) _sysTicker.erase(_sysTicker.begin() + 1);
        _sysTicker.push_back(msg);
    }

    if (news && channel != Channel::SYSTEM && channel != Channel::MARQUEE && !own && !isChannelShown(channel)) {
        addOnce(_channelRedPoint, channel);
    }
    // A private line is unread unless its sender's conversation is in sight: the row of its sender is marked.
    if (news && channel == Channel::P2P && !own && msg.senderRoleId.has() &&
        !(isChannelShown(channel) && _precentPrivateInfo.senderRoleId == *msg.senderRoleId)) {
        _p2pRedPoint.insert(*msg.senderRoleId);
    }
    if (pushed && channel == Channel::MARQUEE && msg.maqueeId.has() && isSystemOpenbarrage()) showMarquee(list.back());
    if (channel != Channel::MARQUEE && channel != Channel::GMCOMMAND) {
        list.back().channel = channel;
        if (pushed) offerBarrage(list.back());
    }
    // History shows itself once the reading is filed.
    if (news) EVENT_CHAT_MSG_ADDED.fire({.channel = channel, .msg = list.back()});
}

ChatModel::Shares ChatModel::sharesOf(const ChatList& list) const {
    Shares shares;
    std::map<RoleId, bool> own;
    for (const ChatMsg& msg : list) {
        if (const std::optional<RoleId> peer = peerOf(msg); peer && !own.contains(*peer)) {
            own[*peer] = isOwnConversation(*peer);
        }
    }
    for (const ChatMsg& msg : list) {
        const std::optional<RoleId> peer = peerOf(msg);
        if (peer) shares.add(*peer, *msg.sendTime, own[*peer] || isPlayerChatModel(*msg.senderRoleId));
    }
    return shares;
}

// Of the private list, a stranger's line goes before one of the player's own conversations, with a friend or where
// he has spoken; of those, one of the busiest conversation first, and then the oldest.
ChatModel::DropKey ChatModel::dropKeyOf(const ChatMsg& msg, const Shares& shares) {
    const std::optional<RoleId> peer = peerOf(msg);
    const auto found = peer ? shares.peers.find(*peer) : shares.peers.end();
    if (found == shares.peers.end()) return {0, 0, *msg.sendTime};
    const PeerShare& share = found->second;
    return {share.own ? 1 : 0, -static_cast<int>(share.times.size()), *msg.sendTime};
}

// The first line of the list whose key is the least: the oldest line of the conversation that gives up its oldest
// first, or one of that second before it whose key is the same.
ChatList::iterator ChatModel::lineToDrop(int channel, const Shares* shares) {
    ChatList& list = listOf(channel);
    if (channel != Channel::P2P || list.empty() || !shares || shares->order.empty()) return list.begin();
    const DropKey least = shares->order.begin()->first;
    const std::int64_t second = std::get<2>(least);
    for (auto msg = list.begin(); msg != list.end(); ++msg) {
        if (*msg->sendTime <= second && dropKeyOf(*msg, *shares) <= least) return msg;
    }
    return list.begin();
}

std::optional<RoleId> ChatModel::peerOf(const ChatMsg& msg) {
    const bool own = msg.senderRoleId.has() && isPlayerChatModel(*msg.senderRoleId);
    const auto peer = own ? msg.receiverId : msg.senderRoleId;
    return peer.has() ? std::optional(*peer) : std::nullopt;
}

// A line read again that a full list would let go at once is passed over: it would only raise a bubble for nothing.
// With it, its conversation has one line more, so its oldest may go instead, which it is unless it is older still.
bool ChatModel::wouldStay(int channel, const ChatMsg& msg, const Shares& shares) const {
    const ChatList& list = getMsgByChannel(channel);
    if (list.size() < MAX_MSG_NUM) return true;
    if (channel != Channel::P2P) return sortsBefore(list.front(), msg);
    const std::optional<RoleId> peer = peerOf(msg);
    const auto found = peer ? shares.peers.find(*peer) : shares.peers.end();
    const bool mine = found != shares.peers.end();
    const bool own = mine ? found->second.own : peer && isOwnConversation(*peer);
    const int count = mine ? static_cast<int>(found->second.times.size()) + 1 : 1;
    const DropKey key{own ? 1 : 0, -count, *msg.sendTime};
    std::optional<DropKey> dropped;
    for (const auto& [oldest, other] : shares.order) {
        if (other == peer) continue;
        dropped = oldest;
        break;
    }
    if (mine) {
        const DropKey oldest{own ? 1 : 0, -count, *found->second.times.begin()};
        dropped = dropped ? std::min(*dropped, oldest) : oldest;
    }
    return dropped && *dropped < key;
}

// Lines carry their second only, so the order within one is the server's: a line read again goes after the line that
// it follows in the server's list. One that follows none there is news, which goes before the line that it comes
// before there, so that what was pushed since the last line listed stays last; or history, which was said before all
// that the list holds of its conversation from its second on, given there or pushed since.
void ChatModel::placeAsSaid(int channel, const std::vector<ChatMsg>& said, const std::vector<bool>& listed,
                            size_t index, bool beforeHeld) {
    ChatList& list = listOf(channel);
    const auto filed = std::prev(list.end());
    // What it follows or comes before was said near it, and so is near the end.
    const auto there = [&](const ChatMsg& msg) {
        const auto found = std::find_if(std::make_reverse_iterator(filed), list.rend(),
                                        [&](const ChatMsg& line) { return isSameLine(line, msg); });
        return found == list.rend() ? filed : std::prev(found.base());
    };
    for (size_t before = index; before-- > 0;) {
        if (!listed[before]) continue;
        if (const auto line = there(said[before]); line != filed) {
            std::rotate(std::next(line), filed, list.end());
            return;
        }
    }
    if (beforeHeld) {
        const std::optional<RoleId> conversation = conversationOf(channel, *filed);
        const auto held = std::find_if(list.begin(), filed, [&](const ChatMsg& line) {
            return *line.sendTime >= *filed->sendTime && conversationOf(channel, line) == conversation;
        });
        if (held != filed) std::rotate(held, filed, list.end());
        return;
    }
    for (size_t after = index + 1; after < said.size(); ++after) {
        if (!listed[after]) continue;
        if (const auto line = there(said[after]); line != filed) {
            std::rotate(line, filed, list.end());
            return;
        }
    }
}

std::optional<RoleId> ChatModel::conversationOf(int channel, const ChatMsg& msg) {
    return channel == Channel::P2P ? peerOf(msg) : std::nullopt;
}

std::set<std::optional<RoleId>> ChatModel::conversationsIn(int channel) const {
    std::set<std::optional<RoleId>> conversations;
    for (const ChatMsg& msg : getMsgByChannel(channel)) conversations.insert(conversationOf(channel, msg));
    return conversations;
}

// A line of the second in which the history was asked for may be in it, all the more as the client's reading of the
// server's clock lags by the link's delay: news is what was said from the next second on.
bool ChatModel::isNews(int channel, const ChatMsg& msg) const {
    const auto asked = _historyAskedAt.find(channel);
    return asked == _historyAskedAt.end() || *msg.sendTime > asked->second;
}

std::vector<std::vector<bool>> ChatModel::heldOf(int channel,
                                                 const std::vector<std::vector<ChatMsg>>& conversations) const {
    // Found by their prints: the lines of a second in a conversation are few.
    const ChatList& list = getMsgByChannel(channel);
    std::unordered_multimap<std::uint64_t, size_t> prints;
    prints.reserve(list.size());
    for (size_t at = 0; at < list.size(); ++at) prints.emplace(printOf(list[at]), at);
    std::vector<bool> taken(list.size());
    std::vector<std::vector<bool>> held;
    held.reserve(conversations.size());
    for (const std::vector<ChatMsg>& said : conversations) {
        std::vector<bool>& there = held.emplace_back(said.size());
        for (size_t n = 0; n < said.size(); ++n) {
            const auto [from, to] = prints.equal_range(printOf(said[n]));
            for (auto line = from; line != to && !there[n]; ++line) {
                if (taken[line->second] || !isSameLine(list[line->second], said[n])) continue;
                taken[line->second] = true;
                there[n] = true;
            }
        }
    }
    return held;
}

void ChatModel::noteGiven(int channel, std::vector<ChatMsg> lines) {
    // Those said last are the likeliest to come by push still.
    std::ranges::stable_sort(lines, sortsBefore);
    const size_t kept = 2 * MAX_MSG_NUM;
    const auto from = lines.size() > kept ? lines.end() - static_cast<std::ptrdiff_t>(kept) : lines.begin();
    ChatList& given = _givenByReading[channel];
    given.insert(given.end(), std::make_move_iterator(from), std::make_move_iterator(lines.end()));
    while (given.size() > kept) given.pop_front();
}

void ChatModel::fileReadAgain(int channel, std::vector<std::vector<ChatMsg>> conversations) {
    struct Fresh {
        size_t conversation;
        size_t index;
    };
    for (std::vector<ChatMsg>& said : conversations) {
        std::erase_if(said, [&](ChatMsg& msg) { return admit(channel, msg) != Taken::KEPT; });
    }
    std::vector<std::vector<bool>> listed = heldOf(channel, conversations);
    std::vector<Fresh> fresh;
    for (size_t conversation = 0; conversation < conversations.size(); ++conversation) {
        const std::vector<ChatMsg>& said = conversations[conversation];
        for (size_t n = 0; n < said.size(); ++n) {
            if (!listed[conversation][n] && !wasLetGo(channel, said[n])) fresh.push_back({conversation, n});
        }
    }
    std::ranges::stable_sort(fresh, [&](const Fresh& a, const Fresh& b) {
        return sortsBefore(conversations[a.conversation][a.index], conversations[b.conversation][b.index]);
    });
    // Worked out once, and kept as lines are filed.
    const ChatList& list = getMsgByChannel(channel);
    const std::set<std::optional<RoleId>> held = conversationsIn(channel);
    std::optional<Shares> shares;
    std::vector<ChatMsg> given;
    for (const Fresh& line : fresh) {
        const ChatMsg& msg = conversations[line.conversation][line.index];
        if (!shares) shares = channel == Channel::P2P ? sharesOf(list) : Shares{};
        // History takes its place as the reading that left it out would have given it, beside the lines pushed.
        const bool news = isNews(channel, msg);
        if (news && !wouldStay(channel, msg, *shares)) continue;
        given.push_back(msg);
        file(channel, msg, news ? Filed::LET_GO : Filed::HISTORY, &*shares);
        listed[line.conversation][line.index] = true;
        // Of a conversation that the list held nothing of, the time order alone places its lines.
        const bool beforeHeld = !news && held.contains(conversationOf(channel, msg));
        placeAsSaid(channel, conversations[line.conversation], listed[line.conversation], line.index, beforeHeld);
    }
    if (given.empty()) return;
    noteGiven(channel, std::move(given));
    std::ranges::stable_sort(listOf(channel), sortsBefore);
    EVENT_CHAT_MSG_READ_AGAIN.fire();
}

void ChatModel::letGo(int channel, const ChatMsg& msg) {
    LetGo* record = &_letGoOfChannel[channel];
    if (channel == Channel::P2P) {
        const std::optional<RoleId> peer = peerOf(msg);
        if (!peer) return;
        forgetOldConversations();
        Remembered& conversation = _remembered[*peer];
        conversation.touched = ++_touches;
        conversation.guarded = std::min(conversation.guarded + 1, MAX_MSG_NUM);
        if (msg.senderRoleId.has() && isPlayerChatModel(*msg.senderRoleId)) conversation.spoken = true;
        record = &conversation.letGo;
    }
    const std::int64_t time = *msg.sendTime;
    if (record->upTo && time < *record->upTo) return;
    if (record->upTo != time) *record = {.upTo = time};
    if (record->wholeSecond) return;
    if (record->ofThatSecond.size() == kToldApart) {
        record->wholeSecond = true;
        record->ofThatSecond = {};
        return;
    }
    record->ofThatSecond.push_back(printOf(msg));
}

bool ChatModel::wasLetGo(int channel, const ChatMsg& msg) const {
    const LetGo* record = nullptr;
    if (channel != Channel::P2P) {
        const auto found = _letGoOfChannel.find(channel);
        if (found != _letGoOfChannel.end()) record = &found->second;
    } else if (const std::optional<RoleId> peer = peerOf(msg)) {
        const auto found = _remembered.find(*peer);
        if (found != _remembered.end()) record = &found->second.letGo;
    }
    if (!record || !record->upTo) return false;
    if (*msg.sendTime != *record->upTo) return *msg.sendTime < *record->upTo;
    return record->wholeSecond || std::ranges::find(record->ofThatSecond, printOf(msg)) != record->ofThatSecond.end();
}

bool ChatModel::isOwnConversation(RoleId peer) const {
    return hasSpokenWith(peer) || service<Relations>().isFriend(peer);
}

bool ChatModel::hasSpokenWith(RoleId peer) const {
    const auto found = _remembered.find(peer);
    return found != _remembered.end() && found->second.spoken;
}

void ChatModel::forgetOldConversations() {
    if (_remembered.size() < kRemembered + kRemembered / 4) return;
    std::vector<std::pair<std::tuple<bool, size_t, std::uint64_t>, RoleId>> ages;
    ages.reserve(_remembered.size());
    for (const auto& [peer, conversation] : _remembered) {
        ages.push_back(
            {{conversation.spoken || service<Relations>().isFriend(peer), conversation.guarded, conversation.touched},
             peer});
    }
    const auto kept = ages.end() - static_cast<std::ptrdiff_t>(kRemembered);
    std::ranges::nth_element(ages, kept);
    for (auto old = ages.begin(); old != kept; ++old) _remembered.erase(old->second);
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
    if (isPlayerChatModel(*msg.senderRoleId)) return;
    EVENT_PRIVATE_BUBBLE.fire({.senderRoleId = *msg.senderRoleId, .nickname = *msg.sendRoleInfo->nickname});
}

// The history takes the list's place. What was pushed before it came is there too, but a line said while it was read
// may come by push after it.
void ChatModel::getRecentMsg(const M_Chat::RecentMsg& reply, int channelId, std::optional<std::int64_t> askedAt) {
    ChatList& list = listOf(channelId);
    _isGetRecentMsg.insert(channelId);
    _historyAskedAt.try_emplace(channelId, askedAt.value_or(role().getServerTime()));
    std::vector<ChatMsg> kept;
    for (ChatMsg msg : reply.messageList) {
        if (passesFilters(msg)) kept.push_back(std::move(msg));
    }
    const std::vector<bool> heard = heldOf(channelId, {kept}).front();
    std::vector<ChatMsg> given;
    for (size_t n = 0; n < kept.size(); ++n) {
        if (!heard[n]) given.push_back(kept[n]);
    }
    noteGiven(channelId, std::move(given));
    _lastChatTime[channelId] = reply.lastChatTime;
    list = {std::make_move_iterator(kept.begin()), std::make_move_iterator(kept.end())};
    setCurrentChannelId(channelId);
}

// Lines pushed before the cache came are in it too: each is listed once, the cache's lines in their places.
void ChatModel::setP2pMsgCache(const M_Chat::P2pMsgCache& reply, std::optional<std::int64_t> askedAt) {
    _isGetRecentMsg.insert(Channel::P2P);
    _historyAskedAt.try_emplace(Channel::P2P, askedAt.value_or(role().getServerTime()));
    std::vector<std::vector<ChatMsg>> conversations;
    for (const M_Chat::PeerCache& peer : reply.list) {
        std::vector<ChatMsg>& lines = conversations.emplace_back();
        for (ChatMsg msg : peer.messageList) {
            if (msg.senderRoleId.has() && passesFilters(msg)) lines.push_back(privateLineOf(msg));
        }
    }
    std::vector<std::vector<bool>> listed = heldOf(Channel::P2P, conversations);
    const std::set<std::optional<RoleId>> held = conversationsIn(Channel::P2P);
    ChatList& list = listOf(Channel::P2P);
    std::vector<ChatMsg> given;
    for (size_t conversation = 0; conversation < conversations.size(); ++conversation) {
        const std::vector<ChatMsg>& said = conversations[conversation];
        for (size_t n = 0; n < said.size(); ++n) {
            if (listed[conversation][n]) continue;
            list.push_back(said[n]);
            given.push_back(said[n]);
            listed[conversation][n] = true;
            const bool beforeHeld = held.contains(peerOf(said[n]));
            placeAsSaid(Channel::P2P, said, listed[conversation], n, beforeHeld);
        }
    }
    noteGiven(Channel::P2P, std::move(given));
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
        const bool own = msg.senderRoleId.has() && isPlayerChatModel(*msg.senderRoleId);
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
        const bool own = msg.senderRoleId.has() && isPlayerChatModel(*msg.senderRoleId);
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
        const bool own = line->senderRoleId.has() && isPlayerChatModel(*line->senderRoleId);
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
    if (!list.empty()) {
        letGo(Channel::HORN, list.front());
        list.pop_front();
    }
    EVENT_UPDATE_HORN_MSG.fire();
}

void ChatModel::delChannelMsg(int channel) {
    listOf(channel).clear();
}

void ChatModel::delAllP2pMsg() {
    listOf(Channel::P2P).clear();
    _remembered.clear();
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
    _remembered.erase(roleId);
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
    if (!isPlayerChatModel(_precentPrivateInfo.senderRoleId)) EVENT_PRIVATE_TIPS.fire();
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
    if (msg.channel == Channel::P2P && msg.receiverId.has() && !isPlayerChatModel(*msg.receiverId)) return false;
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
