/*
 * Sends the probe texts through chat, guild and mail and stops at the windows that show them.
 * Whatever comes from the server's side is set up inside tour.serve, while taps drive the client.
 * The guild details are altered last, just before the alliance windows open.
 */
#include "game/base/windows/chat_windows.h"
#include "game/social/chat/chat_const.h"
#include "game/social/guild/guild_windows.h"
#include "game/social/mail/mail_const.h"
#include "game/social/mail/mail_windows.h"
#include "pb/chat.h"
#include "pb/guild.h"
#include "runtime/variable.h"
#include "standin/feature.h"
#include "standin/features/guild.h"
#include "standin/features/mail.h"
#include "support/game/answers.h"
#include "support/game/probe_texts.h"
#include "tour/tour.h"

namespace cloudstep {

// The chat and the letters filled with what a hostile player writes, each drawn as the text it is.
TOUR(peer_markup) {
    standin::Player& player = tour.enter("veteran");
    // No barrage flies over the lists.
    variables().setSysVar("closeVoice", 1);
    const std::pair<std::int64_t, const char*> peers[]{{900002, "南宫听雪"}, {900004, "顾长风"}};
    // The two senders take turns by index: texts 0 and 2 come from 900002, text 1 from 900004. The
    // served call holds the local line by reference, so it has to run before push returns.
    const auto push = [&](int channel, std::string_view text, size_t at) {
        const auto& [roleId, nickname] = peers[at % 2];
        M_Chat::Line line{.messageType = channel,
                          .content = std::string(text),
                          .senderRoleId = RoleId(roleId),
                          .sendTime = 0,
                          .sendRoleInfo = M_Chat::SenderCard{.nickname = nickname, .quality = 5, .icon = 2}};
        tour.serve([&] {
            // Texts pushed within the same moment still get rising times: text 0 is stamped one
            // past now, text 2 three past it.
            line.sendTime = standin::now() + static_cast<std::int64_t>(at) + 1;
            player.push(M_Chat::onMessageCast, line);
        });
    };
    for (size_t at = 0; at < kProbeTexts.size(); ++at) push(ChatConst::Channel::WORLD, kProbeTexts[at].text, at);
    tour.tap("chat_btn_layer/pnlChat");
    tour.tap("pop_chat/chatWorld");
    tour.stop(pop_chat, "peer_markup");
    // The horn lines arrive while pop_chat is already open, unlike the world lines, which were
    // there before it.
    for (size_t at = 0; at < kProbeTexts.size(); ++at) push(ChatConst::Channel::HORN, kProbeTexts[at].text, at);
    tour.tap("pop_chat/chatBtn");
    tour.stop(pop_chat, "peer_markup_notices");
    tour.leave(pop_chat);

    // The chief's own words, as a client that skips its checks sends them, and a hostile server's letters.
    tour.serve([&] { standin::takeOverAlliance(player); });
    // The player has to be the chief by now, so the takeover comes first. Indexes 0 and 2 need at
    // least three probe texts.
    for (const ProbeText& probe : {kProbeTexts[0], kProbeTexts[2]}) {
        answerTo(tour, M_Guild::sendMessage, std::string(probe.text));
    }
    tour.serve([&] {
        for (const ProbeText& probe : kProbeTexts) {
            standin::sendLetter(
                player, {.subType = LetterType::LEAGUE, .title = "道盟传信", .content = std::string(probe.text)});
        }
    });
    tour.tap("sys_main/btnGengDuo");
    tour.tap("sys_main/btnChuanShu");
    tour.tap("sys_mail/imgBtn4");
    tour.stop(sys_mail, "peer_markup");
    tour.leave(sys_mail);

    // An alliance whose name, notice and declaration run far past their fields.
    std::string huge;
    while (huge.size() < (1 << 20)) huge += "<img path=res/ui/a.png/>宣";
    tour.serve([&] {
        // The text is copied into this inner function, which may be called after the served block
        // has ended.
        standin::addAllianceDetails([huge](standin::Player&, M_Guild::GuildDetails& details) {
            // One repeated piece is 27 bytes in UTF-8, so 300000 bytes hold 11111 whole pieces and
            // 3 bytes more: the name ends inside an opened tag.
            details.guildName = huge.substr(0, 300000);
            // The byte 0xff never occurs in valid UTF-8, so the notice also tries how a broken
            // text is drawn.
            details.notice = std::string(kProbeTexts[2].text) + "\xff";
            details.declaration = huge;
        });
    });
    tour.tap("sys_main/btnLianMeng");
    tour.stop(sys_guild_info, "peer_markup");
    tour.tap("sys_guild_info/pnl_info");
    tour.stop(sys_guild_manage, "peer_markup");
}

}  // namespace cloudstep
