#include <gtest/gtest.h>

#include <fmt/format.h>

#include "game/base/fuben_config.h"
#include "game/base/res_type.h"
#include "game/battle/battle_ctrl.h"
#include "game/battle/report/battle_report.h"
#include "game/challenges/bloody/bloody_model.h"
#include "game/stores/role/role_model.h"
#include "pb/errors/shijuezhen.h"
#include "pb/roleshop.h"
#include "pb/shijuezhen.h"
#include "platform/json.h"
#include "runtime/config.h"
#include "runtime/variable.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "standin/features/bloody.h"
#include "standin/features/lineup.h"
#include "standin/features/role.h"
#include "standin/features/task.h"
#include "support/game/campaign_steps.h"
#include "ui/components/html_label.h"

namespace cloudstep {
namespace {

constexpr std::string_view kStage = "sys_bloody_guard";
// Given to the server as the enemies' strength, these two decide the outcome beforehand: the cases
// that expect a win set the weak one, those that expect a loss the strong one.
constexpr double kWeak = 0.05;
constexpr double kStrong = 400;
// The distance between two rows of the lineup review, from which the length of a drag is worked
// out.
constexpr float kEmbattleRowPitch = 109;

std::string at(std::string_view window, std::string_view path) {
    return std::string(window) + "/" + std::string(path);
}

// Walks the label line by line and keeps the texture path of each element that is an Image; the
// cast yields null for the others, which are passed over. The paths keep their reading order.
std::vector<std::string> picturesIn(const RichText& label) {
    std::vector<std::string> pictures;
    for (const RichText::Line& line : label.getElements()) {
        for (const RichText::Element& entry : line) {
            if (const auto* picture = dynamic_cast<const Image*>(entry.element)) {
                pictures.push_back(picture->getTexturePath());
            }
        }
    }
    return pictures;
}

// Needs the main window on screen. It waits for the replies but for no particular window, because
// the way in leads to the stage, the start screen, the choice of buffs or a notice, depending on
// the run; the caller waits for the one it expects.
void openTower(Game& game) {
    game.tap("sys_main/btnShiJueZhen");
    game.awaitReplies();
    game.wait(0.5);
}

// Takes a card from 1 to 3 with the stage on screen, and returns once the battle has been skipped.
// The caller waits for the popup of victory or failure. It does not suit a run whose fights are
// skipped altogether, as the battle window it waits for would not open.
void fightCard(Game& game, int card) {
    game.tap(at(kStage, "btnAgain" + std::to_string(card)));
    game.waitFor("sys_battle", 10);
    skipBattle(game);
}

TEST(BloodyJourney, AWonFightShowsItsStarsAndMovesTheRunToTheNextStage) {
    Game game;
    standin::Player& player = game.enter("veteran");
    game.serve([&] { standin::setBloodyEnemyStrength(player, kWeak); });
    openTower(game);
    game.waitFor(kStage);
    EXPECT_FALSE(game.isShown("sys_bloody_main")) << "the way in gives way to the stage";
    // A group holds five stages, here the sixth to the tenth, so the seventh stands at the second
    // marker and the eighth, after the win, at the third.
    game.expectText(at(kStage, "pnlLoad/pnlBox2/txtIndex"), "第7关");
    game.expectText(at(kStage, "pnlUp2/pnlItem3/txtDes2"), " 3倍");

    // Asks the server anew at each call, so the same lambda gives the count before and after the
    // fight.
    const auto raceStars = [&] { return game.server().run([&] { return standin::counterOf(player, "towerStars"); }); };
    const std::int64_t starsBefore = raceStars();
    fightCard(game, 3);
    game.waitFor("pop_fuben_win/unit_bloody_win", 10);
    EXPECT_EQ(game.textOf("pop_fuben_win/unit_bloody_win/txtAtlas2"), "3");
    EXPECT_GT(raceStars(), starsBefore) << "the limited star race counts the stars won";
    tapUntilGone(game, "pop_fuben_win");
    game.waitFor(kStage);
    // The guard that marks a battle as under way has to be down again once the player is back on
    // the stage.
    EXPECT_FALSE(ctrl<BattleCtrl>().getIsInBatter());
    EXPECT_EQ(game.server().run([&] { return standin::bloodyLevelOf(player); }), 1008);
    game.expectText(at(kStage, "pnlLoad/pnlBox3/txtIndex"), "第8关");
}

// The kinds of those who fought on one side of the battle that the client was sent, its aid with them.
std::vector<int> foughtOn(const M_ShiJueZhen::Fight& fight, Side side) {
    std::vector<int> kinds;
    // A reply without a report, or with an empty one, gives an empty list instead of a failed
    // parse. The comparison with the expected fighters then shows the difference.
    if (!fight.report.has() || fight.report->report->empty()) return kinds;
    const BattleReport report = decodeReport(Json::parse(*fight.report->report));
    if (report.teams(side).empty()) return kinds;
    const BattleTeam& team = report.teams(side).front();
    // The order of the list matters, since it is compared element by element: the members come
    // first, then the aid. A member without an id counts as 0, which the expected lists leave out,
    // so it shows up as a mismatch.
    for (const auto* members : {&team.members, &team.subMembers}) {
        for (const BattleMember& member : *members) kinds.push_back(member.confId.value_or(0));
    }
    return kinds;
}

// Each card of a stage is fought in the format that it and the lineup review show: the player's first places in his
// battle order against the first seats of the enemy's group, where every fight fielded his whole lineup against the
// whole group, six of his against four, four and three on the seventh stage.
TEST(BloodyJourney, EachCardIsFoughtInItsFormatOfSoManyAgainstSoMany) {
    Game game;
    standin::Player& player = game.enter("veteran");
    // The disciples of his battle order, place by place.
    const auto orderOf = [&] {
        // Each entry of the order names a grid, the grid a disciple's item, and the item its kind.
        // An empty place stays in the list as 0, so that an index still means a place.
        return game.server().run([&] {
            std::vector<int> kinds;
            for (const M_Lineup::OrderEntry& entry : standin::lineupOf(player).embtlOrder) {
                const ItemId disciple = standin::gridOf(player, entry.idx).discItemId;
                kinds.push_back(disciple ? static_cast<int>(standin::itemOf(player, disciple).goodsId.value()) : 0);
            }
            return kinds;
        });
    };
    const std::vector<int> start = orderOf();
    // Stops the case early if the lineup is too small: the third card needs six fighters, and
    // start[4] is read below.
    ASSERT_GE(std::ranges::count_if(start, [](int kind) { return kind != 0; }), 6) << "he fields six at least";
    game.serve([&] { standin::setBloodyEnemyStrength(player, kWeak); });
    // Card by card: three against three, four against four, six against five.
    const struct {
        int card;
        size_t mine;
        size_t theirs;
    } formats[]{{1, 3, 3}, {2, 4, 4}, {3, 6, 5}};
    for (const auto& format : formats) {
        SCOPED_TRACE(fmt::format("card {}", format.card));
        // A win moves the run on to 1008, so each round puts it back on the seventh stage before
        // the tower is opened.
        game.serve([&] { standin::setBloodyRun(player, {.levelId = 1007}); });
        openTower(game);
        game.waitFor(kStage);
        const std::string card = at(kStage, fmt::format("pnlUp2/pnlItem{}", format.card));
        game.expectText(card + "/txtAtlas1", std::to_string(format.mine));
        game.expectText(card + "/txtAtlas2", std::to_string(format.theirs));
        game.tap(card + "/txtName");
        game.waitFor("pop_argue_embattle");
        game.expectText("pop_argue_embattle/atlasNum1", std::to_string(format.mine));
        game.expectText("pop_argue_embattle/atlasNum2", std::to_string(format.theirs));
        if (format.card == 1) {
            // He brings his fifth up to lead: it fights, and his third stays back.
            game.drag("pop_argue_embattle/pnlGood#5", {0, 4 * (kEmbattleRowPitch - 1)}, 0.6);
            game.awaitReplies();
            ASSERT_EQ(orderOf().front(), start[4]);
        }
        // Read after the drag and again in each round, because the first round changes the order
        // kept on the server.
        const std::vector<int> order = orderOf();
        const std::vector<M_ShiJueZhen::Enemy>& cards = model<BloodyModel>().getStageDate()->monsters;
        // A copy, not a reference: the list belongs to the model's stage data, which may change
        // with the reply to the fight, while the group's id is still needed afterwards. Cards
        // count from 1, the list from 0.
        const M_ShiJueZhen::Enemy enemy = cards.at(static_cast<size_t>(format.card - 1));
        game.tap("pop_argue_embattle/btnSure");
        game.waitFor("sys_battle", 10);
        skipBattle(game);
        game.waitFor("pop_fuben_win", 10);

        const M_ShiJueZhen::Fight& fight = model<BloodyModel>().getBattleResult();
        std::vector<int> mine;
        // Takes the first places up to the format, or fewer if the order is shorter. Empty places
        // are skipped and not made up from later ones: of the places 5, 0, 7, 9 a format of three
        // gives 5 and 7.
        for (size_t place = 0; place < format.mine && place < order.size(); ++place) {
            if (order[place] != 0) mine.push_back(order[place]);
        }
        const auto& seats = config<MonsterGroupRow>().at(static_cast<int>(*enemy.groupId)).seats;
        std::vector<int> theirs;
        // The first seats are taken by position and empty ones dropped, so the check of the size
        // below fails if the group leaves a seat of the format open.
        std::copy_if(seats.begin(), seats.begin() + static_cast<std::ptrdiff_t>(format.theirs),
                     std::back_inserter(theirs), [](int monster) { return monster != 0; });
        EXPECT_EQ(theirs.size(), format.theirs) << "group " << *enemy.groupId << " fills the format";
        EXPECT_EQ(foughtOn(fight, Side::Attacker), mine) << fmt::format("his first {} places fight", format.mine);
        EXPECT_EQ(foughtOn(fight, Side::Defender), theirs)
            << fmt::format("the first {} seats of group {} fight", format.theirs, *enemy.groupId);
        tapUntilGone(game, "pop_fuben_win");
        game.waitFor(kStage);
        // Back to the main window, where the next round's openTower finds its button.
        game.tap(at(kStage, "btnClose"));
        game.waitFor("sys_main/btnShiJueZhen");
    }
}

TEST(BloodyJourney, EveryMarkerStandsOnTheBarWithTheBestsFlaggedOverThem) {
    Game game;
    standin::Player& player = game.enter("veteran");
    // The ninth stage is the fourth of the group from six to ten, hence the flag at the fourth
    // marker.
    game.serve([&] { standin::setBloodyBest(player, 1009); });
    openTower(game);
    game.expectText(at(kStage, "pnlLoad/pnlBox4/txtHistoryDes"), "历史最高");
    const Rect bar = game.waitFor(at(kStage, "loadingBar")).getWorldBox();
    for (int marker = 1; marker <= 5; ++marker) {
        const std::string box = at(kStage, "pnlLoad/pnlBox" + std::to_string(marker));
        // A marker carries either a box button or a plain picture. The button is looked for
        // without waiting, and the picture is awaited only when there is none.
        const Node* picture = game.find(box + "/btnLoadBox");
        if (!picture) picture = &game.waitFor(box + "/imgIndex");
        const Rect shown = picture->getWorldBox();
        EXPECT_NEAR(shown.center().y, bar.center().y, 1) << box;
        // Five markers leave four gaps, so the first stands on the bar's left end and the fifth on
        // its right. On a bar 400 wide they lie at 0, 100, 200, 300 and 400, give or take 1.
        EXPECT_NEAR(shown.center().x, bar.minX() + bar.width * (marker - 1) / 4, 1) << box;
    }
    // On one line, over its marker's picture.
    const Rect flag = game.find(at(kStage, "pnlLoad/pnlBox4/txtHistoryDes"))->getWorldBox();
    // A label broken over several lines would be narrower and taller, and would miss this ratio.
    EXPECT_GT(flag.width, 2.5F * flag.height) << flag.width << " x " << flag.height;
    EXPECT_GT(flag.minY(), bar.maxY());
}

TEST(BloodyJourney, ALostFightIsRevivedAndTheStageIsFoughtAgain) {
    Game game;
    standin::Player& player = game.enter("veteran");
    game.serve([&] { standin::setBloodyEnemyStrength(player, kStrong); });
    openTower(game);
    game.waitFor(kStage);
    fightCard(game, 1);
    game.waitFor("pop_bloody_failure", 10);
    game.expectText("pop_bloody_failure/txtResurgence", "剩余次数: 2");
    game.tap("pop_bloody_failure/btnResurgence");
    game.waitFor("pop_two_btn");
    // The revive takes effect only after this second popup is confirmed.
    game.tap("pop_two_btn/btnRight");
    game.awaitReplies();
    game.waitFor(kStage);
    EXPECT_FALSE(game.isShown("pop_bloody_failure"));
    EXPECT_FALSE(game.isShown("sys_battle"));
    EXPECT_FALSE(ctrl<BattleCtrl>().getIsInBatter()) << "the revive's reply lowers the guard";
    EXPECT_EQ(model<BloodyModel>().getStated(), BloodyConst::STATE2);

    // The enemies are weakened only now, so the same card that was lost can be won. Reaching 1008
    // afterwards shows that the revive kept the run on the seventh stage.
    game.serve([&] { standin::setBloodyEnemyStrength(player, kWeak); });
    fightCard(game, 1);
    game.waitFor("pop_fuben_win", 10);
    tapUntilGone(game, "pop_fuben_win");
    game.waitFor(kStage);
    EXPECT_EQ(game.server().run([&] { return standin::bloodyLevelOf(player); }), 1008);
}

TEST(BloodyJourney, WithoutRevivesTheRunEndsInItsSummaryAndANewRunBeginsWithABuff) {
    Game game;
    standin::Player& player = game.enter("veteran");
    game.serve([&] {
        // Without revives a loss ends the run. The summary then counts the six stages passed
        // before the seventh, and the 14 stars set here.
        standin::setBloodyRun(player, {.levelId = 1007, .revives = 0, .stars = 14});
        standin::setBloodyEnemyStrength(player, kStrong);
    });
    openTower(game);
    game.waitFor(kStage);
    fightCard(game, 2);
    game.waitFor("pop_bloody_failure", 10);
    game.expectText("pop_bloody_failure/txtResurgence", "复活次数已用完");
    game.tap("pop_bloody_failure/btnClose1");
    EXPECT_FALSE(game.isShown("pop_two_btn")) << "no revive is offered";
    game.waitFor("pop_bloody_end", 5);
    game.expectText("pop_bloody_end/txtDes1", "通关天绝阵6关,得 ★ 14");
    EXPECT_TRUE(game.isShown("sys_bloody_battle"));
    tapUntilGone(game, "pop_bloody_end");
    // On the way out the day's discount is offered.
    game.waitFor("pop_buy_discount_good");
    game.tap("pop_buy_discount_good/btnClose2");
    game.waitForGone("pop_buy_discount_good");

    // The best stage has passed the first chapter, whose reward comes with the run.
    game.serve([&] { standin::setBloodyBest(player, 2003); });
    // Both taps fall on the start button, and the count below shows that a single request left the
    // client.
    game.tap("sys_bloody_battle/btnTouch", 2);
    game.waitFor("sys_bloody_select", 5);
    EXPECT_EQ(game.server().count(M_ShiJueZhen::start), 1u) << "a double tap starts one run";
    game.waitFor("pop_bloody_honoraria", 5);
    game.tap("pop_bloody_honoraria/btnGet");
    game.waitFor("pop_tips_goods_list", 5);
    // The claim has to clear the model's mark as well, or the reward would still count as waiting.
    EXPECT_FALSE(model<BloodyModel>().IsHaveChapterReward());
    tapUntilGone(game, "pop_tips_goods_list");
    game.tap("sys_bloody_select/pnlUp2/pnlItem/btnSelect1");
    game.waitFor(kStage, 5);
    // The chosen buff is the new run's only one, and with it the run opens on its first stage.
    EXPECT_EQ(model<BloodyModel>().getAttrBonus().size(), 1u);
    game.expectText(at(kStage, "pnlLoad/pnlBox1/txtIndex"), "第1关");
}

TEST(BloodyJourney, ASkippedWinOpensTheQuickVictoryWithoutPlaying) {
    Game game;
    standin::Player& player = game.enter("veteran");
    game.serve([&] { standin::setBloodyEnemyStrength(player, kWeak); });
    variables().setUserVar("bloodyStars", 3);
    openTower(game);
    game.waitFor(kStage);
    game.tap(at(kStage, "btnSkip"));
    EXPECT_TRUE(model<BloodyModel>().getIsSkipBatt());
    // Tapped directly and not through fightCard, which would wait for a battle window that must
    // not appear here. The quick victory has a popup of its own, different from the one after a
    // fight that was played.
    game.tap(at(kStage, "btnAgain1"));
    game.waitFor("pop_bloody_win", 10);
    EXPECT_FALSE(game.isShown("sys_battle"));
    game.expectText("pop_bloody_win/lblTile", "第7关");
    game.tap("pop_bloody_win/btnClose1");
    game.waitFor(kStage, 5);
    EXPECT_FALSE(ctrl<BattleCtrl>().getIsInBatter());
}

TEST(BloodyJourney, TheFifthStageClosesTheGroupAndItsRewardIsClaimed) {
    Game game;
    standin::Player& player = game.enter("veteran");
    game.serve([&] {
        // The fifth stage is the last of its group, so one win is enough to bring up the group's
        // reward.
        standin::setBloodyRun(player, {.levelId = 1005, .revives = 2, .stars = 20});
        standin::setBloodyEnemyStrength(player, kWeak);
    });
    openTower(game);
    game.waitFor(kStage);
    fightCard(game, 1);
    game.waitFor("pop_fuben_win", 10);
    tapUntilGone(game, "pop_fuben_win");
    game.waitFor("pop_bloody_five_reward", 5);
    // A reward that asks for stars draws the star as a picture in its line.
    const std::string starred = "pop_bloody_five_reward/pnlItem#2/txtDes";
    // The cast gives null for a plain label, and the assertion ends the case before the pointer is
    // used.
    const auto* line = dynamic_cast<const RichText*>(game.find(starred));
    ASSERT_NE(line, nullptr) << "a plain label reads " << game.textOf(starred);
    EXPECT_EQ(picturesIn(*line), std::vector<std::string>{"res/csbimages/fuben/zhangjie_0005.png"});
    EXPECT_TRUE(line->getContentString().starts_with("通关5关,并且最近5关 超过 ")) << line->getContentString();
    // While a reward waits, a tap beside the popup leaves it.
    game.tapOutside();
    game.wait(0.5);
    EXPECT_TRUE(game.isShown("pop_bloody_five_reward/btnGet"));
    game.tap("pop_bloody_five_reward/btnGet");
    game.waitFor("pop_tips_goods_list", 5);
    // The stage shows the next group at once, and no reward is offered over the goods.
    game.expectText(at(kStage, "pnlLoad/pnlBox1/txtIndex"), "第6关", 0);
    // Time for the popup to come back, should the new stage data offer the reward again.
    game.wait(3);
    EXPECT_FALSE(game.isShown("pop_bloody_five_reward")) << game.describeScreen();
    tapUntilGone(game, "pop_tips_goods_list");
    game.awaitReplies();
    // The claim itself moves the run on: the server has it in its fighting state on the sixth
    // stage, the first of the next group.
    EXPECT_EQ(game.server().run([&] { return standin::bloodyStateOf(player); }), BloodyConst::STATE2);
    EXPECT_EQ(game.server().run([&] { return standin::bloodyLevelOf(player); }), 1006);

    // The fifth stage opens the revives: told once, when the goods have been seen.
    game.waitFor("pop_skip_open", 5);
    game.expectText("pop_skip_open/txtDes1", "首次通过第5关, 开启了复活功能.");
    game.tap("pop_skip_open/popupFrame");
    EXPECT_TRUE(game.isShown("pop_skip_open")) << "a tap while it arrives is the one that closed the goods";
    game.wait(0.5);
    game.tap("pop_skip_open/popupFrame", 2);
    game.waitForGone("pop_skip_open", 3);
    // Both marks are in the user variables by the time the notice has closed.
    EXPECT_EQ(variables().getUserVar("bloodySkip3").asInt(0), 1);
    EXPECT_EQ(variables().getUserVar("bloodySkipBattle").asInt(0), 1);

    // With nothing to claim, the box's popup closes on a tap beside it.
    game.tap(std::string(kStage) + "/btnBox");
    game.waitFor("pop_bloody_five_reward/listView");
    game.tapOutside();
    game.waitForGone("pop_bloody_five_reward", 2);
}

TEST(BloodyJourney, AVipLevelThatSkipsTheFightsSaysSoOnceAndTurnsTheSkipOn) {
    Game game;
    standin::Player& player = game.enter("veteran");
    // The level is raised before the tower opens, so the first way in already meets the notice.
    game.serve([&] { standin::changeRole(player, {.vipLevel = 8}); });
    openTower(game);
    game.waitFor("pop_skip_open");
    game.expectText("pop_skip_open/txtDes1", "Vip8级, 开启了全程跳过功能.");
    game.wait(0.5);
    game.tap("pop_skip_open/popupFrame");
    game.waitForGone("pop_skip_open", 3);
    game.waitFor(kStage);
    EXPECT_TRUE(model<BloodyModel>().getIsSkipBatt()) << "the skip is on wherever the run stands";
    // Leaves and enters again, as only a second visit can show that the notice does not return.
    game.tap(at(kStage, "btnClose"));
    openTower(game);
    game.waitFor(kStage);
    EXPECT_FALSE(game.isShown("pop_skip_open")) << "told once";
}

TEST(BloodyJourney, ABuffOfAnAttributeWithoutARowIsLeftOutAndTheOthersKeepTheirPlaces) {
    Game game;
    game.enter("veteran");
    game.serve([] {
        // Replaces the server's answer before the tower opens. It offers two buffs, of which the
        // first names the attribute without a row.
        standin::on(M_ShiJueZhen::getData, [](standin::Player&) {
            M_ShiJueZhen::TodayData day{.state = 2,
                                        .stageData = M_ShiJueZhen::StageData{.curLvId = 1004},
                                        .leftStars = 9,
                                        .historyTopLvId = 1012};
            day.optionalAttrs = std::vector<M_ShiJueZhen::BuffOption>{{.attrType = 999, .value = 50, .stars = 1},
                                                                      {.attrType = 201, .value = 5, .stars = 2}};
            return M_ShiJueZhen::Data{.todayData = day};
        });
    });
    openTower(game);
    game.waitFor("sys_bloody_select");
    EXPECT_FALSE(game.isShown("sys_bloody_select/btnSelect1"));
    game.tap("sys_bloody_select/btnSelect2");
    game.awaitReplies();
    ASSERT_EQ(game.server().received(M_ShiJueZhen::choseBuff).size(), 1u);
    // The request carries the buff's place in the server's list, counted from 1. Had the second
    // button been numbered by what is shown, 1 would have been sent and the wrong buff chosen.
    EXPECT_EQ(game.server().received(M_ShiJueZhen::choseBuff).front(), 2);
}

TEST(BloodyJourney, TheFunctionListShowsWhatIsOpenAndWhatComesNext) {
    Game game;
    game.enter("veteran");
    openTower(game);
    game.waitFor(kStage);
    game.tap(at(kStage, "btnFight"));
    game.waitFor("pop_bloody_brave");
    // The best stage is the twelfth: five functions are open, the sixth opens at the twentieth.
    EXPECT_EQ(game.findAll("pop_bloody_brave/imgState1").size(), 5u);
    game.expectText("pop_bloody_brave", "通过20关后开启");
}

TEST(BloodyJourney, YesterdaysRunIsRankedAmongTheOthersAndItsRewardIsClaimedOnce) {
    Game game;
    standin::Player& player = game.enter("veteran");
    game.serve([&] { standin::setBloodyEnemyStrength(player, kWeak); });
    openTower(game);
    game.waitFor(kStage);
    fightCard(game, 3);
    game.waitFor("pop_fuben_win", 10);
    tapUntilGone(game, "pop_fuben_win");
    game.waitFor(kStage);

    // A day later the run just fought has become yesterday's. The tower is then left and opened
    // again, so that it shows the new day's state.
    game.clock().advance(24 * 3600);
    variables().setUserVar("firstBlood", 1);  // The start screen has been seen before.
    game.tap(at(kStage, "btnClose"));
    game.waitFor("sys_main/btnShiJueZhen");
    openTower(game);
    game.waitFor("sys_bloody_battle");
    game.expectText("sys_bloody_battle/txtTouch", "领取昨日奖励");
    const BloodyModel& tower = model<BloodyModel>();
    const std::optional<std::int64_t> place = tower.getYestarMyRank();
    // The place is dereferenced below, so the case ends here if the player is not ranked.
    ASSERT_TRUE(place.has_value()) << "the run of the day before is on the list";
    ASSERT_NE(tower.getYesterData(), nullptr);
    // The two fallbacks differ on purpose: if the stars were missing on both sides, 0 against -1
    // would still fail, where equal fallbacks would pass.
    EXPECT_EQ(tower.getYesterData()->stars.orElse(0), tower.getYestarSjzData()->stars.orElse(-1));

    game.tap("sys_bloody_battle/btnCheck");
    game.waitFor("pop_bloody_yesterday_rank");
    game.expectText("pop_bloody_yesterday_rank/txtRank", std::to_string(*place));
    game.expectText("pop_bloody_yesterday_rank/pnlTab2", player.summary.nickname);
    game.tap("pop_bloody_yesterday_rank/btnReward");
    game.expectText("pop_bloody_yesterday_rank/pnlTab1", "51-之后");
    game.tapOutside();
    game.waitForGone("pop_bloody_yesterday_rank");

    // A refusal leaves the reward waiting.
    game.server().refuse(M_ShiJueZhen::getLastChalReward, ShiJueZhenError::rewardNotReached);
    game.tap("sys_bloody_battle/btnTouch");
    game.waitFor("pop_bloody_get_reward");
    game.expectText("pop_bloody_get_reward/txtRankDes1", "上次排名:" + std::to_string(*place) + "(榜上有名)");
    game.tap("pop_bloody_get_reward/btnGet");
    game.expectToast("未达到领取条件");
    game.expectText("sys_bloody_battle/txtTouch", "领取昨日奖励");

    game.tap("sys_bloody_battle/btnTouch");
    game.tap("pop_bloody_get_reward/btnGet", 2);
    game.waitFor("pop_tips_goods_list", 5);
    // One refused request and one that was granted. A second tap that also got through would make
    // three.
    EXPECT_EQ(game.server().count(M_ShiJueZhen::getLastChalReward), 2u) << "the double tap claims once";
    tapUntilGone(game, "pop_tips_goods_list");
    game.expectText("sys_bloody_battle/txtTouch", "开始闯阵");
}

TEST(BloodyJourney, TheDaysDiscountIsBoughtOnceAndLeavesTheStartScreen) {
    Game game;
    game.enter("veteran");
    // The new day ends the run under way, so the tower opens on its start screen and not on the
    // stage.
    game.clock().advance(24 * 3600);
    openTower(game);
    game.waitFor("sys_bloody_battle");
    game.waitFor("sys_bloody_battle/cellDiscount");
    game.expectText("sys_bloody_battle/txtDiscount", "5 折");
    // Taken before the purchase, so that the price can be checked as a difference: one purchase
    // costs 300, and a double tap that bought twice would take 600.
    const Amount yuanbao = model<RoleModel>().getResNum(ResType::YUANBAO);
    game.tap("sys_bloody_battle/cellDiscount");
    game.waitFor("pop_buy_discount_good");
    game.tap("pop_buy_discount_good/btnSure", 2);
    game.waitFor("pop_tips_goods_list", 5);
    EXPECT_EQ(game.server().count(M_ShiJueZhen::buyDiscountGoods), 1u);
    EXPECT_EQ(model<RoleModel>().getResNum(ResType::YUANBAO), yuanbao - 300);
    tapUntilGone(game, "pop_tips_goods_list");
    EXPECT_FALSE(game.isShown("sys_bloody_battle/cellDiscount"));
}

TEST(BloodyJourney, AFightReplyWithoutAReportLowersTheGuardAndLeavesOutAnUnknownEnemy) {
    Game game;
    game.enter("veteran");
    openTower(game);
    game.waitFor(kStage);
    game.serve([] {
        standin::on(M_ShiJueZhen::startBattle, [](standin::Player&, std::int64_t) {
            // The reply has no report, so there is nothing to play. Its stage data names one enemy
            // group that is unknown and one for the second card, whose button must still work.
            M_ShiJueZhen::Fight hostile{.ret = 2};
            hostile.todayData = M_ShiJueZhen::TodayData{
                .state = 2,
                .stageData = M_ShiJueZhen::StageData{
                    .curLvId = 1007, .monsters = {{.groupId = 999999, .mode = 1}, {.groupId = 57001, .mode = 2}}}};
            return hostile;
        });
    });
    game.tap(at(kStage, "btnAgain1"));
    game.awaitReplies();
    EXPECT_FALSE(ctrl<BattleCtrl>().getIsInBatter()) << "no battle began, so none is under way";
    EXPECT_FALSE(game.isShown("sys_battle"));
    game.tap(at(kStage, "btnAgain2"));
    game.awaitReplies();
    EXPECT_EQ(game.server().count(M_ShiJueZhen::startBattle), 2u) << "another fight may be asked for";
}

TEST(BloodyJourney, TapsOnAStalledFightSendItOnce) {
    Game game;
    standin::Player& player = game.enter("veteran");
    game.serve([&] { standin::setBloodyEnemyStrength(player, kWeak); });
    openTower(game);
    game.waitFor(kStage);
    // The reply comes three seconds late, so both taps fall while the first request is still open.
    // The wait of eight seconds leaves room for the delay.
    game.server().delay(M_ShiJueZhen::startBattle, 3);
    game.tap(at(kStage, "btnAgain1"), 2);
    game.waitFor("sys_battle", 8);
    EXPECT_EQ(game.server().count(M_ShiJueZhen::startBattle), 1u);
}

TEST(BloodyJourney, ARefusedFightLowersTheGuardAndAnotherMayStart) {
    Game game;
    standin::Player& player = game.enter("veteran");
    openTower(game);
    game.waitFor(kStage);
    game.server().refuse(M_ShiJueZhen::startBattle, ShiJueZhenError::notInRun);
    game.tap(at(kStage, "btnAgain1"));
    game.expectToast("当前不在闯阵中");
    EXPECT_FALSE(ctrl<BattleCtrl>().getIsInBatter());
    // The refused request was never fought, so the enemies' strength matters only from here on.
    // The same button then has to start a battle, which it could not do with the guard still up.
    game.serve([&] { standin::setBloodyEnemyStrength(player, kWeak); });
    game.tap(at(kStage, "btnAgain1"));
    game.waitFor("sys_battle", 8);
}

}  // namespace
}  // namespace cloudstep

