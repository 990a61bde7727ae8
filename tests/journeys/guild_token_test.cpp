#include <gtest/gtest.h>

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "game/base/battle_guard.h"
#include "game/base/quality.h"
#include "game/social/guild/guild_windows.h"
#include "game/social/guild_token/guild_token_ctrl.h"
#include "game/social/guild_token/guild_token_windows.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/role/role_model.h"
#include "pb/errors/lingfu.h"
#include "pb/lingfu.h"
#include "standin/feature.h"
#include "standin/features/battle.h"
#include "standin/features/role.h"
#include "support/game/campaign_steps.h"
#include "support/game/game.h"
#include "support/game/guild_steps.h"
#include "support/game/shapes.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// Needs the main screen in front and a role that belongs to an alliance. It returns once the first
// hall is drawn, so callers can read slots straight away.
void openHall(Game& game) {
    game.tap("sys_main/btnLianMeng");
    game.tap("sys_guild_info/img_extn1");
    game.tap("sys_guild_info/btn_extn2");
    game.waitFor("sys_guild_token/pnlHall1");
}

// Waiting for 玄武's row rather than the bare window means the list has been filled before a caller
// picks a token from it.
void openLooting(Game& game) {
    openHall(game);
    game.tap("sys_guild_token/btnRob");
    game.waitFor("sys_guild_token_rob/pnlToken@玄武");
}

// From the token's details through the embattle editor.
void startLoot(Game& game, std::string_view token) {
    // The token's name selects its row after the @. The steps stop at the confirmation, before any
    // battle is skipped, so a test can also use them for a loot that the server refuses.
    game.tap(fmt::format("sys_guild_token_rob/pnlToken@{}/btnToken", token));
    game.tap("pop_token_details/btnRob");
    game.tap("pop_argue_embattle/btnSure");
}

// Leaves the result window open, won or lost. A caller that goes on to other screens has to tap it
// away first.
void rob(Game& game, std::string_view token) {
    startLoot(game, token);
    skipBattle(game);
}

// The role here is an ordinary member with a single loot, which sets the order: refusals that cost
// nothing come first, then the one loot that counts, then the refusals that follow from having
// spent it.
TEST(GuildTokenJourney, AnotherAlliancesTokenIsLootedAndTheWinNamesItWhileProtectionAndTheLootsLeftHold) {
    Game game;
    game.enter("veteran");
    openHall(game);
    game.expectText("sys_guild_token/pnlHall2/pnlSlot1/txtName", "麒麟");
    game.expectText("sys_guild_token/pnlHall2/pnlSlot1/txtDefender", model<RoleModel>().getName());
    EXPECT_FALSE(game.isShown("sys_guild_token/pnlHall4")) << "the alliance has three halls of slots";
    EXPECT_TRUE(game.isShown("sys_guild_token/imgRobDot")) << "a loot is left";
    EXPECT_TRUE(redDots().isLit(redDots().idOf(sys_guild_info, "btn_extn2"))) << "and the hub's token button says so";
    game.tap("sys_guild_token/pnlHall1/pnlSlot2/btnAdd");
    game.expectToast("上仙，你没有设置守卫的权限");

    game.tap("sys_guild_token/btnRob");
    game.waitFor("sys_guild_token_rob/pnlToken@玄武");
    game.expectText("sys_guild_token_rob/txtTimes", "1");
    // Matching the start and the end leaves the running digits free: anything from 01:00 to 01:09
    // passes, so time spent on the earlier steps does not break the check.
    const std::string shield = game.textOf("sys_guild_token_rob/pnlToken@青龙/txtHall");
    EXPECT_TRUE(shield.starts_with("01:0") && shield.ends_with(" 可抢夺")) << shield;
    EXPECT_TRUE(game.textOf("sys_guild_token_rob/pnlToken@白虎/txtLeft").starts_with("剩余 26:0"));
    game.expectText("sys_guild_token_rob/pnlToken@太乙/txtGuild", "暂无道盟获得");
    game.tap("sys_guild_token_rob/pnlToken@青龙/btnToken");
    game.tap("pop_token_details/btnRob");
    game.expectToast("该令符处于保护时间，无法抢夺");
    // The refusal also closes the details, which is why the next token can be tapped in the list
    // without closing anything.
    EXPECT_FALSE(game.isShown("pop_token_details"));

    // The holder has to be read before the loot, since afterwards the row names the player's own
    // alliance. The prefix is cut by its length in bytes, which is what substr counts in, so the
    // multi-byte characters are not split.
    const std::string holder =
        game.textOf("sys_guild_token_rob/pnlToken@玄武/txtGuild").substr(std::string("道盟:").size());
    rob(game, "玄武");
    game.waitFor("pop_fuben_win/pnlDown/txtGoodsName");
    game.expectText("pop_fuben_win/pnlDown/txtGoodsName", "玄武");
    game.expectText("pop_fuben_win/pnlDown/txtName", holder);
    game.expectText("pop_fuben_win/pnlDown/txtGong", "200");
    tapAway(game, "pop_fuben_win");
    EXPECT_FALSE(game.isShown("pop_tips_goods_list")) << "the loot shows no drops";
    game.expectText("sys_guild_token_rob/txtTimes", "0");
    game.expectText("sys_guild_token_rob/pnlToken@玄武/txtGuild", "道盟:" + *model<GuildModel>().getGuildName());

    game.tap("sys_guild_token_rob/pnlToken@白虎/btnToken");
    game.tap("pop_token_details/btnRob");
    game.expectToast("次数已经用完了");
    // Of three attempts just the one on 玄武 was sent. 青龙 under protection and 白虎 with no loots left
    // were both turned down by the client.
    EXPECT_EQ(game.server().count(M_Lingfu::lootLingFu), 1u);
    game.tap("sys_guild_token_rob/pnlToken@玄武/btnToken");
    EXPECT_FALSE(game.isShown("pop_token_details/btnRob")) << "the alliance's own token";
}

