/*
 * Exercises what happens when a player enters the game: loads go out as requests in order of rank,
 * their replies are handled, and only then do the enter hooks run. Most cases enter through Game
 * and then look at what a registered controller recorded or at what EnterRegistry lists. Two
 * tables pin the order of the real features, so that moving a load or hook shows up as a failure.
 * The last two cases need no running game and check the function flags and the choice of the
 * featured server.
 */
#include "game/base/enter_game.h"

#include <algorithm>

#include <gmock/gmock.h>

#include "app/game_ctrl.h"
#include "game/account/login/login_model.h"
#include "game/base/enter_registry.h"
#include "pb/game.h"
#include "standin/feature.h"
#include "support/game/game.h"
#include "support/unit/faults.h"

namespace cloudstep {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Records in one list what befalls it, so that a single comparison proves both the set of events
// and their order across loads, replies and hooks.
class ProbeCtrl : public CtrlBase {
public:
    void init() { steps.push_back("made"); }
    void load(int number) {
        request(M_Game::test, number, [this, number] {
            // The step is recorded before the failure, so "reply 1" shows that the handler was
            // reached, and "reply 2" after it shows that the failure did not stop the rest.
            steps.push_back("reply " + std::to_string(number));
            if (number == 1) fail("broken handler");
        });
    }

