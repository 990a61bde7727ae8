// The alliance red packets' traffic with the server: the three lists, sending, opening and looking at a packet, and
// the push of a packet that a member sent. A list reply that comes after the player has left the alliance that asked
// changes nothing.
#pragma once

#include "game/base/ctrl_base.h"
#include "game/base/reading_again.h"
#include "game/social/guild_redpacket/guild_redpacket_model.h"
#include "pb/redpacket.h"

namespace cloudstep {

class RedPacketCtrl : public Ctrl<RedPacketModel> {
public:
    void init();

    void reqGuildRedPackets();
    // Reads the alliance's packets again, without the spinner, once pushes were missed: a packet's push is lossy on
    // the way, and each one missed raises the bubble and the red point that its push would have.
    void readGuildRedPacketsAgain();
    void reqMyRedPackets();
    void reqRedPacketTasks();
    void sendRedPacket(const std::string& packetId);
    // `then` runs once the receipts are stored; a refusal is toasted and runs nothing.
    void openRedPacket(const std::string& packetId, Callback<> then = {});
    void checkPacket(const std::string& packetId, Callback<> then = {});

private:
    ReadingAgain _packetsAgain{M_RedPacket::reqGuildRedPackets};
    void _onSendRedPacket(const RedPacket& packet);
    std::optional<std::int64_t> guildId() const;
};

}  // namespace cloudstep
