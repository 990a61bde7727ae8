#include <gtest/gtest.h>

#include "game/activities/activity/activity_model.h"
#include "game/roster/lineup/lineup_reddots.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/lineup/lineup_ctrl.h"
#include "game/stores/reddot/reddot_ctrl.h"
#include "pb/trackpoint.h"
#include "standin/features/activity.h"
#include "standin/features/bag.h"
#include "standin/features/trackpoint.h"
#include "support/game/game.h"
#include "support/unit/faults.h"

namespace cloudstep {
namespace {

constexpr int kTaskButton = 1010;

TEST(RedDots, AParentStaysLitUntilItsLastReasonGoes) {
    Services services;
    RedDotModel& dots = redDots();
    dots.retainRedDotId(RedDotIdCfg::TASK);
    dots.retainRedDotId(RedDotIdCfg::TASK);
    dots.retainRedDotId(RedDotIdCfg::ACHIEVE);
    // Three retains give 2, not 3: TASK counts once at its parent however often it is retained,
    // and ACHIEVE adds the other.
    EXPECT_EQ(dots.node(kTaskButton).count(), 2);
    // One clean undoes both retains of TASK, so the parent drops from 2 to 1.
    dots.cleanRedDotId(RedDotIdCfg::TASK);
    EXPECT_EQ(dots.node(kTaskButton).count(), 1);
    dots.cleanRedDotId(RedDotIdCfg::ACHIEVE);
    EXPECT_FALSE(dots.isLit(kTaskButton));

    // The parent's own retain is a reason beside those of its children: 1 of its own plus 1 from
    // TASK, less TASK again, leaves 1.
    dots.retainRedDotId(kTaskButton);
    dots.retainRedDotId(RedDotIdCfg::TASK);
    dots.cleanRedDotId(RedDotIdCfg::TASK);
    EXPECT_EQ(dots.node(kTaskButton).count(), 1);
}

TEST(RedDots, ATextIdIgnoresTheParentOfItsRow) {
    Services services;
    RedDot& dot = redDots().createStartTable(std::to_string(RedDotIdCfg::TASK));
    // The row of TASK leads to kTaskButton, but a dot made from the id as text counts towards the
    // parent set here. Its row is still found, as getRedDotConf shows.
    dot.parent = RedDotIdCfg::Journey;
    dot.retain();
    EXPECT_TRUE(redDots().isLit(RedDotIdCfg::Journey));
    EXPECT_FALSE(redDots().isLit(kTaskButton));
    EXPECT_NE(dot.getRedDotConf(), nullptr);
}

TEST(RedDots, AWeaponInTheBagLightsTheLineupUntilItIsWorn) {
    constexpr GoodsId weapon{212001};
    Game game;
    standin::Player& player = game.enter("novice");
    const auto weaponDot = [] { return redDots().node(RedDotIdCfg::Lineup_Equip[0]).isPositionLit(1); };
    const ItemId itemId = game.server().run([&] { return *standin::grantItem(player, weapon).itemId; });
    // Stops the test on failure, since a dot that never lit would let the final wait pass for
    // nothing.
    ASSERT_TRUE(game.waitUntil(weaponDot));
    EXPECT_TRUE(redDots().isLit(positionRedDot(1)));
    EXPECT_TRUE(redDots().isLit(RedDotIdCfg::Lineup));

    ctrl<LineupCtrl>().replaceEquip({.itemId = itemId, .idx = GridId(1), .equipIdx = 1});
    EXPECT_TRUE(game.waitUntil([&] { return !weaponDot(); }));
}

TEST(RedDots, AFilledFateSlotGoesDark) {
    Game game;
    game.enter("novice");
    // Lit by hand first, so that the dark dot afterwards is the work of lineupRd.
    redDots().retainRedDotId(RedDotIdCfg::Lineup_YF.back());
    lineupRd();
    EXPECT_FALSE(redDots().isLit(RedDotIdCfg::Lineup_YF.back()));
}

TEST(RedDots, TheServerLightsATitleAndHearsThatItWasSeen) {
    Game game;
    standin::Player& player = game.enter("veteran");
    game.server().run([&] { standin::lightTrackPoint(player, RedDotIdCfg::Title); });
    ASSERT_TRUE(game.waitUntil([] { return redDots().isLit(RedDotIdCfg::Title); }));
    // Both visits come before any reply is awaited, yet the server must receive a single
    // reqDelPoint.
    ctrl<RedDotCtrl>().switchView("sys_title");
    ctrl<RedDotCtrl>().switchView("sys_title");
    game.awaitReplies();
    EXPECT_FALSE(redDots().isLit(RedDotIdCfg::Title));
    EXPECT_EQ(game.server().count(M_TrackPoint::reqDelPoint), 1u);
}

TEST(RedDots, TheServerMarksWhatCanBeComposedOrRecycledOnTheBagsTabs) {
    struct Bag {
        std::string screen;
        BagType pieces;
        int recycleDot;
    };
    Game game;
    standin::Player& player = game.enter("veteran");
    for (const Bag& bag : {Bag{"sys_disciple", BagType::SOUL, DiscipleRedDotCfg.back()},
                           Bag{"sys_equip_main", BagType::EQUIP_CHIP, EquipRedDotCfg.back()},
                           Bag{"sys_exclusive_equip", BagType::EXCLUSIVE_EQUIP_CHIP, EquipExRedDotCfg.back()}}) {
        SCOPED_TRACE(bag.screen);
        viewMgr().showUI(bag.screen);
        // The veteran's own pieces light the composing tab from the start; waiting for that gives
        // the dot's later absence a meaning.
        game.waitFor(bag.screen + "/imgBtn2/redDot");
        game.serve([&] {
            // Taking whole piles leaves nothing to compose, so imgBtn2 goes dark while the
            // server's mark lights imgBtn3.
            for (const Item* pile : standin::itemsIn(player, bag.pieces)) {
                standin::takeItem(player, pile->itemId, pile->count);
            }
            standin::lightTrackPoint(player, bag.recycleDot);
        });
        game.waitForGone(bag.screen + "/imgBtn2/redDot");
        game.waitFor(bag.screen + "/imgBtn3/redDot");
        game.tap(bag.screen + "/imgBtn3");
        game.waitForGone(bag.screen + "/imgBtn3/redDot");
    }

    viewMgr().showUI("sys_daofa_main");
    game.serve([&] { standin::lightTrackPoint(player, DaoFaDotCfg.back()); });
    game.waitFor("sys_daofa_main/imgBtn2/redDot");
    game.tap("sys_daofa_main/imgBtn2");
    game.waitForGone("sys_daofa_main/imgBtn2/redDot");
}

constexpr GoodsId kPill{101003};    // a consumable
constexpr GoodsId kWine{124001};    // the banquet's, a consumable too
constexpr GoodsId kMethod{510201};  // a daofa
constexpr GoodsId kSilver{100001};  // a resource, which no rule follows

// Stands in for the rules that bag changes rerun, and notes each run.
class RuleLog {
public:
    // Rules are replaced under their registered names and keep their places in the table: xuanjing
    // is replaced before duoCanZangRd here, yet a burst that runs both is expected to record
    // duoCanZangRd first. Make the log before the request it is to record.
    RuleLog() {
        RedDotRules& rules = redDotRules();
        for (const char* name : {"dungeonRd", "lineupRd", "cardComposeRd"}) rules.reset.replace(name, note(name));
        // The lineup rule stands in two tables, and both record the same name, so only the names
        // around it tell which table ran.
        rules.lineupReset.replace("lineupRd", note("lineupRd"));
        const std::pair<const char*, const char*> goods[] = {{"xuanjingCanDoSomethingRd", "xuanjing"},
                                                             {"duoCanZangRd", "duoCanZangRd"},
                                                             {"banquetRd", "banquetRd"},
                                                             {"xianmingRd", "xianmingRd"},
                                                             {"godGridRd", "godGridRd"},
                                                             {"sougodRd", "sougodRd"},
                                                             {"ghostRd", "ghostRd"},
                                                             {"xuanjingWarehouseDanRd", "warehouse"}};
        for (const auto& [rule, name] : goods) rules.goods.replace(rule, note(name));
        redDots().EVENT_UPDATE_REDDOT.subscribe(_owner.guard([this] { runs.push_back("sent"); }));
    }

