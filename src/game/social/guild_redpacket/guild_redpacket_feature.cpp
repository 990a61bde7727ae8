/*
 * Joins the red packets to the rest of the game: it registers the controller, the bubble, the red
 * points and the reading after a resume, and gives the windows their pictures and sender names.
 * The bubble's entries carry packet ids as keys, which lead back to the packets that the model has
 * kept.
 */
#include "game/base/enter_game.h"
#include "game/common/bubbles/bubbles.h"
#include "game/social/guild_redpacket/guild_redpacket_ctrl.h"
#include "game/social/guild_redpacket/guild_redpacket_windows.h"
#include "game/stores/role/role_model.h"
#include "ui/view_mgr.h"

namespace cloudstep {

std::string packetPicture(int packetType, PacketPicture where) {
    // Any type other than 2 gets the first design. The card case leaves the switch for the last
    // return.
    const bool second = packetType == 2;
    switch (where) {
        case PacketPicture::row:
            return second ? "res/csbimages/guild/dmhongbao_0001.png" : "res/csbimages/guild/dmhongbao_0002.png";
        case PacketPicture::open:
            return second ? "res/csbimages/guild/dmhongbao_0004.png" : "res/csbimages/guild/dmhongbao_0013.png";
        case PacketPicture::card: break;
    }
    return second ? "res/csbimages/guild/dmhongbao_0005.png" : "res/csbimages/guild/dmhongbao_0007.png";
}

std::string senderOf(const RedPacket& packet) {
    // A packet without a nickname is shown under the player's own name.
    return packet.nickname.has() ? *packet.nickname : model<RoleModel>().getName();
}

void addGuildRedPacketRedDots();

void installGuildRedPacket() {
    registerCtrl<RedPacketCtrl>("redPacket");
    service<BubbleTags>().add({.name = "hongbao",
                               .number = 1,
                               .icon = "res/csbimages/main_icon/zhujiemian_0106.png",
                               .opens = BubbleList::redPackets,
                               .openList = [](const std::vector<BubbleEntry>& entries) {
                                   // takeBubbled() removes what it returns, so a packet is handed
                                   // to the window once.
                                   std::vector<std::string> ids;
                                   for (const BubbleEntry& entry : entries) ids.push_back(entry.key);
                                   viewMgr().showUI(
                                       pop_daomeng_red,
                                       {.redData = model<RedPacketModel>().takeBubbled(ids), .typeName = "hongbao"});
                               }});
    addGuildRedPacketRedDots();
    addResumeHook({.name = "guildRedPackets", .rank = 40}, [](LetGo letGo) {
        // Only a resume that let go of the shared lines can have missed pushes, so others skip the
        // reading.
        if (letGo.sharedLines) ctrl<RedPacketCtrl>().readGuildRedPacketsAgain();
    });
}

}  // namespace cloudstep
