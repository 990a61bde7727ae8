/*
 * Keeps the server's latest replies and fires an event for each change, and works out the sorted
 * lists that the tabs show. The sorting functions work on copies, so the stored replies keep the
 * server's order. The set of heard ids links the pushes with the full lists: each packet seen
 * either way is noted, and a later reading reports just those not in it. Packets behind bubbles
 * wait in a short queue of their own until the bubble is opened.
 */
#include "game/social/guild_redpacket/guild_redpacket_model.h"

#include <algorithm>
#include <charconv>
#include <tuple>

#include "game/common/bubbles/bubbles.h"
#include "runtime/log.h"

namespace cloudstep {
namespace {

// Each packet with its design copied from its row; packets of an unknown row are left out.
template <class Element, class RowOf>
std::vector<Element> withDesign(const std::vector<Element>& elements, RowOf rowOf) {
    std::vector<Element> shown;
    // Taken by value, since the design is written into the copy.
    for (Element element : elements) {
        const RedPacketRow* row = packetRow(rowOf(element));
        if (!row) continue;
        // An element type without a packetType field skips this at compile time; for tasks
        // designOf() looks the design up instead.
        if constexpr (requires { element.packetType; }) element.packetType = row->packetType;
        shown.push_back(std::move(element));
    }
    return shown;
}

int designOf(const RedPacketTask& task) {
    const RedPacketRow* row = packetRow(task.taskId);
    return row ? row->packetType : 0;
}

// The later of two got packets lists first; packets not got keep the server's order among themselves.
std::uint64_t gotOrder(const RedPacket& packet) {
    // Inverting the number turns an ascending sort into newest first: of packets 5 and 9, ~9 is
    // the smaller, so 9 leads. An id that is no number counts as 0 and comes last among those got.
    return packet.got ? ~packetNumber(packet.packetId) : 0;
}

}  // namespace

PacketStatus statusOf(const RedPacket& packet) {
    if (packet.status == 1) return PacketStatus::sent;
    if (packet.status == 2) return PacketStatus::closed;
    // Any status other than 1 and 2 counts as unsent.
    return PacketStatus::unsent;
}

// The whole id must be a decimal number that fits: "120" gives 120, while "12a", an empty id and
// one too large for 64 bits give 0.
std::uint64_t packetNumber(const std::string& packetId) {
    std::uint64_t number = 0;
    const char* end = packetId.data() + packetId.size();
    const auto [at, error] = std::from_chars(packetId.data(), end, number);
    return error == std::errc() && at == end ? number : 0;
}

// Returns null for an unknown row and logs a warning each time, so callers must check the result.
const RedPacketRow* packetRow(std::int64_t confId) {
    const RedPacketRow* row = config<RedPacketRow>().find(static_cast<int>(confId));
    if (!row) log4misc.warn("red packet row {} is not in red_packet_conf", confId);
    return row;
}

std::vector<RedPacket> guildPacketsTab(const std::vector<RedPacket>& packets) {
    std::vector<RedPacket> shown = withDesign(packets, [](const RedPacket& p) { return *p.confId; });
    // The type is negated so that 2 sorts before 1; lower status follows, then what is not got.
    // The sort must be stable, as packets not got have equal keys and would otherwise lose the
    // server's order.
    const auto key = [](const RedPacket& p) { return std::make_tuple(-*p.packetType, *p.status, *p.got, gotOrder(p)); };
    std::ranges::stable_sort(shown, [&](const RedPacket& a, const RedPacket& b) { return key(a) < key(b); });
    return shown;
}

std::vector<RedPacket> myPacketsTab(const std::vector<RedPacket>& packets) {
    std::vector<RedPacket> kept;
    for (const RedPacket& packet : packets) {
        const PacketStatus status = statusOf(packet);
        // Closed packets and sent ones that the player has already taken from are left out; an
        // unsent packet stays whatever its got flag says.
        if (status == PacketStatus::closed || (status == PacketStatus::sent && packet.got)) continue;
        kept.push_back(packet);
    }
    std::vector<RedPacket> shown = withDesign(kept, [](const RedPacket& p) { return *p.confId; });
    // Unsent packets before the others, then by status; equal statuses put what is not got first.
    const auto key = [](const RedPacket& p) {
        // The flag stands before the raw status because an unsent packet may bear any number but 1
        // and 2: one with 3 would otherwise sort after the sent ones.
        return std::make_tuple(-*p.packetType, statusOf(p) == PacketStatus::unsent ? 0 : 1, *p.status, *p.got,
                               gotOrder(p));
    };
    std::ranges::stable_sort(shown, [&](const RedPacket& a, const RedPacket& b) { return key(a) < key(b); });
    return shown;
}

std::vector<RedPacketTask> packetTasksTab(const std::vector<RedPacketTask>& tasks) {
    std::vector<RedPacketTask> shown = withDesign(tasks, [](const RedPacketTask& t) { return *t.taskId; });
    const auto key = [](const RedPacketTask& t) { return std::make_tuple(-designOf(t), *t.complete, *t.taskId); };
    std::ranges::stable_sort(shown, [&](const RedPacketTask& a, const RedPacketTask& b) { return key(a) < key(b); });
    return shown;
}

// Receipts of 30, 50 and 20 with the player's at 50 and a count of 3 give sum 100, best 50, mine
// 50 and allTaken true. A count of 0 never counts as all taken, even with no receipts.
ReceiptSums sumReceipts(const std::vector<RedReceipt>& receipts, RoleId me, std::int64_t count) {
    ReceiptSums sums{.taken = std::ssize(receipts)};
    for (const RedReceipt& receipt : receipts) {
        sums.sum += receipt.money;
        sums.best = std::max<std::int64_t>(sums.best, receipt.money);
        if (RoleId(receipt.roleId) == me) sums.mine = receipt.money;
    }
    sums.allTaken = count > 0 && sums.taken == count;
    return sums;
}

void RedPacketModel::setGuildRedPackets(const M_RedPacket::PacketList& reply) {
    // Listed packets count as heard, so a later reading does not raise bubbles for what this list
    // already showed.
    for (const RedPacket& packet : *reply.list) _heard.insert(*packet.packetId);
    _guild = reply;
    EVENT_UPDATE_REDGUILD.fire();
}

void RedPacketModel::setMyRedPackets(const M_RedPacket::PacketList& reply) {
    _mine = reply;
    EVENT_UPDATE_MYRED.fire();
}

void RedPacketModel::setRedPacketTasks(const M_RedPacket::PacketTaskList& reply) {
    _tasks = reply;
    EVENT_UPDATE_REDTASKS.fire();
}

void RedPacketModel::setOpenRedPacket(const M_RedPacket::Receipts& reply) {
    _opened = reply;
    EVENT_UPDATE_OPENRED.fire();
}

void RedPacketModel::setCheckPacket(const M_RedPacket::Receipts& reply) {
    _looked = reply;
    EVENT_UPDATE_LOOKRED.fire();
}

std::vector<RedPacket> RedPacketModel::readGuildRedPacketsAgain(const M_RedPacket::PacketList& reply) {
    std::vector<RedPacket> missed;
    // The comparison must come before setGuildRedPackets(), which marks the whole list as heard
    // and would leave nothing missed. With 1 and 2 heard and a list of 1, 2 and 3, only 3 is
    // returned, and only if it is sent and not yet got.
    for (const RedPacket& packet : *reply.list) {
        if (packet.packetId->empty() || _heard.contains(*packet.packetId)) continue;
        if (statusOf(packet) == PacketStatus::sent && !packet.got) missed.push_back(packet);
    }
    setGuildRedPackets(reply);
    return missed;
}

void RedPacketModel::updateGuildRedPacket(const RedPacket& packet) {
    _heard.insert(*packet.packetId);
    _newest = packet;
    // Fired without a packet here and with one in addPopRedPacket(), so listeners can tell a plain
    // change from a packet meant for the open pop-up.
    EVENT_UPDATE_NEWRED.fire(std::nullopt);
}

void RedPacketModel::addPopRedPacket(const RedPacket& packet) {
    EVENT_UPDATE_NEWRED.fire(packet);
}

void RedPacketModel::keepBubbled(const RedPacket& packet) {
    _bubbled.push_back(packet);
    // The bubble keeps the newest few entries, and a packet whose entry it dropped would never be taken.
    if (_bubbled.size() > kMostBubblesWaiting) _bubbled.erase(_bubbled.begin());
}

std::vector<RedPacket> RedPacketModel::takeBubbled(const std::vector<std::string>& packetIds) {
    std::vector<RedPacket> taken;
    // The result follows the order of the ids asked for; an id no longer kept is skipped. The
    // packet is copied out before the erase, which makes the iterator invalid.
    for (const std::string& id : packetIds) {
        const auto found = std::ranges::find_if(_bubbled, [&](const RedPacket& p) { return *p.packetId == id; });
        if (found == _bubbled.end()) continue;
        taken.push_back(*found);
        _bubbled.erase(found);
    }
    return taken;
}

}  // namespace cloudstep
