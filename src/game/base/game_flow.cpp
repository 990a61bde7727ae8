/*
 * Holds the function that finds the game's flow, so that features can reach it without depending
 * on it. The function is called at each request; its result is not kept.
 */
#include "game/base/game_flow.h"

#include "platform/fault.h"
#include "platform/services.h"

namespace cloudstep {
namespace {

struct GameFlowSlot {
    std::function<GameFlow&()> find;
};

}  // namespace

GameFlow& gameFlow() {
    const auto& find = service<GameFlowSlot>().find;
    if (!find) throw Fault("the game's flow is not installed");
    return find();
}

void setGameFlow(std::function<GameFlow&()> find) {
    service<GameFlowSlot>().find = std::move(find);
}

}  // namespace cloudstep
