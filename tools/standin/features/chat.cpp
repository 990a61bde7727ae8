// Chat: a relay that pushes every line to those who may read it, the player's own included, with the recent
// history of each channel and a few other players who talk.
#include "standin/features/chat.h"

#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <ranges>
#include <set>
#include <string>
#include <tuple>

#include "game/base/goods/bag_config.h"
#include "game/social/chat/chat_const.h"
#include "game/social/guild/guild_const.h"
#include "game/stores/role/vip.h"
#include "pb/errors/chat.h"
#include "pb/errors/guild.h"
#include "platform/utf8.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "standin/features/guild.h"
#include "standin/features/number.h"
#include "standin/features/people.h"
#include "standin/features/recharge.h"
#include "standin/features/relation.h"
#include "standin/features/role.h"
#include "standin/features/title.h"
#include "standin/features/zwg.h"

namespace cloudstep::standin {
namespace {

using namespace ChatConst;

constexpr size_t kHistory = 50;
constexpr size_t kLongestLine = MAX_UTF8_STR;
constexpr size_t kLongestHorn = 30;
// A team link's title is markup that the team window builds: the monster's name and the member count in font runs.
constexpr size_t kLongestTeamTitle = 200;
constexpr size_t kLongestName = 5;
// A voice line's file id is the voice service's name for the recording: some tens of characters, never this long.
constexpr size_t kLongestFileId = 256;

// Made-up players of the server who talk; the first keeps the chat in order.
constexpr std::int64_t kTalkers[]{900001, 900002, 900004};

struct ChatState {
    // In milliseconds of the server's clock, of the last line accepted on each channel.
    std::map<int, std::int64_t> lastSaidMs;
};

// What the client's clock of the server may lag it by: the client sets it from a start time in whole seconds.
constexpr std::int64_t kClockLagMs = 1000;

// The world and the alliance keep the pace that the client keeps: a line comes only once the role's cooldown, by its
// level and VIP level, has run since its last accepted line there, by a clock that may lag this one by a second.
// Voice lines count as any other. A refused line starts none.
void keepPace(Player& player, int channel) {
    if (channel != Channel::WORLD && channel != Channel::UNION) return;
    const std::map<int, std::int64_t>& last = player.state<ChatState>().lastSaidMs;
    const auto said = last.find(channel);
    if (said == last.end()) return;
    const double sinceMs = static_cast<double>(serverTime().getMilliTime() - said->second + kClockLagMs);
    require(sinceMs > chatCdOf(levelOf(player), vipLevelOf(player)) * 1000, ChatError::speakTooOfen);
}

// The two roles of a conversation, the lower id first.
using Pair = std::pair<std::int64_t, std::int64_t>;

// Far more than the roles of one account say in play, in the conversations of a role with each other player: an
// account has a role on each server, and each of its roles may talk with every other. In bytes, as the player chooses
// how long a line is.
constexpr size_t kMostBytesOfAccount = 1 << 20;

struct PrivateLine {
    M_Chat::Line line;
    // The sender's; none for a made-up player.
    std::string account;
    // In the order said.
    std::uint64_t serial = 0;
    // As it travels.
    size_t bytes = 0;
    // False where the receiver keeps the sender on his blacklist: only the sender's record of it shows it.
    bool reachesReceiver = true;
};

// Each of its two roles has a record of it of its own: one that deletes it sees only what was said after.
struct Conversation {
    std::deque<PrivateLine> lines;
    // The serial of the last line that each role of the pair, the lower id first, deleted.
    std::uint64_t deletedByFirst = 0;
    std::uint64_t deletedBySecond = 0;
    // And of the last line that each said.
    std::uint64_t saidByFirst = 0;
    std::uint64_t saidBySecond = 0;
};

// What the roles of one account have said in the conversations kept.
struct SaidByAccount {
    size_t bytes = 0;
    // How many lines in each conversation.
    std::map<Pair, size_t> linesIn;
};

// The lines of its conversations that a reading left out for want of room, which the next readings on the same link
// give, a part at a time, until none is left or the role's client has been given as many as its list keeps beside the
// newest line of each conversation: how many those readings gave.
struct HeldBack {
    std::uint64_t link = 0;
    std::set<std::uint64_t> serials;
    size_t given = 0;
};

struct Rooms {
    // The history of a channel where its lines are heard: the world's and the horn's of a server, the alliance's of an
    // alliance.
    std::map<std::pair<int, std::int64_t>, std::deque<M_Chat::Line>> history;
    // Each conversation keeps the lines that a channel shows, as a channel's history does, and the roles of one
    // account their last lines together. One that no line is left in goes.
    std::map<Pair, Conversation> conversations;
    std::map<std::string, SaidByAccount> saidBy;
    std::uint64_t lastSerial = 0;
    // The servers whose world the made-up players have spoken in.
    std::set<std::int64_t> seeded;
    // By role id.
    std::map<std::int64_t, HeldBack> heldBack;
};

// A made-up player's card: the head, frame and the rest as the server tells them everywhere else, beside the badges
// that only chat shows. The older views draw the chat's badge as the head, so it is the head.
M_Chat::SenderCard cardOfChat(std::int64_t talker) {
    const PlayerData& player = findStranger(talker)->player;
    M_Chat::SenderCard card{.nickname = player.nickname,
                            .level = player.level,
                            .quality = player.quality,
                            .icon = player.icon,
                            .border = player.border,
                            .godNameLv = player.godNameLv,
                            .titleId = 1 + talker % 8,
                            .posType = 1 + talker % 4,
                            .ranked = ladderRankOf(talker),
                            .fightPoint = player.fightPoint,
                            .vipLevel = player.vipLevel,
                            .teamLogo = player.icon};
    if (player.guildName.has()) card.guildName = player.guildName;
    return card;
}

// A role as its lines show it to everyone: by the name it bears, with its worn title and its post, where it has them.
M_Chat::SenderCard cardOfChat(Player& player) {
    const M_Role::roleDetailInfo& role = roleOf(player);
    M_Chat::SenderCard card{.nickname = shownNameOf(player),
                            .level = role.level,
                            .quality = qualityOf(player),
                            .icon = role.icon,
                            .border = role.border,
                            .godNameLv = role.godNameLv,
                            .ranked = ladderRankOf(role.roleId->value()),
                            .fightPoint = role.fightPoint,
                            .guildName = role.guildName,
                            .vipLevel = role.vipLevel};
    if (const std::optional<std::int64_t> title = wornTitleOf(player)) card.titleId = *title;
    // The members wear no badge.
    if (const int post = postOf(player); post >= GuildConst::LEADER && post <= GuildConst::CAPTION) card.posType = post;
    return card;
}

M_Chat::Line said(std::int64_t talker, int channel, const char* content, std::int64_t ago) {
    M_Chat::SenderCard card = cardOfChat(talker);
    // The first of them keeps the chat in order for three more days.
    if (talker == kTalkers[0]) card.adminEndTime = now() + 3 * 86400 + 3725;
    return {.messageType = channel,
            .content = content,
            .senderRoleId = RoleId(talker),
            .sendTime = now() - ago,
            .sendRoleInfo = card};
}

void keep(std::deque<M_Chat::Line>& history, M_Chat::Line line, size_t most = kHistory) {
    history.push_back(std::move(line));
    if (history.size() > most) history.pop_front();
}

Pair pairOf(std::int64_t one, std::int64_t other) {
    return std::minmax(one, other);
}

Rooms& rooms() {
    return service<Rooms>();
}

bool inAllianceChat(Player& player) {
    return roleOf(player).guildId != 0;
}

// The history of the channel that the player hears, with what the made-up players of its server said before.
std::deque<M_Chat::Line>& historyOf(Player& player, int channel) {
    Rooms& all = rooms();
    const std::int64_t serverId = player.serverId();
    if (all.seeded.insert(serverId).second) {
        std::deque<M_Chat::Line>& world = all.history[{Channel::WORLD, serverId}];
        keep(world, said(kTalkers[0], Channel::WORLD, "今日的天梯谁去？#12#", 900));
        keep(world, said(kTalkers[1], Channel::WORLD, "刚出了一件红装，运气不错", 600));
        keep(world, said(kTalkers[2], Channel::WORLD, "求组队打百鬼洞#3#", 120));
        keep(all.history[{Channel::HORN, serverId}],
             said(kTalkers[0], Channel::HORN, "太虚观招收弟子，欢迎各位道友！", 1800));
    }
    const std::int64_t heardIn = channel == Channel::UNION ? *roleOf(player).guildId : serverId;
    const std::pair<int, std::int64_t> room{channel, heardIn};
    // An alliance that has ended takes what its channel said along, as no other alliance is given its id: the
    // channels of those that ended go as a new one's begins.
    if (channel == Channel::UNION && !all.history.contains(room)) {
        std::erase_if(all.history, [](const auto& kept) {
            return kept.first.first == Channel::UNION && allianceNameOf(kept.first.second).empty();
        });
    }
    return all.history[room];
}

// Forgets that line of the conversation, which it holds, and the conversation once it holds none.
void forget(const Pair& pair, std::deque<PrivateLine>::iterator line) {
    const auto kept = rooms().conversations.find(pair);
    if (!line->account.empty()) {
        SaidByAccount& said = rooms().saidBy[line->account];
        said.bytes -= line->bytes;
        if (--said.linesIn[pair] == 0) said.linesIn.erase(pair);
        if (said.linesIn.empty()) rooms().saidBy.erase(line->account);
    }
    kept->second.lines.erase(line);
    if (kept->second.lines.empty()) rooms().conversations.erase(kept);
}

// The lines of the conversation that the role has not deleted.
std::ranges::subrange<std::deque<PrivateLine>::iterator> recordOfChat(std::int64_t roleId, const Pair& pair,
                                                                      Conversation& conversation) {
    const std::uint64_t deleted = roleId == pair.first ? conversation.deletedByFirst : conversation.deletedBySecond;
    const auto first =
        std::ranges::find_if(conversation.lines, [deleted](const PrivateLine& line) { return line.serial > deleted; });
    return {first, conversation.lines.end()};
}

// Deletes the role's record of the conversation. A line that neither of the two keeps goes, as does every line of a
// conversation with a made-up player, who keeps no record.
void deleteRecord(std::int64_t roleId, const Pair& pair) {
    const auto kept = rooms().conversations.find(pair);
    if (kept == rooms().conversations.end()) return;
    Conversation& conversation = kept->second;
    (roleId == pair.first ? conversation.deletedByFirst : conversation.deletedBySecond) = rooms().lastSerial;
    const std::int64_t peer = roleId == pair.first ? pair.second : pair.first;
    const std::uint64_t keptByPeer =
        findPlayer(peer) ? std::min(conversation.deletedByFirst, conversation.deletedBySecond) : rooms().lastSerial;
    while (rooms().conversations.contains(pair) && conversation.lines.front().serial <= keptByPeer) {
        forget(pair, conversation.lines.begin());
    }
}

// The oldest line that the account's roles said, in whichever conversation.
void forgetOldestOf(const std::string& account) {
    std::optional<std::pair<Pair, std::deque<PrivateLine>::iterator>> oldest;
    for (const auto& [pair, count] : rooms().saidBy[account].linesIn) {
        std::deque<PrivateLine>& lines = rooms().conversations[pair].lines;
        const auto first = std::ranges::find(lines, account, &PrivateLine::account);
        if (first != lines.end() && (!oldest || first->serial < oldest->second->serial)) oldest = {pair, first};
    }
    if (oldest) forget(oldest->first, oldest->second);
}

void keepPrivate(M_Chat::Line line, bool reachesReceiver = true) {
    const Pair pair = pairOf(line.senderRoleId->value(), line.receiverId->value());
    const Player* sender = findPlayer(line.senderRoleId->value());
    const std::string account = sender ? sender->account() : std::string();
    const size_t bytes = encodeBody(line).size();
    while (!account.empty() && rooms().saidBy[account].bytes + bytes > kMostBytesOfAccount &&
           !rooms().saidBy[account].linesIn.empty()) {
        forgetOldestOf(account);
    }
    // Never emptied here, so it stays.
    Conversation& conversation = rooms().conversations[pair];
    std::deque<PrivateLine>& lines = conversation.lines;
    if (lines.size() >= MAX_MSG_NUM) forget(pair, lines.begin());
    if (!account.empty()) {
        SaidByAccount& said = rooms().saidBy[account];
        said.bytes += bytes;
        ++said.linesIn[pair];
    }
    const std::uint64_t serial = ++rooms().lastSerial;
    (line.senderRoleId->value() == pair.first ? conversation.saidByFirst : conversation.saidBySecond) = serial;
    lines.push_back({std::move(line), account, serial, bytes, reachesReceiver});
}

// Whether the role counts its conversation with that peer among its own: with a friend, or one where it has spoken
// since it last deleted it. What strangers say never crowds such a one out.
bool isOwnConversation(const Player& player, std::int64_t peer) {
    if (areFriends(player, peer)) return true;
    const Pair pair = pairOf(player.roleId(), peer);
    const auto kept = rooms().conversations.find(pair);
    if (kept == rooms().conversations.end()) return false;
    const Conversation& conversation = kept->second;
    const bool first = pair.first == player.roleId();
    const std::uint64_t deleted = first ? conversation.deletedByFirst : conversation.deletedBySecond;
    return (first ? conversation.saidByFirst : conversation.saidBySecond) > deleted;
}

// Whether another role hears the sender's line: a private line its receiver, a line of the alliance the members of
// the sender's, any other the roles of the sender's server; never one who keeps the sender on his blacklist.
bool hears(Player& reader, Player& sender, const M_Chat::Line& line) {
    // Of a private line, only its receiver's blacklist is read.
    if (line.messageType == Channel::P2P) {
        return reader.roleId() != 0 && reader.roleId() == line.receiverId->value() &&
               !blacklists(reader, sender.roleId());
    }
    if (reader.roleId() == 0 || blacklists(reader, sender.roleId())) return false;
    if (reader.serverId() != sender.serverId()) return false;
    return line.messageType != Channel::UNION || roleOf(reader).guildId == roleOf(sender).guildId;
}

// Pushed to the sender and to each who hears it, for whom it is lossy: the histories keep it. A private line is
// addressed to its receiver alone, so that no channel's lines push it out while it waits for him, and goes to him by
// his id.
void relay(Player& sender, const M_Chat::Line& line) {
    sender.push(M_Chat::onMessageCast, line);
    if (line.messageType == Channel::P2P) {
        Player* receiver = findPlayer(line.receiverId->value());
        if (!receiver || receiver == &sender || !hears(*receiver, sender, line)) return;
        receiver->pushAddressedLine(M_Chat::onMessageCast, line, sender.roleId(),
                                    isOwnConversation(*receiver, sender.roleId()));
        return;
    }
    // Encoded once, as everyone who hears it is handed the same line.
    std::optional<std::string> body;
    for (Player* other : players()) {
        if (other == &sender || !hears(*other, sender, line) || !other->hearsPushes()) continue;
        if (!body) body = encodeBody(line);
        other->pushLineRaw(M_Chat::onMessageCast, *body, static_cast<int>(line.messageType));
    }
}

// The receiver that the line names by its id, or else by the name that it gives, among the roles of the sender's
// server, where a name is the one that a role set: a private line is of one server, as friends are, and a default name
// is borne by many.
Player* receiverOf(const Player& sender, const M_Chat::Line& line) {
    if (line.receiverId.has() && *line.receiverId != RoleId(0)) {
        Player* receiver = findPlayer(line.receiverId->value());
        return receiver && receiver->serverId() == sender.serverId() ? receiver : nullptr;
    }
    for (Player* other : playersOn(sender.serverId())) {
        if (isFoundAs(*other, *line.receiverName)) return other;
    }
    return nullptr;
}

// The console commands that the stand-in carries out, for the accounts that its options name; it refuses the others.
void runCommand(Player& player, const M_Chat::Line& line) {
    require(isDeveloper(player.account()), GuildError::permissionDenied);
    const std::vector<std::string> words = splitText(line.content, " ");
    require(words.size() >= 2, SystemError::argument);
    if (words[0] == "#@charge" || words[0] == "#@testPay") {
        const std::string extension = words[0] == "#@testPay" && words.size() >= 3 ? words[2] : std::string();
        return deliverCharge(player, parseInteger(words[1]).value_or(0), extension);
    }
    require(words[0] == "#@additem" && words.size() == 3, SystemError::argument);
    const auto goodsId = parseInteger(words[1]);
    const auto count = parseInteger(words[2]);
    require(goodsId && count && *count > 0 && config<GoodsRow>().has(GoodsId(*goodsId)), SystemError::argument);
    grant(player, {{GoodsId(*goodsId), *count}});
}

// A horn line takes a free use first, then horn items.
void payHorn(Player& player) {
    const auto uses = static_cast<NumberType>(commonConfig<int>("hornNumberId"));
    if (triesLeft(player, uses) > 0) return useTries(player, uses);
    const std::vector<std::int64_t> cost = commonConfig<std::vector<std::int64_t>>("hornCost");
    require(cost.size() >= 2, SystemError::argument);
    const GoodsAmounts price{{GoodsId(cost[0]), cost[1]}};
    require(countOf(player, GoodsId(cost[0])) >= cost[1], ChatError::buyNumberExist);
    spend(player, price);
}

}  // namespace

void announce(const std::string& content) {
    M_Chat::Line line{.messageType = Channel::SYSTEM, .content = content, .sendTime = now()};
    for (Player* reader : players()) {
        if (reader->roleId() != 0) reader->push(M_Chat::onMessageCast, line);
    }
}

namespace {

// Of a line that a player sends, only what the sending form holds goes on: a recruit link, a marquee, the sender's
// card and what the store writes are the server's alone, and only a private line has a receiver. The one link a
// player makes is a team link, to a team that the server holds.
M_Chat::Line sentForm(const M_Chat::Line& sent) {
    M_Chat::Line line{
        .messageType = sent.messageType, .content = sent.content, .fileId = sent.fileId, .recordTime = sent.recordTime};
    if (sent.messageType == Channel::P2P) {
        line.receiverId = sent.receiverId;
        line.receiverName = sent.receiverName;
    }
    if (sent.linkType == LinkType::ZIWEI && sent.teamInfo.has()) {
        requireText(sent.teamInfo->title, 1, kLongestTeamTitle, ChatError::contentIsInvalid);
        require(zwgTeamExists(sent.teamInfo->extraData), ChatError::contentIsInvalid);
        line.linkType = sent.linkType;
        line.teamInfo = sent.teamInfo;
    }
    return line;
}

}  // namespace

void speak(Player& player, const M_Chat::Line& sent) {
    M_Chat::Line line = sentForm(sent);
    const int channel = static_cast<int>(line.messageType);
    require(
        channel == Channel::WORLD || channel == Channel::UNION || channel == Channel::HORN || channel == Channel::P2P,
        ChatError::channelNotExist);
    const bool voice = line.fileId.has() && !line.fileId->empty();
    requireText(*line.content, voice ? 0 : 1, channel == Channel::HORN ? kLongestHorn : kLongestLine,
                ChatError::contentIsInvalid);
    require(!voice || (line.fileId->size() <= kLongestFileId && utf8::isValid(*line.fileId)),
            ChatError::contentIsInvalid);
    if (channel == Channel::P2P && line.receiverName.has()) {
        requireText(*line.receiverName, 0, kLongestName, ChatError::targetnotExist);
    }
    require(channel != Channel::UNION || inAllianceChat(player), ChatError::channelNotExist);
    keepPace(player, channel);
    if (channel == Channel::HORN) payHorn(player);

    line.senderRoleId = RoleId(player.roleId());
    line.sendTime = now();
    line.sendRoleInfo = cardOfChat(player);
    if (channel == Channel::P2P) {
        Player* receiver = receiverOf(player, line);
        const bool talker = line.receiverId.has() && std::ranges::count(kTalkers, line.receiverId->value()) > 0;
        require(receiver || talker, ChatError::targetnotExist);
        require(receiver != &player, ChatError::oneselfExist);
        if (receiver) {
            line.receiverId = RoleId(receiver->roleId());
            line.receiverName = shownNameOf(*receiver);
        }
        keepPrivate(line, !receiver || !blacklists(*receiver, player.roleId()));
    } else {
        keep(historyOf(player, channel), line);
    }
    player.state<ChatState>().lastSaidMs[channel] = serverTime().getMilliTime();
    relay(player, line);
}

void postLink(Player& player, M_Chat::Line line) {
    const int channel = static_cast<int>(line.messageType);
    line.senderRoleId = RoleId(player.roleId());
    line.sendTime = now();
    line.sendRoleInfo = cardOfChat(player);
    keep(historyOf(player, channel), line);
    relay(player, line);
}

namespace {

// What a role is given of its conversations at once: a small part of what a server keeps of an account's answers, so
// that however much others say to it, one answer stays far below that; and no more than its link carries in a few
// seconds (`roomForOthersLines`), the rest in the readings after it.
constexpr size_t kMostBytesGiven = 128 << 10;
// What the answer holds beside its lines, as it travels: the length before each line in its conversation's list, the
// slots and list length of each conversation and the length before it in the answer's list, and the answer's own.
constexpr size_t kLineFrame = 4;
constexpr size_t kConversationFrame = 2 + 2 + 4 + 4;
constexpr size_t kAnswerFrame = 2 + 2 + 4;

// A reading gives the newest line of each conversation first, the role's own (with its friends, and those where it has
// spoken) before those where only others spoke, the most recent conversation first; then the older lines, a line of
// each conversation in turn, the own before the others, as far as the answer's room goes. A `reading` that leaves
// lines out holds them back for the link (`HeldBack`) and has its client read again, and the next reading on the link
// gives of them alone, in the same order, so that the parts follow one another a few seconds of the link each, until
// every conversation has given its newest and the client has been given as many of the rest as its list keeps.
// Of one that the role keeps on its blacklist, nothing is given, as the channels' histories give nothing of him.
M_Chat::P2pMsgCache privateCacheOf(const Player& player, bool reading) {
    struct Record {
        std::int64_t peer;
        bool own;
        // Newest first, and whether each is given now.
        std::vector<const PrivateLine*> lines;
        std::vector<bool> taken;
        // Where the next of its lines to give may be, and whether it gives any.
        size_t next = 0;
        bool any = false;
    };
    HeldBack* held = nullptr;
    if (reading) {
        held = &rooms().heldBack[player.roleId()];
        if (held->link != linkOf(player)) *held = {.link = linkOf(player)};
    }
    // What the last part left out, where it left any: only that is given now.
    const bool goesOn = held && !held->serials.empty();
    std::vector<Record> records;
    for (auto& [pair, conversation] : rooms().conversations) {
        if (pair.first != player.roleId() && pair.second != player.roleId()) continue;
        const bool first = pair.first == player.roleId();
        const std::int64_t peer = first ? pair.second : pair.first;
        Record record{.peer = peer, .own = isOwnConversation(player, peer)};
        for (const PrivateLine& line : recordOfChat(player.roleId(), pair, conversation) | std::views::reverse) {
            const std::int64_t sender = line.line.senderRoleId->value();
            if (sender == player.roleId() || (line.reachesReceiver && !blacklists(player, sender)))
                record.lines.push_back(&line);
        }
        record.taken.resize(record.lines.size());
        if (!record.lines.empty()) records.push_back(std::move(record));
    }
    std::ranges::sort(records, std::ranges::greater{},
                      [](const Record& record) { return std::pair(record.own, record.lines.front()->serial); });
    const auto mayGive = [&](const Record& record, size_t line) {
        return !goesOn || held->serials.contains(record.lines[line]->serial);
    };
    const size_t most = std::min(kMostBytesGiven, roomForOthersLines());
    size_t bytes = kAnswerFrame;
    // Gives that line of the record if it fits.
    const auto take = [&](Record& record, size_t line) {
        const size_t more = record.lines[line]->bytes + kLineFrame + (record.any ? 0 : kConversationFrame);
        if (bytes + more > most) return false;
        bytes += more;
        record.taken[line] = true;
        record.any = true;
        return true;
    };
    // The newest of each, the own first; then the older, a line of each in turn.
    for (const bool own : {true, false}) {
        for (Record& record : records) {
            if (record.own == own && mayGive(record, 0)) take(record, 0);
        }
    }
    for (const bool own : {true, false}) {
        for (bool more = true; more;) {
            more = false;
            for (Record& record : records) {
                if (record.own != own) continue;
                size_t& line = record.next;
                line = std::max<size_t>(line, 1);
                while (line < record.lines.size() && (record.taken[line] || !mayGive(record, line))) ++line;
                if (line < record.lines.size() && take(record, line)) more = true;
            }
        }
    }
    std::ranges::sort(records, {}, &Record::peer);
    M_Chat::P2pMsgCache cache;
    cache.list.reserve(static_cast<size_t>(std::ranges::count_if(records, &Record::any)));
    size_t given = 0;
    std::set<std::uint64_t> left;
    bool newestLeft = false;
    for (const Record& record : records) {
        for (size_t line = 0; line < record.lines.size(); ++line) {
            if (record.taken[line] || !mayGive(record, line)) continue;
            left.insert(record.lines[line]->serial);
            newestLeft = newestLeft || line == 0;
        }
        if (!record.any) continue;
        M_Chat::PeerCache peer;
        // Each line is copied once, into its place: a reply may hold thousands.
        peer.messageList.reserve(static_cast<size_t>(std::ranges::count(record.taken, true)));
        for (size_t line = record.lines.size(); line-- > 0;) {
            if (record.taken[line]) peer.messageList.push_back(record.lines[line]->line);
        }
        given += peer.messageList.size();
        cache.list.push_back(std::move(peer));
    }
    if (!held) return cache;
    held->given = goesOn ? held->given + given : given;
    held->serials = std::move(left);
    // The client keeps no more of the older lines than its list holds; the newest of each it is always given.
    if (!newestLeft && held->given >= MAX_MSG_NUM) held->serials.clear();
    owesReadingAgain(player, !held->serials.empty());
    return cache;
}

}  // namespace

STANDIN_FEATURE(chat) {
    onNewRole([](Player& player) {
        for (const auto& [talker, content, ago] : {std::tuple{kTalkers[0], "明日卯时，太虚观前论道，可来？", 900},
                                                   std::tuple{kTalkers[1], "道友你好，可愿同游云海？", 300}}) {
            M_Chat::Line hello = said(talker, Channel::P2P, content, ago);
            hello.receiverId = RoleId(player.roleId());
            hello.receiverName = shownNameOf(player);
            keepPrivate(hello);
        }
    });
    on(M_Chat::sendMessage, [](Player& player, const M_Chat::Line& line) {
        if (line.messageType == Channel::GMCOMMAND) return runCommand(player, line);
        speak(player, line);
    });
    on(M_Chat::getRecentMsg, [](Player& player, std::int64_t channel) {
        require(channel == Channel::WORLD || channel == Channel::UNION || channel == Channel::HORN,
                ChatError::channelNotExist);
        M_Chat::RecentMsg reply{.lastChatTime = player.state<ChatState>().lastSaidMs[static_cast<int>(channel)] / 1000};
        reply.messageList.edit();
        if (channel != Channel::UNION || inAllianceChat(player)) {
            for (const M_Chat::Line& line : historyOf(player, static_cast<int>(channel))) {
                if (!blacklists(player, line.senderRoleId->value())) reply.messageList.push_back(line);
            }
        }
        return reply;
    });
    on(M_Chat::getP2pMsgCache, [](const Player& player) { return privateCacheOf(player, true); });
    readsOthersLines(M_Chat::getP2pMsgCache);
    costsToReadAgain([](Player& player) { return answerBytes(privateCacheOf(player, false)); });
    readsOthersLines(M_Chat::getRecentMsg);
    on(M_Chat::readRoleP2pMsgCache, [](Player&, RoleId) {});
    on(M_Chat::whistleBlowing,
       [](Player&, const M_Chat::Report& report) { require(report.receiverId.has(), SystemError::argument); });
    on(M_Chat::delAllP2pMsgCache, [](Player& player) {
        std::vector<Pair> pairs;
        for (const auto& [pair, conversation] : rooms().conversations) {
            if (pair.first == player.roleId() || pair.second == player.roleId()) pairs.push_back(pair);
        }
        for (const Pair& pair : pairs) deleteRecord(player.roleId(), pair);
    });
    on(M_Chat::delRoleP2pMsgCache,
       [](Player& player, RoleId peer) { deleteRecord(player.roleId(), pairOf(player.roleId(), peer.value())); });
    on(M_Chat::getP2pRoleInfo, [](Player& player) {
        M_Chat::PeerCards cards;
        for (const M_Chat::PeerCache& peer : privateCacheOf(player, false).list) {
            const M_Chat::Line& line = peer.messageList.front();
            const RoleId other = *line.senderRoleId == RoleId(player.roleId()) ? line.receiverId : line.senderRoleId;
            const std::optional<PlayerData> found = anyoneById(other.value());
            if (!found) continue;
            const M_Chat::PeerCard card{.nickname = found->nickname,
                                        .vipLevel = found->vipLevel,
                                        .level = found->level,
                                        .teamLogo = found->icon};
            cards.list.push_back(M_Chat::PeerInfo{.friendRoleId = other, .friendInfo = card});
        }
        return cards;
    });
    on(M_Chat::getForbidenStatus, [](Player&) { return M_Chat::BannedState{.endTime = 0}; });
}

}  // namespace cloudstep::standin