// Here the role founds its own alliance and so may set guards, which the member of the test before
// could not. The steps build on each other: a slot needs its guard before it can take a token, and
// a token has to be looted before it can be placed.
TEST(GuildTokenJourney, AChiefGuardsASlotPlacesALootedTokenAndWaitsOutTheCooldowns) {
    Game game;
    game.enter("veteran");
    foundAlliance(game, "令符盟");
    game.tap("sys_guild_info/img_extn1");
    game.tap("sys_guild_info/btn_extn2");
    game.waitFor("sys_guild_token/pnlHall1/pnlSlot1/btnAdd");
    game.waitFor("sys_guild_token/pnlHall1/pnlSlot1/imgDot");
    game.tap("sys_guild_token/pnlHall1/pnlSlot1/btnAdd");
    game.tap("pop_select_member/btnSure");
    EXPECT_FALSE(game.isShown("pop_select_member")) << "confirming with nobody chosen only closes";
    // A count of zero proves something only after outstanding traffic has settled; a request still
    // on its way would otherwise be missed.
    game.awaitReplies();
    EXPECT_EQ(game.server().count(M_Lingfu::setLingfuDefender), 0u);
    game.tap("sys_guild_token/pnlHall1/pnlSlot1/btnAdd");
    game.tap("pop_select_member/pnlRow#1/chkPick");
    game.tap("pop_select_member/btnSure");
    game.expectText("sys_guild_token/pnlHall1/pnlSlot1/txtDefender", model<RoleModel>().getName());
    // A fresh cooldown of a full minute is written 00:60, not 01:00. The token's cooldown below
    // follows the same form.
    game.expectText("sys_guild_token/txtDefenderCd", "00:60");
    // A defender of the hall comes first with the guard's sign, and cannot be chosen again.
    game.tap("sys_guild_token/pnlHall1/pnlSlot2/btnDefender");
    game.waitFor("pop_select_member/pnlRow#1/imgDefender");
    EXPECT_FALSE(game.isShown("pop_select_member/pnlRow#1/chkPick"));
    game.tap("pop_select_member/btnCancel");
    // Opens the picker directly for hall 1, slot 2, without going through the hall's buttons, so
    // that the confirmation itself is what meets the cooldown. The count below stays at 1: the
    // first guard was sent and this one was not.
    viewMgr().showUI(pop_select_member, {.branch = 1, .idx = 2});
    game.tap("pop_select_member/pnlRow#1/chkPick");
    game.tap("pop_select_member/btnSure");
    game.expectToast("更换守卫冷却中");
    game.awaitReplies();
    EXPECT_EQ(game.server().count(M_Lingfu::setLingfuDefender), 1u);

    game.tap("sys_guild_token/btnRob");
    rob(game, "玄武");
    tapAway(game, "pop_fuben_win");
    game.tap("sys_guild_token_rob/btnClose");
    // Guarded without a token, the slot's add button chooses the token.
    game.tap("sys_guild_token/pnlHall1/pnlSlot1/btnAdd");
    game.waitFor("sys_guild_token_list/pnlRow@玄武");
    game.tap("sys_guild_token_list/pnlRow@玄武/btn_get");
    game.expectText("sys_guild_token/pnlHall1/pnlSlot1/txtName", "玄武");
    // Accepts 71:50 to 71:59, so a token placed moments ago passes although its time has already
    // begun to run down from 72.
    EXPECT_TRUE(game.textOf("sys_guild_token/pnlHall1/pnlSlot1/txtLeft").starts_with("剩余 71:5"));
    game.expectText("sys_guild_token/txtTokenCd", "00:60");
    EXPECT_TRUE(game.shows("sys_guild_token/txtAttr1", "暴击+1.5%"));
    // One second more than the 60 of either cooldown. The guard's began earlier than the token's,
    // so when the later one has run out both labels must be gone.
    game.wait(61);
    EXPECT_FALSE(game.isShown("sys_guild_token/txtTokenCd"));
    EXPECT_FALSE(game.isShown("sys_guild_token/txtDefenderCd"));
}

