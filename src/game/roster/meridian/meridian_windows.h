// The meridian screen's popups.
#pragma once

#include <optional>
#include <string>

#include "game/base/goods.h"
#include "game/base/ids.h"
#include "platform/lifetime.h"
#include "ui/window.h"

namespace cloudstep {

// The attributes popup compares `type` with 1 alone, so whatever other value it gets opens the
// map.
struct MeridianAttributesArgs {
    int type = 1;  // 1: the attribute totals; 2: the map of the level's meridians and the skills.
    ItemId discItemId;
};
inline constexpr Window<MeridianAttributesArgs> pop_meridian_attributes{"pop_meridian_attributes"};

struct MeridianThroughArgs {
    ItemId discItemId;
};
inline constexpr Window<MeridianThroughArgs> pop_meridian_through{"pop_meridian_through"};

// `level` picks both the level's picture and the skill's icon, since each level has one skill;
// `skillid` serves for the name alone.
struct MeridianLevelArgs {
    int level = 1;
    int skillid = 0;
};
inline constexpr Window<MeridianLevelArgs> pop_meridian_level{"pop_meridian_level"};

struct MeridianSkillArgs {
    ItemId discItemId;
    int level = 1;  // The skill's position.
};
inline constexpr Window<MeridianSkillArgs> pop_meridian_open{"pop_meridian_open"};
inline constexpr Window<MeridianSkillArgs> pop_meridian_skill_up{"pop_meridian_skill_up"};

// `consume2` stays empty when the step costs no soul goods, and the popup then hides its second
// cost. `func` runs once the popup has been closed.
struct MeridianUpgradeArgs {
    std::string title;
    std::string desc;
    GoodsAmount consume1;
    std::optional<GoodsAmount> consume2;
    Callback<> func;
};
inline constexpr Window<MeridianUpgradeArgs> pop_meridian_upgrade{"pop_meridian_upgrade"};

}  // namespace cloudstep
