#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>

#include "game/base/guild_config.h"
#include "game/social/guild/guild_const.h"
#include "game/social/guild/guild_ctrl.h"
#include "game/stores/role/role_model.h"
#include "pb/guild.h"
#include "runtime/text_format.h"
#include "standin/feature.h"
#include "standin/features/guild.h"
#include "standin/features/role.h"
#include "support/game/campaign_steps.h"
#include "support/game/guild_steps.h"
#include "support/game/two_clients.h"
#include "support/game/wire.h"

namespace cloudstep {
namespace {

// Five donations at once, the double tap of a hurried finger on a slow line among them, bring the alliance each
// one's own contribution, 15, 20, 25, 30 and 35, as experience and ten times as much in funds, and the member as much
// contribution on his row.
TEST(GuildMembersJourney, FiveDonationsAtOnceBringEachRowsContribution) {
    Game game;
    game.enter("veteran");
    game.tap("sys_main/btnLianMeng");
    game.awaitReplies();
    const GuildDetails before = model<GuildModel>().getGuildDetails();
    const std::optional<GuildMember> self = model<GuildModel>().getGuildSelfInfo();
    ASSERT_TRUE(self);
    const GuildLevelRow& level = config<GuildLevelRow>().at(static_cast<int>(before.level));
    ASSERT_TRUE(level.needExp);
    ASSERT_LT(before.exp + 125, *level.needExp) << "no level is gained on the way";

    game.tap("sys_guild_info/btn_sys4");
    game.tap("pop_guild_donate/btn4");
    game.expectText("pop_guild_donate/lblChooseNumber", "5");
    game.expectText("pop_guild_donate/txtHas", "125");
    game.expectText("pop_guild_donate/txtPrice", "320");
    game.server().delay(M_Guild::guildContri, 1.5);
    game.tap("pop_guild_donate/btnUse", 2);
    game.waitFor("pop_tips_goods_list");
    EXPECT_EQ(game.server().count(M_Guild::guildContri), 1u);
    tapUntilGone(game, "pop_tips_goods_list");

    game.tap("sys_guild_info/pnl_info");
    game.expectText("sys_guild_manage/txtExp", fillText("$1/$2", before.exp + 125, *level.needExp));
    game.expectText("sys_guild_manage/txtFunds", fillText("$1", before.funds + 1250));
    game.tap("sys_guild_manage/imgBtn2");
    game.expectText("sys_guild_manage/pnlRow#1/txtContri", fillText("$1", self->contribution + 125));
}

// The peer comes into the alliance, which lets players in at once, and watches its members on the management screen.
void peerJoinsAndWatchesTheMembers(TwoClients& game, std::int64_t guildId) {
    game.onPeer([guildId] { ctrl<GuildCtrl>().fastJoin(guildId); });
    ASSERT_TRUE(
        game.waitUntil([&] { return game.onPeer([guildId] { return model<RoleModel>().getGuildId() == guildId; }); }));
    game.onPeer([&] {
        game.tap("sys_guild_info/pnl_info");
        game.tap("sys_guild_manage/imgBtn2");
    });
}

// The player founds an alliance that lets players in at once, and a peer ("veteran2") comes in and watches its members
// on the management screen.
void memberWatchingTheMembers(TwoClients& game) {
    game.enter("veteran");
    foundAlliance(game, "云中阁");
    game.expectText("sys_guild_info/lbl_name", "云中阁");
    const std::int64_t guildId = model<GuildModel>().getGuildDetails().guildId;

    ASSERT_NO_FATAL_FAILURE(peerOutsideAnyAlliance(game));
    ASSERT_NO_FATAL_FAILURE(peerJoinsAndWatchesTheMembers(game, guildId));
    game.onPeer([&] { game.expectText("sys_guild_manage/txtMemberNum", "成员数量：2/20"); });
}

// Whether the peer's own row and the founder's offer what they should, once they do.
bool peerSees(TwoClients& game, std::string_view ownButton, bool manageOnFounder) {
    return game.waitUntil([&] {
        return game.onPeer([&] {
            return game.isShown(fmt::format("sys_guild_manage/pnlRow#1/{}", ownButton)) &&
                   game.isShown("sys_guild_manage/pnlRow#2/btnManage") == manageOnFounder;
        });
    });
}

// A member who never set a name is shown to the others of his alliance by the default name of his sex: his donation,
// made by taps, in the alliance's log on the hub and in full, and his row among the members.
TEST(GuildMembersPeers, AMemberWhoNeverSetANameIsShownToTheOthersByItsDefaultName) {
    TwoClients game;
    standin::Player& player = game.enter("veteran");
    game.namelessMember("veteran2", player);
    ASSERT_NO_FATAL_FAILURE(game.startPeer("veteran2"));
    game.onPeer([&] {
        game.tap("sys_main/btnLianMeng");
        game.tap("sys_guild_info/btn_sys4");
        game.tap("pop_guild_donate/btnUse");
        game.waitFor("pop_tips_goods_list");
    });

    game.tap("sys_main/btnLianMeng");
    game.expectText("sys_guild_info/lstDTS", "神秘仙君为道盟捐献了");
    game.tap("sys_guild_info/lstDTS");
    game.expectText("pop_guild_dts/pnlList", "神秘仙君为道盟捐献了");
    game.tap("pop_guild_dts/btnClose");
    game.tap("sys_guild_info/pnl_info");
    game.tap("sys_guild_manage/imgBtn2");
    game.waitFor("sys_guild_manage/pnlRow@神秘仙君");
}

// A member made vice chief, then put back among the members, then handed the chief's post hears of each change while
// his management screen stands open, and his rows offer at once what his post allows, down to the popup they open.
TEST(GuildMembersPeers, AMemberHandedAPostIsOfferedAtOnceWhatItAllows) {
    TwoClients game;
    ASSERT_NO_FATAL_FAILURE(memberWatchingTheMembers(game));
    ASSERT_TRUE(peerSees(game, "btnQuit", false));
    game.tap("sys_guild_info/pnl_info");
    game.tap("sys_guild_manage/imgBtn2");

    game.tap("sys_guild_manage/pnlRow#2/btnManage");
    game.tap("pop_guild_job_other/pnlJob#1/btnAppoint");
    game.expectToast("任命成功");
    EXPECT_TRUE(peerSees(game, "btnManage", true)) << "the vice chief manages every row";

    game.tap("sys_guild_manage/pnlRow#2/btnManage");
    game.tap("pop_guild_job_other/btn_fire");
    game.expectToast("撤除成功");
    EXPECT_TRUE(peerSees(game, "btnQuit", false)) << "a plain member again";

    game.tap("sys_guild_manage/pnlRow#1/btnManage");
    game.tap("pop_guild_job_own/btn_chief");
    game.tap("pop_guild_job/pnlRow#1/btnSelect");
    game.tap("pop_guild_job/btnOk");
    game.expectToast("转让成功");
    ASSERT_TRUE(peerSees(game, "btnManage", true)) << "the new chief";
    game.onPeer([&] {
        game.tap("sys_guild_manage/pnlRow#1/btnManage");
        EXPECT_TRUE(game.isShown("pop_guild_job_own/btn_chief")) << "his own post is his to hand on";
        EXPECT_FALSE(game.isShown("pop_guild_job_own/btn_leader"));
    });
}

// A member made captain of his hall, then put back among the members, is told of each while his management screen
// stands open, and his client knows at once whether he captains it, which decides whom he is offered to expel, where
// the removal of a captaincy was told to no one and he was offered to expel his hall's members until he looked again.
TEST(GuildMembersPeers, AMemberWhoseCaptaincyIsTakenBackKnowsItAtOnce) {
    TwoClients game;
    ASSERT_NO_FATAL_FAILURE(memberWatchingTheMembers(game));
    const auto peerCaptains = [&](bool captain) {
        return game.waitUntil([&] {
            return game.onPeer([captain] {
                const std::optional<GuildMember> self = model<GuildModel>().getGuildSelfInfo();
                return self && self->captain == captain;
            });
        });
    };
    game.tap("sys_guild_info/pnl_info");
    game.tap("sys_guild_manage/imgBtn2");
    game.tap("sys_guild_manage/pnlRow#2/btnManage");
    game.tap("pop_guild_job_other/pnlJob#2/btnAppoint");
    game.expectToast("任命成功");
    ASSERT_TRUE(peerCaptains(true));

    game.tap("sys_guild_manage/pnlRow#2/btnManage");
    game.tap("pop_guild_job_other/btn_fire");
    game.expectToast("撤除成功");
    EXPECT_TRUE(peerCaptains(false));
}

// A member handed the leadership while his management screen stands open is offered at once the leader's menu on his
// own row, and nothing on the one who handed it on, where his rows waited for the members to be asked again.
TEST(GuildMembersPeers, AMemberHandedTheLeadershipIsOfferedAtOnceTheLeadersMenu) {
    TwoClients game;
    ASSERT_NO_FATAL_FAILURE(memberWatchingTheMembers(game));
    game.tap("sys_guild_info/pnl_info");
    game.tap("sys_guild_manage/imgBtn2");
    handOnOwnPost(game, "btn_leader");
    ASSERT_TRUE(peerSees(game, "btnManage", false));
    game.onPeer([&] {
        game.tap("sys_guild_manage/pnlRow#1/btnManage");
        game.waitFor("pop_guild_leader");
    });
}

// A vice chief who leaves gives his post up: back in the alliance a day later he is a plain member, offered only his
// quit button, where the post had waited for him and he managed every row again.
TEST(GuildMembersPeers, AViceChiefWhoLeavesComesBackAPlainMember) {
    TwoClients game;
    ASSERT_NO_FATAL_FAILURE(memberWatchingTheMembers(game));
    const std::int64_t guildId = model<GuildModel>().getGuildDetails().guildId;
    game.tap("sys_guild_info/pnl_info");
    game.tap("sys_guild_manage/imgBtn2");
    game.tap("sys_guild_manage/pnlRow#2/btnManage");
    game.tap("pop_guild_job_other/pnlJob#1/btnAppoint");
    game.expectToast("任命成功");
    ASSERT_TRUE(peerSees(game, "btnManage", true));

    const std::int64_t peerId = game.onPeer([] { return model<RoleModel>().getRoleId().value(); });
    game.onPeer([&] {
        game.tap("sys_guild_manage/pnlRow#1/btnManage");
        game.tap("pop_guild_job_own/btn_quit");
        game.tap("pop_guild_exit/btnOk");
    });
    ASSERT_TRUE(game.waitUntil([&] { return game.onPeer([] { return !model<RoleModel>().getGuildId(); }); }));
    // The wait after a leave is over.
    game.server().run([peerId] { standin::changeRole(*standin::findPlayer(peerId), {.lastLeaveGuildTime = 1}); });
    ASSERT_NO_FATAL_FAILURE(peerJoinsAndWatchesTheMembers(game, guildId));
    EXPECT_TRUE(peerSees(game, "btnQuit", false));
    EXPECT_FALSE(game.onPeer([] { return model<GuildModel>().getIsviceChief(); }));
}

// The veteran, made leader and chief of his alliance, the leader before him its vice chief, on the management screen's
// members.
standin::Player& leadTheMembers(Game& game) {
    standin::Player& player = game.enter("veteran");
    game.server().run([&] { standin::takeOverAlliance(player); });
    game.tap("sys_main/btnLianMeng");
    game.tap("sys_guild_info/pnl_info");
    game.tap("sys_guild_manage/imgBtn2");
    game.awaitReplies();
    return player;
}

// A chief who hands his post on while the details are slow to come sees his rows offer what he still may: the leader's
// menu on his own, nothing on the others.
TEST(GuildMembersJourney, AChiefWhoHandedOnHisPostIsOfferedOnlyWhatHeStillMay) {
    Game game;
    leadTheMembers(game);
    EXPECT_TRUE(game.isShown("sys_guild_manage/pnlRow#2/btnManage"));

    game.tap("sys_guild_manage/pnlRow#1/btnManage");
    game.tap("pop_guild_job_own/btn_chief");
    game.tap("pop_guild_job/pnlRow#1/btnSelect");
    game.server().delay(M_Guild::reqGuildDetail, 1);
    game.tap("pop_guild_job/btnOk");
    game.expectToast("转让成功");
    game.waitForGone("pop_guild_job");
    ASSERT_TRUE(game.waitUntil([] { return !model<GuildModel>().getIsCheif(); }));
    game.waitForGone("sys_guild_manage/pnlRow#2/btnManage");
    for (const char* button : {"btnQuit", "btnExpel"}) {
        EXPECT_FALSE(game.isShown(fmt::format("sys_guild_manage/pnlRow#2/{}", button))) << button;
    }
    game.tap("sys_guild_manage/pnlRow#1/btnManage");
    game.waitFor("pop_guild_leader");
    EXPECT_FALSE(game.isShown("pop_guild_job_own"));
}

// A chief may not hand his post to a leader who leads a hall: the post would take the captaincy, which is the
// leader's, from him. The leader keeps both, the chief his post.
TEST(GuildMembersJourney, TheChiefCannotTakeTheLeadersCaptaincyByHandingHimThePost) {
    Game game;
    standin::Player& player = leadTheMembers(game);
    const std::vector<GuildMember> members = model<GuildModel>().getGMembers();
    const auto captain = std::ranges::find_if(members, [](const GuildMember& m) { return m.captain; });
    ASSERT_NE(captain, members.end());
    const std::string name = *captain->playerData->nickname;

    game.tap("sys_guild_manage/pnlRow#1/btnManage");
    game.tap("pop_guild_job_own/btn_leader");
    game.tap("pop_guild_job/pnlRow@" + name + "/btnSelect");
    game.tap("pop_guild_job/btnOk");
    game.expectToast("转让成功");
    game.waitForGone("pop_guild_job");
    game.wait(0.6);

    game.tap("sys_guild_manage/pnlRow#1/btnManage");
    game.tap("pop_guild_job_own/btn_chief");
    game.expectText("pop_guild_job/pnlRow#1/txtName", name);
    game.tap("pop_guild_job/pnlRow#1/btnSelect");
    game.tap("pop_guild_job/btnOk");
    game.expectToast("无权限");
    EXPECT_TRUE(game.isShown("pop_guild_job")) << "a refusal leaves the choice open";
    EXPECT_TRUE(model<GuildModel>().getIsCheif());
    const std::vector<standin::AllianceSeat> seats =
        game.server().run([&] { return standin::seatsOf(standin::allianceIdOf(player)); });
    const auto leader = std::ranges::find_if(seats, [](const standin::AllianceSeat& seat) { return seat.leader; });
    ASSERT_NE(leader, seats.end());
    EXPECT_EQ(leader->roleId, captain->roleId->value());
    EXPECT_TRUE(leader->captain);
    EXPECT_FALSE(leader->chief);
}

// The veteran leads his alliance and is its chief, the made-up head before him its vice chief, and the peer, who came
// into it with his role, sits in it without a post: both watch its members on the management screen.
void chiefBesideThePeer(TwoClients& game, std::int64_t& guildId) {
    standin::Player& player = game.enter("veteran");
    ASSERT_NO_FATAL_FAILURE(game.startPeer("veteran2"));
    game.server().run([&] { standin::takeOverAlliance(player); });
    guildId = game.server().run([&] { return standin::allianceIdOf(player); });
    const auto watch = [&] {
        game.tap("sys_main/btnLianMeng");
        game.tap("sys_guild_info/pnl_info");
        game.tap("sys_guild_manage/imgBtn2");
        game.awaitReplies();
    };
    watch();
    game.onPeer(watch);
}

// The made-up member who holds that post.
GuildMember holderOf(Game& game, std::int64_t guildId, bool (*holds)(const standin::AllianceSeat&)) {
    std::int64_t roleId = 0;
    for (const standin::AllianceSeat& seat : game.server().run([guildId] { return standin::seatsOf(guildId); })) {
        if (!game.server().findRole(seat.roleId) && holds(seat)) roleId = seat.roleId;
    }
    for (const GuildMember& member : model<GuildModel>().getGMembers()) {
        if (member.roleId->value() == roleId) return member;
    }
    ADD_FAILURE() << "no made-up member holds the post";
    return {};
}

// The vice chief and a captain, each expelled by taps while a member watches the members, are gone at once from his
// list and its count, and the vice chief's post is vacant in what he knows, where an expulsion was told to no one and
// the watching member still saw the expelled as vice chief, or captain, among as many members as before.
TEST(GuildMembersPeers, AnExpelledOfficerIsGoneAtOnceFromAWatchingMembersList) {
    TwoClients game;
    std::int64_t guildId = 0;
    ASSERT_NO_FATAL_FAILURE(chiefBesideThePeer(game, guildId));
    const auto peerLists = [&](RoleId roleId) {
        return game.onPeer([roleId] {
            return std::ranges::any_of(model<GuildModel>().getGMembers(),
                                       [roleId](const GuildMember& member) { return *member.roleId == roleId; });
        });
    };
    const auto vice = [](const standin::AllianceSeat& seat) { return seat.viceChief; };
    const auto captain = [](const standin::AllianceSeat& seat) { return seat.captain && !seat.leader; };
    for (const auto& [post, holds] :
         {std::pair<const char*, bool (*)(const standin::AllianceSeat&)>{"vice chief", vice}, {"captain", captain}}) {
        SCOPED_TRACE(post);
        const GuildMember officer = holderOf(game, guildId, holds);
        const std::string name = *officer.playerData->nickname;
        const size_t before = game.onPeer([] { return model<GuildModel>().getGMembers().size(); });
        ASSERT_TRUE(peerLists(*officer.roleId));

        game.tap("sys_guild_manage/pnlRow@" + name + "/btnManage");
        game.tap("pop_guild_job_other/btn_quit");
        game.expectText("pop_two_btn/txtDesc", "你确定将该成员逐出联盟吗？");
        game.tap("pop_two_btn/btnRight");
        game.expectToast("逐出成功");
        EXPECT_TRUE(game.waitUntil([&] { return !peerLists(*officer.roleId); })) << "the peer still lists " << name;
        game.onPeer([&] {
            EXPECT_TRUE(
                game.textOf("sys_guild_manage/txtMemberNum").starts_with(fmt::format("成员数量：{}/", before - 1)))
                << game.textOf("sys_guild_manage/txtMemberNum");
            EXPECT_FALSE(game.shows("sys_guild_manage", name));
        });
    }
    EXPECT_FALSE(game.onPeer([] { return model<GuildModel>().isHavevIceChief(); }));
}

// The posts of the alliance's members, by role id, as the server holds them and as the peer's client has them.
std::map<std::int64_t, std::string> postsOnTheServer(Game& game, std::int64_t guildId) {
    std::map<std::int64_t, std::string> posts;
    for (const standin::AllianceSeat& seat : game.server().run([guildId] { return standin::seatsOf(guildId); })) {
        posts[seat.roleId] = fmt::format("{}{}{}{}", seat.leader ? "L" : "", seat.chief ? "C" : "",
                                         seat.viceChief ? "V" : "", seat.captain ? "T" : "");
    }
    return posts;
}

std::map<std::int64_t, std::string> postsThePeerSees(TwoClients& game) {
    return game.onPeer([] {
        std::map<std::int64_t, std::string> posts;
        for (const GuildMember& member : model<GuildModel>().getGMembers()) {
            posts[member.roleId->value()] =
                fmt::format("{}{}{}{}", member.leader.orElse(false) ? "L" : "", member.chief.orElse(false) ? "C" : "",
                            member.viceChief.orElse(false) ? "V" : "", member.captain.orElse(false) ? "T" : "");
        }
        return posts;
    });
}

// Whatever changes a post, a member watching the members knows it at once: after each change that the chief makes
// below, the posts that the peer's client holds are the server's, member by member, where an expulsion that emptied a
// post was told to no one.
TEST(GuildMembersPeers, AfterEachPostChangeAWatchingMemberHoldsThePostsOfTheServer) {
    TwoClients game;
    std::int64_t guildId = 0;
    ASSERT_NO_FATAL_FAILURE(chiefBesideThePeer(game, guildId));
    const RoleId head =
        *holderOf(game, guildId, [](const standin::AllianceSeat& seat) { return seat.viceChief; }).roleId;
    const GuildMember captain =
        holderOf(game, guildId, [](const standin::AllianceSeat& seat) { return seat.captain && !seat.leader; });
    const RoleId plain = *holderOf(game, guildId, [](const standin::AllianceSeat& seat) {
                              return !seat.leader && !seat.chief && !seat.viceChief && !seat.captain;
                          }).roleId;
    const auto post = [guildId](RoleId member, int posType, std::optional<std::int64_t> hall = std::nullopt) {
        M_Guild::Appointment appointment{.guildId = guildId, .memberId = member, .posType = posType};
        if (hall) appointment.branch = *hall;
        return appointment;
    };
    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"a captaincy taken back", [&] { ctrl<GuildCtrl>().removePosition(*captain.roleId); }},
        {"a member made captain",
         [&] { ctrl<GuildCtrl>().appoint(post(*captain.roleId, GuildConst::CAPTION, *captain.branch), 2); }},
        {"the captain expelled", [&] { ctrl<GuildCtrl>().expelMember(*captain.roleId); }},
        {"the vice chief's post taken back", [&] { ctrl<GuildCtrl>().removePosition(head); }},
        {"a member made vice chief", [&] { ctrl<GuildCtrl>().appoint(post(plain, GuildConst::VICE_CHIEF), 2); }},
        {"the vice chief expelled", [&] { ctrl<GuildCtrl>().expelMember(plain); }},
        {"the chief's post handed on", [&] { ctrl<GuildCtrl>().transferPos(post(head, GuildConst::CHIEF), 1); }},
        {"the leadership handed on", [&] { ctrl<GuildCtrl>().transferPos(post(head, GuildConst::LEADER), 1); }},
    };
    for (const auto& [what, change] : changes) {
        const std::map<std::int64_t, std::string> before = postsOnTheServer(game, guildId);
        change();
        game.awaitReplies();
        const std::map<std::int64_t, std::string> after = postsOnTheServer(game, guildId);
        ASSERT_NE(after, before) << what << " changed nothing";
        EXPECT_TRUE(game.waitUntil([&] { return postsThePeerSees(game) == after; }))
            << what << ": the peer holds " << testing::PrintToString(postsThePeerSees(game)) << ", the server "
            << testing::PrintToString(after);
    }
}

