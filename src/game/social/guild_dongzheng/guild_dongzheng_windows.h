// The boss campaign's windows: its screen with the chapter map, a stage's preparation, the texts, the stage cleared,
// the buffs, the shop and its allotment, the drops, the damage ranking and the fight's result.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/social/guild_dongzheng/guild_dongzheng_model.h"
#include "ui/window.h"

namespace cloudstep {

struct DzzgMapArgs {
    std::int64_t chapterId = 0;
    std::vector<DzzgStage> list;
};

struct DzzgPrepareArgs {
    DzzgStage stage;
};

// A monster of a stage, standing or beaten, with the buffs it shows.
struct DzzgMonsterBuffs {
    std::string name;
    std::vector<int> buffs;
};

// One text popup in three uses: a stage's story, its monsters' buffs, the alliance's hatred.
struct DzzgDescArgs {
    std::string title;
    std::optional<std::string> lieDesc;
    std::optional<std::int64_t> hateValue;
    std::optional<std::vector<DzzgMonsterBuffs>> mids;
};

struct DzzgRecordArgs {
    DzzgRecord record;
};

struct DzzgRankArgs {
    std::vector<DzzgHurtEntry> hurtSort;
    bool isOpen = false;  // the ranking is today's
};

struct DzzgAllotArgs {
    std::int64_t buffId = 0;
};

inline constexpr Window<> sys_guild_dongzheng{"sys_guild_dongzheng"};
inline constexpr Window<DzzgMapArgs> unit_dongzheng_map{"unit_dongzheng_map"};
inline constexpr Window<DzzgPrepareArgs> pop_dongzheng_prepare{"pop_dongzheng_prepare"};
inline constexpr Window<DzzgDescArgs> pop_dongzheng_desc{"pop_dongzheng_desc"};
inline constexpr Window<DzzgRecordArgs> pop_dongzheng_win{"pop_dongzheng_win"};
inline constexpr Window<> pop_dongzheng_attr{"pop_dongzheng_attr"};
inline constexpr Window<DzzgRecordArgs> sys_dongzheng_shop{"sys_dongzheng_shop"};
inline constexpr Window<DzzgAllotArgs> pop_dongzheng_allot{"pop_dongzheng_allot"};
inline constexpr Window<DzzgRecordArgs> pop_dongzheng_drop{"pop_dongzheng_drop"};
inline constexpr Window<DzzgRankArgs> pop_dongzheng_hurt_rank{"pop_dongzheng_hurt_rank"};
inline constexpr Window<> unit_dongzheng_win{"unit_dongzheng_win"};

}  // namespace cloudstep
