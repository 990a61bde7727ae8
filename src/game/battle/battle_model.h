// What the tables say of a fighter, be it a disciple, a monster or a robot's disciple.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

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
    // The battle has ended for good, and its screen goes.
    Event<> EVENT_BATTLE_OVER;

    // What the playback tells the battle screen, one event for each kind of news (the structs of battleUpdate).
    template <class News>
    Event<News>& playback() {
        std::unique_ptr<AnyNews>& slot = _playback[std::type_index(typeid(News))];
        if (!slot) slot = std::make_unique<NewsOf<News>>();
        return static_cast<NewsOf<News>&>(*slot).event;
    }

    // Tries the disciples, the monsters and the robots in turn; `model` is the armature's id.
    static std::optional<UnitConf> getArmatureIdByConfId(int confId);

private:
    struct AnyNews {
        virtual ~AnyNews() = default;
    };
    template <class News>
    struct NewsOf : AnyNews {
        Event<News> event;
    };

    std::map<std::type_index, std::unique_ptr<AnyNews>> _playback;
};

}  // namespace cloudstep