// A member whose link is down while the chief hands the vice chief's post to and fro a hundred times comes back to the
// posts as they stand, and asks for the members once, where every change waited for him and had his client ask for
// the members again, a hundred times over.
TEST(GuildMembersJourney, AMemberAwayWhileAPostGoesToAndFroComesBackToItsLastHolder) {
    Game game;
    standin::Player& player = game.enter("veteran");
    const std::int64_t guildId = game.server().run([&] { return standin::allianceIdOf(player); });
    std::map<std::string, RoleId> roles;
    for (const char* account : {"zhang", "ann", "di"}) {
        standin::Player& role = game.server().player(account);
        roles[account] = RoleId(role.roleId());
        game.server().run([&] { standin::joinAlliance(role, guildId); });
    }
    game.server().run([&] { standin::takeOverAlliance(game.server().player("zhang")); });
    game.tap("sys_main/btnLianMeng");
    game.tap("sys_guild_info/pnl_info");
    game.tap("sys_guild_manage/imgBtn2");
    game.awaitReplies();
    const size_t asked = game.server().count(M_Guild::reqGuildMembers);

    game.server().cutLink();
    Wire chief(game.server(), "zhang");
    chief.floodEach(
        M_Guild::appoint,
        [&](int n) {
            return M_Guild::Appointment{.memberId = roles[n % 2 == 0 ? "ann" : "di"],
                                        .posType = GuildConst::VICE_CHIEF};
        },
        100);
    const std::map<std::int64_t, std::string> posts = postsOnTheServer(game, guildId);
    EXPECT_EQ(posts.at(roles["di"].value()), "V");
    const auto seen = [] {
        std::map<std::int64_t, std::string> held;
        for (const GuildMember& member : model<GuildModel>().getGMembers()) {
            held[member.roleId->value()] =
                fmt::format("{}{}{}{}", member.leader.orElse(false) ? "L" : "", member.chief.orElse(false) ? "C" : "",
                            member.viceChief.orElse(false) ? "V" : "", member.captain.orElse(false) ? "T" : "");
        }
        return held;
    };
    EXPECT_TRUE(game.waitUntil([&] { return seen() == posts; }, 20))
        << "the player holds " << testing::PrintToString(seen()) << ", the server " << testing::PrintToString(posts);
    game.wait(3);
    EXPECT_EQ(game.server().count(M_Guild::reqGuildMembers) - asked, 1u);
    EXPECT_FALSE(game.isShown("pop_reconnect"));
}