    // The callback points at this log and stays in the rule table after the log is gone, so it
    // goes out under the guard of _owner. The name is copied because the argument ends with the
    // call.
    Callback<> note(std::string name) {
        return _owner.guard([this, name] { runs.push_back(name); });
    }

    std::vector<std::string> runs;

private:
    Owner _owner;
};

// Lineup asks for the lineup rule alone, Opening for a full reset without goods, and Bag for a
// full reset plus the rules of its goods.
enum class Change { Lineup, Opening, Bag };
struct Event {
    double after;  // seconds after the one before
    Change change;
    std::vector<GoodsId> goods;
};

void send(const Event& event) {
    if (event.change == Change::Lineup) return ctrl<RedDotCtrl>().requestReset({}, true);
    if (event.change == Change::Opening) return ctrl<RedDotCtrl>().requestReset();
    ctrl<RedDotCtrl>().requestReset(event.goods);
}

// Records into a fresh log. Earlier bursts must have finished before the call, or their rules
// would be recorded too.
std::vector<std::string> replay(Game& game, const std::vector<Event>& events) {
    RuleLog log;
    for (const Event& event : events) {
        game.wait(event.after);
        send(event);
    }
    // The last burst is still waiting here; it has to run before the log is read and destroyed.
    game.wait(1);
    return log.runs;
}

using Runs = std::vector<std::string>;
const Runs kAlways{"dungeonRd", "lineupRd", "cardComposeRd"};

// Takes the left side by value, so that chained sums leave shared lists such as kAlways unchanged.
Runs operator+(Runs runs, const Runs& more) {
    runs.insert(runs.end(), more.begin(), more.end());
    return runs;
}

// Every event of a burst counts: what it asks for and the goods it names.
TEST(RedDots, ABurstRunsWhatAnyOfItsEventsAskedForOverAllTheirGoods) {
    Game game;
    game.enter("veteran");
    game.wait(1);
    const Runs consume{"xuanjing", "xianmingRd", "godGridRd", "sougodRd"};
    struct Case {
        const char* name;
        std::vector<Event> events;
        Runs runs;
    };
    // An event 0.3 s after the first joins its burst, while one 0.6 s after begins another. In the
    // third case kPill brings the four consume rules and kMethod brings duoCanZangRd, which runs
    // ahead of them though named later; kSilver adds nothing. Only bursts with a Bag change end in
    // "sent": an opening alone gives the three names of kAlways, and two lineup changes give a
    // single lineupRd. With kWine among the goods, banquetRd takes the place of the consume rules,
    // even those kPill would bring.
    const Case cases[] = {
        {"lineup then bag", {{0, Change::Lineup}, {0.3, Change::Bag, {kPill}}}, kAlways + consume + Runs{"sent"}},
        {"bag then lineup", {{0, Change::Bag, {kPill}}, {0.3, Change::Lineup}}, kAlways + consume + Runs{"sent"}},
        {"bag then bag, taken in the table's order",
         {{0, Change::Bag, {kPill}}, {0.3, Change::Bag, {kMethod, kSilver}}},
         kAlways + Runs{"duoCanZangRd"} + consume + Runs{"sent"}},
        {"opening then bag", {{0, Change::Opening}, {0.3, Change::Bag, {kPill}}}, kAlways + consume + Runs{"sent"}},
        {"lineup then lineup", {{0, Change::Lineup}, {0.3, Change::Lineup}}, {"lineupRd"}},
        {"an opening alone", {{0, Change::Opening}}, kAlways},
        {"a bag change 0.6 s after the first starts a burst of its own",
         {{0, Change::Bag, {kPill}}, {0.6, Change::Bag, {kMethod}}},
         kAlways + consume + Runs{"sent"} + kAlways + Runs{"duoCanZangRd", "sent"}},
        {"the banquet's wine among the consumables",
         {{0, Change::Bag, {kPill, kWine}}},
         kAlways + Runs{"banquetRd", "sent"}},
    };
    for (const Case& burst : cases) EXPECT_EQ(replay(game, burst.events), burst.runs) << burst.name;

    // Comes last, as the monitor stays off from here: a request then runs nothing, not even
    // kAlways.
    redDots().stopMonitor();
    const std::vector<Event> dropped{{0, Change::Bag, {kPill}}};
    EXPECT_EQ(replay(game, dropped), Runs{});
}

// The game's rules in the order each occasion runs them; a rule that a feature adds later may stand anywhere.
TEST(RedDots, TheRulesOfEachOccasionRunInTheirOrder) {
    Game game;
    // Keeps only the listed names, in the table's order. A table of a, x, b checked against a, b
    // gives a, b and passes, while a listed rule that is moved, renamed, removed or entered twice
    // makes the lists differ.
    const auto known = [](const std::vector<std::string>& order, const Runs& listed) {
        Runs kept;
        std::ranges::copy_if(order, std::back_inserter(kept),
                             [&](const std::string& name) { return std::ranges::count(listed, name) > 0; });
        return kept;
    };
    const Runs startUp{"dungeonRd",
                       "attachRd",
                       "taskRd",
                       "xuanjingTaskRd",
                       "lilianRd",
                       "wanHunRd",
                       "sevenExtraRd",
                       "monthExtraRd",
                       "lineupRd",
                       "xinfaRd",
                       "weekGiftRd",
                       "firstFlushRd",
                       "banquetRd",
                       "guildMibaoExtRd",
                       "guildDongZhengRd",
                       "guildXiQiRd",
                       "ziweiRd",
                       "penglaiRd",
                       "guildRunesExtRd",
                       "acLimitFuManExRd",
                       "guildShopExtRd",
                       "guildLuckyMoneyExtRd",
                       "guildFenLuRd",
                       "xuanjingCanDoSomethingRd",
                       "xianmingRd",
                       "shopYuRd",
                       "argueTempRd",
                       "szrRd",
                       "runesRecycling",
                       "tansuoMainRd",
                       "acZYZHRd",
                       "aideRd",
                       "ghostRd",
                       "vipGiftRd",
                       "xuanjingXunTaskRd",
                       "cardShopRd",
                       "liurenNowRewardRd",
                       "cardComposeRd",
                       "sougodRd",
                       "xuanjingWarehouseDanRd",
                       "xuanjingFarmlandRd",
                       "godGridGetYuan"};
    const Runs tasks{"taskRd", "xuanjingTaskRd", "ziweiRd", "penglaiRd", "lundaoRd", "xuanjingXunTaskRd", "ticRd"};
    const RedDotRules& rules = redDotRules();
    EXPECT_EQ(known(rules.startUp.order(), startUp), startUp);
    EXPECT_EQ(known(rules.taskRefresh.order(), tasks), tasks);
    EXPECT_EQ(known(rules.reset.order(), kAlways), kAlways);
}

TEST(RedDots, WithoutTheBanquetRowConsumablesRunTheirOtherRules) {
    Game game;
    dbMgr().replaceTable("banquet_config", "[]");
    game.enter("veteran");
    game.wait(1);
    ExpectedFaults faults;
    const Runs consume{"xuanjing", "xianmingRd", "godGridRd", "sougodRd", "sent"};
    // With the banquet row, wine among the goods runs banquetRd; without it, wine runs the same
    // rules as kPill.
    EXPECT_EQ(replay(game, {{0, Change::Bag, {kWine}}}), kAlways + consume);
    EXPECT_TRUE(faults.mention("banquet_config"));
}

TEST(RedDots, ARuleThatFailsKeepsNoneOfTheOthersFromRunning) {
    Game game;
    game.enter("veteran");
    game.wait(1);
    RuleLog log;
    const auto fails = [] { throw std::runtime_error("broken rule"); };
    // Must follow the making of the log, whose constructor replaces these same names and would
    // undo this.
    redDotRules().reset.replace("dungeonRd", fails);
    redDotRules().goods.replace("xuanjingCanDoSomethingRd", fails);
    ExpectedFaults faults;
    ctrl<RedDotCtrl>().requestReset(std::vector{kPill});
    game.wait(1);
    EXPECT_EQ(log.runs, (Runs{"lineupRd", "cardComposeRd", "xianmingRd", "godGridRd", "sougodRd", "sent"}));

    log.runs.clear();
    // Only the copy in lineupReset fails now. A lineup request runs just that table, so nothing is
    // recorded; the copy in reset would have left its name.
    redDotRules().lineupReset.replace("lineupRd", fails);
    ctrl<RedDotCtrl>().requestReset({}, true);
    game.wait(1);
    EXPECT_EQ(log.runs, Runs{});
    // Two faults from the first burst and one from the second.
    EXPECT_EQ(faults.texts.size(), 3u);
}

}  // namespace
}  // namespace cloudstep

