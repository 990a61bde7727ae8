#include <gtest/gtest.h>

#include "game/base/disciple/disciple_pictures.h"
#include "game/base/goods/bag_config.h"
#include "game/base/quality.h"
#include "game/battle/battle_ctrl.h"
#include "game/challenges/ziwei/ziwei_ctrl.h"
#include "game/social/chat/chat_const.h"
#include "game/social/chat/chat_model.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/open/open_config.h"
#include "game/stores/open/open_model.h"
#include "game/stores/role/role_model.h"
#include "pb/chat.h"
#include "pb/errors/systemopen.h"
#include "pb/roleshop.h"
#include "pb/systemopen.h"
#include "pb/task.h"
#include "pb/zwg.h"
#include "runtime/text_format.h"
#include "standin/feature.h"
#include "standin/features/people.h"
#include "standin/features/role.h"
#include "standin/features/zwg.h"
#include "support/game/campaign_steps.h"
#include "support/game/two_clients.h"
#include "support/game/wire.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr std::string_view kPalace = "sys_ziwei_main";
constexpr GoodsId kToken{125001};

std::string at(std::string_view path) {
    return std::string(kPalace) + "/" + std::string(path);
}

void openPalace(Game& game) {
    game.tap("sys_main/btnGengDuo");
    game.tap("sys_main/btnZiWei");
    game.waitFor(kPalace);
    game.awaitReplies();
}

ZiweiModel& palace() {
    return model<ZiweiModel>();
}

// From a slot's fight button to the palace again, the battle won alone.
void huntAlone(Game& game, int slot = 1) {
    game.tap(at("node_monster" + std::to_string(slot) + "/btn_fight"), 2);
    game.waitFor("pop_ziwei_team/pnl_member1");
    game.awaitReplies();
    EXPECT_TRUE(game.isShown("pop_ziwei_team/btn_add2")) << "the team has room for two more";
    // The window lets the tap that opened it settle first.
    game.wait(0.6);
    game.tap("pop_ziwei_team/btn_fight", 2);
    skipBattle(game);
    game.waitFor("pop_fuben_win/unit_wanted_win", 30);
    tapAway(game, "pop_fuben_win");
    game.waitFor(kPalace, 30);
    game.awaitReplies();
}

TEST(ZiweiJourney, AHuntAloneWinsATokenForTheBoardAndANewMonsterForTheSlot) {
    Game game;
    game.enter("veteran");
    openPalace(game);
    game.expectText(at("lbl_times"), "个人挑战：6/6");
    game.expectText(at("lbl_times1"), "团队挑战：5/5");
    EXPECT_FALSE(game.isShown(at("pnl_cell1/cell")));
    const std::int64_t before = *palace().getZwgData()->monsterList->front().refreshId;
    huntAlone(game);
    game.expectText(at("lbl_times"), "个人挑战：5/6");
    game.waitFor(at("pnl_cell1/cell"));
    EXPECT_NE(*palace().getZwgData()->monsterList->front().refreshId, before) << "the slot has a new monster";
    EXPECT_EQ(palace().teamSummary(), nullptr) << "a won hunt ends the player's part in the team";
    EXPECT_EQ(palace().board().tokens(), 1);
}

// Each slot's monster stands over the middle of its shadow, the first one clear of the screen's edge.
TEST(ZiweiJourney, EachMonsterStandsOnTheMiddleOfItsShadow) {
    Game game;
    game.enter("veteran");
    openPalace(game);
    for (int slot = 1; slot <= 3; ++slot) {
        Node& shadow = game.waitFor(at(fmt::format("node_monster{}/img_shadow", slot)));
        ASSERT_FALSE(shadow.getChildren().empty()) << "slot " << slot;
        const Node& figure = *shadow.getChildren().front();
        const float feet = shadow.convertToWorldSpace(figure.getPosition()).x;
        EXPECT_NEAR(feet, shadow.getWorldPosition().x, 1) << "slot " << slot;
        EXPECT_GT(shadow.getWorldBox().x, 0) << "slot " << slot;
    }
}