// A member made captain of his hall while the chief's popup on him stands open is not moved to another hall from it:
// the server refuses, the chief is told why and the captain keeps his hall and his post, where the move took the
// captaincy from him and told no one.
TEST(GuildMembersPeers, ACaptainMadeMeanwhileIsNotMovedFromAStaleView) {
    TwoClients game;
    std::int64_t guildId = 0;
    ASSERT_NO_FATAL_FAILURE(chiefBesideThePeer(game, guildId));
    // The peer takes the made-up vice chief's post.
    const GuildMember vice = holderOf(game, guildId, [](const standin::AllianceSeat& seat) { return seat.viceChief; });
    game.tap("sys_guild_manage/pnlRow@" + *vice.playerData->nickname + "/btnManage");
    game.tap("pop_guild_job_other/btn_fire");
    game.expectToast("撤除成功");
    game.waitForGone("pop_guild_job_other");
    const std::string peerName = game.onPeer([] { return model<RoleModel>().getName(); });
    game.tap("sys_guild_manage/pnlRow@" + peerName + "/btnManage");
    game.tap("pop_guild_job_other/pnlJob#1/btnAppoint");
    game.expectToast("任命成功");
    ASSERT_TRUE(game.waitUntil([&] { return game.onPeer([] { return model<GuildModel>().getIsviceChief(); }); }));

    const GuildMember plain = holderOf(game, guildId, [](const standin::AllianceSeat& seat) {
        return !seat.leader && !seat.chief && !seat.viceChief && !seat.captain;
    });
    game.tap("sys_guild_manage/pnlRow@" + *plain.playerData->nickname + "/btnManage");
    game.waitFor("pop_guild_job_other");
    game.onPeer([&] {
        ctrl<GuildCtrl>().appoint(
            {.guildId = guildId, .branch = plain.branch, .memberId = plain.roleId, .posType = GuildConst::CAPTION}, 2);
    });
    const auto seatOfPlain = [&] {
        for (const standin::AllianceSeat& seat : game.server().run([&] { return standin::seatsOf(guildId); })) {
            if (seat.roleId == plain.roleId->value()) return seat;
        }
        return standin::AllianceSeat{};
    };
    ASSERT_TRUE(game.waitUntil([&] { return seatOfPlain().captain; }));
    game.awaitReplies();

    ASSERT_TRUE(game.isShown("pop_guild_job_other")) << "the popup shows him as he was when it opened";
    const std::string move = fmt::format("pop_guild_job_other/pnlJob#{}/btnMove", *plain.branch % 4 + 6);
    game.tap(move);
    game.expectToast("该成员已有职位,请先撤除当前职位再任命新职位");
    EXPECT_TRUE(game.isShown("pop_guild_job_other"));
    const standin::AllianceSeat after = seatOfPlain();
    EXPECT_TRUE(after.captain);
    EXPECT_EQ(after.branch, *plain.branch);
}

