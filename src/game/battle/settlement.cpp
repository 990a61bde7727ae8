/*
 * Keeps one settlement record per game type in a shared service, where a later registration for
 * the same type replaces the earlier one.
 */
#include "game/battle/settlement.h"

#include "platform/services.h"

namespace cloudstep {

const Settlement* Settlements::find(GAME_TYPED gameType) const {
    const auto found = _byType.find(gameType);
    return found != _byType.end() ? &found->second : nullptr;
}

Settlements& settlements() {
    return service<Settlements>();
}

void addSettlement(GAME_TYPED gameType, Settlement settlement) {
    settlements().add(gameType, std::move(settlement));
}

}  // namespace cloudstep
