/*
 * Passes an announcement on to the marquee feed's subscribers unless the closeVoice setting is 1.
 */
#include "game/social/chat/marquee.h"

#include "platform/services.h"
#include "runtime/variable.h"

namespace cloudstep {

void showGuildMarqueeTip(const MarqueeEntry& entry) {
    if (variables().getSysVar("closeVoice").asInt(0) != 1) service<MarqueeFeed>().EVENT_ADD_MARQUEE.fire(entry);
}

}  // namespace cloudstep
