#include "game/aide/plays/aide_plays.h"

#include "platform/services.h"

namespace cloudstep {

const AidePlay* AidePlays::find(int playId) const {
    const auto found = _plays.find(playId);
    return found == _plays.end() ? nullptr : &found->second;
}

AidePlays& aidePlays() {
    return service<AidePlays>();
}

}  // namespace cloudstep
