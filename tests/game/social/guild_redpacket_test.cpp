/*
 * Checks how red packets and their tasks are filtered and ordered for the tabs, how a packet's
 * receipts are summed, and which packets a list read again still has to announce. The tabs need
 * table rows, since the design that leads the order comes from the row and not from the packet.
 * Packet ids are strings that are ordered as numbers, which packetNumber provides. The re-read
 * test depends on its call order, because the model remembers the packets it has heard of across
 * calls.
 */
#include <gtest/gtest.h>

#include "game/social/guild_redpacket/guild_redpacket_model.h"
#include "platform/services.h"

namespace cloudstep {
namespace {

// The packets' rows come from the tables.
class RedPacketTabs : public testing::Test {
    Services _services;
};

// Rows 1 and 4 are of the second design, 2 and 3 of the first.
RedPacket packet(std::string id, int confId, int status, bool got = false) {
    return {.packetId = std::move(id), .confId = confId, .status = status, .got = got};
}

std::vector<std::string> idsOf(const std::vector<RedPacket>& packets) {
    std::vector<std::string> ids;
    for (const RedPacket& p : packets) ids.push_back(p.packetId);
    return ids;
}

TEST_F(RedPacketTabs, TheAlliancesPacketsGoByDesignStatusAndGotWithGotOnesNewestFirst) {
    // Packets 2 and 3 have rows of design 2 and lead, 3 after 2 because its status is 2. In design
    // 1, status 1 comes before status 2 and packets not yet got before got ones, which gives 5,
    // 10, 9 and then 4. As strings "9" would stand above "10".
    const std::vector<RedPacket> packets{packet("5", 2, 1),       packet("9", 2, 1, true), packet("10", 2, 1, true),
                                         packet("3", 1, 2, true), packet("4", 3, 2),       packet("7", 99, 1),
                                         packet("2", 4, 1)};
    const std::vector<RedPacket> shown = guildPacketsTab(packets);
    EXPECT_EQ(idsOf(shown), (std::vector<std::string>{"2", "3", "5", "10", "9", "4"}))
        << "design 2 first; among got ones 10 is above 9 as numbers; the row-less packet is left out";
    EXPECT_EQ(*shown.front().packetType, 2) << "the design is copied from the row";
}

TEST_F(RedPacketTabs, ThePlayersOwnLeaveOutClosedAndOpenedOnesAndPutUnsentFirst) {
    // Packet 1 is already got and packet 2 has status 2, so both drop out. Statuses 3 and 7 both
    // read as unsent, which keeps 4 and 5 ahead of 3, whose status is 1.
    const std::vector<RedPacket> packets{packet("1", 2, 1, true), packet("2", 2, 2), packet("3", 2, 1),
                                         packet("4", 2, 3),       packet("5", 3, 7), packet("6", 1, 3)};
    EXPECT_EQ(idsOf(myPacketsTab(packets)), (std::vector<std::string>{"6", "4", "5", "3"}))
        << "a status outside 1 and 2 counts as unsent";
    EXPECT_EQ(statusOf(packet("5", 3, 7)), PacketStatus::unsent);
}

TEST_F(RedPacketTabs, TasksGoByDesignThenUndoneFirstThenId) {
    const std::vector<RedPacketTask> tasks{{.taskId = 3, .complete = false},
                                           {.taskId = 1, .complete = true},
                                           {.taskId = 4, .complete = false},
                                           {.taskId = 2, .complete = false},
                                           {.taskId = 77, .complete = false}};
    std::vector<std::int64_t> ids;
    for (const RedPacketTask& task : packetTasksTab(tasks)) ids.push_back(task.taskId);
    // Task 1 is finished yet stands before the unfinished 2 and 3, because the design is compared
    // first and completion only within a design. Task 77 has no row and is left out.
    EXPECT_EQ(ids, (std::vector<std::int64_t>{4, 1, 2, 3}));
}

TEST(RedPacketReceipts, TheBestShareIsMarkedOnlyOnceEveryShareIsTaken) {
    const RoleId me(42);
    std::vector<RedReceipt> receipts{{.roleId = 1, .money = 30},
                                     {.roleId = 42, .money = 50},
                                     {.roleId = 2, .money = 50},
                                     {.roleId = 3, .money = 20}};
    // The last argument is the packet's number of shares. Two receipts tie at 50, and best holds
    // the amount, not a receipt, so a tie needs no choice between them.
    ReceiptSums sums = sumReceipts(receipts, me, 5);
    EXPECT_EQ(sums.taken, 4);
    EXPECT_EQ(sums.sum, 150);
    EXPECT_EQ(sums.mine, 50);
    EXPECT_EQ(sums.best, 50);
    EXPECT_FALSE(sums.allTaken) << "four of five shares";
    receipts.push_back({.roleId = 4, .money = 10});
    EXPECT_TRUE(sumReceipts(receipts, me, 5).allTaken);
    EXPECT_EQ(sumReceipts(receipts, RoleId(9), 5).mine, 0) << "a player without a share has 0";
    // Zero taken of zero shares would pass a plain comparison of the two counts, so a total of 0
    // has to be ruled out by itself.
    EXPECT_FALSE(sumReceipts({}, me, 0).allTaken) << "a packet of no shares marks nothing";
}

TEST(RedPacketIds, CompareAsNumbersAndAnythingElseReadsZero) {
    // This id is beyond 32 bits and must come through whole. The entire string has to be digits,
    // so "12a" gives 0 and not 12, and a sign is refused as well.
    EXPECT_EQ(packetNumber("12345678901234"), 12345678901234u);
    EXPECT_EQ(packetNumber("12a"), 0u);
    EXPECT_EQ(packetNumber(""), 0u);
    EXPECT_EQ(packetNumber("-5"), 0u);
}

// Read again after a cut, the alliance's list gives back the packets sent with a share left that neither a list nor a
// push told of, once.
TEST_F(RedPacketTabs, ReadAgainTheListGivesBackOnceTheOpenPacketsNotHeardOf) {
    RedPacketModel packets;
    M_RedPacket::PacketList first;
    first.list.push_back(packet("1", 1, 1));
    packets.setGuildRedPackets(first);
    packets.updateGuildRedPacket(packet("2", 2, 1));
    M_RedPacket::PacketList again;
    // Packet 1 is known from the first list and packet 2 from the push. Packet 4 is already got, 5
    // has status 2 and 6 has status 3, so only 3 is both new and open.
    for (const RedPacket& each : {packet("1", 1, 1), packet("2", 2, 1), packet("3", 3, 1), packet("4", 4, 1, true),
                                  packet("5", 1, 2), packet("6", 2, 3)}) {
        again.list.push_back(each);
    }
    EXPECT_EQ(idsOf(packets.readGuildRedPacketsAgain(again)), std::vector<std::string>{"3"});
    EXPECT_EQ(idsOf(*packets.getGuildRedPackets()->list), idsOf(*again.list)) << "stored as any list";
    EXPECT_TRUE(packets.readGuildRedPacketsAgain(again).empty()) << "heard of now";
}

}  // namespace
}  // namespace cloudstep
