#include "game/challenges/lilian/lilian_reddots.h"
#include "game/challenges/lilian/lilian_windows.h"
#include "game/common/countdown/floating_countdown.h"

namespace cloudstep {

// The hub owns no data: the modes add their rows (lilian_rows.h) and the debate's row reads the debate.
void installLilian() {
    // The homeland events' floating countdowns keep off the hub, as they keep off the modes it lists.
    floatingCountdownCovers().add(sys_lilian.name);
    installLilianRedDots();
}

}  // namespace cloudstep
