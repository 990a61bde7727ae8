// Other players' words in every window that shows them: a hostile player's markup draws as the text it is, or with a
// peer's font runs at most, and never as a link, a picture or a banner.
#include <gtest/gtest.h>

#include "game/social/chat/chat_const.h"
#include "game/social/chat/chat_model.h"
#include "game/social/guild/guild_model.h"
#include "game/social/guild/guild_text.h"
#include "game/social/guild_donate/guild_donate_ctrl.h"
#include "game/social/mail/mail_model.h"
#include "game/stores/role/role_model.h"
#include "pb/chat.h"
#include "pb/guild.h"
#include "pb/mail.h"
#include "platform/utf8.h"
#include "standin/feature.h"
#include "standin/features/guild.h"
#include "standin/features/mail.h"
#include "support/game/answers.h"
#include "support/game/game.h"
#include "support/game/guild_steps.h"
#include "support/game/probe_texts.h"
#include "support/game/two_clients.h"
#include "ui/components/html_label.h"
#include "ui/components/peer_text.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

using namespace ChatConst;

enum class Drawn { AsWritten, AsPeerMarkup };

// Every label under `root` that shows the probe's word, `least` of them at least, draws no picture, link or banner
// font; as written, one of them reads the whole text.
void expectDrawnSafely(Game& game, std::string_view root, const ProbeText& probe, Drawn how, size_t least = 1) {
    std::vector<const HTMLLabel*> labels;
    ASSERT_TRUE(game.waitUntil([&] {
        const Node* under = game.find(root);
        labels = under ? labelsShowing(*under, probe.word) : std::vector<const HTMLLabel*>{};
        return labels.size() >= least;
    })) << probe.what
        << " under " << root << ": " << [&] {
               std::string seen;
               if (const Node* under = game.find(root)) {
                   for (const HTMLLabel* label : labelsShowing(*under, "")) seen += label->getContentString() + " | ";
               }
               return seen;
           }();
    bool whole = false;
    for (const HTMLLabel* label : labels) {
        const DrawnText drawn = drawnText(*label);
        EXPECT_EQ(drawn.pictures, 0) << probe.what << " under " << root;
        EXPECT_EQ(drawn.links, 0) << probe.what << " under " << root;
        EXPECT_LE(drawn.largestFont, kPeerFontSizeMax) << probe.what << " under " << root;
        whole = whole || drawn.text.find(utf8::sanitize(probe.text)) != std::string::npos;
    }
    if (how == Drawn::AsWritten) {
        EXPECT_TRUE(whole) << probe.what << " under " << root;
    }
}

class PeerLines : public testing::Test {
protected:
    void SetUp() override {
        game.tap("chat_btn_layer/pnlChat");
        game.waitFor("pop_chat/unitChat");
    }

    // A line as a hostile server would push it, from the peer, holding anything at all.
    void push(M_Chat::Line line) {
        line.senderRoleId = RoleId(900002);
        line.sendRoleInfo = M_Chat::SenderCard{.nickname = "南宫听雪", .quality = 6, .icon = 2};
        game.serve([&] {
            line.sendTime = standin::now() + ++_pushed;
            player.push(M_Chat::onMessageCast, line);
        });
    }

    Game game;
    standin::Player& player = game.enter("veteran");

private:
    std::int64_t _pushed = 0;
};

// Every channel, and every kind of link on it, shows the probe without its markup, and the notice list as well.
TEST_F(PeerLines, EveryChannelAndLinkDrawsAPeersMarkupAsText) {
    for (const ProbeText& probe : kProbeTexts) {
        const std::string text(probe.text);
        push({.messageType = Channel::UNION, .content = text});
        push({.messageType = Channel::HORN, .content = text});
        push({.messageType = Channel::WORLD,
              .content = text,
              .linkType = LinkType::GUILD,
              .strData = "1-1",
              .extraData = std::vector<std::int64_t>{1}});
        push({.messageType = Channel::WORLD,
              .content = "组队",
              .linkType = LinkType::ZIWEI,
              .teamInfo = M_Chat::TeamInfo{.title = text, .extraData = "t1"}});
        push({.messageType = Channel::WORLD, .content = text, .linkType = 2});
        push({.messageType = Channel::WORLD, .content = text});

        SCOPED_TRACE(probe.what);
        game.tap("pop_chat/chatWorld");
        expectDrawnSafely(game, "pop_chat/unitChat", probe, Drawn::AsWritten, 3);
        game.tap("pop_chat/chatUnion");
        expectDrawnSafely(game, "pop_chat/unitChat", probe, Drawn::AsWritten);
        // The notice list holds the world's lines too, and the horn's, which keep a peer's font runs only.
        game.tap("pop_chat/chatBtn");
        expectDrawnSafely(game, "pop_chat/unitChat", probe, Drawn::AsPeerMarkup, 5);
    }
}

