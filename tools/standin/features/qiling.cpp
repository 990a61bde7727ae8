// Whose qiling a role has beaten. It is kept as the client gets it: `player.state<M_QiLing::QilingData>()`.
#include "pb/qiling.h"

#include "standin/feature.h"

namespace cloudstep::standin {

STANDIN_FEATURE(qiling) {
    on(M_QiLing::getData, [](Player& player) { return player.state<M_QiLing::QilingData>(); });
}

}  // namespace cloudstep::standin
