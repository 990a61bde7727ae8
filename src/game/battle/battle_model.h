// What the tables say of a fighter, be it a disciple, a monster or a robot's disciple.
#pragma once

#include <optional>
#include <string>

#include "game/base/battle_const.h"
#include "game/base/ids.h"
#include "runtime/model_base.h"

namespace cloudstep {

// Numbers are 0 and the name is empty where the row lacks them.
struct UnitConf {
    std::string name;
    int quality = 0;
    int model = 0;
    bool isShowSingleSkill = false;
    GoodsId discipleId;
};

std::optional<UnitConf> getModelConfInfo(int confId, UNIT_CONF_TYPE type);
// The first disciple, or else the first monster, that has this model.
std::optional<UnitConf> findConfByModel(int modelId);

class BattleModel : public ModelBase {
public:
    // Tries the disciples, the monsters and the robots in turn; `model` is the armature's id.
    static std::optional<UnitConf> getArmatureIdByConfId(int confId);
};

}  // namespace cloudstep
