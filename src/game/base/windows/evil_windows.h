// The windows of the evil spirits.
#pragma once

#include "game/base/fuben_ids.h"
#include "ui/window.h"

namespace cloudstep {

struct EvilCheckpointArgs {
    LevelId levelId = {};
};

inline constexpr Window<> sys_evil_invasion{"sys_evil_invasion"};
inline constexpr Window<EvilCheckpointArgs> pop_evil_chechpoint{"pop_evil_chechpoint"};
inline constexpr Window<> pop_evil_repuplse{"pop_evil_repuplse"};
// The victory mode, for the battle window. It fills itself when made, and again at this update.
struct FillEvilBanner {};
inline constexpr Window<> unit_battle_evil{"unit_battle_evil"};
inline constexpr Window<> unit_evil_win{"unit_evil_win"};
inline constexpr Window<> unit_evil_failure{"unit_evil_failure"};

}  // namespace cloudstep
