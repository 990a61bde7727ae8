/*
 * Looks the application up among the services by its abstract type.
 */
#include "ui/app_base.h"

#include "platform/services.h"

namespace cloudstep {

AppBase& app() {
    return service<AppBase>();
}

}  // namespace cloudstep