TEST(ZiweiJourney, TheNinthTokenOpensTheBoardWhichCombinesIntoRewards) {
    Game game;
    standin::Player& player = game.enter("veteran");
    game.server().run([&] { standin::setZwgBoard(player, std::vector<GoodsId>(8, kToken)); });
    openPalace(game);
    game.tap(at("pnl_items"));
    game.waitFor("pop_ziwei_compound");
    EXPECT_FALSE(game.isShown("pop_ziwei_compound/btn_compound")) << "eight tokens cannot be combined";
    game.tap("pop_ziwei_compound/pnl_cell1/cell");
    game.expectText("pop_ziwei_compound/pnl_detail/lbl_name", "天罡信物");
    game.tap("pop_ziwei_compound/pnl_detail");
    game.waitForGone("pop_ziwei_compound/pnl_detail");
    game.tap("pop_ziwei_compound/btnClose");
    game.waitForGone("pop_ziwei_compound");
    huntAlone(game, 2);
    // Shown again after the battle, the palace opens the full board by itself.
    game.waitFor("pop_ziwei_compound/btn_compound", 10);
    const Amount held = model<BagModel>().getGoodsCountById(ResType::XINGHE_ZISHA);
    game.tap("pop_ziwei_compound/btn_compound", 2);
    // During the lines' effects the board takes no touches.
    EXPECT_FALSE(game.canTap("pop_ziwei_compound/pnl_cell1/btn_del"));
    game.waitFor("pop_tips_goods_list", 10);
    EXPECT_TRUE(game.server().received(M_ZWG::removeXinwu).empty());
    EXPECT_EQ(game.server().received(M_ZWG::combineXinwu).size(), 1u);
    EXPECT_GT(model<BagModel>().getGoodsCountById(ResType::XINGHE_ZISHA), held);
    EXPECT_EQ(palace().board().entries(), 0);
}

// The one-key challenge opens the board once its rewards are read, and a hurried finger sends it once.
TEST(ZiweiJourney, TheOneKeyRewardsOpenTheBoardWhenRead) {
    Game game;
    game.enter("veteran");
    openPalace(game);
    game.tap(at("btn_key"), 2);
    game.tap("pop_two_btn/btnRight");
    game.waitFor("pop_tips_goods_list");
    EXPECT_EQ(game.server().received(M_ZWG::oneKeyChal).size(), 1u);
    EXPECT_FALSE(game.isShown("pop_ziwei_compound")) << "the board waits until the rewards are read";
    tapAway(game, "pop_tips_goods_list");
    game.waitFor("pop_ziwei_compound/pnl_cell1/cell");
    EXPECT_EQ(palace().board().tokens(), 6) << "one token for each try left";
}

// The one-key challenge has an opening of its own: while it is closed its button stays away, tries left or not, and
// it shows once the server opens it.
TEST(ZiweiJourney, TheOneKeyChallengeShowsOnlyOnceItsOwnFunctionIsOpen) {
    Game game;
    standin::Player& player = game.enter("veteran");
    constexpr SystemId kOneKey{2351};
    M_SystemOpen::SystemInfo open;
    for (const SystemOpenRow& row : config<SystemOpenRow>()) {
        if (row.id != kOneKey && model<OpenModel>().systemIsOpen(row.id))
            open.SystemList.push_back({.systemId = row.id, .openFlag = 1});
    }
    model<OpenModel>().setOpenSysList(open);
    openPalace(game);
    EXPECT_FALSE(game.textOf(at("lbl_times")).starts_with("个人挑战：0/")) << "tries are left";
    EXPECT_FALSE(game.isShown(at("btn_key")));

    game.serve([&] { player.push(M_SystemOpen::onSynData, {.SystemList = {{.systemId = kOneKey, .openFlag = 1}}}); });
    game.waitFor(at("btn_key"));
    game.tap(at("btn_key"));
    game.waitFor("pop_two_btn");
}

// The server, as the client, carries the one-key challenge out only for a role whose function for it is open.
TEST(ZiweiServer, TheOneKeyChallengeIsRefusedBeforeItsFunctionOpens) {
    Game game;
    standin::Player& role = game.server().player("veteran2");
    game.server().run([&] { standin::changeRole(role, {.level = 25}); });
    Wire early(game.server(), "veteran2");
    EXPECT_EQ(early.answer(M_ZWG::oneKeyChal), std::optional<ErrorCode>(SystemOpenError::sysNotOpen));
}

