#include "game/core/enter_game.h"

#include <gmock/gmock.h>

#include "game/account/login/login_model.h"
#include "game/core/game_ctrl.h"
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
