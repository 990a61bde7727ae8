/*
 * Tells the battle window which systems allow skipping for a type of battle, and gives access to
 * the hooks that modes fill in.
 */
#include "game/battle/battle_hud.h"

#include "game/battle/battle_updates.h"
#include "game/battle/settlement.h"
#include "platform/services.h"

namespace cloudstep {

SkipSystems getSkipSystemId(GAME_TYPED gameType) {
    if (const Settlement* mode = settlements().find(gameType); mode && mode->skip) return *mode->skip;
    // The instant system's id is the delayed one's plus 1: 1217 gives 1217 and 1218. Types not
    // listed share 1215 and 1216.
    const auto pairFrom = [](int first) { return SkipSystems{SystemId(first), SystemId(first + 1)}; };
    switch (gameType) {
        case GAME_TYPED::WXSL: return pairFrom(1217);
        case GAME_TYPED::LEGEND: return pairFrom(1219);
        case GAME_TYPED::XIUXING: return pairFrom(1221);
        case GAME_TYPED::ARGUE: return pairFrom(1225);
        case GAME_TYPED::DUOCANZHANG: return pairFrom(1227);
        case GAME_TYPED::BLOODY: return pairFrom(1229);
        case GAME_TYPED::PLXY_BGJGD: return pairFrom(1231);
        case GAME_TYPED::TANSU_ROBBERS: return pairFrom(1245);
        case GAME_TYPED::ZIWEI: return pairFrom(1253);
        default: return pairFrom(1215);
    }
}

BattleHudHooks& battleHudHooks() {
    return service<BattleHudHooks>();
}

}  // namespace cloudstep
