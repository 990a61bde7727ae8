// The alliance's red packets as the server last told them: the alliance's packets, the player's own, the red-packet
// tasks, the receipts of the last open and the last look, and the packets that wait under the "hongbao" bubble. The
// orders of the three tabs and the sums of a packet's receipts are free functions beside it.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/base/ids.h"
#include "game/social/guild_redpacket/guild_redpacket_config.h"
#include "pb/redpacket.h"
#include "runtime/model_base.h"

namespace cloudstep {

using RedPacket = M_RedPacket::Packet;
using RedReceipt = M_RedPacket::Receipt;
using RedPacketTask = M_RedPacket::PacketTask;

enum class PacketStatus { sent = 1, closed = 2, unsent = 3 };

// Any status but sent and closed reads as not yet sent.
PacketStatus statusOf(const RedPacket& packet);
// The packet's id as a number; an id that is not all digits reads 0.
std::uint64_t packetNumber(const std::string& packetId);
// The row of the packet, or none, logged, for an id that no row has.
const RedPacketRow* packetRow(std::int64_t confId);

// The tabs' lists: each element's design copied from its row, the rows the tables lack left out, in the tab's order.
std::vector<RedPacket> guildPacketsTab(const std::vector<RedPacket>& packets);
// Leaves out the closed packets and those the player has opened.
std::vector<RedPacket> myPacketsTab(const std::vector<RedPacket>& packets);
std::vector<RedPacketTask> packetTasksTab(const std::vector<RedPacketTask>& tasks);

// What the receipts of one packet add up to.
struct ReceiptSums {
    std::int64_t taken = 0;  // shares taken
    std::int64_t sum = 0;
    std::int64_t mine = 0;  // the player's share, 0 when none
    std::int64_t best = 0;
    bool allTaken = false;  // as many receipts as the packet has shares: the best share is marked
};
ReceiptSums sumReceipts(const std::vector<RedReceipt>& receipts, RoleId me, std::int64_t count);

class RedPacketModel : public ModelBase {
public:
    Event<> EVENT_UPDATE_REDGUILD;
    Event<> EVENT_UPDATE_MYRED;
    Event<> EVENT_UPDATE_REDTASKS;
    Event<> EVENT_UPDATE_OPENRED;
    Event<> EVENT_UPDATE_LOOKRED;
    // A packet was pushed; it carries the packet when the open bubble list is to append it.
    Event<std::optional<RedPacket>> EVENT_UPDATE_NEWRED;

    void setGuildRedPackets(const M_RedPacket::PacketList& reply);
    void setMyRedPackets(const M_RedPacket::PacketList& reply);
    void setRedPacketTasks(const M_RedPacket::PacketTaskList& reply);
    void setOpenRedPacket(const M_RedPacket::Receipts& reply);
    void setCheckPacket(const M_RedPacket::Receipts& reply);
    void updateGuildRedPacket(const RedPacket& packet);
    // The alliance's packets read again once pushes were missed: they are stored as any list, and those sent that the
    // player has no share of and had not heard of, by a list or a push, are given back in the list's order, to come
    // in as pushed ones do. A packet heard of once comes so no more.
    std::vector<RedPacket> readGuildRedPacketsAgain(const M_RedPacket::PacketList& reply);
    void addPopRedPacket(const RedPacket& packet);

    const std::optional<M_RedPacket::PacketList>& getGuildRedPackets() const { return _guild; }
    const std::optional<M_RedPacket::PacketList>& getMyRedPackets() const { return _mine; }
    const std::optional<M_RedPacket::PacketTaskList>& getRedPacketTasks() const { return _tasks; }
    const std::optional<M_RedPacket::Receipts>& getOpenRedPacket() const { return _opened; }
    const std::optional<M_RedPacket::Receipts>& getCheckPacket() const { return _looked; }
    const std::optional<RedPacket>& getNewestPacket() const { return _newest; }

    // While the bubble's list is on screen, pushed packets go straight to it.
    void setRedPackPopStatus(bool open) { _redPackPopStatus = open; }
    bool isOpenRedPackPop() const { return _redPackPopStatus; }

    // A packet raised under the bubble, kept until the bubble is tapped, with the newest few others.
    void keepBubbled(const RedPacket& packet);
    // The kept packets of those ids, in the order given; they are forgotten.
    std::vector<RedPacket> takeBubbled(const std::vector<std::string>& packetIds);

private:
    std::optional<M_RedPacket::PacketList> _guild;
    std::optional<M_RedPacket::PacketList> _mine;
    std::optional<M_RedPacket::PacketTaskList> _tasks;
    std::optional<M_RedPacket::Receipts> _opened;
    std::optional<M_RedPacket::Receipts> _looked;
    std::optional<RedPacket> _newest;
    std::vector<RedPacket> _bubbled;
    std::set<std::string> _heard;
    bool _redPackPopStatus = false;
};

}  // namespace cloudstep
