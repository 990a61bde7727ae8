#include "game/common/guide_hooks.h"

#include "engine/widgets/touch_hooks.h"
#include "platform/services.h"

namespace cloudstep {

GuideHooks& guideHooks() {
    return service<GuideHooks>();
}

bool getIsInGuide() {
    const auto& isInGuide = service<TouchHooks>().isInGuide;
    return isInGuide && isInGuide();
}

}  // namespace cloudstep
