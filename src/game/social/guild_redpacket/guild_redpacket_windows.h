// The alliance red packets' windows: the three-tab screen, sending a packet, opening one, its receipts and the list
// of packets gathered under the bubble.
#pragma once

#include <string>
#include <vector>

#include "game/social/guild_redpacket/guild_redpacket_model.h"
#include "ui/window.h"

namespace cloudstep {

// Where a packet's picture is shown.
enum class PacketPicture { row, open, card };
std::string packetPicture(int packetType, PacketPicture where);
// The sender's name, the player's own where the packet has none.
std::string senderOf(const RedPacket& packet);

struct SetRedArgs {
    RedPacket redData;
};

struct OpenRedArgs {
    RedPacket redData;
    int getType = 1;  // 1 from the alliance's list, 2 from the player's own
};

struct RedValueArgs {
    int openType = 1;  // 1 after a look, 2 after an open, 3 after an open in the bubble's list
    RedPacket info;
};

struct DaoMengRedArgs {
    std::vector<RedPacket> redData;
    std::string typeName;
};

inline constexpr Window<> sys_guild_red{"sys_guild_red"};
inline constexpr Window<SetRedArgs> pop_set_red{"pop_set_red"};
inline constexpr Window<OpenRedArgs> pop_guild_open_red{"pop_guild_open_red"};
inline constexpr Window<RedValueArgs> pop_get_redvalue{"pop_get_redvalue"};
inline constexpr Window<DaoMengRedArgs> pop_daomeng_red{"pop_daomeng_red"};

}  // namespace cloudstep
