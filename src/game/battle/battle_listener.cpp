/*
 * Finds the pictures that playback asks for, going from a skill or model id through its config row
 * to an icon path.
 */
#include "game/battle/battle_listener.h"

#include "game/base/disciple/disciple_config.h"
#include "game/base/unit_config.h"
#include "ui/icon_mgr.h"

namespace cloudstep {
namespace {

// Empty for an unknown skill or one whose showEvent is 0, so callers must expect no title.
std::string titleOfBattleListener(int skillId, const iconMgr::IconKind& kind) {
    const SkillRow* skill = config<SkillRow>().find(skillId);
    return skill && skill->showEvent != 0 ? kind(skill->showEvent) : std::string();
}

}  // namespace

std::string IllustratedBattleListener::getZhenQiNameIconBySkillId(int skillId) {
    return titleOfBattleListener(skillId, iconMgr::getZhenQiSkillNameIcon);
}

std::string IllustratedBattleListener::getHetiNameIconBySkillId(int skillId) {
    return titleOfBattleListener(skillId, iconMgr::getHetiSkillNameIcon);
}

// An unknown model gives an empty path.
std::string IllustratedBattleListener::getModelImageByModelId(int modelId) {
    const ModelRow* model = config<ModelRow>().find(modelId);
    return model ? iconMgr::getPaintingIconPath(model->painting) : std::string();
}

}  // namespace cloudstep