    std::vector<std::string> steps;
};

// Each pair is registered with the higher rank first, so the expected order can come only from the
// ranks, not from the order of registration. The server's reply is delayed, which would let hooks
// overtake the replies if entering did not wait for them.
TEST(EnterGame, RunsWhatIsRegisteredInOrderAndOutlastsAFailingFeature) {
    Game game;
    game.server().run([] { standin::on(M_Game::test, [](standin::Player&) {}); });
    game.server().delay(M_Game::test, 1);
    registerCtrl<ProbeCtrl>("probe");
    addLoad({.name = "late", .rank = 1000}, [] { ctrl<ProbeCtrl>().load(2); });
    addLoad({.name = "early", .rank = 1}, [] { ctrl<ProbeCtrl>().load(1); });
    addEnterHook({.name = "late", .rank = 1000}, [] { ctrl<ProbeCtrl>().steps.push_back("late hook"); });
    addEnterHook({.name = "early", .rank = 1}, [] { ctrl<ProbeCtrl>().steps.push_back("early hook"); });
    addEnterHook({.name = "broken", .rank = 2}, [] { fail("broken hook"); });
    // A load's name must be unique: the second "late" is refused although its rank differs.
    EXPECT_THROW(addLoad({.name = "late", .rank = 5}, [] {}), std::exception);

    ExpectedFaults faults;
    game.enter("ann");
    EXPECT_THAT(ctrl<ProbeCtrl>().steps, ElementsAre("made", "reply 1", "reply 2", "early hook", "late hook"));
    // One fault comes from the handler of reply 1 and one from the broken hook. Both are reported,
    // and neither keeps the late hook from running.
    EXPECT_EQ(faults.texts.size(), 2u);
}

// The loads of the game's features and the replies they bring, in the order they go out. A feature added later may
// stand anywhere among them. With every feature there, the loading popup counts 77.
constexpr std::pair<std::string_view, int> kRepliesByLoad[] = {
    {"bag", 14},           {"chapters", 1}, {"numbers", 1},   {"chargeInfo", 1}, {"vipData", 1},
    {"lineup", 1},         {"chat", 4},     {"sougod", 1},    {"martial", 1},    {"mail", 2},
    {"systemOpen", 1},     {"xinfa", 1},    {"tasks", 10},    {"friends", 4},    {"legend", 1},
    {"levelList", 1},      {"homeland", 1}, {"explore", 1},   {"wish", 1},       {"alchemy", 1},
    {"activity", 2},       {"shop", 1},     {"bloody", 1},    {"elites", 1},     {"brewliquor", 1},
    {"canzhang", 1},       {"xiuxing", 1},  {"gameSetup", 1}, {"puppet", 1},     {"titles", 1},
    {"auction", 1},        {"stars", 1},    {"meridian", 1},  {"evil", 1},       {"resourceRecover", 1},
    {"homelandChange", 1}, {"juxian", 1},   {"card", 1},      {"killstar", 1},   {"ghost", 1},
    {"redDots", 1},        {"lundao", 1},   {"chengxian", 1}, {"mobileShop", 1}, {"qiling", 1},
    {"trade", 1},          {"sanjiepu", 1},
};

// Entering has already sent the loads once. The test sends them again through requestAll, counts
// one call for each answer, and compares that with the returned total and with the sum over the
// registry.
TEST(EnterGame, TheLoadsGoOutInTheirOrderAndTheLoadingTotalIsWhatTheyBring) {
    int everything = 0;
    for (const auto& [name, replies] : kRepliesByLoad) everything += replies;
    EXPECT_EQ(everything, 77);

    Game game;
    game.enter("veteran");
    Owner counter;
    int answered = 0;
    const int total = ctrl<GameCtrl>().requestAll(counter.guard([&answered](std::string_view) { ++answered; }));
    game.awaitReplies();
    EXPECT_EQ(answered, total);
    const EnterRegistry& registry = service<EnterRegistry>();
    std::vector<std::string> known;
    int sent = 0;
    for (const std::string& name : registry.loadOrder()) {
        // Summed before the table is consulted, so a feature missing from the table still counts
        // towards the total, while the order and reply checks pass over it.
        sent += registry.loadsOf(name);
        const auto* entry = std::ranges::find(kRepliesByLoad, name, [](const auto& load) { return load.first; });
        if (entry == std::end(kRepliesByLoad)) continue;
        known.push_back(name);
        EXPECT_EQ(registry.loadsOf(name), entry->second) << name;
    }
    std::vector<std::string> expected;
    for (const auto& [name, replies] : kRepliesByLoad) expected.emplace_back(name);
    // Comparing whole lists catches a listed load that has disappeared as well as one that has
    // moved.
    EXPECT_EQ(known, expected);
    EXPECT_EQ(sent, total);
}

// Once everything is loaded: the music, the variables on the server, the battle, the guide, the first screen, and
// then what follows it.
TEST(EnterGame, TheEnterHooksRunInTheirOrder) {
    Game game;
    const std::vector<std::string> order = service<EnterRegistry>().hookOrder();
    constexpr std::string_view kSteps[] = {
        "music",   "userVariables",   "battle",      "guide",    "closeLogin",      "firstScreen", "sdkStatistics",
        "notices", "redDotListeners", "sdkRoleData", "farmland", "releasePrologue", "keepImages"};
    // Hooks not named in kSteps are filtered out, so a new one may stand between the known steps
    // without breaking the test.
    std::vector<std::string> known;
    std::ranges::copy_if(order, std::back_inserter(known),
                         [&](const std::string& name) { return std::ranges::find(kSteps, name) != std::end(kSteps); });
    EXPECT_THAT(known, ElementsAreArray(kSteps));
}

// With no data every flag asked for is closed. In "01" only the second character is a 1, which
// opens recharge_rebates alone; ios_majia_check finds no 1 and stays closed.
TEST(EnterGame, FunctionFlagsGoByPosition) {
    GameCtrl game;
    EXPECT_FALSE(game.isFuncOpen(FUNC_FLAG_TYPES::no_recharge));
    game.setFuncFlagData("01");
    EXPECT_FALSE(game.isFuncOpen(FUNC_FLAG_TYPES::no_recharge));
    EXPECT_TRUE(game.isFuncOpen(FUNC_FLAG_TYPES::recharge_rebates));
    EXPECT_FALSE(game.isFuncOpen(FUNC_FLAG_TYPES::ios_majia_check));
}

TEST(LoginModel, FeaturesAComingServerOrOneThatHasJustOpened) {
    constexpr std::int64_t now = 100000;
    const struct {
        std::int64_t newestAge;
        std::optional<std::int64_t> comingAge;
        std::int64_t featured;
    } cases[] = {{3600, -50, 3}, {3600, 3601, 2}, {3600, {}, 2}, {3601, 9000, 3}, {3601, {}, 0}};
    for (const auto& [newestAge, comingAge, featured] : cases) {
        AuthInfo info{.serverList = {{.sid = 1}, {.sid = 2, .open_time = now - newestAge}}, .time = now};
        // Server 4 stands first but opens far later than server 3, so taking simply the first
        // entry would fail.
        if (comingAge) info.comingSoon = {{.sid = 4, .open_time = now * 2}, {.sid = 3, .open_time = now - *comingAge}};
        LoginModel login;
        ASSERT_TRUE(login.onAuth(info));
        const ServerEntry* server = login.getFeaturedServer().server;
        EXPECT_EQ(server ? server->sid : 0, featured);
        // The featured server does not change the selected one, which is server 2 in every case.
        EXPECT_EQ(login.getServerId(), 2);
    }
}

}  // namespace
}  // namespace cloudstep
