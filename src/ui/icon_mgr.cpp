/*
 * Builds image paths from numbers; the default's path is returned without asking whether its image
 * exists.
 */
#include "ui/icon_mgr.h"

#include <fmt/core.h>

#include "engine/render/image_cache.h"

namespace cloudstep::iconMgr {

std::string IconKind::operator()(std::int64_t id) const {
    const auto pathOf = [this](std::int64_t number) { return fmt::format("res/images/{}{}.png", folder, number); };
    return pathOf(id != 0 && images().exists(pathOf(id)) ? id : defaultId);
}

}  // namespace cloudstep::iconMgr
