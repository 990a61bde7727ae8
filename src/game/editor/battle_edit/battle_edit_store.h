// The skill-show editor's working copy of res/db/battleConfig, and the only writer of its files: the main file that
// playback reads, one file a show in battle_config/ beside it, and whole-table backups in battle_backup/. A show is
// kept as the table it is stored as, so that a field the editor does not know survives an edit.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/editor/battle_edit/battle_edit_const.h"
#include "platform/json.h"

namespace cloudstep::battle_edit {

struct HitCount {
    int hits = 0;       // Damage segments.
    int totalHits = 0;  // Stages that show the total.

    bool operator==(const HitCount&) const = default;
};

// What a save reached. The ids whose files could not be written stay dirty.
struct SaveResult {
    bool mainWritten = true;
    std::vector<int> failed;

    bool ok() const { return mainWritten && failed.empty(); }
};

class BattleCfg {
public:
    // `dbFolder` is the absolute folder of the main file; it loads at once.
    explicit BattleCfg(std::string dbFolder);

    void init() { reloadConfig(); }
    // Unsaved changes are lost.
    void reloadConfig();

    const std::map<int, Json>& getConfig() const { return _config; }
    bool isDirty() const { return !_dirty.empty(); }
    std::vector<int> getDirtyList() const { return {_dirty.begin(), _dirty.end()}; }
    std::vector<int> getAllSkillIds() const;
    const Json* getSkillInfoById(int id) const;
    Json getSkillStageInfo(int id, int number) const;
    int getSkillCount() const { return static_cast<int>(_config.size()); }
    // The ids in ascending order, `count` to a group.
    std::vector<std::vector<int>> getCfgByGroup(int count) const;
    static Json getDefaultResultHitEffect();
    HitCount getSkillHitsCount(int id) const;

    void addNewSkill(int id, Json show);
    // Its file goes at once; false when it could not be deleted, and the next save tries again.
    bool deleteSkill(int id);
    // Each gives the number of the stage it made; with no position the stage is appended.
    int insertSkillStage(int id, std::optional<int> position = {});
    int insertSkillStagePreHeti(int id, int position);
    int copySkillStage(int id, int number, std::optional<int> position = {});
    void deleteSkillStage(int id, int number);
    void setSkillStageActive(int id, int number, StageItem item, bool on);
    // Puts the item's table into the stage, replacing what it had.
    void setStageItem(int id, int number, StageItem item, Json table);
    // What each item popup hands back when it closes.
    void setRoleCtrlData(int id, int number, Json table) { setStageItem(id, number, StageItem::roleCtrl, table); }
    void setStageEndData(int id, int number, Json table) { setStageItem(id, number, StageItem::stageEnd, table); }
    void setSoundData(int id, int number, Json table) { setStageItem(id, number, StageItem::sound, table); }
    void setResultOutData(int id, int number, Json table) { setStageItem(id, number, StageItem::resultOut, table); }
    void setShakeData(int id, int number, Json table) { setStageItem(id, number, StageItem::shake, table); }
    void setSpeedData(int id, int number, Json table) { setStageItem(id, number, StageItem::speed, table); }
    void setHeTiData(int id, int number, Json table) { setStageItem(id, number, StageItem::heti, table); }
    void setRoleHideData(int id, int number, Json table) { setStageItem(id, number, StageItem::roleHide, table); }
    void setEffCtrlData(int id, int number, Json table) { setStageItem(id, number, StageItem::effectCtrl, table); }

    void setSkillName(int id, const std::string& name);
    // Text that is no number clears it.
    void setSkillModelId(int id, const std::string& model);
    void setSkillSubModelId(int id, const std::string& model);
    void setSkillShowType(int id, int type);
    void setSkillTargetType(int id, int type);
    void setSkillHasMask(int id, bool hasMask);
    void setMulSeqAttackData(int id, Json ranges);

    bool saveConfigToOneFile(bool filter);
    // Every show when no list is given. Gives the ids whose file could not be written or deleted.
    std::vector<int> saveConfigToSingleFiles(const std::optional<std::vector<int>>& ids = {});
    SaveResult saveChangedConfig(bool filter);
    SaveResult saveConfig(bool filter);
    bool saveConfigFromSingleFiles();

    // The name of the backup, or nothing when it could not be written.
    std::optional<std::string> backupConfig();
    // Without an id the whole table. False when the backup is missing or not a table, or a file failed.
    bool restoreConfig(const std::string& name, std::optional<int> id = {});
    bool removeConfig(const std::string& name);
    // The backups there are, newest name last.
    std::vector<std::string> getBackupNames() const;

    std::string mainPath() const { return _folder + "/battleConfig.json"; }
    std::string singlePath(int id) const;
    std::string backupPath(const std::string& name) const;

private:
    void mark(int id) { _dirty.insert(id); }
    Json& show(int id);
    Json& stage(int id, int number);
    std::optional<std::map<int, Json>> readSingleFiles() const;
    bool writeSingle(int id) const;
    void filterNoUseConfig();
    void dealErrorData();

    std::string _folder;
    std::map<int, Json> _config;
    std::set<int> _dirty;
};

// A whole number as an integer, so that the files read as they were typed.
Json numberJson(double value);
// What an edit box of the item popups stores: the number its text reads as, else the fallback.
Json typedNumberJson(std::string_view text, double fallback);

// Ranges of stage numbers cut to a show of `stageCount` stages: reversed ones go, one that runs past the end ends
// there and those after it go, and one that starts past the end goes.
Json dealErrorDataMulSeqAttack(const Json& ranges, int stageCount);
// A name a backup may have: the stamp it was made with.
bool isBackupName(const std::string& name);
// The name of a backup made at that moment, in local time.
std::string backupNameAt(std::int64_t epochSeconds, int zoneOffset);

}  // namespace cloudstep::battle_edit