// Rewards that come after a jump took the palace away are shown, but the board of a closed palace does not open.
TEST(ZiweiJourney, OneKeyRewardsAfterThePalaceClosedOpenNoBoard) {
    Game game;
    game.enter("veteran");
    openPalace(game);
    game.tap(at("btn_key"));
    game.server().setSilent(true);
    game.tap("pop_two_btn/btnRight");
    viewMgr().closeUI(kPalace);
    game.server().setSilent(false);
    game.waitFor("pop_tips_goods_list");
    tapAway(game, "pop_tips_goods_list");
    game.wait(1);
    EXPECT_FALSE(game.isShown("pop_ziwei_compound"));
}

// A full board refuses a search here, before asking; with tries left the search button is not even shown.
TEST(ZiweiJourney, ARefreshAsksOnceThenGoesStraightOnWhenSilenced) {
    Game game;
    game.enter("veteran");
    openPalace(game);
    const Amount yuanbao = model<RoleModel>().getResNum(ResType::YUANBAO);
    game.tap(at("btn_refresh"));
    game.waitFor("pop_ziwei_refresh_warning");
    game.expectText("pop_ziwei_refresh_warning/txtCost", "上仙是否花费20元宝进行刷新");
    game.tap("pop_ziwei_refresh_warning/checkBox1");
    game.tap("pop_ziwei_refresh_warning/btnSure");
    game.awaitReplies();
    EXPECT_EQ(model<RoleModel>().getResNum(ResType::YUANBAO), yuanbao - 20);
    // Ticking the targeted option goes through its tips and ticks both.
    game.tap(at("btn_sel2"));
    game.tap("pop_ziwei_refresh_tips/pnl_zhi/btn_open");
    game.waitFor(at("btn_sel1/img_sel"));
    game.waitFor(at("btn_sel2/img_sel"));
    game.expectText(at("lbl_cost2"), "100");
    game.wait(0.6);
    game.tap(at("btn_refresh"));
    EXPECT_FALSE(game.isShown("pop_ziwei_refresh_warning")) << "silenced for the run";
    game.tap("pop_ziwei_target/btn_type2");
    game.awaitReplies();
    ASSERT_FALSE(game.server().received(M_ZWG::refresh).empty());
    EXPECT_EQ(*game.server().received(M_ZWG::refresh).back().refType, 3);
    EXPECT_EQ(*game.server().received(M_ZWG::refresh).back().branch, 2);
    EXPECT_EQ(
        ZiweiModel::shownMonster(static_cast<int>(*palace().getZwgData()->monsterList->front().monsterId))->quality, 5);
    // Now an orange monster is in a slot: a refresh asks first, and closing the question sends nothing.
    game.wait(0.6);
    const std::size_t sent = game.server().received(M_ZWG::refresh).size();
    game.tap(at("btn_refresh"));
    game.tap("pop_ziwei_refresh_tips/pnl_rfs/btn_close");
    game.awaitReplies();
    EXPECT_EQ(game.server().received(M_ZWG::refresh).size(), sent);
}

}  // namespace
}  // namespace cloudstep

