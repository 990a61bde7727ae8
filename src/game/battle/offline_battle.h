// The OFFLINE build's start: the development report on the map layer, with the developer's buttons and no server.
#pragma once

namespace cloudstep {

void startOfflineBattle();

}  // namespace cloudstep
