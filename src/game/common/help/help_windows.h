// The rules behind a help button. A feature's texts are its rows in res/config/game_tips/<feature>.json.
#pragma once

#include "engine/scene/geometry.h"
#include "game/base/ids.h"
#include "ui/window.h"

namespace cloudstep {

struct GameTipsArgs {
    SystemId systemId;
    Color txtColor = Color::hex(0x454545);
};
inline constexpr Window<GameTipsArgs> pop_game_tips{"pop_game_tips"};

}  // namespace cloudstep
