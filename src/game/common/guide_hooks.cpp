/*
 * Gives access to the guide's hooks and tells whether its layer is shown or a guide runs; an unset
 * isInGuide means no.
 */
#include "game/common/guide_hooks.h"

#include "engine/widgets/touch_hooks.h"
#include "platform/services.h"
#include "ui/view_mgr.h"

namespace cloudstep {

GuideHooks& guideHooks() {
    return service<GuideHooks>();
}

bool isGuideLayerShown() {
    return viewMgr().findShowPopUI("pop_guide_layer") != nullptr;
}

bool getIsInGuide() {
    const auto& isInGuide = service<TouchHooks>().isInGuide;
    return isInGuide && isInGuide();
}

}  // namespace cloudstep
