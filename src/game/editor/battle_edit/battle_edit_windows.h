// The windows of the skill-show editor and of its player, and what they are opened with.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/json.h"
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

// An effect id of res/anim/effect, or nothing.
struct EffectSelectArgs {
    Callback<std::optional<std::string>> onPick;
};

// A combined-skill id of res/anim/heti, or nothing. The model is kept for the caller's sake only.
struct HeTiSelectArgs {
    std::string modelId;
    Callback<std::optional<std::string>> onPick;
};

// Choosing a model of res/anim/model and one of its actions, or only an action of the given model.
enum class ModelPick { selectModel, selectAction };
struct ModelsArgs {
    ModelPick mode = ModelPick::selectModel;
    std::string modelId;
    // The chosen model and the chosen action; either may be nothing.
    Callback<std::optional<std::string>, std::optional<std::string>> onPick;
};

struct SettingArgs {
    std::shared_ptr<battle_edit::BattleEditorMgr> mgr;
    int skillId = 0;
    // Runs when the popup has closed and stored what it holds.
    Callback<> onClose;
};

// One effect of a stage, or the hit effect of a result; Confirm hands the edited entry back.
struct EffectInfoArgs {
    std::shared_ptr<battle_edit::BattleEditorMgr> mgr;
    Json entry;
    Callback<Json> onConfirm;
};

// A sound of res/voice/sound by its name without ".mp3", or nothing.
struct SoundSelectArgs {
    Callback<std::optional<std::string>> onPick;
};

struct HeTiTestArgs {
    std::string hetiId;
};

inline constexpr Window<> sys_battle_edit_main{"sys_battle_edit_main"};
inline constexpr Window<> sys_battle_edit_player{"sys_battle_edit_player"};
inline constexpr Window<StageEditArgs> sys_battle_edit_stage{"sys_battle_edit_stage"};
inline constexpr Window<StageItemArgs> pop_battle_edit_role_hide{"pop_battle_edit_role_hide"};
inline constexpr Window<StageItemArgs> pop_battle_edit_shake{"pop_battle_edit_shake"};
inline constexpr Window<StageItemArgs> pop_battle_edit_stage_over{"pop_battle_edit_stage_over"};
inline constexpr Window<StageItemArgs> pop_battle_edit_speed{"pop_battle_edit_speed"};
inline constexpr Window<StageItemArgs> pop_battle_edit_heti{"pop_battle_edit_heti"};
inline constexpr Window<StageItemArgs> pop_battle_edit_role_ctrl{"pop_battle_edit_role_ctrl"};
inline constexpr Window<StageItemArgs> pop_battle_edit_sound{"pop_battle_edit_sound"};
inline constexpr Window<StageItemArgs> pop_battle_edit_result{"pop_battle_edit_result"};
inline constexpr Window<StageItemArgs> pop_battle_edit_effect_ctrl{"pop_battle_edit_effect_ctrl"};
inline constexpr Window<SettingArgs> pop_battle_edit_setting{"pop_battle_edit_setting"};
inline constexpr Window<EffectInfoArgs> pop_battle_edit_effect_info{"pop_battle_edit_effect_info"};
inline constexpr Window<SoundSelectArgs> pop_battle_edit_sound_select{"pop_battle_edit_sound_select"};
inline constexpr Window<> sys_battle_edit_action_test{"sys_battle_edit_action_test"};
inline constexpr Window<> sys_battle_edit_blend_test{"sys_battle_edit_blend_test"};
inline constexpr Window<HeTiTestArgs> sys_battle_edit_heti_test{"sys_battle_edit_heti_test"};
inline constexpr Window<> pop_battle_edit_loading{"pop_battle_edit_loading"};
inline constexpr Window<BackupListArgs> pop_battle_edit_backup_list{"pop_battle_edit_backup_list"};
inline constexpr Window<SkillSelectArgs> pop_battle_edit_skill_select{"pop_battle_edit_skill_select"};
inline constexpr Window<BattleEditArgs> pop_battle_edit_check_data{"pop_battle_edit_check_data"};
inline constexpr Window<EffectSelectArgs> pop_battle_edit_effect_select{"pop_battle_edit_effect_select"};
inline constexpr Window<HeTiSelectArgs> pop_battle_edit_heti_select{"pop_battle_edit_heti_select"};
inline constexpr Window<ModelsArgs> pop_battle_edit_models{"pop_battle_edit_models"};

}  // namespace cloudstep