TEST(GuildTokenJourney, TheRecordsTellLootsBothWaysAndAMembersLootDropsTheTokenBubble) {
    Game game;
    game.enter("veteran");
    openHall(game);
    game.tap("sys_guild_token/btnRecord");
    game.waitFor("pop_token_records/pnlRow#2");
    game.expectText("pop_token_records/pnlRow#1/txtTitle", "令符争夺成功");
    game.expectText("pop_token_records/pnlRow#1/txtTime", "3小时前");
    game.expectText("pop_token_records/pnlRow#2/txtTime", "2天前");
    EXPECT_TRUE(game.textOf("pop_token_records/pnlRow#2/txtDesc").starts_with("本盟守卫的朱雀令符被"));
    const std::string taken = game.textOf("pop_token_records/pnlRow#1/txtDesc");
    // Guards against a doubled syllable where a name meets the suffix 令符: a name already ending in
    // 令 would read 令令符. The bubble's text is held to the same rule further down.
    EXPECT_TRUE(taken.ends_with("令符") && taken.find("令令") == std::string::npos) << taken;
    // A loot the alliance won offers no way onward, while the one it suffered in row 2 has a
    // button leading to the loot list.
    EXPECT_FALSE(game.isShown("pop_token_records/pnlRow#1/btn_go"));
    game.tap("pop_token_records/pnlRow#2/btn_go");
    game.waitFor("sys_guild_token_rob");
    EXPECT_FALSE(game.isShown("pop_token_records"));

    game.wait(31);
    game.waitFor("pop_guild_red_pao/pnlPao5");
    game.tap("pop_guild_red_pao/pnlPao5");
    const std::string bubble = game.textOf("pop_receive_invitation/pnlTableView");
    EXPECT_TRUE(bubble.find("玄武令符") != std::string::npos && bubble.find("令令") == std::string::npos) << bubble;
    game.tap("pop_receive_invitation/@前  往");
    game.waitFor("sys_guild_token");
}

