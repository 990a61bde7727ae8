// What follows a battle until the screen is back with the feature that started it. Each mode registers its own steps
// from its install():
//
//     addSettlement(GAME_TYPED::WXSL, {.onRealEnd = [] { ctrl<RoleCtrl>().showShiLianView(); }});
//
// A battle of a game type without a record ends at once.
#pragma once

#include <functional>
#include <map>
#include <optional>

#include "game/base/battle_const.h"
#include "game/battle/battle_hud.h"
#include "platform/lifetime.h"

namespace cloudstep {

struct Settlement {
    // As the battle starts, before its window opens: the mode puts its own windows away.
    Callback<> onStart;
    // Opens what the player sees first, or calls BattleCtrl::closeCacheView() to end at once. Left empty, the shared
    // result window opens. Every settlement window calls closeCacheView() as it closes.
    Callback<> onPlaybackEnd;
    // After every closeCacheView().
    Callback<> onWindowClosed;
    // The battle is taken down and the guard is clear. It may start the next battle.
    Callback<> onRealEnd;
    // The mode shows a waiting level-up popup itself.
    bool showsLevelUp = false;
    // While this answers true, the main music is not brought back.
    std::function<bool()> keepsMusic;
    // Plays the battle's music; left empty, the music of its kind of battle plays.
    Callback<> playMusic;
    // The systems that let it be skipped; left empty, the usual ones.
    std::optional<SkipSystems> skip;
};

class Settlements {
public:
    void add(GAME_TYPED gameType, Settlement settlement) { _byType[gameType] = std::move(settlement); }
    const Settlement* find(GAME_TYPED gameType) const;

    // The shared result window: what opens it where a mode leaves onPlaybackEnd empty, and what takes it down before
    // a replay. The feature that holds it sets both.
    Callback<> openSharedResult;
    Callback<> closeSharedResult;

private:
    std::map<GAME_TYPED, Settlement> _byType;
};

Settlements& settlements();
void addSettlement(GAME_TYPED gameType, Settlement settlement);

}  // namespace cloudstep
