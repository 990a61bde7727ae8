// Sends one of the player's packets to the alliance, then offers it to be opened at once.
#include "engine/widgets/image.h"
#include "game/social/guild/guild_model.h"
#include "game/social/guild_redpacket/guild_redpacket_ctrl.h"
#include "game/social/guild_redpacket/guild_redpacket_windows.h"
#include "runtime/text_format.h"
#include "ui/press_lock.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

class PopSetRed : public View<SetRedArgs> {
    void initWidget() override {
        const RedPacket& packet = args().redData;
        const RedPacketRow* conf = packetRow(packet.confId);
        const RedPacketRow shown = conf ? *conf : RedPacketRow{};
        image("imgPacket").loadTexture(packetPicture(shown.packetType, PacketPicture::card));
        text("txtText").setString(shown.text);
        text("txtTotal").setString(fillText("x$1", shown.total));
        text("txtCount").setString(fillText("数量：$1", shown.count));
        text("txtValue").setString(fillText("总值：$1", shown.total));
    }

    void initEventFunc() override {
        onClick("btnClose", [this] { close(); });
        onClick("btnSend", [this] { send(); });
        addModelEvent(model<GuildModel>().EVENT_EXIT_VIEW, [this] { close(); });
    }

    // The open offered at once does not wait for the send's reply: a refused send leaves a packet the server will
    // refuse to open, with its own text.
    void send() {
        if (!_press.take()) return;
        const RedPacket packet = args().redData;
        RedPacketCtrl& packets = ctrl<RedPacketCtrl>();
        packets.sendRedPacket(packet.packetId);
        packets.reqMyRedPackets();
        viewMgr().showUI(pop_guild_open_red, {.redData = packet, .getType = 2});
        close();
    }

    PressLock _press{*this, "sendRedPacket", 1};
};

}  // namespace

VIEW_CLASS(pop_set_red, PopSetRed, {.desc = "发红包", .wtype = VC::POPUP, .open = VC::TOBIG, .close = true})

}  // namespace cloudstep
