/*
 * Builds image resource paths from bare names, so callers pass a name without folder or extension.
 */
#include "game/homeland/explore/explore_const.h"

#include <fmt/format.h>

namespace cloudstep::TanSuoConst {

std::string imagePath(std::string_view name) {
    return fmt::format("res/csbimages/tansuo/{}.png", name);
}

std::string bottomPath(const Incident& kind) {
    return fmt::format("res/csbimages/common/title/{}.png", kind.imgBottom);
}

}  // namespace cloudstep::TanSuoConst
