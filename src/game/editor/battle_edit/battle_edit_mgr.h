// What the editor's screens share: the store, the report maker and the two switches of the stage editors, and the
// way a skill show becomes a battle report.
#pragma once

#include <memory>

#include "game/editor/battle_edit/battle_edit_report.h"
#include "game/editor/battle_edit/battle_edit_store.h"

namespace cloudstep::battle_edit {

// The small test monster that stands in for missing defenders, and the model that fills a leader's side.
inline constexpr int kStandInModel = 503601;
inline constexpr int kLeaderSideModel = 401401;

class BattleEditorMgr {
public:
    // The store of the main file under `dbFolder`, absolute; by default the one the resources hold.
    explicit BattleEditorMgr(std::string dbFolder = defaultDbFolder());

    BattleCfg& getBattleCfg() { return _battleCfg; }
    bool getAutoSave() const { return _autoSave; }
    void setAutoSave(bool on) { _autoSave = on; }
    bool getInsertStage() const { return _insertStage; }
    void setInsertStage(bool on) { _insertStage = on; }

    // The key of an effect row while the effect list is open: it keeps rising as long as the editor runs.
    int nextEffectKey() { return ++_effectKeys; }

    // The fight that shows the show; throws when the show has no model.
    FightInfo fightOf(int skillId) const;
    SkillReport makeReport(int skillId, bool chgSide = false);

    static std::string defaultDbFolder();

private:
    std::string _dbFolder;
    BattleCfg _battleCfg;
    ReportMaker _maker;
    bool _autoSave = false;
    bool _insertStage = false;
    int _effectKeys = 0;
};

}  // namespace cloudstep::battle_edit
