// MONKEY_SEED and MONKEY_ACTIONS choose another or a longer run; MONKEY_ACCOUNT another player.
#include "support/game/monkey.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/unit/faults.h"

namespace cloudstep {
namespace {

constexpr int kActionsBetweenHomecomings = 250;

std::string setting(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    return value ? value : fallback;
}

TEST(Monkey, NothingBreaksAndTheMainScreenCanAlwaysBeReached) {
    const std::uint64_t seed = std::stoull(setting("MONKEY_SEED", "1"));
    const int actions = std::stoi(setting("MONKEY_ACTIONS", "2000"));
    // Printed first, so that a crash has it too.
    fmt::print(stderr, "MONKEY_SEED={}\n", seed);

    ExpectedFaults faults;
    Game game;
    Monkey monkey(game, setting("MONKEY_ACCOUNT", "veteran"), seed);
    std::set<std::string> reported;
    for (int action = 1; action <= actions; ++action) {
        monkey.act();
        if (action % kActionsBetweenHomecomings == 0 && !monkey.goHome()) {
            ADD_FAILURE() << "stuck after action " << action << ":" << game.describeScreen() << monkey.trail();
            game.restart();
        }
        for (const std::string& fault : std::exchange(faults.texts, {})) {
            if (reported.insert(fault).second) ADD_FAILURE() << "action " << action << ": " << fault << monkey.trail();
        }
    }
    fmt::print(stderr, "{} actions in {} windows\n", actions, monkey.windowsSeen().size());
}

}  // namespace
}  // namespace cloudstep