namespace cloudstep {
namespace {

std::int64_t roleOf(TwoClients& game, bool peer) {
    if (peer) return game.onPeer([] { return model<RoleModel>().getRoleId().value(); });
    return model<RoleModel>().getRoleId().value();
}

std::size_t peerMembers(TwoClients& game) {
    return game.onPeer([] {
        const M_ZWG::Team* team = model<ZiweiModel>().teamSummary();
        return team ? team->members->size() : 0;
    });
}

// The leader recruits in chat and sets a room code by taps; the other joins by the chat's link, is kicked, comes back
// with the code, and both fight their share of the monster.
TEST(ZiweiPeers, TheLeaderRecruitsInChatSetsACodeKicksAndBothHunt) {
    TwoClients game;
    game.enter("veteran");
    game.startPeer("veteran2");
    openPalace(game);
    game.tap(at("node_monster1/btn_fight"));
    game.waitFor("pop_ziwei_team/pnl_member1");
    game.awaitReplies();
    const std::string teamUid = *palace().getZwgTeamData()->teamUid;
    // The notice tells of the new team, the leader's name shown as text.
    game.expectText(at("pnl_roll"), "创建了");
    game.wait(0.6);
    game.tap("pop_ziwei_team/btn_chat");
    game.waitFor("pop_chat/editText");
    game.tap("pop_chat/btnSend");
    ASSERT_TRUE(game.waitUntil([&] { return !game.server().received(M_Chat::sendMessage).empty(); }));
    const M_Chat::Line sent = game.server().received(M_Chat::sendMessage).back();
    EXPECT_EQ(*sent.content, "紫薇宫天罡力士大家来加入吧！[加入队伍](1/3)");
    EXPECT_EQ(*sent.teamInfo->extraData, teamUid);
    game.tap("pop_chat/btnClose");

    // The other player follows the link as a tap on it does.
    game.onPeer([teamUid] { service<ChatLinks>().joinTeam(teamUid); });
    game.waitFor("pop_ziwei_team/pnl_member2");
    ASSERT_TRUE(game.waitUntil([&] { return peerMembers(game) == 2; }));
    EXPECT_TRUE(game.onPeer([] { return viewMgr().findShowUI("pop_ziwei_team1") != nullptr; }));

    // The leader sets the code 042 on the keypad: its zero stays.
    game.tap("pop_ziwei_team/btn_pwd");
    for (const char* key : {"btn_0", "btn_4", "btn_2", "btn_7"}) game.tap(std::string("pop_ziwei_password/") + key);
    game.expectText("pop_ziwei_password/lbl_num3", "2");
    game.tap("pop_ziwei_password/btn_confirm");
    game.expectToast("设置密码成功");
    EXPECT_EQ(*palace().getZwgTeamData()->pwd, "042");

    game.tap("pop_ziwei_team/pnl_member2/btn_kick", 2);
    game.waitForGone("pop_ziwei_team/pnl_member2");
    ASSERT_TRUE(
        game.waitUntil([&] { return game.onPeer([] { return model<ZiweiModel>().teamSummary() == nullptr; }); }));
    EXPECT_FALSE(game.onPeer([] { return viewMgr().findShowUI("pop_ziwei_team1") != nullptr; }));
    EXPECT_EQ(game.server().count(M_ZWG::kickTeamMember), 1u);

    // From the link again the code is asked for; a wrong one joins nothing.
    game.onPeer([teamUid] { ctrl<ZiweiCtrl>().joinTeam({.teamUid = teamUid, .pwd = "999"}); });
    game.awaitReplies();
    EXPECT_EQ(peerMembers(game), 0u);
    game.onPeer([teamUid] { ctrl<ZiweiCtrl>().joinTeam({.teamUid = teamUid, .pwd = "042"}); });
    game.waitFor("pop_ziwei_team/pnl_member2");

    game.wait(0.6);
    game.tap("pop_ziwei_team/btn_fight");
    skipBattle(game);
    tapAway(game, "pop_fuben_win");
    game.waitFor(at("pnl_cell1/cell"), 30);
    // The other member fights too, and hears that the leader is done.
    EXPECT_TRUE(game.onPeer([] { return model<ZiweiModel>().teamSummary()->members->front().finish.orElse(false); }));
    game.onPeer([] { ctrl<ZiweiCtrl>().challenge(); });
    ASSERT_TRUE(game.waitUntil([&] { return game.onPeer([] { return model<ZiweiModel>().board().tokens() == 1; }); }));
    game.onPeer([] { ctrl<BattleCtrl>().skipBattle(); });
}

// The other player makes a team at the first slot; true once its team is there.
bool peerMakesATeam(TwoClients& game) {
    game.onPeer([] {
        ctrl<ZiweiCtrl>().reqZwgData();
        ctrl<ZiweiCtrl>().createTeam(1);
    });
    return game.waitUntil([&] { return game.onPeer([] { return model<ZiweiModel>().getZwgTeamData() != nullptr; }); });
}

// The other player taps a recruiting line in chat, types a room code after a wrong one, and later accepts an
// invitation from a bubble.
TEST(ZiweiPeers, AJoinByTheChatLinkAsksForTheCodeAndAnInvitationJoinsFromItsBubble) {
    TwoClients game;
    game.enter("veteran");
    game.startPeer("veteran2");
    const std::int64_t me = roleOf(game, false);
    ASSERT_TRUE(peerMakesATeam(game));
    const std::string teamUid = game.onPeer([] { return *model<ZiweiModel>().getZwgTeamData()->teamUid; });
    game.onPeer([] { ctrl<ZiweiCtrl>().changePwd("042"); });
    game.onPeer([teamUid] {
        model<ChatModel>().sendChatMsg(
            ChatConst::Channel::WORLD, "紫薇宫天罡力士大家来加入吧！[加入队伍](1/3)",
            M_Chat::TeamInfo{.title = "紫薇宫<font color=#FF0000>天罡力士</font>大家来加入吧！", .extraData = teamUid});
    });
    game.tap("chat_btn_layer/pnlChat");
    game.tap("pop_chat/chatWorld");
    game.expectText("pop_chat/unitChat", "大家来加入吧");
    game.tap("pop_chat/unitChat/pnlItem_2@大家来加入吧/btnChat");
    game.waitFor("pop_ziwei_password");
    for (const char* key : {"btn_9", "btn_9", "btn_9", "btn_confirm"})
        game.tap(std::string("pop_ziwei_password/") + key);
    game.expectToast("密码错误,无法加入队伍");
    EXPECT_FALSE(game.isShown("pop_ziwei_team"));
    game.tap("chat_btn_layer/pnlChat");
    game.tap("pop_chat/chatWorld");
    game.tap("pop_chat/unitChat/pnlItem_2@大家来加入吧/btnChat");
    for (const char* key : {"btn_0", "btn_4", "btn_2", "btn_confirm"})
        game.tap(std::string("pop_ziwei_password/") + key);
    game.expectToast("加入成功");
    game.waitFor("pop_ziwei_team/pnl_member2");
    EXPECT_TRUE(game.isShown(kPalace)) << "the palace opens beneath the team";
    ASSERT_TRUE(game.waitUntil([&] { return peerMembers(game) == 2; }));

    // The leader leaves; the player leaves too, and is invited into a new team.
    game.wait(0.6);
    game.tap("pop_ziwei_team/btn_leave");
    game.expectToast("离开队伍成功");
    game.waitForGone("pop_ziwei_team");
    // A reply for the team just left changes nothing that the player sees.
    const M_ZWG::Team* left = palace().getZwgTeamData();
    ctrl<ZiweiCtrl>().reqTeamData(teamUid);
    game.awaitReplies();
    EXPECT_EQ(palace().getZwgTeamData(), left);
    EXPECT_FALSE(game.isShown("pop_ziwei_team"));
    game.onPeer([] { ctrl<ZiweiCtrl>().createTeam(2); });
    game.awaitReplies();
    game.onPeer([me] { ctrl<ZiweiCtrl>().inviteFriend(me); });
    game.waitFor("pop_guild_red_pao/pnlPao6");
    game.tap("pop_guild_red_pao/pnlPao6");
    game.expectText("pop_receive_invitation/txtUpTitle", "邀请好友");
    const std::string invitedBy = game.onPeer([] {
        return fillText("$1（$2级）邀请您去紫薇宫，您是否加入他的队伍？", model<RoleModel>().getName(),
                        model<RoleModel>().getLv());
    });
    game.expectText("pop_receive_invitation/pnlTiaoZiwei#1/txtDes", invitedBy);
    game.tap("pop_receive_invitation/pnlTiaoZiwei#1/btnYes", 2);
    game.expectToast("加入成功");
    game.waitFor("pop_ziwei_team/pnl_member2");
    EXPECT_EQ(game.server().count(M_ZWG::joinTeam), 5u)
        << "two from the link, two from the keypad, one from the bubble";
    EXPECT_TRUE(game.onPeer([me] { return model<ZiweiModel>().getInvitetimes().contains(me); }));
}

// Kicked from a team joined by its invitation, the player finds the team button offering teams again, and comes back
// into the same team by the list and its room code.
TEST(ZiweiPeers, KickedFromATeamThePlayerFindsItInTheListAndJoinsWithTheCode) {
    TwoClients game;
    game.enter("veteran");
    game.startPeer("veteran2");
    const std::int64_t me = roleOf(game, false);
    ASSERT_TRUE(peerMakesATeam(game));
    game.onPeer([me] { ctrl<ZiweiCtrl>().inviteFriend(me); });
    game.waitFor("pop_guild_red_pao/pnlPao6");
    game.tap("pop_guild_red_pao/pnlPao6");
    game.tap("pop_receive_invitation/pnlTiaoZiwei#1/btnYes", 2);
    game.waitFor("pop_ziwei_team/pnl_member2");
    game.onPeer([me] { ctrl<ZiweiCtrl>().kickTeamMember(me); });
    game.waitForGone("pop_ziwei_team");
    game.expectToast("您已被踢出队伍");
    game.onPeer([] { ctrl<ZiweiCtrl>().changePwd("042"); });
    game.awaitReplies();

    game.tap(at("btn_team"));
    game.waitFor("pop_ziwei_team/pnl_noTeam");
    EXPECT_FALSE(game.isShown("pop_ziwei_team/pnl_team")) << "the team kicked from is not the player's";
    game.tap("pop_ziwei_team/btn_other");
    game.waitFor("pop_ziwei_team/pnl_cell1/img_lock");
    game.tap("pop_ziwei_team/pnl_cell1");
    game.waitFor("pop_ziwei_join");
    game.tap("pop_ziwei_join/btn_join");
    for (const char* key : {"btn_0", "btn_4", "btn_2", "btn_confirm"})
        game.tap(std::string("pop_ziwei_password/") + key);
    game.expectToast("加入成功");
    game.waitFor("pop_ziwei_team/pnl_member2");
    EXPECT_TRUE(game.isShown("pop_ziwei_team/pnl_team"));
    ASSERT_TRUE(game.waitUntil([&] { return peerMembers(game) == 2; }));
}

// A team invitation names its hunt by the monster in the colour of its quality, and the inviter's name as typed.
TEST(ZiweiPeers, AnInvitationRowNamesTheMonsterAndTheInviterAsTyped) {
    Game game;
    game.enter("veteran");
    const int group = 3504;
    const MonsterRow* monster = ZiweiModel::shownMonster(group);
    ASSERT_NE(monster, nullptr);
    const std::int64_t me = model<RoleModel>().getRoleId().value();
    game.serve([&] {
        standin::findPlayer(me)->push(M_ZWG::onFriendInvited,
                                      {.teamUid = "t-markup",
                                       .confId = group,
                                       .level = 60,
                                       .memberCount = 2,
                                       .members = {{.nickname = "<font color=#FF0000>云</font>", .level = 57}}});
    });
    game.tap("pop_guild_red_pao/pnlPao6");
    game.expectText("pop_receive_invitation/pnlTiaoZiwei#1/txtDes",
                    "<font color=#FF0000>云</font>（57级）邀请您去紫薇宫，您是否加入他的队伍？");
    game.expectText("pop_receive_invitation/pnlTiaoZiwei#1/txtName", monster->name);
    game.expectText("pop_receive_invitation/pnlTiaoZiwei#1/txLv", "60级");
    game.expectText("pop_receive_invitation/pnlTiaoZiwei#1/txtTeam", "2/3");
    EXPECT_EQ(dynamic_cast<Text&>(game.waitFor("pop_receive_invitation/pnlTiaoZiwei#1/txtName")).getTextColor(),
              getColorByQuality(monster->quality));
}

}  // namespace
}  // namespace cloudstep