// A captain, and a leader who holds no other post, who leave take their posts along, and the members online hear it:
// the one watching the members sees him gone at once, his hall without a captain and the alliance without a leader,
// where a leave of either was told to no one and the watching member still saw him among as many members as before,
// and the details named as leader one who had left.
TEST(GuildMembersPeers, AnOfficerWhoLeavesIsGoneAtOnceFromAWatchingMembersList) {
    for (const int post : {GuildConst::CAPTION, GuildConst::LEADER}) {
        SCOPED_TRACE(post);
        TwoClients game;
        std::int64_t guildId = 0;
        ASSERT_NO_FATAL_FAILURE(chiefBesideThePeer(game, guildId));
        const RoleId peer = game.onPeer([] { return model<RoleModel>().getRoleId(); });
        const std::string peerName = game.onPeer([] { return model<RoleModel>().getName(); });
        const std::int64_t hall =
            game.server().run([&] { return standin::seatIn(*standin::findPlayer(peer.value())); }).branch;
        if (post == GuildConst::CAPTION) {
            for (const standin::AllianceSeat& seat : game.server().run([&] { return standin::seatsOf(guildId); })) {
                if (seat.captain && seat.branch == hall) ctrl<GuildCtrl>().removePosition(RoleId(seat.roleId));
            }
            game.awaitReplies();
            ctrl<GuildCtrl>().appoint({.guildId = guildId, .branch = hall, .memberId = peer, .posType = post}, 2);
        } else {
            ctrl<GuildCtrl>().transferPos({.guildId = guildId, .memberId = peer, .posType = post}, 1);
        }
        game.awaitReplies();
        ASSERT_TRUE(game.waitUntil([&] {
            const auto members = model<GuildModel>().getGMembers();
            return std::ranges::any_of(members, [&](const GuildMember& member) {
                return member.roleId == peer &&
                       (post == GuildConst::CAPTION ? member.captain.orElse(false) : member.leader.orElse(false));
            });
        }));
        const size_t before = model<GuildModel>().getGMembers().size();

        // A first leave asks nothing.
        game.onPeer([&] {
            game.tap(post == GuildConst::CAPTION ? "sys_guild_manage/pnlRow#1/btnQuit"
                                                 : "sys_guild_manage/pnlRow#1/btnManage");
            if (post == GuildConst::LEADER) game.tap("pop_guild_leader/btn_quit");
        });
        ASSERT_TRUE(game.waitUntil([&] { return game.onPeer([] { return !model<RoleModel>().getGuildId(); }); }));
        EXPECT_TRUE(game.waitUntil([&] { return model<GuildModel>().getGMembers().size() == before - 1; }))
            << peerName << " is still listed";
        for (const GuildMember& member : model<GuildModel>().getGMembers()) {
            if (post == GuildConst::CAPTION) {
                EXPECT_FALSE(member.captain.orElse(false) && member.branch == hall) << *member.playerData->nickname;
            } else {
                EXPECT_FALSE(member.leader.orElse(false)) << *member.playerData->nickname;
            }
        }
        if (post == GuildConst::LEADER) {
            game.tap("sys_guild_manage/imgBtn1");
            game.expectText("sys_guild_manage/txtLeader", "无");
        }
    }
}

}  // namespace
}  // namespace cloudstep