TEST(GuildTokenJourney, ARefusedOrStalledLootLeavesOneBattleAtMostAndHostileRepliesDrawOnlyKnownTokens) {
    Game game;
    game.enter("veteran");
    openLooting(game);
    // The refusal answers one request. The loot sent later in this test goes through to a battle.
    game.server().refuse(M_Lingfu::lootLingFu, LingfuError::inProtectTime);
    startLoot(game, "玄武");
    game.expectToast("对方处于保护期");
    EXPECT_FALSE(battleGuard().getIsInBatter()) << "a refused loot frees the battle guard";

    // Holding the reply back keeps the first request unanswered while the second call is made,
    // which is the case the guard has to catch.
    game.server().delay(M_Lingfu::lootLingFu, 2);
    const std::vector<LingfuToken>& all = model<TokenModel>().getAllLingfu();
    // Finds the token by its id through a projection, and relies on id 4 being in the list, since
    // the result is dereferenced unchecked. The copy stays valid whatever later replies do to the
    // model's list.
    const LingfuToken target = *std::ranges::find(all, 4, [](const LingfuToken& token) { return *token.lingfuId; });
    ctrl<TokenCtrl>().lootLingFu(target.lingfuId, target);
    ctrl<TokenCtrl>().lootLingFu(target.lingfuId, target);
    game.awaitReplies();
    EXPECT_EQ(game.server().count(M_Lingfu::lootLingFu), 2u) << "the refused one and one of the two";
    skipBattle(game);
    tapAway(game, "pop_fuben_win");

    // From here on the token list is answered with two entries: id 99, which the client does not
    // know, and id 2, which is 白虎, held by an alliance whose name looks like markup. That name
    // must appear letter for letter and not be read as an image.
    game.server().run([] {
        standin::on(M_Lingfu::reqAllLingfu, [](standin::Player&) {
            M_Lingfu::TokenList reply;
            reply.list.push_back({.lingfuId = 99, .guildName = "无名", .firstGuildName = "无名"});
            reply.list.push_back({.lingfuId = 2, .guildName = "<img src='../x.png'/>", .firstGuildName = "旧主"});
            return reply;
        });
    });
    // Leaving and reopening the list makes the client ask again, so the replaced answer is the one
    // drawn.
    game.tap("sys_guild_token_rob/btnClose");
    game.tap("sys_guild_token/btnRob");
    game.waitFor("sys_guild_token_rob/pnlToken@白虎");
    game.expectText("sys_guild_token_rob/pnlToken@白虎/txtGuild", "道盟:<img src='../x.png'/>");
    // Eight rows stand although the reply had two entries, so the rows do not depend on what was
    // sent. A row for id 99 would have made nine.
    EXPECT_EQ(game.findAll("sys_guild_token_rob/pnlToken").size(), 8u) << "the unknown token is left out";
}

// The guards of a token that no member defends are monsters: the embattle editor shows each by its row's name, at
// quality 1 where the server gives none, and one whose id names no row as it was sent.
TEST(GuildTokenJourney, MonsterGuardsShowTheirRowsNamesAtQualityOneAndOneWithoutARowAsSent) {
    Game game;
    game.enter("veteran");
    openLooting(game);
    game.server().run([] {
        standin::on(M_Lingfu::reqLootEmBattle, [](standin::Player&, std::int64_t) {
            M_Lingfu::Guards guards{.isMonster = true};
            guards.list.push_back({.index = 1, .confId = 580101, .monsterLv = 40});
            guards.list.push_back({.index = 2, .confId = 580103, .quality = 6, .monsterLv = 40});
            guards.list.push_back({.index = 3, .confId = 580199, .quality = 4, .nickname = "无名"});
            return guards;
        });
    });
    game.tap("sys_guild_token_rob/pnlToken@玄武/btnToken");
    game.tap("pop_token_details/btnRob");
    game.waitFor("pop_argue_embattle");
    // Seat, expected name and expected quality. Seat 1 was sent without a quality and must come
    // out as 1; seats 2 and 3 keep the 6 and 4 they were sent with. Both the name's colour and the
    // tag's picture are derived from that number.
    const std::tuple<int, std::string_view, int> rows[] = {{1, "守令天兵", 1}, {2, "镇令灵兽", 6}, {3, "", 4}};
    for (const auto& [seat, name, quality] : rows) {
        const std::string row = fmt::format("pop_argue_embattle/pnlEnemy{}", seat);
        const auto& shown = dynamic_cast<Text&>(game.waitFor(row + "/txtEnemyName"));
        EXPECT_EQ(shown.getString(), name) << seat;
        EXPECT_EQ(shown.getTextColor(), getColorByQuality(quality)) << seat;
        EXPECT_EQ(dynamic_cast<Image&>(game.waitFor(row + "/imgEnemyQuality")).getTexturePath(),
                  ImgQualityTagNotBlank(quality))
            << seat;
    }
}