namespace cloudstep {
namespace {

// The shop from the palace: a limited chip at its tier price, an exchange that the purple sand pays, the palace
// tasks with a claim.
TEST(ZiweiShop, ALimitedChipAndAnExchangeAreBoughtAndAHuntsTaskIsClaimed) {
    Game game;
    game.enter("veteran");
    openPalace(game);
    huntAlone(game);
    game.tap(at("btn_exchange"));
    game.waitFor("sys_ziwei_shop/pnlGoods#1");
    game.awaitReplies();
    game.expectText("sys_ziwei_shop/pnlGoods#1/txtLimit", "今日可购买");
    game.expectText("sys_ziwei_shop/pnlGoods#1/txtDiscount", "5折");
    game.expectText("sys_ziwei_shop/pnlGoods#1/pnlCost1/txtCost", "30");
    const Amount yuanbao = model<RoleModel>().getResNum(ResType::YUANBAO);
    game.wait(1);
    game.tap("sys_ziwei_shop/pnlGoods#1/btnBuy");
    game.tap("pop_good_buy/btnSure");
    game.awaitReplies();
    EXPECT_EQ(model<RoleModel>().getResNum(ResType::YUANBAO), yuanbao - 30);
    // The second one today costs the next tier's price.
    game.expectText("sys_ziwei_shop/pnlGoods#1/pnlCost1/txtCost", "60");

    tapAway(game, "pop_tips_goods");
    // The sword takes nearly all the purple sand; then the chips' exchange is refused here, before asking.
    game.tap("sys_ziwei_shop/pnlGoods@3000/btnBuy");
    game.tap("pop_bloody_good_buy/btnSure", 2);
    game.awaitReplies();
    tapAway(game, "pop_tips_goods");
    EXPECT_EQ(game.server().count(M_RoleShop::buyGoods), 2u);
    EXPECT_LT(model<BagModel>().getGoodsCountById(ResType::XINGHE_ZISHA), 200);
    game.tap("sys_ziwei_shop/pnlGoods@50000/btnBuy");
    game.expectToast("星河紫砂不足");
    EXPECT_FALSE(game.isShown("pop_bloody_good_buy"));

    game.tap("sys_ziwei_shop/btnItem3");
    game.waitFor("sys_ziwei_shop/pnlTask#1/btnClaim");
    game.expectText("sys_ziwei_shop/pnlTask#1/txtName", "在紫微宫战胜妖兽1次");
    const Amount sand = model<BagModel>().getGoodsCountById(ResType::XINGHE_ZISHA);
    game.tap("sys_ziwei_shop/pnlTask#1/btnClaim", 2);
    game.awaitReplies();
    tapAway(game, "pop_tips_goods_list");
    EXPECT_EQ(model<BagModel>().getGoodsCountById(ResType::XINGHE_ZISHA), sand + 100);
    game.waitFor("sys_ziwei_shop/pnlTask#1/imgClaimed");
    EXPECT_EQ(game.server().count(M_Task::reqTaskReward), 1u) << "a double tap claims once";
}

// A member who has taken up a unique skill is painted in its look, moved by the skill's order; the player, who has
// not, shows the disciple.
TEST(ZiweiJourney, AMemberWithAUniqueSkillIsPaintedInItsLook) {
    Game game;
    standin::Player& player = game.enter("veteran");
    openPalace(game);
    game.tap(at("node_monster1/btn_fight"));
    game.waitFor("pop_ziwei_team/pnl_member1");
    const std::int64_t mate = standin::strangers().at(0).player.roleId->value();
    game.serve([&] { standin::zwgAddMember(player, mate); });
    game.waitFor("pop_ziwei_team/pnl_member2");
    const auto paintingOf = [&](int place) {
        return dynamic_cast<Image&>(game.waitFor(fmt::format("pop_ziwei_team/pnl_member{}/img_portrait", place)))
            .getTexturePath();
    };
    const int sex = config<GoodsRow>().at(GoodsId(321001)).sex;
    const int skill = static_cast<int>(101 + mate % 3);
    EXPECT_EQ(paintingOf(2), getIconByModelId(RoleModel::getChengxianModelId(sex, skill), MODEL_ICON_TYPE::PAINTING));
    EXPECT_EQ(paintingOf(1), getIconById(GoodsId(321001), MODEL_ICON_TYPE::PAINTING));
}

}  // namespace
}  // namespace cloudstep
