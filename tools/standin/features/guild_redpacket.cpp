// The alliance red packets. A completed red-packet task grants its packet into the role's own list, once, or once a
// day when the row repeats. A sent packet's shares are cut when it is made; each member takes one, the next in line,
// until none is left and it closes. An alliance starts with packets that made-up members sent, some taken in part and
// one closed, and a member sends another shortly after the role first looks at the alliance's packets.
#include <algorithm>
#include <map>
#include <ranges>
#include <set>

#include "game/base/res_type.h"
#include "game/base/task_config.h"
#include "game/social/guild_redpacket/guild_redpacket_config.h"
#include "pb/errors/redpacket.h"
#include "pb/redpacket.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "standin/features/guild.h"
#include "standin/features/guild_redpacket.h"
#include "standin/features/people.h"
#include "standin/features/role.h"
#include "standin/features/task.h"

namespace cloudstep::standin {
namespace {

// Seconds, counted from the role's first request for the alliance's packets.
constexpr double kMemberSendsAfter = 20;

// One taken share. A packet's receipts stand in the order the shares were taken.
struct Receipt {
    std::int64_t roleId = 0;
    std::int64_t money = 0;
};

// A packet stays in the store after it closes, so its receipts can still be looked up. Shares
// leave from the back of the list, and each one taken adds a receipt.
struct GuildRedpacketPacket {
    std::int64_t id = 0;
    int confId = 0;
    std::int64_t owner = 0;
    std::int64_t guildId = 0;  // where it was sent; 0 before
    // 3 is granted but not yet sent, 1 is sent with shares left, 2 is closed. The steps run 3, 1,
    // 2 and never back: send() sets 1, and taking the last share sets 2.
    int status = 3;
    std::vector<std::int64_t> shares;  // still to take, first in line last
    std::vector<Receipt> receipts;
};

// Holds the packets of every alliance together, so each reader has to filter by guildId or owner.
// The map's order is the order in which packets were made, and lists go out in that order.
struct Packets {
    std::map<std::int64_t, GuildRedpacketPacket> byId;
    // Also feeds the share weights in cut() and the choice of sender in memberSendsRedPacket(), so
    // a different start changes both.
    std::int64_t nextId = 880001;
    std::set<std::int64_t> seeded;  // alliances given their first packets
};

// By task: when the role's packet for it was last granted.
struct Grants {
    std::map<int, std::int64_t> last;
    bool heardOfMember = false;
};

Packets& packets() {
    return service<Packets>();
}

// The packet's shares, unequal and at least 1 yuanbao each, in the order they are taken.
std::vector<std::int64_t> cut(std::int64_t id, const RedPacketRow& row) {
    // At least one share, so that sum is never zero as a divisor and front() below has an element.
    const std::int64_t count = std::max<std::int64_t>(row.count, 1);
    std::vector<std::int64_t> weights;
    std::int64_t sum = 0;
    for (std::int64_t i = 0; i < count; ++i) {
        // Weights run from 1 to 7 and depend on the id alone, so the same packet is cut the same
        // way in every run. Id 880001 with five shares gives 3, 6, 2, 5, 1.
        weights.push_back(1 + (id * 31 + i * 17) % 7);
        sum += weights.back();
    }
    // One yuanbao per share is set aside first, and only the rest is split by weight. A total of
    // 100 over five shares leaves 95 to split.
    const std::int64_t spare = std::max<std::int64_t>(row.total - count, 0);
    std::vector<std::int64_t> shares;
    std::int64_t given = 0;
    for (const std::int64_t weight : weights) {
        shares.push_back(1 + spare * weight / sum);
        given += shares.back();
    }
    // Division rounds down, so the first share takes what is left over. In the example the shares
    // are 17, 34, 12, 28, 6, which make 97, and the first becomes 20.
    shares.front() += std::max<std::int64_t>(row.total - given, 0);
    // Takers pop from the back, so the first share has to end up last.
    std::ranges::reverse(shares);
    return shares;
}

// Makes an unsent packet, with status 3 and no alliance. The returned reference points into the
// map and stays valid while further packets are added.
GuildRedpacketPacket& makeGuildRedpacket(int confId, std::int64_t owner) {
    Packets& all = packets();
    GuildRedpacketPacket packet{.id = all.nextId++, .confId = confId, .owner = owner};
    packet.shares = cut(packet.id, config<RedPacketRow>().at(confId));
    return all.byId[packet.id] = std::move(packet);
}

// Falls back to a fixed name when nobody has that id, so lists and receipts can still be built.
std::string nameOfGuildRedpacket(std::int64_t roleId) {
    const std::optional<PlayerData> who = anyoneById(roleId);
    return who ? std::string(*who->nickname) : std::string("无名");
}

// The caller must make sure a share is left, since back() and pop_back() need one. Whether the
// role took one before is also the caller's to check.
void takeGuildRedpacket(GuildRedpacketPacket& packet, std::int64_t roleId) {
    packet.receipts.push_back({.roleId = roleId, .money = packet.shares.back()});
    packet.shares.pop_back();
    if (packet.shares.empty()) packet.status = 2;
}

bool got(const GuildRedpacketPacket& packet, std::int64_t roleId) {
    return std::ranges::any_of(packet.receipts, [roleId](const Receipt& r) { return r.roleId == roleId; });
}

// The entry is made for one viewer, because got differs from role to role. The sender is filled in
// only when named is set, which the list of a role's own packets leaves off.
M_RedPacket::Packet entryOfGuildRedpacket(const GuildRedpacketPacket& packet, std::int64_t viewer, bool named) {
    M_RedPacket::Packet entry{.packetId = std::to_string(packet.id),
                              .confId = packet.confId,
                              .status = packet.status,
                              .got = got(packet, viewer)};
    if (named) {
        entry.nickname = nameOfGuildRedpacket(packet.owner);
        entry.senderRoleId = RoleId(packet.owner);
    }
    return entry;
}

// A seat counts as made up when findPlayer() knows no player for it.
std::vector<std::int64_t> madeUpMembersGuildRedpacket(std::int64_t guildId, std::int64_t except = 0) {
    std::vector<std::int64_t> members;
    for (const AllianceSeat& seat : seatsOf(guildId)) {
        if (!findPlayer(seat.roleId) && seat.roleId != except) members.push_back(seat.roleId);
    }
    return members;
}

void send(GuildRedpacketPacket& packet, std::int64_t guildId) {
    // Status and alliance are set before the loop, so the entries pushed to members already show
    // the packet as sent.
    packet.status = 1;
    packet.guildId = guildId;
    for (Player* member : players()) {
        if (allianceOfRole(member->roleId()) == guildId) {
            member->pushLine(M_RedPacket::onSendRedPacket, entryOfGuildRedpacket(packet, member->roleId(), true));
        }
    }
}

// Three packets of made-up members: one half taken, one with a share left, one closed.
void seedGuildRedpacket(std::int64_t guildId) {
    // The alliance is marked before the member count is checked, so one with fewer than two
    // made-up members gets no first packets later either.
    if (!packets().seeded.insert(guildId).second) return;
    const std::vector<std::int64_t> members = madeUpMembersGuildRedpacket(guildId);
    if (members.size() < 2) return;
    const auto sent = [&](int confId, std::int64_t owner, size_t taken) {
        GuildRedpacketPacket& packet = makeGuildRedpacket(confId, owner);
        // Set here and not through send(), so these packets appear in the list without a push to
        // the members.
        packet.status = 1;
        packet.guildId = guildId;
        // Takers go round the member list from its start. With two members and three takes,
        // members[0] takes the first and third share. The loop stops early when the shares run
        // out.
        for (size_t i = 0; i < taken && !packet.shares.empty(); ++i)
            takeGuildRedpacket(packet, members[i % members.size()]);
    };
    sent(1, members[0], 3);
    sent(3, members[1], 4);
    sent(2, members[members.size() > 2 ? 2 : 0], 5);
}

const TaskConditionRow* conditionOfGuildRedpacket(const RedPacketRow& row) {
    return config<TaskConditionRow>().find(row.condId);
}

// A row whose condition is not found never completes, and a condition without param1 needs a count
// of 1.
bool complete(Player& player, const RedPacketRow& row) {
    const TaskConditionRow* condition = conditionOfGuildRedpacket(row);
    return condition && counterOf(player, condition->counter) >= condition->param1.value_or(1);
}

// A done task grants its packet once; a repeating one again on a later day.
void grantDone(Player& player) {
    // Runs only when the role asks for its own packets or for the tasks, so a packet comes into
    // being at that request, not when the task is done.
    Grants& grants = player.state<Grants>();
    for (const RedPacketRow& row : config<RedPacketRow>()) {
        if (!complete(player, row)) continue;
        const auto last = grants.last.find(row.id);
        // today() is the start of the day in seconds, so a grant made at any time today is not
        // below it. One made an hour into yesterday is, and a repeating row then grants again.
        if (last != grants.last.end() && (!row.isRepeat || last->second >= today())) continue;
        makeGuildRedpacket(row.id, player.roleId());
        grants.last[row.id] = now();
    }
}

GuildRedpacketPacket& packetOf(Player& player, const std::string& packetId) {
    // Text that is not a number parses to 0, which is below the first id and so is refused as
    // missing.
    const auto found = packets().byId.find(static_cast<std::int64_t>(std::strtoll(packetId.c_str(), nullptr, 10)));
    require(found != packets().byId.end(), RedPacketError::redPacketNotExist);
    GuildRedpacketPacket& packet = found->second;
    const bool own = packet.owner == player.roleId();
    // Another role's packet is reachable only once sent, and only from the alliance it was sent
    // to. The test against 0 keeps unsent packets from matching a role without an alliance.
    require(own || (packet.guildId != 0 && packet.guildId == allianceOfRole(player.roleId())),
            RedPacketError::redPacketNotExist);
    return packet;
}

M_RedPacket::Receipts receiptsOf(const GuildRedpacketPacket& packet) {
    M_RedPacket::Receipts reply;
    reply.receiveList.edit();
    for (const Receipt& receipt : packet.receipts) {
        reply.receiveList.push_back(
            {.roleId = receipt.roleId, .nickname = nameOfGuildRedpacket(receipt.roleId), .money = receipt.money});
    }
    return reply;
}

}  // namespace

std::int64_t memberSendsRedPacket(std::int64_t guildId, int confId) {
    const std::vector<std::int64_t> members = madeUpMembersGuildRedpacket(guildId);
    if (members.empty()) return 0;
    // The next id picks the sender: 880004 with three members gives remainder 2, so members[2]. It
    // is read before the packet is made, so it is the id this packet gets.
    GuildRedpacketPacket& packet =
        makeGuildRedpacket(confId, members[static_cast<size_t>(packets().nextId) % members.size()]);
    send(packet, guildId);
    return packet.id;
}

STANDIN_FEATURE(guild_redpacket) {
    readsOthersLines(M_RedPacket::reqGuildRedPackets);
    on(M_RedPacket::reqGuildRedPackets, [](Player& player) {
        const std::int64_t guildId = allianceIdOf(player);
        seedGuildRedpacket(guildId);
        Grants& grants = player.state<Grants>();
        // The flag is set on the first look and never cleared, so the timer is planned once per
        // role, even if the role changes alliance.
        if (!std::exchange(grants.heardOfMember, true)) {
            player.after(kMemberSendsAfter, [guildId](Player& later) {
                // Checked again when the timer fires, because the role may have left in the
                // meantime. Nothing is sent then.
                if (allianceOfRole(later.roleId()) == guildId) memberSendsRedPacket(guildId, 4);
            });
        }
        M_RedPacket::PacketList reply;
        reply.list.edit();
        for (const GuildRedpacketPacket& packet : packets().byId | std::views::values) {
            // Unsent packets have guildId 0 and stay out. Closed ones stay in the list with status
            // 2.
            if (packet.guildId == guildId) reply.list.push_back(entryOfGuildRedpacket(packet, player.roleId(), true));
        }
        return reply;
    });
    on(M_RedPacket::reqMyRedPackets, [](Player& player) {
        allianceIdOf(player);
        // Grants come first, so a task just completed already shows its packet in this reply.
        grantDone(player);
        M_RedPacket::PacketList reply;
        reply.list.edit();
        for (const GuildRedpacketPacket& packet : packets().byId | std::views::values) {
            if (packet.owner == player.roleId())
                reply.list.push_back(entryOfGuildRedpacket(packet, player.roleId(), false));
        }
        return reply;
    });
    on(M_RedPacket::reqRedPacketTasks, [](Player& player) {
        allianceIdOf(player);
        grantDone(player);
        M_RedPacket::PacketTaskList reply;
        reply.list.edit();
        const Grants& grants = player.state<Grants>();
        for (const RedPacketRow& row : config<RedPacketRow>()) {
            M_RedPacket::PacketTask task{.taskId = row.id, .complete = complete(player, row)};
            // lastGetTime stays unset until the row has granted a packet.
            if (const auto last = grants.last.find(row.id); last != grants.last.end()) task.lastGetTime = last->second;
            reply.list.push_back(task);
        }
        return reply;
    });
    on(M_RedPacket::sendRedPacket, [](Player& player, const std::string& packetId) {
        const std::int64_t guildId = allianceIdOf(player);
        GuildRedpacketPacket& packet = packetOf(player, packetId);
        // packetOf() also lets through packets that others sent to the alliance, so ownership
        // needs its own check.
        require(packet.owner == player.roleId(), RedPacketError::redPacketNotExist);
        // Refuses a second sending, which would set a closed packet back to status 1 with no
        // shares.
        require(packet.status == 3, RedPacketError::redPacketNotExist);
        send(packet, guildId);
    });
    on(M_RedPacket::openRedPacket, [](Player& player, const std::string& packetId) {
        allianceIdOf(player);
        GuildRedpacketPacket& packet = packetOf(player, packetId);
        require(packet.status != 3, RedPacketError::notSend);
        // Comes before the check for remaining shares, so a role that took the last one is told it
        // already has its share.
        require(!got(packet, player.roleId()), RedPacketError::hadGotRedPacket);
        require(packet.status == 1 && !packet.shares.empty(), RedPacketError::noRemainMoney);
        // Read before the take, which removes the share from the list.
        const std::int64_t money = packet.shares.back();
        takeGuildRedpacket(packet, player.roleId());
        grant(player, {{ResType::YUANBAO, money}});
        return receiptsOf(packet);
    });
    on(M_RedPacket::checkPacket, [](Player& player, const std::string& packetId) {
        GuildRedpacketPacket& packet = packetOf(player, packetId);
        require(packet.status != 3, RedPacketError::notSend);
        // The owner can look up a sent packet from outside the alliance too, as packetOf() accepts
        // an own packet without comparing alliances.
        return receiptsOf(packet);
    });
}

}  // namespace cloudstep::standin