// A lost loot names no token, asks for nothing, and shows the contribution of a reply without rewards as 0.
TEST(GuildTokenJourney, ALostLootWithoutRewardsShowsNoTokenAndNoContribution) {
    Game game;
    game.enter("veteran");
    openLooting(game);
    // Requests from opening the screens must be finished before the count is taken below, or a
    // late one would look as if the lost loot had caused it.
    game.awaitReplies();
    game.server().run([] {
        standin::on(M_Lingfu::lootLingFu, [](standin::Player& player, std::int64_t) {
            const auto outcome = standin::fightMonsters(player, {standin::monster(580103, 90, 1000)});
            // Filling just the result and the report leaves the rewards out of the reply, which is
            // the case the window has to show as 0.
            return M_Lingfu::Loot{.ret = standin::retOf(outcome), .report = standin::recordOf(outcome)};
        });
    });
    const size_t asked = game.server().count(M_Lingfu::reqGuildLingfuInfo);
    rob(game, "玄武");
    game.waitFor("pop_fuben_failure/pnlDown/txtGong");
    game.expectText("pop_fuben_failure/pnlDown/txtGong", "0");
    EXPECT_FALSE(game.isShown("pop_fuben_failure/pnlDown/txtGoodsName"));
    EXPECT_FALSE(game.isShown("pop_fuben_failure/pnlDown/imgReward"));
    game.awaitReplies();
    EXPECT_EQ(game.server().count(M_Lingfu::reqGuildLingfuInfo), asked);
}

// The role is expelled while its halls are on the way: the push that says so comes before the reply.
TEST(GuildTokenJourney, HallsThatComeAfterThePlayerLeftTheAllianceChangeNothing) {
    Game game;
    game.enter("veteran");
    game.tap("sys_main/btnLianMeng");
    game.waitFor("sys_guild_info");
    game.awaitReplies();
    const size_t slots = model<TokenModel>().getLingfuLoadList().size();
    game.server().run([] {
        standin::on(M_Lingfu::reqGuildLingfuInfo, [](standin::Player& player) {
            // The role is changed inside the handler, before its return value becomes the reply,
            // and this is what puts the push ahead of the halls.
            standin::changeRole(player, {.guildId = 0});
            M_Lingfu::Info info;
            info.loadList.push_back({.branch = 1, .idx = 1});
            return info;
        });
    });
    ctrl<TokenCtrl>().reqGuildLingfuInfo();
    game.waitFor("sys_main");
    game.awaitReplies();
    EXPECT_EQ(model<TokenModel>().getLingfuLoadList().size(), slots);
}

// In each hall, whatever its slots hold, their 换守卫 buttons stand side by side at the foot of their slots.
TEST(GuildTokenShapes, TheGuardButtonsOfAHallStandSideBySideAtTheFootOfTheirSlots) {
    forEachShape([](Game& game) {
        game.enter("veteran");
        openHall(game);
        game.wait(0.5);
        // Counts the halls that were really measured. Hidden ones are skipped, so without the
        // check at the end a screen showing none would pass.
        size_t halls = 0;
        for (int hall = 1; hall <= 4; ++hall) {
            const std::string name = fmt::format("sys_guild_token/pnlHall{}", hall);
            if (!game.isShown(name)) continue;
            ++halls;
            const std::string heading = game.textOf(name + "/txtHall");
            std::vector<Rect> buttons;
            for (int slot = 1; slot <= 2; ++slot) {
                const std::string column = fmt::format("{}/pnlSlot{}", name, slot);
                if (!game.isShown(column + "/btnDefender")) continue;
                const Rect button = game.waitFor(column + "/btnDefender").getWorldBox();
                const Rect within = game.waitFor(column).getWorldBox();
                // One unit of slack for rounding: with the slot's foot at y 100, a button at 99
                // passes and one at 98 fails.
                EXPECT_GE(button.minY(), within.minY() - 1)
                    << heading << "'s slot " << slot << ": its button at y " << button.minY()
                    << " runs out of the slot at y " << within.minY();
                buttons.push_back(button);
            }
            // A hall with no guard buttons leaves the list empty and the loop does not run, so
            // front() is not reached on an empty vector.
            for (const Rect& button : buttons) {
                EXPECT_FLOAT_EQ(button.minY(), buttons.front().minY())
                    << heading << "'s buttons stand at y " << buttons.front().minY() << " and " << button.minY();
            }
        }
        EXPECT_GE(halls, 3U);
    });
}

}  // namespace
}  // namespace cloudstep
