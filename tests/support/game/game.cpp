#include "support/game/game.h"

#include "app/client.h"
#include "runtime/settings.h"

namespace cloudstep {

Game::Game(const GameOptions& options) : TestDriver(options.device) {
    if (options.prepare) options.prepare(machine());
    for (const std::string& setting : options.settings) service<SettingOverrides>().assign(setting);
    _client = std::make_unique<Client>();
}

Game::~Game() = default;

void Game::step() {
    clock().advance(kFrameSeconds);
    _client->step(kFrameSeconds);
}

void Game::restart() {
    _client->restart();
}

}  // namespace cloudstep
