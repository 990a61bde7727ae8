// The server holds every text a player sends to the bounds that the client's own checks use and to valid UTF-8,
// refusing with the tables' error and changing nothing; and the lines that only a server makes come from it alone.
#include <gtest/gtest.h>

#include "game/social/chat/chat_const.h"
#include "game/social/chat/chat_model.h"
#include "game/social/guild/guild_ctrl.h"
#include "game/social/guild/guild_model.h"
#include "game/stores/role/role_model.h"
#include "pb/chat.h"
#include "pb/errors/auth.h"
#include "pb/errors/chat.h"
#include "pb/errors/guild.h"
#include "pb/errors/system.h"
#include "pb/guild.h"
#include "pb/role.h"
#include "pb/zwg.h"
#include "runtime/text_format.h"
#include "standin/features/chat.h"
#include "standin/features/zwg.h"
#include "support/game/answers.h"
#include "support/game/game.h"
#include "support/game/guild_steps.h"

namespace cloudstep {
namespace {

using namespace ChatConst;

// Repeats the piece whole, so the count is in characters even where each takes several bytes:
// three times "云" is 9 bytes of UTF-8. A count of 0 gives an empty text.
std::string times(std::string_view piece, size_t count) {
    std::string text;
    for (size_t at = 0; at < count; ++at) text += piece;
    return text;
}

TEST(TextBounds, AnAlliancesTextsKeepToItsEditorsBoundsAndToUtf8) {
    Game game;
    game.enter("veteran");
    // The account must be out of its alliance, so that the foundings below are judged by their
    // texts and the last one can succeed.
    leaveAlliance(game);
    const std::string declaration = "堂内英雄皆兄弟，宣言威震全道盟。";
    const std::pair<M_Guild::Creation, ErrorCode> foundings[] = {
        {{.guildName = times("云", 300000), .declaration = declaration}, GuildError::invalidGuildName},
        {{.guildName = "云中阁天地人", .declaration = declaration}, GuildError::invalidGuildName},
        {{.guildName = "云中\xff", .declaration = declaration}, GuildError::invalidGuildName},
        {{.guildName = "云", .declaration = declaration}, GuildError::guildNameTooShort},
        {{.guildName = "云中阁", .declaration = times("宣", 1 << 18)}, SystemError::argument},
        {{.guildName = "云中阁", .declaration = "宣言\xfe"}, SystemError::invalidName},
        {{.guildName = "云中阁", .declaration = ""}, SystemError::argument},
    };
    // answerTo returns the server's own answer to each request. One character is too short a name
    // and six are refused, while the three of the founding that succeeds are taken. Broken bytes
    // get a different error in a declaration than a wrong length does. On failure the name's size
    // is printed, as the name itself may run to 900000 bytes.
    for (const auto& [founding, refusal] : foundings) {
        EXPECT_EQ(answerTo(game, M_Guild::createGuild, founding), refusal) << founding.guildName->size();
    }
    EXPECT_FALSE(model<RoleModel>().getGuildId()) << "no refused founding made an alliance";
    // The same declaration with a good name goes through, which shows that the refusals came from
    // the texts and not from the account.
    ctrl<GuildCtrl>().createGuild({.guildName = "云中阁", .declaration = declaration, .icon = 1});
    game.expectToast("创建道盟成功");

    const std::string notice = times("告", 24);
    // 24 characters are accepted and 25 refused just below, which pins the edge of the bound. This
    // notice is also the one that has to survive all the refused changes.
    ASSERT_EQ(answerTo(game, M_Guild::modProperties, {.notice = notice}), 0);
    const std::pair<M_Guild::Properties, ErrorCode> changes[] = {
        {{.notice = times("告", 25)}, SystemError::argument},
        {{.notice = "今晚集合\xe4\xbd"}, SystemError::invalidName},
        {{.declaration = times("宣", 1 << 18)}, SystemError::argument},
        {{.notice = "好", .declaration = "宣言"}, SystemError::argument},
    };
    // The last change pairs a good notice with a declaration that is too short. The request is
    // refused as a whole: had its notice been stored alone, the comparison with the 24 characters
    // at the end would fail.
    for (const auto& [change, refusal] : changes) EXPECT_EQ(answerTo(game, M_Guild::modProperties, change), refusal);
    EXPECT_EQ(answerTo(game, M_Guild::changeGuildName, times("云", 300000)), GuildError::invalidGuildName);
    EXPECT_EQ(answerTo(game, M_Guild::changeGuildName, std::string("云\xff阁")), GuildError::invalidGuildName);
    EXPECT_EQ(answerTo(game, M_Guild::sendMessage, times("信", 41)), SystemError::argument);
    EXPECT_EQ(answerTo(game, M_Guild::sendMessage, std::string("集合\xff")), SystemError::invalidName);

    // Fetches the details anew, so that the checks compare what the server holds and not what the
    // client remembered from before the refusals.
    ctrl<GuildCtrl>().reqGuildDetail(model<GuildModel>().getGuildDetails().guildId);
    game.awaitReplies();
    const GuildDetails& details = model<GuildModel>().getGuildDetails();
    EXPECT_EQ(*details.guildName, "云中阁");
    EXPECT_EQ(*details.notice, notice);
    EXPECT_EQ(*details.declaration, declaration);
}

// The recruit line takes only the chief's words from what the popup sent; the names, counts and link are the
// server's.
TEST(TextBounds, TheServerWritesTheRecruitLineAroundTheChiefsWords) {
    Game game;
    game.enter("veteran");
    foundAlliance(game, "云中阁");
    // Builds the line that the popup would send, but with a false alliance, a false name and
    // counts of 99. Both false names hold 假, which makes any trace of them easy to find in what
    // the server relays.
    const auto link = [](const std::string& words) {
        return M_Guild::InviteLink{.content = recruitMarkup("假盟", "#ff0000", "假名", words, 99, 99, "")};
    };
    // Text that does not have the form of a recruit line is refused outright.
    EXPECT_EQ(answerTo(game, M_Guild::sendInviteLink, {.content = "<font size=150>招人</font>"}),
              ChatError::contentIsInvalid);
    EXPECT_EQ(answerTo(game, M_Guild::sendInviteLink, link(times("来", 41))), ChatError::contentIsInvalid);
    M_Guild::InviteLink broken = link("来了");
    // The bad byte replaces a character after the markup has been built, so the line keeps its
    // form and only the chief's words are broken.
    broken.content = replaceText(*broken.content, "了", "\xff");
    EXPECT_EQ(answerTo(game, M_Guild::sendInviteLink, broken), ChatError::contentIsInvalid);
    ASSERT_EQ(answerTo(game, M_Guild::sendInviteLink,
                       M_Guild::InviteLink{.content = link("<img path=a.png/>来吧").content, .level = 30}),
              0);

    // The line reaches the client's channel on its own, after the answer. The assertion also
    // guards the call to back() below, which must not be made on an empty list.
    ASSERT_TRUE(game.waitUntil([] {
        const auto& world = model<ChatModel>().getMsgByChannel(Channel::WORLD);
        return !world.empty() && world.back().linkType == LinkType::GUILD;
    }));
    const ChatMsg& line = model<ChatModel>().getMsgByChannel(Channel::WORLD).back();
    const std::string& content = *line.content;
    EXPECT_NE(content.find("云中阁"), std::string::npos);
    EXPECT_NE(content.find(model<RoleModel>().getName()), std::string::npos);
    // Markup in the chief's words is escaped, so the image tag shows as plain text instead of
    // being drawn.
    EXPECT_NE(content.find("&lt;img path=a.png/&gt;来吧"), std::string::npos);
    // The new alliance has its chief as its one member, so the count reads 1 and not the 99 that
    // was sent.
    EXPECT_NE(content.find("(1/"), std::string::npos);
    EXPECT_NE(content.find("需求等级:30"), std::string::npos);
    // Neither the false alliance nor the false name has come through.
    EXPECT_EQ(content.find("假"), std::string::npos);
    // The request carried no strData, so what stands here was filled in by the server.
    EXPECT_FALSE(line.strData->empty());
}

TEST(TextBounds, AChatLineKeepsToItsLimitAndCarriesNoLinkThatThePlayerMade) {
    Game game;
    game.enter("veteran");
    const std::pair<M_Chat::Line, ErrorCode> lines[] = {
        {{.messageType = Channel::WORLD, .content = times("言", 61)}, ChatError::contentIsInvalid},
        {{.messageType = Channel::WORLD, .content = "坏\xff"}, ChatError::contentIsInvalid},
        {{.messageType = Channel::HORN, .content = times("言", 31)}, ChatError::contentIsInvalid},
        {{.messageType = Channel::WORLD, .content = "", .fileId = std::string(257, 'v'), .recordTime = 3},
         ChatError::contentIsInvalid},
        {{.messageType = Channel::P2P, .content = "在吗", .receiverName = "南宫\xff"}, ChatError::targetnotExist},
        {{.messageType = Channel::WORLD,
          .linkType = LinkType::ZIWEI,
          .teamInfo = M_Chat::TeamInfo{.title = times("队", 201), .extraData = "t1"}},
         ChatError::contentIsInvalid},
    };
    // The limit depends on the channel: 61 characters are too many for the world, while 31 already
    // are for the horn. The voice file's id and a team's title have bounds of their own. A
    // receiver's name with broken bytes is answered as a target that does not exist, not as bad
    // content.
    for (const auto& [line, refusal] : lines) EXPECT_EQ(answerTo(game, M_Chat::sendMessage, line), refusal);
    EXPECT_EQ(answerTo(game, M_Role::changeName, times("名", 6)), AuthError::nicknameLenInvalid);
    // Broken bytes in a name get the error for names that are not Chinese, while a name of six
    // characters gets the one for its length.
    EXPECT_EQ(answerTo(game, M_Role::changeName, std::string("云中\xff")), AuthError::onlyChinese);
    EXPECT_EQ(answerTo(game, M_Role::problemFeedback, std::string("卡住了\xff")), SystemError::invalidName);

    // A player's world line that claims to be a recruit line, a marquee and a barrage lane, and names a receiver of
    // the length and bytes that it likes, goes on as a plain line to no one in particular, whose sender the notice
    // list names.
    standin::Player& other = game.server().player("veteran2");
    // The line is spoken as another player on the server, so this client gets it as any receiver
    // would, after the server has dealt with its fields.
    game.serve([&] {
        standin::speak(other, {.messageType = Channel::WORLD,
                               .content = "<font size=150 color=#ff0000>天降神兵</font>",
                               .receiverId = RoleId(900001),
                               .receiverName = times("名", 30000) + "\xff",
                               .linkType = LinkType::GUILD,
                               .strData = "1-1",
                               .extraData = std::vector<std::int64_t>{1},
                               .maqueeId = 3,
                               .randomIndex = 1});
    });
    // Waits for the words and not just for any line, as the channel may already hold others.
    ASSERT_TRUE(game.waitUntil([] {
        const auto& world = model<ChatModel>().getMsgByChannel(Channel::WORLD);
        return !world.empty() && world.back().content->find("天降神兵") != std::string::npos;
    }));
    const ChatMsg& line = model<ChatModel>().getMsgByChannel(Channel::WORLD).back();
    // The fields must be absent, not merely empty: a receiver's name that was cut down to nothing
    // would still fail here. extraData is a list, so for it empty is the test.
    EXPECT_FALSE(line.linkType.has());
    EXPECT_FALSE(line.strData.has());
    EXPECT_TRUE(line.extraData.empty());
    EXPECT_FALSE(line.maqueeId.has());
    EXPECT_FALSE(line.receiverName.has());
    EXPECT_FALSE(line.receiverId.has());
    game.tap("chat_btn_layer/pnlChat");
    game.tap("pop_chat/chatBtn");
    // The row is found by its words, and the name expected on it is the sender's, not the
    // receiver's name that the line made up.
    game.expectText("pop_chat/unitChat/pnlItem_2@天降神兵", "风吟子");
}

// A team link names an open team of the palace: a made-up uid, a huge one and that of a team that has ended are
// refused and relayed to no one; the leader's link to the team goes out with it.
TEST(TextBounds, ATeamLinkNamesATeamThatTheServerHolds) {
    Game game;
    standin::Player& player = game.enter("veteran");
    // Only the uid varies between the requests, so a refusal can be put down to it.
    const auto link = [](const std::string& uid) {
        return M_Chat::Line{.messageType = Channel::WORLD,
                            .content = "紫微宫缺一人，速来",
                            .linkType = LinkType::ZIWEI,
                            .teamInfo = M_Chat::TeamInfo{.title = "<font color=#ff0000>入队</font>", .extraData = uid}};
    };
    // Counts the team links that have reached this client's world channel. A line without a link
    // type is read as 0 and so is not counted.
    const auto linksShown = [] {
        return std::ranges::count(model<ChatModel>().getMsgByChannel(Channel::WORLD), LinkType::ZIWEI,
                                  [](const ChatMsg& line) { return line.linkType.orElse(0); });
    };
    ASSERT_EQ(answerTo(game, M_ZWG::createTeam, std::int64_t{1}), 0);
    // The uid is read from the server's own state, as the answer to createTeam gives only the
    // error code here.
    const std::string uid = game.server().run([&] { return standin::zwgTeamOf(player); });
    ASSERT_FALSE(uid.empty());
    // The second is the real uid with one character added, which would pass if the server compared
    // only the beginning. The third is 1048576 characters long, so a failure prints the size and
    // not the text.
    for (const std::string& made : {std::string("t1"), uid + "x", std::string(1 << 20, 'z')}) {
        EXPECT_EQ(answerTo(game, M_Chat::sendMessage, link(made)), ChatError::contentIsInvalid) << made.size();
    }
    EXPECT_EQ(linksShown(), 0);

    EXPECT_EQ(answerTo(game, M_Chat::sendMessage, link(uid)), 0);
    // The answer may come before the relayed line does, so the line is waited for.
    ASSERT_TRUE(game.waitUntil([&] { return linksShown() == 1; }));
    EXPECT_EQ(*model<ChatModel>().getMsgByChannel(Channel::WORLD).back().teamInfo->extraData, uid);

    // The leader is alone in the team, so leaving ends it. The uid that was accepted a moment ago
    // must now be refused.
    ASSERT_EQ(answerTo(game, M_ZWG::leaveTeam, NoBody{}), 0);
    EXPECT_EQ(answerTo(game, M_Chat::sendMessage, link(uid)), ChatError::contentIsInvalid) << "the team has ended";
    // Gives a line that was relayed by mistake time to arrive; counted at once, it could be
    // missed. The count stays at 1, because the first link's line remains in the channel.
    game.wait(0.5);
    EXPECT_EQ(linksShown(), 1);
}

}  // namespace
}  // namespace cloudstep
