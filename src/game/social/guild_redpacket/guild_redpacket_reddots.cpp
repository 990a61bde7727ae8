#include "game/social/guild/guild_reddots.h"
#include "game/social/guild/guild_windows.h"
#include "game/social/guild_redpacket/guild_redpacket_model.h"
#include "game/social/guild_redpacket/guild_redpacket_windows.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/reddot/reddot_rules.h"

namespace cloudstep {
namespace {

// The hub's red-packet button is new in each run until the packet window is first opened; its "temp" mark is 1
// while the start's badge stands.
constexpr std::string_view kGuildRedpacketReddotsTemp = "temp";

int hubButtonDot() {
    return redDots().idOf(sys_guild_info, "btn_sys9");
}

// The alliance-packet tab: lit at once by a new packet, else while a packet with shares left has none of the role's.
void guildLuckyMoneyRd(bool isNew) {
    if (!guildBadgesShown()) return;
    RedDotModel& dots = redDots();
    const int tab = dots.idOf(sys_guild_red, "imgBtn1");
    if (isNew) {
        dots.retainRedDotId(tab);
        return dots.sendUpEvent();
    }
    dots.cleanRedDotId(tab);
    const std::optional<M_RedPacket::PacketList>& packets = model<RedPacketModel>().getGuildRedPackets();
    if (!packets || !packets->list.has()) return;
    for (const RedPacket& packet : *packets->list) {
        if (packet.status.has() && *packet.status == 1 && !(packet.got.has() && *packet.got)) {
            dots.retainRedDotId(tab);
            break;
        }
    }
    dots.sendUpEvent();
}

void guildLuckyMoneyExtRd() {
    if (!guildBadgesShown()) return;
    redDots().retainRedDotId(hubButtonDot());
    redDots().sendUpEvent();
    redDots().node(hubButtonDot()).marks[std::string(kGuildRedpacketReddotsTemp)] = 1;
}

void cleanGuildLuckyMoneyExtRd() {
    RedDot& button = redDots().node(hubButtonDot());
    if (button.marks[std::string(kGuildRedpacketReddotsTemp)] != 1) return;
    button.marks[std::string(kGuildRedpacketReddotsTemp)] = 0;
    redDots().cleanRedDotId(hubButtonDot());
    redDots().sendUpEvent();
}

}  // namespace

void addGuildRedPacketRedDots() {
    RedDotRules& rules = redDotRules();
    rules.startUp.add({.name = "guildLuckyMoneyExtRd", .rank = 220}, [] { guildLuckyMoneyExtRd(); });
    rules.onSwitch(sys_guild_red.name, [] {
        cleanGuildLuckyMoneyExtRd();
        if (redDots().isAutoUpWin(sys_guild_red.name)) redDots().sendUpEvent();
    });
    rules.watch([] {
        RedPacketModel& packets = model<RedPacketModel>();
        packets.EVENT_UPDATE_REDGUILD.subscribe([] { guildLuckyMoneyRd(false); });
        packets.EVENT_UPDATE_OPENRED.subscribe([] { guildLuckyMoneyRd(false); });
        packets.EVENT_UPDATE_NEWRED.subscribe([](const std::optional<RedPacket>&) { guildLuckyMoneyRd(true); });
    });
}

}  // namespace cloudstep
