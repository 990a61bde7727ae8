// An unopened packet: a touch on it takes a share.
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

// Shows one unopened packet and asks the controller to open it when touched. Once the share is
// taken, the callback requests the list that the packet came from again, shows the receipts and
// closes this window. A packet without a config row is shown with a default row instead of
// failing.
class PopGuildOpenRed : public View<OpenRedArgs> {
    void initWidget() override {
        const RedPacket& packet = args().redData;
        const RedPacketRow* conf = packetRow(packet.confId);
        const RedPacketRow shown = conf ? *conf : RedPacketRow{};
        image("imgPacket").loadTexture(packetPicture(shown.packetType, PacketPicture::open));
        text("txtTitle").setString(senderOf(packet) + "的红包");
        text("txtText").setString(shown.text);
        text("txtTotal").setString(fillText("x$1", shown.total));
    }

    void initEventFunc() override {
        onClick("btnClose", [this] { close(); });
        onClick("pnlTouch", [this] { take(); });
        addModelEvent(model<GuildModel>().EVENT_EXIT_VIEW, [this] { close(); });
    }

    void take() {
        // A touch that the lock turns down sends no request.
        if (!_press.take()) return;
        // The packet and its origin are copied so that the callback, which runs later, carries its
        // own values.
        const RedPacket packet = args().redData;
        const int from = args().getType;
        ctrl<RedPacketCtrl>().openRedPacket(packet.packetId, guard([this, packet, from] {
                                                RedPacketCtrl& packets = ctrl<RedPacketCtrl>();
                                                // With getType 1 the alliance's list is requested
                                                // again, otherwise the player's own, so the tab
                                                // behind stops offering the opened packet.
                                                from == 1 ? packets.reqGuildRedPackets() : packets.reqMyRedPackets();
                                                // openType 2 makes the receipts window read the last
                                                // open, not the last look.
                                                viewMgr().showUI(pop_get_redvalue, {.openType = 2, .info = packet});
                                                close();
                                            }));
    }

    PressLock _press{*this, "openRedPacket", 1};
};

}  // namespace

VIEW_CLASS(pop_guild_open_red, PopGuildOpenRed,
           {.desc = "打开红包", .wtype = VC::POPUP, .open = VC::TOBIG, .close = true})

}  // namespace cloudstep
