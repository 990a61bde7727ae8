/*
 * Reads a model id as a number and picks a scene's background image, with the default image as
 * fallback.
 */
#include "game/battle/report/battle_team.h"

#include <charconv>

#include "engine/render/image_cache.h"
#include "runtime/log.h"

namespace cloudstep {

int modelNumber(std::string_view modelId) {
    int number = 0;
    const char* end = modelId.data() + modelId.size();
    // Trailing characters give 0, so "12a" is no number; a value too large for int leaves `number`
    // at 0 too.
    return std::from_chars(modelId.data(), end, number).ptr == end ? number : 0;
}

std::string getBgImgBySceneId(std::optional<int> sceneId) {
    if (!sceneId) return std::string(DEFAULT_BG);
    if (*sceneId == 0) return {};
    std::string path = fmt::format("res/images/battle/bg/{}.png", *sceneId);
    if (images().exists(path)) return path;
    log4battle.debug("缺战斗背景图id:{} 用默认代替", *sceneId);
    return std::string(DEFAULT_BG);
}

}  // namespace cloudstep
