/*
 * Carries the red packets between the server, the model and the bubbles. Replies go into the
 * model, whose events redraw the windows. A pushed packet and one that a later reading finds
 * missed both go through _onSendRedPacket(), which stores the packet and then hands it to the open
 * pop-up or raises a bubble, unless it is the player's own. Pushes are heard only after init() has
 * run.
 */
#include "game/social/guild_redpacket/guild_redpacket_ctrl.h"

#include "game/common/bubbles/bubbles.h"
#include "game/stores/role/role_model.h"
#include "game/stores/role/role_name.h"
#include "runtime/text_format.h"
#include "ui/components/peer_text.h"

namespace cloudstep {

void RedPacketCtrl::init() {
    addEvent(M_RedPacket::onSendRedPacket, [this](const RedPacket& packet) { _onSendRedPacket(packet); });
}

std::optional<std::int64_t> RedPacketCtrl::guildId() const {
    return model<RoleModel>().getGuildId();
}

void RedPacketCtrl::reqGuildRedPackets() {
    // The alliance is remembered with the request and compared when the reply comes: a list asked
    // for in alliance 7 is dropped if the player is in alliance 9 by then.
    const std::optional<std::int64_t> asked = guildId();
    if (!asked) return;
    request(M_RedPacket::reqGuildRedPackets, [this, asked](const M_RedPacket::PacketList& reply) {
        if (guildId() == asked) getModel().setGuildRedPackets(reply);
    });
}

void RedPacketCtrl::readGuildRedPacketsAgain() {
    if (!guildId()) return;
    // Each way out reports answered(): no alliance left when the asking runs, the reply, and the
    // refusal. A way without it would leave this reading open.
    _packetsAgain.ask([this] {
        const std::optional<std::int64_t> asked = guildId();
        if (!asked) return _packetsAgain.answered();
        requestQuietly(
            M_RedPacket::reqGuildRedPackets,
            [this, asked](const M_RedPacket::PacketList& reply) {
                _packetsAgain.answered();
                if (guildId() != asked) return;
                // The model stores the list and returns just the packets not heard of before; each
                // is then treated as if its push had arrived.
                for (const RedPacket& packet : getModel().readGuildRedPacketsAgain(reply)) _onSendRedPacket(packet);
            },
            [this](ErrorCode) { _packetsAgain.answered(); });
    });
}

void RedPacketCtrl::reqMyRedPackets() {
    const std::optional<std::int64_t> asked = guildId();
    if (!asked) return;
    request(M_RedPacket::reqMyRedPackets, [this, asked](const M_RedPacket::PacketList& reply) {
        if (guildId() == asked) getModel().setMyRedPackets(reply);
    });
}

void RedPacketCtrl::reqRedPacketTasks() {
    const std::optional<std::int64_t> asked = guildId();
    if (!asked) return;
    request(M_RedPacket::reqRedPacketTasks, [this, asked](const M_RedPacket::PacketTaskList& reply) {
        if (guildId() == asked) getModel().setRedPacketTasks(reply);
    });
}

void RedPacketCtrl::sendRedPacket(const std::string& packetId) {
    // No reply is handled here, as the sender hears of the packet through the push.
    request(M_RedPacket::sendRedPacket, packetId);
}

void RedPacketCtrl::openRedPacket(const std::string& packetId, Callback<> then) {
    request(M_RedPacket::openRedPacket, packetId, [this, then](const M_RedPacket::Receipts& reply) {
        getModel().setOpenRedPacket(reply);
        if (then) then();
    });
}

void RedPacketCtrl::checkPacket(const std::string& packetId, Callback<> then) {
    request(M_RedPacket::checkPacket, packetId, [this, then](const M_RedPacket::Receipts& reply) {
        getModel().setCheckPacket(reply);
        if (then) then();
    });
}

namespace {

// The sender is known by its role where the packet names it, or else by its nickname; a default name, which every
// nameless member of a sex bears, tells no sender apart.
bool isOwnPacket(const RedPacket& packet) {
    const RoleModel& role = model<RoleModel>();
    if (packet.senderRoleId.has()) return *packet.senderRoleId == role.getRoleId();
    return !isDefaultRoleName(*packet.nickname) && *packet.nickname == role.getName();
}

}  // namespace

// The sender hears of its own packet too; it gets no bubble for it.
void RedPacketCtrl::_onSendRedPacket(const RedPacket& packet) {
    if (!packet.packetId.has() || packet.packetId->empty()) return;
    RedPacketModel& packets = getModel();
    packets.updateGuildRedPacket(packet);
    if (isOwnPacket(packet)) return;
    // An open pop-up takes the packet itself, so no bubble is raised and nothing is kept for one.
    if (packets.isOpenRedPackPop()) return packets.addPopRedPacket(packet);
    // Kept before the bubble is added, so that the packet can be found by its key when the bubble
    // is opened. The nickname is escaped because the bubble's line is markup, and an unknown row
    // leaves the packet's words blank.
    packets.keepBubbled(packet);
    const RedPacketRow* row = packetRow(packet.confId);
    addPao("hongbao", {.txtDes = fillText("$1发了一个红包：$2", escapeText(*packet.nickname), row ? row->text : ""),
                       .key = *packet.packetId});
}

}  // namespace cloudstep
