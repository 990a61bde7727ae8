// The mercenary hall's windows.
#pragma once

#include <string>

#include "game/base/goods.h"
#include "ui/window.h"

namespace cloudstep {

struct JuXianMainArgs {
    // "task" opens the hall tasks over the hall.
    std::string jump;
};
inline constexpr Window<JuXianMainArgs> sys_juxian_main{"sys_juxian_main"};

struct JuXianDispatchArgs {
    int speciality = 0;
};
inline constexpr Window<JuXianDispatchArgs> pop_juxian_dispatch{"pop_juxian_dispatch"};

struct JuXianPickerArgs {
    int speciality = 0;
    // For a row of the one-key window, which hears of the choice; else the choice is dispatched at once.
    bool isOneKey = false;
    int index = 0;
};
inline constexpr Window<JuXianPickerArgs> pop_juxian_disciple{"pop_juxian_disciple"};
// To the one-key window: the copy chosen for its row.
struct JuXianPersonChosen {
    ItemId discItemId;
    int index = 0;
};
inline constexpr Window<> pop_juxian_onekey_dispatch{"pop_juxian_onekey_dispatch"};

struct JuXianSkillArgs {
    std::int64_t manorSkill = 0;
    ItemId discItemId;
    GoodsId discipleId;
};
inline constexpr Window<JuXianSkillArgs> pop_juxian_skill{"pop_juxian_skill"};
inline constexpr Window<JuXianSkillArgs> pop_juxian_replace{"pop_juxian_replace"};

inline constexpr Window<> pop_juxian_task{"pop_juxian_task"};
inline constexpr Window<> pop_juxian_illustarted{"pop_juxian_illustarted"};

}  // namespace cloudstep
