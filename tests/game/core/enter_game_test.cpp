#include "game/base/enter_game.h"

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

class ProbeCtrl : public CtrlBase {
public:
    void init() { steps.push_back("made"); }
    void load(int number) {
        request(M_Game::test, number, [this, number] {
            steps.push_back("reply " + std::to_string(number));
            if (number == 1) fail("broken handler");
        });
    }

    std::vector<std::string> steps;
};

TEST(EnterGame, RunsWhatIsRegisteredInOrderAndOutlastsAFailingFeature) {
    Game game;
    game.server().run([] { standin::on(M_Game::test, [](standin::Player&) {}); });
    game.server().delay(M_Game::test, 1);
    registerCtrl<ProbeCtrl>("probe");
    addLoad(LoadStep::sanjiepu, [] { ctrl<ProbeCtrl>().load(2); });
    addLoad(LoadStep::bag, [] { ctrl<ProbeCtrl>().load(1); });
    addEnterHook(EnterStep::redDots, [] { ctrl<ProbeCtrl>().steps.push_back("late hook"); });
    addEnterHook(EnterStep::battle, [] { ctrl<ProbeCtrl>().steps.push_back("early hook"); });
    addEnterHook(EnterStep::guide, [] { fail("broken hook"); });

    ExpectedFaults faults;
    game.enter("ann");
    EXPECT_THAT(ctrl<ProbeCtrl>().steps, ElementsAre("made", "reply 1", "reply 2", "early hook", "late hook"));
    EXPECT_EQ(faults.texts.size(), 2u);
}

// The replies that each step's loads bring, in the order they go out. With every feature there, the loading popup
// counts 77.
constexpr std::pair<LoadStep, int> kRepliesByStep[] = {
    {LoadStep::bag, 14},
    {LoadStep::chapters, 1},
    {LoadStep::numbers, 1},
    {LoadStep::chargeInfo, 1},
    {LoadStep::vipData, 1},
    {LoadStep::lineup, 1},
    {LoadStep::chat, 4},
    {LoadStep::sougod, 1},
    {LoadStep::martial, 1},
    {LoadStep::mail, 2},
    {LoadStep::systemOpen, 1},
    {LoadStep::xinfa, 1},
    {LoadStep::tasks, 10},
    {LoadStep::friends, 4},
    {LoadStep::legend, 1},
    {LoadStep::levelList, 1},
    {LoadStep::homeland, 1},
    {LoadStep::explore, 1},
    {LoadStep::wish, 1},
    {LoadStep::alchemy, 1},
    {LoadStep::activity, 2},
    {LoadStep::shop, 1},
    {LoadStep::bloody, 1},
    {LoadStep::elites, 1},
    {LoadStep::brewliquor, 1},
    {LoadStep::canzhang, 1},
    {LoadStep::xiuxing, 1},
    {LoadStep::gameSetup, 1},
    {LoadStep::puppet, 1},
    {LoadStep::titles, 1},
    {LoadStep::auction, 1},
    {LoadStep::stars, 1},
    {LoadStep::meridian, 1},
    {LoadStep::evil, 1},
    {LoadStep::resourceRecover, 1},
    {LoadStep::homelandChange, 1},
    {LoadStep::juxian, 1},
    {LoadStep::card, 1},
    {LoadStep::killstar, 1},
    {LoadStep::ghost, 1},
    {LoadStep::redDots, 1},
    {LoadStep::lundao, 1},
    {LoadStep::chengxian, 1},
    {LoadStep::mobileShop, 1},
    {LoadStep::qiling, 1},
    {LoadStep::trade, 1},
    {LoadStep::sanjiepu, 1},
};

TEST(EnterGame, TheLoadingTotalIsWhatTheRegisteredStepsBring) {
    int everything = 0;
    for (size_t place = 0; place < std::size(kRepliesByStep); ++place) {
        EXPECT_EQ(static_cast<size_t>(kRepliesByStep[place].first), place);
        everything += kRepliesByStep[place].second;
    }
    EXPECT_EQ(std::size(kRepliesByStep), static_cast<size_t>(LoadStep::sanjiepu) + 1);
    EXPECT_EQ(everything, 77);

    Game game;
    game.enter("veteran");
    Owner counter;
    int answered = 0;
    const int total = ctrl<GameCtrl>().requestAll(counter.guard([&answered](std::string_view) { ++answered; }));
    game.awaitReplies();
    EXPECT_EQ(answered, total);
    const EnterRegistry& registry = service<EnterRegistry>();
    int sent = 0;
    for (const auto& [step, replies] : kRepliesByStep) {
        EXPECT_EQ(registry.loadsOf(step), registry.hasLoad(step) ? replies : 0) << static_cast<int>(step);
        sent += registry.loadsOf(step);
    }
    EXPECT_EQ(sent, total);
}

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
        if (comingAge) info.comingSoon = {{.sid = 4, .open_time = now * 2}, {.sid = 3, .open_time = now - *comingAge}};
        LoginModel login;
        ASSERT_TRUE(login.onAuth(info));
        const ServerEntry* server = login.getFeaturedServer().server;
        EXPECT_EQ(server ? server->sid : 0, featured);
        EXPECT_EQ(login.getServerId(), 2);
    }
}

}  // namespace
}  // namespace cloudstep