namespace cloudstep {
namespace {

// The unnamed namespace opened again here is the same one as above, so the shop's case can use
// openTower, at and kStage.
constexpr std::string_view kShop = "sys_bloody_equip";

TEST(BloodyShopJourney, EquipmentIsExchangedThroughTheQuantityPopupAndAStageRewardIsClaimedOnce) {
    Game game;
    game.enter("veteran");
    openTower(game);
    game.waitFor(kStage);
    // The fifth and tenth stages' rewards wait: the shop button says so.
    game.waitFor(at(kStage, "FileNode_1/btnEquip/redDot"));
    game.tap(at(kStage, "FileNode_1/btnEquip"));
    game.waitFor(kShop);
    game.expectText(at(kShop, "pnlTab"), "听涛剑");

    // The pieces: five at most a day, as far as the currency reaches.
    const Amount held = model<RoleModel>().getResNum(ResType::JINGJIN);
    // Scrolls the list by dragging it upwards, to bring the row of pieces within reach of a tap.
    game.drag(at(kShop, "pnlTab"), {0, 600});
    game.tap(at(kShop, "pnlItem@听涛剑碎片/btnConvert"));
    game.waitFor("pop_bloody_good_buy");
    game.tap("pop_bloody_good_buy/btn4");
    // One tap has to raise the number to the most that can be bought, not by one.
    game.expectText("pop_bloody_good_buy/lblChooseNumber", "5");
    game.tap("pop_bloody_good_buy/btnSure", 2);
    game.awaitReplies();
    EXPECT_EQ(game.server().count(M_RoleShop::buyGoods), 1u);
    EXPECT_EQ(model<RoleModel>().getResNum(ResType::JINGJIN), held - 5 * 150);
    tapUntilGone(game, "pop_tips_goods");
    // With the day's five used up, the row shows a state picture.
    game.waitFor(at(kShop, "pnlItem@听涛剑碎片/imgState"));

    // The higher grades ask for stages not yet passed, or for the second currency.
    game.tap(at(kShop, "btnItem3"));
    game.expectText(at(kShop, "pnlTab"), "通过地烈阵18关可兑换");
    game.drag(at(kShop, "pnlTab"), {0, 600});
    game.expectText(at(kShop, "pnlTab"), "连续两天通过天绝阵15关可兑换");
    EXPECT_FALSE(game.shows(at(kShop, "pnlTab"), "鸿蒙剑")) << "a row above the role's level is not listed";

    game.tap(at(kShop, "btnItem4"));
    game.tap(at(kShop, "pnlItem@阵纹石/btnConvert"), 2);
    game.awaitReplies();
    // The count runs over the whole case: one purchase of pieces and one claim make two. These
    // rows have no quantity popup, so the tap on the row itself sends the request.
    EXPECT_EQ(game.server().count(M_RoleShop::buyGoods), 2u) << "a double tap claims once";
    tapUntilGone(game, "pop_tips_goods");
    game.tap(at(kShop, "pnlItem@元宝/btnConvert"));
    game.awaitReplies();
    tapUntilGone(game, "pop_tips_goods");
    // The dot may go only when nothing is left to claim, so it is checked after the second of the
    // two rewards.
    EXPECT_FALSE(game.isShown(at(kShop, "btnItem4/redDot"))) << "both rewards are claimed";
}

}  // namespace
}  // namespace cloudstep
