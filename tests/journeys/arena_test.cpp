#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include <fmt/ranges.h>

#include "game/base/goods/goods_info.h"
#include "game/base/lineup_const.h"
#include "game/battle/battle_ctrl.h"
#include "game/battle/battle_mgr.h"
#include "game/battle/stage/battle_stage.h"
#include "game/battle/stage/camp.h"
#include "game/battle/unit/unit.h"
#include "game/challenges/arena/argue_ctrl.h"
#include "game/challenges/arena/argue_model.h"
#include "game/common/widgets/disciple_figure.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/lineup/lineup_model.h"
#include "game/stores/role/role_model.h"
#include "pb/errors/rankedgame.h"
#include "pb/rankedgame.h"
#include "pb/roleshop.h"
#include "runtime/variable.h"
#include "standin/feature.h"
#include "standin/features/arena.h"
#include "standin/features/bag.h"
#include "standin/features/lineup.h"
#include "standin/game_server.h"
#include "support/game/campaign_steps.h"
#include "support/game/rewards.h"
#include "support/game/shapes.h"
#include "ui/components/armature.h"
#include "ui/components/effect.h"
#include "ui/display.h"

namespace cloudstep {
namespace {

constexpr std::string_view kLadder = "sys_argue_main";

Amount held(GoodsId goodsId) {
    return model<BagModel>().getGoodsCountById(goodsId);
}

// The place of the ladder `above` places over the player's own, counted from 1.
std::string placeAbove(int above = 1) {
    const auto own = static_cast<int>(*model<ArgueModel>().getArgueMyPos());
    return fmt::format("{}/nodeRole_{}", kLadder, own + 1 - above);
}

// The place of the ladder that shows the role of that name.
std::string placeNamed(Game& game, std::string_view name) {
    for (int place = 1; place <= 23; ++place) {
        const std::string node = fmt::format("{}/nodeRole_{}", kLadder, place);
        if (game.isShown(node + "/lbl_name") && game.textOf(node + "/lbl_name") == name) return node;
    }
    ADD_FAILURE() << name << " stands on no place of the ladder";
    return {};
}

// The model that a place, or the perch, shows; empty while it shows none.
std::string modelShownAt(Game& game, const std::string& holder) {
    const auto* figure = dynamic_cast<const DiscipleFigure*>(game.find(holder + "/figure"));
    return figure && figure->armature() ? figure->armature()->getId().text() : std::string();
}

// The seats of the enemy column that show someone.
std::set<int> enemySeatsShown(Game& game) {
    std::set<int> seats;
    for (int seat = 1; seat <= LineupConst::kGridCount; ++seat) {
        if (game.isShown(fmt::format("pop_argue_embattle/pnlEnemy{}", seat))) seats.insert(seat);
    }
    return seats;
}

void openArena(Game& game) {
    game.tap("sys_main/btnDouFa");
    game.waitFor(kLadder);
    game.awaitReplies();
    game.wait(2.5);
}

// Without the look at the opponent's lineup, a press goes straight to the fight.
void skipLineups(Game& game) {
    if (game.find(std::string(kLadder) + "/chk_check")->isVisible()) game.tap(std::string(kLadder) + "/chk_check");
    ASSERT_FALSE(model<ArgueModel>().getSeeLineup());
}

// Beats the place above without a look at its lineup, and leaves the card and the rank-up window behind.
void riseOnePlace(Game& game) {
    skipLineups(game);
    game.tap(placeAbove() + "/btn_spine");
    skipBattle(game);
    tapAway(game, "pop_fuben_win");
    game.tap("pop_argue_award/btn_award2");
    game.wait(0.6);
    game.tapAt({display().cx, 120});
    tapUntilGone(game, "pop_argue_up");
}

TEST(ArenaJourney, AChallengeUpTheLadderEndsInACardAndARankUp) {
    Game game;
    standin::Player& player = game.enter("veteran");
    openArena(game);
    ASSERT_EQ(game.server().run([&] { return standin::arenaRankOf(player); }), 36);
    game.expectText(std::string(kLadder) + "/atls_nums", "36");
    game.expectText(std::string(kLadder) + "/lbl_res1", "300");
    const std::string target = placeAbove();
    const std::string name = game.textOf(target + "/lbl_name");
    const Amount prestige = held(ResType::LJSW);

    game.tap(target + "/btn_spine");
    game.waitFor("pop_argue_embattle");
    game.tap("pop_argue_embattle/btnSure");
    skipBattle(game);
    game.expectText("pop_fuben_win/lbl_name", name);
    game.expectText("pop_fuben_win/label_rank1", "36");
    game.expectText("pop_fuben_win/label_rank2", "35");
    game.expectText("pop_fuben_win/lbl_reward1", "20");
    tapAway(game, "pop_fuben_win");

    game.tap("pop_argue_award/btn_award2");
    const std::string won = game.textOf("pop_argue_award/lbl_name2");
    EXPECT_FALSE(won.empty());
    EXPECT_TRUE(game.textOf("pop_argue_award/lbl_name1").empty()) << "the others turn a moment later";
    game.wait(0.6);
    EXPECT_FALSE(game.textOf("pop_argue_award/lbl_name1").empty());
    EXPECT_FALSE(game.textOf("pop_argue_award/lbl_name3").empty());
    game.tap("pop_argue_award/btn_award3");
    EXPECT_EQ(game.textOf("pop_argue_award/lbl_name2"), won) << "a second pick changes nothing";
    game.tapAt({display().cx, 120});

    game.expectText("pop_argue_up/lbl_rank1", "36名");
    game.expectText("pop_argue_up/lbl_rank3", "1名");
    tapUntilGone(game, "pop_argue_up");
    game.expectText("pop_tips_goods", "洗髓丹");
    dismissRewards(game, "pop_tips_goods");
    game.expectText(std::string(kLadder) + "/atls_nums", "35", 5);
    EXPECT_EQ(game.server().run([&] { return standin::arenaRankOf(player); }), 35);
    EXPECT_GT(held(ResType::LJSW), prestige);
}

// The battle fields the opponent that the look at its lineup showed: a robot fights with its squad, each disciple once.
TEST(ArenaJourney, ARobotFightsWithTheSquadThatItsLineupShows) {
    Game game;
    game.enter("veteran");
    openArena(game);
    const std::vector<M_RankedGame::Opponent>& list = model<ArgueModel>().getArgueList();
    std::optional<size_t> robot;
    for (size_t at = *model<ArgueModel>().getArgueMyPos(); at-- > 0;) {
        if (list[at].robotId.has() && *list[at].robotId != 0) {
            robot = at;
            break;
        }
    }
    ASSERT_TRUE(robot.has_value()) << "a robot above the player";
    game.tap(fmt::format("{}/nodeRole_{}/btn_spine", kLadder, *robot + 1));
    game.waitFor("pop_argue_embattle");
    std::multiset<std::string> shown;
    for (int seat = 1; seat <= LineupConst::kGridCount; ++seat) {
        const std::string name = fmt::format("pop_argue_embattle/pnlEnemy{}/txtEnemyName", seat);
        if (game.isShown(name)) shown.insert(game.textOf(name));
    }
    EXPECT_EQ(shown.size(), 3u);
    game.tap("pop_argue_embattle/btnSure");
    game.waitFor("sys_battle", 8);
    game.wait(1);
    std::multiset<std::string> fought;
    for (const Unit* unit : ctrl<BattleCtrl>().getBattleMgr()->getStage().getDefender().getUnits()) {
        fought.insert(unit->attr().name);
    }
    EXPECT_EQ(fought, shown) << fmt::format("the robot fights {} where its lineup shows {}", fought, shown);
}

// After the rise the rank rolls place by place to the new one: each place turns to its digit, and the digits stand
// until the rank's own text comes back, where the places showed nothing of the rank they rolled to.
TEST(ArenaJourney, TheRankRollsPlaceByPlaceToTheNewRank) {
    Game game;
    game.enter("veteran");
    openArena(game);
    riseOnePlace(game);
    dismissRewards(game, "pop_tips_goods");

    const std::string rank = std::string(kLadder) + "/atls_nums";
    const Node& roll = game.waitFor(std::string(kLadder) + "/pnlRoll");
    ASSERT_TRUE(game.waitUntil([&] { return !game.isShown(rank); }, 5)) << "the rank's text gives way to the roll";
    // What each place rolled to, and how many stand at the last frame before the rank's text is back.
    std::vector<std::string> landed;
    size_t standing = 0;
    for (int frame = 0; frame < 300 && !game.isShown(rank); ++frame) {
        standing = 0;
        for (size_t place = 0; place < roll.getChildren().size(); ++place) {
            for (const Node* shown : roll.getChildren()[place]->getChildren()) {
                const auto* digit = dynamic_cast<const Effect*>(shown);
                if (!digit || !digit->hasBone("d0")) continue;
                ++standing;
                landed.resize(std::max(landed.size(), place + 1));
                if (!digit->getAnimation().empty()) landed[place] = digit->getAnimation();
            }
        }
        game.step();
    }
    EXPECT_EQ(landed, (std::vector<std::string>{"effect_3", "effect_5"})) << "the places of 35";
    EXPECT_EQ(standing, 2u) << "both stand until the rank's text is back";
    game.expectText(rank, "35");
}

TEST(ArenaJourney, TheLadderFillsOutwardFromThePlayersPlace) {
    Game game;
    game.enter("veteran");
    game.tap("sys_main/btnDouFa");
    game.waitFor(kLadder);
    game.awaitReplies();
    game.wait(0.2);
    const auto own = *model<ArgueModel>().getArgueMyPos() + 1;
    EXPECT_FALSE(game.textOf(fmt::format("{}/nodeRole_{}/lbl_name", kLadder, own)).empty());
    EXPECT_FALSE(game.textOf(fmt::format("{}/nodeRole_{}/lbl_name", kLadder, own - 1)).empty());
    EXPECT_TRUE(game.textOf(std::string(kLadder) + "/nodeRole_1/lbl_name").empty()) << "the top comes last";
    game.wait(3);
    game.expectText(std::string(kLadder) + "/nodeRole_1/lbl_name", "太虚子");
}

TEST(ArenaJourney, FiveSweepsOfALowerPlaceHoldTheLevelUpUntilTheyAreLeft) {
    Game game;
    game.enter("veteran");
    openArena(game);
    const int level = model<RoleModel>().getLv();
    game.tap(std::string(kLadder) + "/nodeRole_23/btn_fight");
    game.tap("pop_argue_embattle/btnSure");
    game.waitFor("sys_argue_five");
    game.expectText("sys_argue_five/ListView_1", "5");
    game.wait(1);
    EXPECT_GT(model<RoleModel>().getLv(), level) << "the sweeps paid a level";
    EXPECT_FALSE(game.isShown("pop_system_open")) << "held while the results show";
    game.tap("sys_argue_five/btn_finish");
    game.waitFor("pop_system_open");
    game.expectText("pop_tips_goods", "x10");
}

TEST(ArenaJourney, TheShopSellsByTheCountChosenAndOnceWhereOnlyOneIsLeft) {
    Game game;
    game.enter("veteran");
    openArena(game);
    game.tap(std::string(kLadder) + "/btn_shop");
    const Amount prestige = held(ResType::LJSW);
    const Amount pills = held(GoodsId(101001));
    game.tap("sys_argue_shop/pnl_model@进阶丹/btn_convert");
    game.expectText("pop_argue_goods_buy/lblChooseNumber", "1");
    game.tap("pop_argue_goods_buy/btn4");
    // Five are left today.
    game.expectText("pop_argue_goods_buy/lblChooseNumber", "5");
    game.expectText("pop_argue_goods_buy/lblGoldIngotNumber", "500");
    game.tap("pop_argue_goods_buy/btn1");
    game.expectText("pop_argue_goods_buy/lblChooseNumber", "0");
    game.tap("pop_argue_goods_buy/btnSure");
    game.expectToast("没有兑换次数了");
    EXPECT_EQ(game.server().count(M_RoleShop::buyGoods), 0u);

    game.tap("sys_argue_shop/pnl_model@进阶丹/btn_convert");
    game.tap("pop_argue_goods_buy/btn3");
    game.tap("pop_argue_goods_buy/btnSure");
    dismissRewards(game, "pop_tips_goods");
    EXPECT_EQ(held(ResType::LJSW), prestige - 200);
    EXPECT_EQ(held(GoodsId(101001)), pills + 20);
    game.expectText("sys_argue_shop/pnl_model@进阶丹/lbl_condi", "今日可购买3次");

    game.tap("sys_argue_shop/pnl_model@裴无咎魂魄/btn_convert");
    EXPECT_FALSE(game.isShown("pop_argue_goods_buy")) << "the last of a row goes at once";
    dismissRewards(game, "pop_tips_goods");
    game.waitFor("sys_argue_shop/pnl_model@裴无咎魂魄/img_done");

    game.tap("sys_argue_shop/btn_page2");
    game.expectText("sys_argue_shop/ListView_2", "斗法20名可兑换");
    game.expectText("sys_argue_shop/ListView_2", "可兑换");
}

TEST(ArenaJourney, TheLeadersAndTheRankRewardsAndThePrestigeTargets) {
    Game game;
    game.enter("veteran");
    openArena(game);
    game.tap(std::string(kLadder) + "/btn_rank");
    game.expectText("pop_argue_rank/pnl_view1", "太虚子");
    game.expectText("pop_argue_rank/lbl_myRank", "36");
    game.tap("pop_argue_rank/btn_check");
    game.expectText("pop_argue_rank/lbl_title", "查看奖励");
    game.expectText("pop_argue_rank/pnl_view2", "4-10");
    game.tap("pop_argue_rank/btnClose");

    game.tap(std::string(kLadder) + "/btn_receive");
    game.expectText("pop_argue_prestige/lblTile", "声望获取");
    // The mail of the day's rank reward waits, so its target comes first and leads to the reward centre.
    game.expectText("pop_argue_prestige/pnlTableView", "每日排名奖励");
    game.tap("pop_argue_prestige/pnlCell@每日排名奖励/btnCell");
    game.waitFor("pop_reward");
}

TEST(ArenaJourney, AnOpponentWhoMovedMeanwhileIsRefusedAndTheLadderComesAgain) {
    Game game;
    game.enter("veteran");
    openArena(game);
    skipLineups(game);
    const std::string target = placeAbove();
    const std::int64_t rank = *model<ArgueModel>().getArgueList().at(*model<ArgueModel>().getArgueMyPos() - 1).rank;
    game.serve([&] { standin::swapArenaRanks(standin::kHomeServerId, rank, rank - 1); });
    const size_t lists = game.server().count(M_RankedGame::reqChallengeList);
    game.tap(target + "/btn_spine");
    game.expectToast("排名发生变化,数据刷新");
    game.awaitReplies();
    EXPECT_EQ(game.server().count(M_RankedGame::reqChallengeList), lists + 1);
    EXPECT_FALSE(game.isShown("sys_battle"));
    EXPECT_FALSE(ctrl<BattleCtrl>().getIsInBatter()) << "the guard is down again";
}

TEST(ArenaJourney, TapsOnAStalledChallengeSendItOnce) {
    Game game;
    game.enter("veteran");
    openArena(game);
    skipLineups(game);
    game.server().delay(M_RankedGame::challenge, 3);
    const std::string target = placeAbove();
    game.tap(target + "/btn_spine", 2);
    game.waitFor("sys_battle", 8);
    EXPECT_EQ(game.server().count(M_RankedGame::challenge), 1u);
}

TEST(ArenaJourney, APressOnAnotherPlaceWhileTheFigureFliesStartsNoSecondFight) {
    Game game;
    game.enter("veteran");
    openArena(game);
    skipLineups(game);
    game.tap(placeAbove() + "/btn_spine");
    game.tap(fmt::format("{}/nodeRole_{}/btn_fight", kLadder, *model<ArgueModel>().getArgueMyPos() + 2));
    game.waitFor("sys_battle", 5);
    game.wait(1);
    EXPECT_EQ(game.server().count(M_RankedGame::challenge), 1u);
    EXPECT_EQ(game.server().count(M_RankedGame::fastChallenge), 0u);
}

TEST(ArenaJourney, WithoutEnergyAPressOffersTheShopAndFightsNobody) {
    Game game;
    standin::Player& player = game.enter("veteran");
    game.serve([&] {
        standin::spend(player, {{ResType::JINGLI, standin::countOf(player, ResType::JINGLI) - 1}});
        standin::spend(player, {{ResType::HUI_LING_DAN, standin::countOf(player, ResType::HUI_LING_DAN)}});
    });
    openArena(game);
    game.tap(placeAbove() + "/btn_spine");
    game.expectToast("灵力不足");
    game.waitFor("pop_good_buy");
    EXPECT_EQ(game.server().count(M_RankedGame::getEmBattle), 0u);
}

// Drags the ladder upward until it reaches its top.
void climbToTheTop(Game& game) {
    for (int drag = 0; drag < 12; ++drag) game.drag(std::string(kLadder) + "/svLadder", {0, -900}, 0.2);
    game.wait(1);
}

TEST(ArenaJourney, ThePlayersPlaceStandsWholeInTheViewAndTheCloudsHangBesideTheColumn) {
    Game game;
    game.enter("veteran");
    openArena(game);
    const Node& view = *game.find(std::string(kLadder) + "/svLadder");
    const Node& own = *game.find(placeAbove(0));
    const Rect shown = view.getWorldBox();
    const Rect place = own.getWorldBox();
    EXPECT_GE(place.y, shown.y);
    EXPECT_LE(place.y + place.height, shown.y + shown.height);
    // Rank 36 is far from the top ten.
    for (const char* marker : {"pnl_pos_effect1", "pnl_pos_effect2", "pnl_pos3", "pnl_pos10"})
        EXPECT_NE(game.find(fmt::format("{}/{}/cloud", kLadder, marker)), nullptr) << marker;
}

TEST(ArenaJourney, TheSummitAndTheMistSlideLeftOverTheLastStretchToTheTop) {
    Game game;
    game.enter("veteran");
    openArena(game);
    const Node& summit = *game.find(std::string(kLadder) + "/pnl_parent");
    const Node& mist = *game.find(std::string(kLadder) + "/pnl_bottom");
    EXPECT_EQ(summit.getPositionX(), 0);
    const float footHeight = mist.getContentSize().height;
    climbToTheTop(game);
    EXPECT_LT(summit.getPositionX(), -50);
    EXPECT_EQ(mist.getPositionX(), summit.getPositionX());
    EXPECT_LT(mist.getContentSize().height, footHeight);
}

TEST(ArenaJourney, TheFigureLeansTowardThePlaceItFliesToAndStandsStraightOnArriving) {
    Game game;
    game.enter("veteran");
    openArena(game);
    skipLineups(game);
    const Node& figure = *game.find(std::string(kLadder) + "/pnlPerch/figure");
    game.waitUntil([&] { return figure.isVisible(); });
    game.wait(1);
    EXPECT_EQ(figure.getRotation(), 0);
    game.tap(placeAbove() + "/btn_spine");
    game.wait(0.2);
    // The place lies below the perch: the figure leans down toward it.
    EXPECT_GT(std::abs(figure.getRotation()), 5);
    game.waitFor("sys_battle", 5);
    game.wait(0.5);
    EXPECT_EQ(figure.getRotation(), 0);
}

// A role's place shows that role's own leader: the player's own once he has risen to it, and another role of his
// server his, where every role but the cast stood there as one boy in blue.
TEST(ArenaJourney, EachRolesPlaceShowsItsOwnLeader) {
    Game game;
    standin::Player& player = game.enter("veteran");
    standin::Player& other = game.server().player("veteran2");
    // He takes the first free rank of the veterans, just below the player's.
    game.server().run([&] {
        standin::arenaRankOf(player);
        standin::arenaRankOf(other);
    });
    // He has learnt the first unique skill of his sex, whose form his leader takes.
    const std::string othersLeader = std::to_string(RoleModel::getChengxianModelId(RoleModel::male, 101));
    const Item* leader = model<BagModel>().getGoodsInfoByItemId(model<LineupModel>().getLeaderItemId());
    ASSERT_NE(leader, nullptr);
    const std::string ownLeader = std::to_string(model<BagModel>().getGoodsModel(leader->goodsId));
    openArena(game);
    EXPECT_EQ(modelShownAt(game, placeNamed(game, "风吟子")), othersLeader);
    EXPECT_EQ(modelShownAt(game, std::string(kLadder) + "/pnlPerch"), ownLeader);

    riseOnePlace(game);
    // Once the rank-up window is gone the player's place shows him again, before his figure flies up to the perch.
    const std::string own = placeAbove(0);
    ASSERT_TRUE(game.waitUntil([&] { return game.textOf(own + "/lbl_name") == "云中客"; }, 3));
    EXPECT_EQ(modelShownAt(game, own), ownLeader);
    EXPECT_EQ(modelShownAt(game, placeNamed(game, "风吟子")), othersLeader);
}

// The look at a role's lineup shows the seats that hold a disciple, and hides the rest whatever the server sends: no
// empty seat comes as a head without a picture under the opponent's own name.
TEST(ArenaJourney, ALookAtALineupShowsOnlyTheSeatsThatHoldSomeone) {
    Game game;
    standin::Player& player = game.enter("veteran");
    standin::Player& other = game.server().player("veteran2");
    int leaderAt = 0;
    const std::set<int> filled = game.server().run([&] {
        standin::arenaRankOf(player);
        standin::arenaRankOf(other);
        std::set<int> seats;
        int position = 0;
        for (const M_Lineup::OrderEntry& entry : standin::lineupOf(other).embtlOrder) {
            ++position;
            if (standin::gridOf(other, entry.idx).discItemId) seats.insert(position);
            if (entry.idx == LineupConst::kLeaderGrid) leaderAt = position;
        }
        return seats;
    });
    ASSERT_FALSE(filled.contains(LineupConst::kGridCount)) << "his aid's seat is empty";
    openArena(game);
    // The server sends the seats that hold a disciple, and no others.
    const std::vector<ArgueOpponent>& ladder = model<ArgueModel>().getArgueList();
    const auto his = std::ranges::find_if(ladder, [&](const ArgueOpponent& entry) {
        return entry.roleId.has() && entry.roleId->value() == other.roleId();
    });
    ASSERT_NE(his, ladder.end());
    std::set<int> sent;
    Owner asker;
    ctrl<ArgueCtrl>().getEmBattle(ArgueCtrl::targetOf(*his, *model<ArgueModel>().getArgueMyRank()),
                                  asker.guard([&](std::optional<M_RankedGame::EnemyLineup> lineup) {
                                      for (const M_RankedGame::EnemySeat& one : *lineup->list) {
                                          sent.insert(static_cast<int>(*one.index));
                                      }
                                  }));
    game.awaitReplies();
    EXPECT_EQ(sent, filled);

    const std::string seat = placeNamed(game, "风吟子");
    game.tap(seat + "/btn_spine");
    game.waitFor("pop_argue_embattle");
    EXPECT_EQ(enemySeatsShown(game), filled);
    game.expectText(fmt::format("pop_argue_embattle/pnlEnemy{}", leaderAt), "风吟子");
    game.tap("pop_argue_embattle/btnClose");
    game.waitForGone("pop_argue_embattle");

    using Seat = M_RankedGame::EnemySeat;
    const struct {
        std::vector<Seat> seats;
        std::set<int> shown;
    } hostile[]{
        // By seat: the empty ones name neither a disciple nor a monster.
        {{{.index = 1, .confId = GoodsId(350025), .quality = 5, .nickname = "风吟子"},
          {.index = 3, .quality = 0, .nickname = "风吟子"},
          {.index = 7, .nickname = "风吟子"}},
         {1}},
        // In list order, one empty between two disciples.
        {{{.confId = GoodsId(350025), .quality = 5}, {.nickname = "风吟子"}, {.confId = GoodsId(350026), .quality = 4}},
         {1, 3}},
    };
    for (const auto& reply : hostile) {
        game.serve([&] {
            standin::on(M_RankedGame::getEmBattle,
                        [seats = reply.seats](standin::Player&, const M_RankedGame::Target&) {
                            return M_RankedGame::EnemyLineup{.list = seats};
                        });
        });
        game.tap(seat + "/btn_spine");
        game.waitFor("pop_argue_embattle");
        EXPECT_EQ(enemySeatsShown(game), reply.shown);
        game.tap("pop_argue_embattle/btnClose");
        game.waitForGone("pop_argue_embattle");
    }
}

// The look at a role's lineup lists his disciples in the order he fights them, which he set himself: here his fourth
// grid first and his leader second, where it listed them by grid, the leader first.
TEST(ArenaJourney, ALookAtARolesLineupListsThemInTheOrderHeFights) {
    Game game;
    standin::Player& player = game.enter("veteran");
    standin::Player& other = game.server().player("veteran2");
    const std::vector<GoodsId> fighting = game.server().run([&] {
        standin::arenaRankOf(player);
        standin::arenaRankOf(other);
        std::vector<M_Lineup::OrderEntry>& order = standin::lineupOf(other).embtlOrder;
        order = {{.idx = GridId(4)}, {.idx = GridId(1)}, {.idx = GridId(6)}, {.idx = GridId(5)},
                 {.idx = GridId(3)}, {.idx = GridId(2)}, {.idx = GridId(7)}};
        std::vector<GoodsId> disciples;
        for (const M_Lineup::OrderEntry& entry : order) {
            const LineupGrid& grid = standin::gridOf(other, entry.idx);
            disciples.push_back(grid.discItemId ? standin::itemOf(other, grid.discItemId).goodsId : GoodsId());
        }
        return disciples;
    });
    ASSERT_TRUE(fighting[0] && fighting[1] && fighting[2]) << "he has disciples in his first six grids";
    openArena(game);
    game.tap(placeNamed(game, "风吟子") + "/btn_spine");
    game.waitFor("pop_argue_embattle");
    for (size_t at = 0; at < fighting.size(); ++at) {
        const std::string row = fmt::format("pop_argue_embattle/pnlEnemy{}", at + 1);
        if (!fighting[at]) {
            EXPECT_FALSE(game.isShown(row)) << row;
            continue;
        }
        const bool leads = RoleModel::isLeadDiscipleByGoodsId(fighting[at]);
        EXPECT_EQ(game.textOf(row + "/txtEnemyName"), leads ? "风吟子" : getGoodsName(fighting[at])) << row;
    }
}

// On every shape of screen the player's leader is seen within two seconds of the arena's opening, perched on its cloud
// in the top panel beside his rank, whole on the screen; his place on the ladder keeps his name and power, its own
// figure hidden while the leader rides above.
TEST(ArenaJourney, OnEveryShapeTheLeaderPerchesWithinTwoSecondsOfTheOpening) {
    forEachShape([](Game& game) {
        game.enter("veteran");
        game.tap("sys_main/btnDouFa");
        game.waitFor(kLadder);
        const std::string figure = std::string(kLadder) + "/pnlPerch/figure";
        ASSERT_TRUE(game.waitUntil([&] { return game.isShown(figure + "/cloud"); }, 2));
        const Rect top = static_cast<Widget&>(game.waitFor(std::string(kLadder) + "/pnl_top")).getWorldBox();
        const Rect body = static_cast<Widget&>(game.waitFor(figure)).getWorldBox();
        EXPECT_TRUE(top.contains(body.origin()) && top.contains({body.maxX(), body.maxY()}))
            << "the leader stands at " << body.minX() << ".." << body.maxX() << " × " << body.minY() << ".."
            << body.maxY() << " in the top panel's " << top.minX() << ".." << top.maxX() << " × " << top.minY() << ".."
            << top.maxY();
        EXPECT_FALSE(modelShownAt(game, std::string(kLadder) + "/pnlPerch").empty());
        const std::string own = placeAbove(0);
        EXPECT_EQ(game.textOf(own + "/lbl_name"), "云中客");
        EXPECT_TRUE(game.isShown(own + "/lbl_fight"));
    });
}

// Steps until the leader is seen riding in, and checks where: placed level with the player's own place, where his own
// figure stood, it sets off from beyond the left edge of the screen, and 0.4 s later stands on its perch.
constexpr double kRideSeconds = 0.4;

void expectRideUpFromOwnPlace(Game& game, double within) {
    const std::string figure = std::string(kLadder) + "/pnlPerch/figure";
    const Node& rider = widget(game.waitFor(std::string(kLadder) + "/pnlPerch"), "figure");
    std::optional<Rect> placed;
    const bool seen = game.waitUntil(
        [&] {
            if (!rider.isVisible()) placed = rider.getWorldBox();
            return game.isShown(figure);
        },
        within);
    ASSERT_TRUE(seen) << "the leader rides in";
    const Rect first = rider.getWorldBox();
    const Rect own = widget(game.waitFor(placeAbove(0)), "figure").getWorldBox();
    EXPECT_FALSE(game.isShown(placeAbove(0) + "/figure")) << "his place's own figure gives way to the rider";
    ASSERT_TRUE(placed.has_value());
    EXPECT_NEAR(placed->center().y, own.center().y, 1) << "placed level with his place";
    EXPECT_LE(placed->maxX(), 0) << "beyond the left edge";
    // Seen as the ride begins, at most one frame's travel from where it was placed.
    const Rect perch = game.find(std::string(kLadder) + "/pnlPerch")->getWorldBox();
    const double step = TestDriver::kFrameSeconds / kRideSeconds;
    EXPECT_NEAR(first.center().y, own.center().y, std::abs(perch.center().y - own.center().y) * step + 1)
        << "first seen level with his place, at " << first.center().y << " where his place stands at " << own.minY()
        << ".." << own.maxY();
    EXPECT_LE(first.minX(), 0) << "first seen at the left edge";
    game.wait(kRideSeconds + 0.05);
    EXPECT_NEAR(rider.getWorldBox().center().y, perch.center().y, 1) << "on its perch";
    EXPECT_NEAR(rider.getWorldBox().center().x, perch.center().x, 1) << "on its perch";
}

// The leader rides up to its perch from his place's height, at the arena's opening on every shape of screen and
// again after a won fight, where it was first seen at the perch's own height and slid in flat.
TEST(ArenaJourney, TheLeaderRidesUpToThePerchFromLevelWithThePlayersPlace) {
    forEachShape([](Game& game) {
        game.enter("veteran");
        game.tap("sys_main/btnDouFa");
        game.waitFor(kLadder);
        expectRideUpFromOwnPlace(game, 4);
    });
    Game game;
    game.enter("veteran");
    openArena(game);
    riseOnePlace(game);
    dismissRewards(game, "pop_tips_goods");
    // His place shows him again; he looks about the ladder, and his figure jumps and rides up.
    ASSERT_TRUE(game.waitUntil([&] { return game.textOf(placeAbove(0) + "/lbl_name") == "云中客"; }, 3));
    game.drag(std::string(kLadder) + "/svLadder", {0, 60}, 0.2);
    expectRideUpFromOwnPlace(game, 3);
}

// The leader rides in with nothing under it, and its cloud gathers only as it perches, 0.65 s after the ride begins,
// when the puff at the perch is gone; it leaves the cloud again to fly to a fight.
TEST(ArenaJourney, TheLeaderPerchesOnItsCloud) {
    Game game;
    game.enter("veteran");
    game.tap("sys_main/btnDouFa");
    game.waitFor(kLadder);
    const std::string perch = std::string(kLadder) + "/pnlPerch";
    const std::string figure = perch + "/figure";
    ASSERT_TRUE(game.waitUntil([&] { return game.isShown(figure); }, 5));
    EXPECT_FALSE(game.isShown(figure + "/cloud")) << "no cloud while it rides in";
    int frames = 0;
    bool puffed = false;
    while (!game.isShown(figure + "/cloud") && frames < 60) {
        puffed = puffed || game.isShown(perch + "/perchEffect");
        game.step();
        ++frames;
    }
    const double seconds = frames * TestDriver::kFrameSeconds;
    EXPECT_NEAR(seconds, 0.55, 0.05) << "it is seen 0.1 s into the ride, and perches 0.65 s into it";
    EXPECT_TRUE(puffed) << "a puff of cloud at the perch as it arrives";
    EXPECT_FALSE(game.isShown(perch + "/perchEffect")) << "gone as it perches";
    const auto* cloud = dynamic_cast<const Effect*>(game.find(figure + "/cloud"));
    ASSERT_NE(cloud, nullptr);
    EXPECT_EQ(cloud->getAnimation(), "effect_2");
    EXPECT_TRUE(cloud->isLoop());
    game.wait(3);
    EXPECT_TRUE(game.isShown(figure + "/cloud")) << "it rides on it for as long as it perches";

    skipLineups(game);
    game.tap(placeAbove() + "/btn_spine");
    game.wait(0.2);
    EXPECT_TRUE(game.isShown(figure));
    EXPECT_FALSE(game.isShown(figure + "/cloud")) << "it flies to the fight without it";
}

}  // namespace
}  // namespace cloudstep
