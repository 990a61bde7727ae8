// The packets that members sent while the player was elsewhere, gathered under the bubble: take each in turn.
#include "game/social/guild/guild_model.h"
#include "game/social/guild_redpacket/guild_redpacket_ctrl.h"
#include "game/social/guild_redpacket/guild_redpacket_windows.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// Works on its own copy of the packets it was opened with: pushed packets join at the end, and a
// packet leaves once its share is taken. redraw() builds the rows from that copy, so a change to
// _packets shows only after a redraw. A tap runs take(), whose callback opens the receipts window
// and then drops the row.
class PopDaoMengRed : public View<DaoMengRedArgs> {
    void initWidget() override {
        // Marks the bubble's list as on screen, which lets pushed packets come here; destroy()
        // repeats the test so that a list of another typeName never clears the mark.
        if (args().typeName == "hongbao") model<RedPacketModel>().setRedPackPopStatus(true);
        _packets = args().redData;
        _rows.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlRow"), .interval = 6},
                     [this](TableViewCell& row, const RedPacket& packet, int) { fillRow(row, packet); });
    }

    void initEventFunc() override {
        onClick("btnClose", [this] { close(); });
        RedPacketModel& packets = model<RedPacketModel>();
        addModelEvent(packets.EVENT_UPDATE_NEWRED, [this](const std::optional<RedPacket>& appended) {
            // An event without a packet leaves the list as it is and only redraws.
            if (appended) _packets.push_back(*appended);
            redraw();
        });
        refreshOn(packets.EVENT_UPDATE_OPENRED);
        addModelEvent(model<GuildModel>().EVENT_EXIT_VIEW, [this] { close(); });
    }

    void destroy() override {
        if (args().typeName == "hongbao") model<RedPacketModel>().setRedPackPopStatus(false);
    }

    void redraw() override {
        std::vector<RedPacket> shown;
        for (const RedPacket& packet : _packets) {
            // A packet without a config row stays in _packets but gets no table row; fillRow()
            // relies on this, as it dereferences packetRow() untested.
            if (packetRow(packet.confId)) shown.push_back(packet);
        }
        _rows.set(std::move(shown), true);
        widget("txtNull").setVisible(_rows.empty());
    }

    void fillRow(TableViewCell& row, const RedPacket& packet) {
        const RedPacketRow& conf = *packetRow(packet.confId);
        row.image("imgPacket").loadTexture(packetPicture(conf.packetType, PacketPicture::row));
        row.text("txtName").setString(*packet.nickname);
        row.text("txtText").setString(conf.text);
        row.text("txtTotal").setString(fillText("x$1", conf.total));
        // The tap holds its own copy of the packet, since redraw() replaces the list that the
        // reference points into.
        row.onClick("btnGet", [this, packet] { take(packet); });
    }

    // The row goes by its id once the share is taken: pushes may have moved it meanwhile.
    void take(const RedPacket& packet) {
        ctrl<RedPacketCtrl>().openRedPacket(
            packet.packetId, guard([this, packet] {
                viewMgr().showUI(pop_get_redvalue, {.openType = 3, .info = packet});
                std::erase_if(_packets, [&](const RedPacket& each) { return *each.packetId == *packet.packetId; });
                redraw();
            }));
    }

    std::vector<RedPacket> _packets;
    ListOf<RedPacket> _rows;
};

}  // namespace

VIEW_CLASS(pop_daomeng_red, PopDaoMengRed, {.desc = "道盟红包", .wtype = VC::POPUP, .open = VC::TOBIG, .close = true})

}  // namespace cloudstep