namespace cloudstep {
namespace {

// Which activity rules ran, in order.
std::vector<int>& activityRuns() {
    // Static, so a rule still registered after its test writes to a live list. What it holds also
    // passes from test to test, which is why each phase clears it before counting.
    static std::vector<int> runs;
    return runs;
}

TEST(RedDots, ActivityChangesReachTheRuleOfTheirIdAndDailyOnesWaitForTheMonitor) {
    Game game;
    game.enter("veteran");
    game.wait(1);
    activityRuns().clear();
    redDotRules().onDaily(10004, [] { activityRuns().push_back(10004); });
    redDotRules().onDaily(10011, [] { activityRuns().push_back(10011); });
    redDotRules().onLimit(20009, [] { activityRuns().push_back(20009); });
    RedDotModel& dots = redDots();

    // Both dispatchers are offered every id; each knows only its own, and an unknown id runs nothing.
    for (const int actId : {10004, 20009, 99999, 10006}) {
        dots.activityEvent(actId);
        dots.limitEvent(actId);
    }
    EXPECT_EQ(activityRuns(), (std::vector{10004, 20009}));

    // While the monitor is off the daily rules wait, however often their activity changes, and run once each after.
    activityRuns().clear();
    dots.stopMonitor();
    for (int i = 0; i < 5; ++i) {
        // 10011 comes first in each round but is expected last below, so waiting rules do not run
        // in order of arrival.
        dots.activityEvent(10011);
        dots.activityEvent(10004);
        dots.limitEvent(20009);
    }
    EXPECT_EQ(activityRuns(), (std::vector{20009, 20009, 20009, 20009, 20009}));
    activityRuns().clear();
    dots.startMonitor();
    // Starting the monitor does not run the waiting rules at once: none by 0.5 s, both by 1.2 s.
    game.wait(0.5);
    EXPECT_TRUE(activityRuns().empty());
    game.wait(0.7);
    EXPECT_EQ(activityRuns(), (std::vector{10004, 10011}));
    activityRuns().clear();
    // A second start finds nothing waiting, as the first run used up what had gathered.
    dots.startMonitor();
    game.wait(1.2);
    EXPECT_TRUE(activityRuns().empty());
}

// The dispatch hears of an event's end, and of a daily state that leaves the store, as of any other change, so that
// its rule can put its badges out; a begin reruns the rule too.
TEST(RedDots, AnEventThatBeginsOrEndsOrLeavesTheStoreRerunsTheRuleOfItsId) {
    Game game;
    standin::Player& player = game.enter("veteran");
    game.wait(1);
    activityRuns().clear();
    for (const int actId : {20014, 20015, 20019}) {
        redDotRules().onLimit(actId, redDots().guard([actId] { activityRuns().push_back(actId); }));
    }
    redDotRules().onDaily(10001, [] { activityRuns().push_back(10001); });

    game.serve([&] {
        for (const int actId : {20014, 20015, 20019}) standin::endLimited(player, actId);
    });
    game.awaitReplies();
    EXPECT_EQ(activityRuns(), (std::vector{20014, 20015, 20019}));
    EXPECT_FALSE(model<ActivityModel>().getLimitDataById(20014));

    activityRuns().clear();
    game.serve([&] { standin::beginLimited(player, 20014, 3); });
    game.awaitReplies();
    // A begin may rerun its rule more than once, so the count stays open. all_of holds for an
    // empty list, hence the separate check.
    EXPECT_FALSE(activityRuns().empty());
    EXPECT_TRUE(std::ranges::all_of(activityRuns(), [](int actId) { return actId == 20014; }));

    // Taking the last of the first recharge drops its state: its rule looks once, and not again for a state gone.
    activityRuns().clear();
    ASSERT_TRUE(model<ActivityModel>().getDailyDataById(10001));
    model<ActivityModel>().cleardAilyData(10001);
    model<ActivityModel>().cleardAilyData(10001);
    EXPECT_EQ(activityRuns(), (std::vector{10001}));
}

}  // namespace
}  // namespace cloudstep
