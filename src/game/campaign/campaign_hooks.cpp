/*
 * Gives callers the shared hooks through service, without an instance passed around.
 */
#include "game/campaign/campaign_hooks.h"

#include "platform/services.h"

namespace cloudstep {

CampaignHooks& campaignHooks() {
    return service<CampaignHooks>();
}

}  // namespace cloudstep
