// The windows of the skill-show editor and of its player, and what they are opened with.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/lifetime.h"
#include "ui/window.h"

namespace cloudstep::battle_edit {
class BattleEditorMgr;
}

namespace cloudstep {

struct BattleEditArgs {
    std::shared_ptr<battle_edit::BattleEditorMgr> mgr;
};

struct BackupListArgs {
    std::shared_ptr<battle_edit::BattleEditorMgr> mgr;
    // The backup's name and the id of the show to restore from it.
    Callback<std::string, int> onPick;
};

struct SkillSelectArgs {
    std::shared_ptr<battle_edit::BattleEditorMgr> mgr;
    // The chosen show's id and name (0 when none was chosen) and the id of a show to copy.
    Callback<int, std::string, std::optional<int>> onPick;
};

struct StageEditArgs {
    std::shared_ptr<battle_edit::BattleEditorMgr> mgr;
    int skillId = 0;
};

// A stage's item, handed back to the store when its popup closes.
struct StageItemArgs {
    std::shared_ptr<battle_edit::BattleEditorMgr> mgr;
    int skillId = 0;
    int stage = 1;
};

inline constexpr Window<> sys_battle_edit_main{"sys_battle_edit_main"};
inline constexpr Window<> sys_battle_edit_player{"sys_battle_edit_player"};
inline constexpr Window<StageEditArgs> sys_battle_edit_stage{"sys_battle_edit_stage"};
inline constexpr Window<StageItemArgs> pop_battle_edit_role_hide{"pop_battle_edit_role_hide"};
inline constexpr Window<StageItemArgs> pop_battle_edit_shake{"pop_battle_edit_shake"};
inline constexpr Window<StageItemArgs> pop_battle_edit_stage_over{"pop_battle_edit_stage_over"};
inline constexpr Window<StageItemArgs> pop_battle_edit_speed{"pop_battle_edit_speed"};
inline constexpr Window<> pop_battle_edit_loading{"pop_battle_edit_loading"};
inline constexpr Window<BackupListArgs> pop_battle_edit_backup_list{"pop_battle_edit_backup_list"};
inline constexpr Window<SkillSelectArgs> pop_battle_edit_skill_select{"pop_battle_edit_skill_select"};
inline constexpr Window<BattleEditArgs> pop_battle_edit_check_data{"pop_battle_edit_check_data"};

}  // namespace cloudstep