TEST_F(PeerLines, APrivateLineAndTheSendersCardShowNamesAndWordsAsText) {
    const RoleId self = model<RoleModel>().getRoleId();
    for (const ProbeText& probe : kProbeTexts) {
        push({.messageType = Channel::P2P, .content = std::string(probe.text), .receiverId = self});
    }
    game.tap("pop_chat/chatPrivate");
    game.tap("pop_chat/pnlPrivateList/pnlPeerRow@南宫听雪/btnChat");
    for (const ProbeText& probe : kProbeTexts) {
        SCOPED_TRACE(probe.what);
        expectDrawnSafely(game, "pop_chat/unitChat", probe, Drawn::AsWritten);
    }

    // A card of a name and an alliance far longer than any name shows what a name's field holds.
    game.tap("pop_chat/btnBack");
    game.tap("pop_chat/chatWorld");
    std::string longName;
    while (longName.size() < 300000) longName += "<img path=res/ui/a.png/>名";
    game.serve([&] {
        player.push(M_Chat::onMessageCast,
                    {.messageType = Channel::WORLD,
                     .content = "看我",
                     .senderRoleId = RoleId(900004),
                     .sendTime = standin::now() + 100,
                     .sendRoleInfo = M_Chat::SenderCard{.nickname = longName, .quality = 5, .guildName = longName}});
    });
    game.expectText("pop_chat/unitChat", "看我");
    const std::string shown = "<img …";
    game.expectText("pop_chat/unitChat", shown);
    game.tap("pop_chat/unitChat/pnlItem_2@看我/head");
    game.expectText("pop_chat_player/txtName", shown);
    game.expectText("pop_chat_player/txtGuild", shown);
}

// The chief's letter to every member reads as the chief wrote it, in the mail window and as the reward popup would
// show it, even from a client that skips its own checks; a letter that a hostile server marked up keeps a peer's
// font runs only.
TEST(PeerLetters, AnAllianceLetterReadsAsTheChiefWroteIt) {
    Game game;
    standin::Player& player = game.enter("veteran");
    game.serve([&] { standin::takeOverAlliance(player); });
    game.tap("sys_main/btnGengDuo");
    game.tap("sys_main/btnChuanShu");
    game.tap("sys_mail/imgBtn4");
    for (const ProbeText& probe : kProbeTexts) {
        SCOPED_TRACE(probe.what);
        // Each probe's letters are the newest, at the top of the list.
        game.wait(1.5);
        const std::string text(probe.text);
        const bool fits = utf8::isValid(text) && utf8::length(text) <= kGuildMailCharacters;
        EXPECT_EQ(answerTo(game, M_Guild::sendMessage, text) == 0, fits);
        game.serve([&] {
            standin::sendLetter(player, {.subType = LetterType::LEAGUE, .title = "道盟传信", .content = text});
        });
        expectDrawnSafely(game, "sys_mail/pnlList", probe, fits ? Drawn::AsWritten : Drawn::AsPeerMarkup, fits ? 2 : 1);
    }
}

// An alliance's name, notice and declaration, however long and whatever they hold, show as their fields allow.
TEST(PeerAlliances, TheHubShowsAnAlliancesTextsWithinTheirFields) {
    Game game;
    game.enter("veteran");
    std::string huge;
    while (huge.size() < (1 << 20)) huge += "<img path=res/ui/a.png/>宣";
    const std::string notice = std::string(kProbeTexts[2].text) + "\xff";
    game.serve([&] {
        standin::addAllianceDetails([huge, notice](standin::Player&, M_Guild::GuildDetails& details) {
            details.guildName = huge.substr(0, 300000);
            details.notice = notice;
            details.declaration = huge;
        });
    });
    game.tap("sys_main/btnLianMeng");
    game.expectText("sys_guild_info/lbl_name", "<img …");
    game.expectText("sys_guild_info/lbl_notice", "<font size=150 color=#ff…");
    game.tap("sys_guild_info/pnl_info");
    game.expectText("sys_guild_manage/txtDeclaration", "<img path=res/ui/a.png/>…");
    game.expectText("sys_guild_manage/txtNotice", "<font size=150 color=#ff…");
}

// Another alliance's declaration in the list keeps a peer's font runs at most.
TEST(PeerAlliances, TheListDrawsADeclarationsMarkupAsAPeersAtMost) {
    TwoClients game;
    const ProbeText banner{"a size-150 font", "<font size=150>同修</font>", "同修"};
    ASSERT_NO_FATAL_FAILURE(founderBesideThePlayer(game, banner.text));
    game.tap("sys_main/btnLianMeng");
    game.tap("sys_guild_apply/imgBtn2");
    game.type("sys_guild_apply/imgInput", "云中");
    game.tap("sys_guild_apply/btnSearch");
    expectDrawnSafely(game, "sys_guild_apply/pnlRow@云中阁", banner, Drawn::AsPeerMarkup);
}

}  // namespace
}  // namespace cloudstep
