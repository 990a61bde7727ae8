// What other windows show of the meridians. The meridians set it in install(): `service<MeridianHooks>()`.
#pragma once

#include <functional>

#include "game/base/ids.h"

namespace cloudstep {

struct MeridianHooks {
    // 0 for a disciple whose meridians have not been opened.
    std::function<int(ItemId)> getMeridianLevelByDiscId = [](ItemId) { return 0; };
};

}  // namespace cloudstep
