// Plays the show of one skill use: its pre-show, then its stages. A stage starts all its blocks at once and lasts until
// its stage end.
#pragma once

#include "game/battle/skill/battle_cfg.h"
#include "game/battle/skill/heti_player.h"
#include "game/battle/skill/skill.h"
#include "platform/task.h"

namespace cloudstep {

class Report;

// A skill or show that the tables lack is logged and passed over.
Task runSkill(Report& report, const UseSkill& use);

// Whom a stage's result block acts on.
struct StageTargets {
    std::vector<Unit*> resultOut;
    bool activeLastKill = true;
};

class SkillPlayer : public Owner {
public:
    SkillPlayer(Report& report, Skill& skill, SkillShow show);

    Task playSkill();
    // Plays those stages; nothing once the editor's limit has been met.
    Task playStages(StageRange range, StageTargets targets);
    bool hasMetLimit() const { return _metLimit; }

    const SkillPlayers& getPlayers() const { return _skill.getPlayers(); }
    const SkillShow& getShow() const { return _show; }

private:
    using Units = std::vector<Unit*>;

    Task playSequence();
    Task playSkillPreShow();
    Task playMasterPreShow();
    Task playOneStage(const SkillStage& stage, const StageTargets& targets);
    Task awaitStageEnd(const StageEndBlock& end);

    void controlRoles(const RoleCtrlBlock& block);
    void moveRole(Unit& unit, const RoleMove& move);
    Vec2 targetPoint(TARGET_TYPE type, const Unit& acting, const Unit& target) const;
    void playSoundBlock(const SoundBlock& block);
    void playPlacedEffect(const EffectPlacement& placement, const Units& targets);
    void playUnitEffect(const EffectPlacement& placement, Unit& unit);
    void showResult(const ResultBlock& block, const StageTargets& targets);
    void reactToHit(const ResultBlock& block, Unit& target);
    void playHeti(const HetiBlock& block);
    void showTrimmings(bool show);
    void hideRoles(const RoleHideBlock& block);
    Units getCampNoPkUnits() const;
    Units getOtherNoPkUnits() const;

    Report& _report;
    BattleStage& _stage;
    Skill& _skill;
    // A copy, since the editor may reload the table meanwhile.
    const SkillShow _show;
    HeTiPlayer _heti;
    double _capturedSpeed;
    bool _metLimit = false;
};

}  // namespace cloudstep
