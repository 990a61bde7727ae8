// The editor's checks of its shows against the skill table: hit counts that differ from the skill's segments, and
// shows that end at another speed than they began.
#pragma once

#include <string>

#include "game/editor/battle_edit/battle_edit_store.h"

namespace cloudstep::battle_edit {

std::string checkHitCounts(const BattleCfg& store);
// The ids of the known shows whose last switched-on speed is not 1, a line each.
std::string checkSpeeds(const BattleCfg& store);

}  // namespace cloudstep::battle_edit
