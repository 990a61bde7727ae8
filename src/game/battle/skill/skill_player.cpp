/*
 * Carries a skill use from its ids to the end of its stages. It looks up the show, plays the
 * pre-show, then runs the stages in order, either straight through or target by target, and
 * finally waits for any combined animation before giving the battle its speed back. Within a stage
 * the blocks are started one after another and only the stage end is awaited, so movement, sound,
 * effects and hits overlap. The Skill shared with the combined-skill player carries segment
 * counts, end positions and ignored units from one stage to the next.
 */
#include "game/battle/skill/skill_player.h"

#include "game/base/unit_config.h"
#include "game/battle/battle_mgr.h"
#include "game/battle/report/report.h"
#include "game/battle/skill/mul_seq_player.h"
#include "game/battle/stage/battle_stage.h"
#include "game/battle/unit/unit.h"
#include "platform/fault.h"
#include "runtime/log.h"
#include "ui/components/effect.h"

namespace cloudstep {
namespace {

constexpr int kTargetsRaise = 100;
constexpr double kFramesPerSecond = 30;
constexpr double kRoleFadeTime = 0.3;
constexpr double kLastKillDelay = 0.3;

constexpr int kSkillPlayerMale = 1;
constexpr double kPlainMasterTime = 3;
constexpr double kMasterLeadIn = 0.6;
constexpr double kMasterMaskTime = 3.5;

bool containsSkillPlayer(const std::vector<Unit*>& units, const Unit& unit) {
    return std::find(units.begin(), units.end(), &unit) != units.end();
}

// Logs and hands back the flag, so it can stand as the condition of each block.
bool starts(std::string_view block, bool active) {
    if (active) log4battle.info("skill block {}", block);
    return active;
}

int modelOf(const Unit& unit) {
    return modelNumber(unit.getModel().getId().text());
}

// An explicit id wins; otherwise a table row with the same show id supplies it.
std::optional<int> settleSkillId(const UseSkill& use) {
    if (use.skillId) return use.skillId;
    const auto hasTheShow = [&use](const SkillRow& row) { return row.skillShowId == use.skillShowId; };
    if (const SkillRow* row = config<SkillRow>().findIf(hasTheShow)) return row->id;
    log4skill.error("skill表中没找到记录skillShowId:{}", use.skillShowId.value_or(0));
    return std::nullopt;
}

std::optional<int> getSkillShowId(int skillId) {
    if (const SkillRow* row = config<SkillRow>().find(skillId)) return row->skillShowId;
    log4skill.error("技能id不存在 skillId:{}", skillId);
    return std::nullopt;
}

}  // namespace

// Missing table or show data is logged and ends the skill with nothing played. The Skill and the
// player live in this coroutine, so they last until playSkill is done.
Task runSkill(Report& report, const UseSkill& use) {
    const std::optional<int> skillId = settleSkillId(use);
    if (!skillId) co_return;
    // A show id given by the use goes before the one in the skill's row.
    const std::optional<int> showId = use.skillShowId ? use.skillShowId : getSkillShowId(*skillId);
    if (!showId) co_return;

    Skill skill(report.getStage(), use, *skillId, *showId);
    const int model = modelOf(*skill.getPlayers().user);
    log4skill.info("{} 使用技能 id:{} showId:{}", model, *skillId, *showId);
    const SkillShow* show = report.getBattleMgr().getBattleCfg().getSkillData(*showId);
    if (!show) {
        log4skill.error("缺技能编辑数据  skillShowId:{}", *showId);
        co_return;
    }
    // A mismatch is only logged and the show plays on; a model of 0 in the show fits any unit.
    if (CHECK_MODEL_SKILL && show->model != 0 && show->model != model) {
        log4skill.debug("技能模型错误 技能id:{} showid:{} 编辑器模型:{} 本次模型:{}", *skillId, *showId, show->model,
                        model);
    }
    SkillPlayer player(report, skill, *show);
    co_await player.playSkill();
}

// The speed is captured here, before a stage can change it. Speed blocks and the end of playSkill
// go back to this value.
SkillPlayer::SkillPlayer(Report& report, Skill& skill, SkillShow show)
    : _report(report),
      _stage(report.getStage()),
      _skill(skill),
      _show(std::move(show)),
      _heti(report, skill),
      _capturedSpeed(report.getBattleMgr().getSpeed()) {}

Task SkillPlayer::playSkill() {
    // Registered before the first wait, so that a termination at any later point gives back the
    // models a combined skill has borrowed.
    _report.whenTerminated(guard([this] {
        log4skipb.info("Skill:terminal");
        log4skipb.info("SkillPlayer:terminal");
        _heti.terminal();
    }));
    Unit& user = *getPlayers().user;
    user.showBuffEffect(false);
    user.showHeadUI(false);
    co_await playSkillPreShow();

    const bool isSequence = _show.skillTargetType == SKILL_TRAGET_TYPE::MULTI_SEQUENCE;
    // A sequence show needs its repeat ranges; without them it is logged and played like any
    // other, against all targets at once.
    if (isSequence && _show.repeatStages) {
        co_await playSkillStages(*this);
    } else {
        if (isSequence) log4skill.debug("群体顺序受击配置错误：没选择重复的阶段范围");
        co_await playSequence();
    }
    // A combined skill that no stage waited for still holds the models.
    Join heti;
    _heti.registerHeTiEnd(heti.add());
    co_await heti;

    _report.getBattleMgr().setSpeed(_capturedSpeed);
    user.showBuffEffect(true);
    user.showHeadUI(true);
}

Task SkillPlayer::playSequence() {
    const SkillPlayers& players = getPlayers();
    // Automatic ordering is stopped before the units are raised and started again after they are
    // put back, so that it does not undo the raise meanwhile.
    const bool raises = _show.hasMask || _show.skillShowType == SKILL_SHOW_TYPE::ZHANGMEN;
    if (raises) {
        _stage.getUnitsMgr().stopAutoOrder();
        players.user->moveToTop();
        for (Unit* target : players.allTargets) target->moveToTop(kTargetsRaise);
    }
    Task stages = playStages({1, static_cast<int>(_show.stages.size())}, {players.allTargets});
    co_await stages;
    if (raises) {
        for (Unit* target : players.allTargets) target->moveTopBack();
        // A user who is also among the targets was already put back by the loop.
        if (!containsSkillPlayer(players.allTargets, *players.user)) players.user->moveTopBack();
        _stage.getUnitsMgr().startAutoOrder();
    }
}

// The range is clamped to the stages there are: 0-9 of a four-stage show plays 1 to 4. At the
// first stage the manager does not allow, the battle is paused and _metLimit stays set, which also
// ends the step loop of playSkillStages. The targets are taken by value, so that the reference
// given to playOneStage holds across its waits.
Task SkillPlayer::playStages(StageRange range, StageTargets targets) {
    Manager& manager = _report.getBattleMgr();
    const int count = static_cast<int>(_show.stages.size());
    for (int number = std::max(range.start, 1); number <= std::min(range.ends, count) && !_metLimit; ++number) {
        if (!manager.isSkillInStagePlayTo(_show.id, number)) {
            _metLimit = true;
            manager.pauseBattle();
            co_return;
        }
        log4battle.info("skill stage {}/{}", number, count);
        _report.getListener().updateSkillStageIdx(number);
        co_await playOneStage(_show.stages[static_cast<size_t>(number - 1)], targets);
    }
}

Task SkillPlayer::playSkillPreShow() {
    const SkillPlayers& players = getPlayers();
    // A show type without a pre-show adds nothing to the Join, and the wait is then expected to
    // pass at once.
    Join shown;
    if (_show.skillShowType == SKILL_SHOW_TYPE::ZHANGMEN) {
        co_await playMasterPreShow();
    } else if (_show.skillShowType == SKILL_SHOW_TYPE::HETI) {
        if (players.assistants.empty()) fail("合体技缺少assist数据:{}", _show.id);
        _stage.getField().playHeTiPreShow(_skill.getSkillId(), *players.user, *players.assistants.front(), shown.add());
    } else if (_show.skillShowType == SKILL_SHOW_TYPE::SKILL) {
        _stage.getField().playZhenQiSkillPreShow(_skill.getSkillId(), *players.user, shown.add());
    }
    co_await shown;
}

Task SkillPlayer::playMasterPreShow() {
    const SkillPlayers& players = getPlayers();
    Unit& leader = *players.user;
    BattleListener& listener = _report.getListener();
    for (Unit* assistant : players.assistants) assistant->showHeadUI(false);
    Join step;
    leader.getCamp().playLeaderComeOut(leader, players.assistants, step.add());
    co_await step;

    // The effect is chosen by the sex of the main role, not by that of the leader it is played on.
    playUnitEffect({.id = listener.getMainRoleSex() == kSkillPlayerMale ? "2111" : "2112"}, leader);
    // The plain variant waits 3 seconds; the full one 0.6 and then 3.5, together 4.1.
    if (_report.getReportParser().getReport().ignoreZMSkillEffect) {
        co_await _stage.delay(kPlainMasterTime);
    } else {
        co_await _stage.delay(kMasterLeadIn);
        const float offX = leader.isAttacker() ? -100 : 100;
        // The flip set here cancels the one playUnitEffect applies for a defender, so the picture
        // faces the same way on both sides and only the offset changes sides.
        playUnitEffect({.id = "5212", .isFlip = leader.isDefender(), .offX = offX, .offY = 100}, leader);
        listener.showZhangMenSkillEffect(modelOf(leader));
        Owner mask;
        // The one callback serves both ways out: the end of the wait below, or a termination
        // during it.
        const Callback<> removeMask =
            mask.guard([&listener] { listener.showZhangMenSkillEffect(BattleListener::kEndZhangMenEffect); });
        _report.whenTerminated(removeMask);
        co_await _stage.delay(kMasterMaskTime);
        removeMask();
    }

    for (Unit* assistant : players.assistants) assistant->showHeadUI(true);
    leader.getCamp().playLeaderComeBack(leader, players.assistants, step.add());
    co_await step;
}

// The order matters: roles start their actions first, so a stage end without a name finds the new
// animation, and the end is awaited last. A stage without an active end runs straight on into the
// next.
Task SkillPlayer::playOneStage(const SkillStage& stage, const StageTargets& targets) {
    if (starts("roleCtrl", stage.roleCtrl.active)) controlRoles(stage.roleCtrl);
    if (starts("sound", stage.sound.active)) playSoundBlock(stage.sound);
    if (starts("shake", stage.shake.active)) _stage.getField().playShake(stage.shake);
    if (starts("effectCtrl", !stage.effectCtrl.empty())) {
        // Placed effects go by all targets of the skill, even in a step played against one; only
        // the results keep to the step's own.
        for (const EffectPlacement& placement : stage.effectCtrl) playPlacedEffect(placement, getPlayers().allTargets);
    }
    if (starts("resultOut", stage.resultOut.active)) showResult(stage.resultOut, targets);
    if (starts("heti", stage.heti.active)) playHeti(stage.heti);
    if (starts("speed", stage.speed.active) && stage.speed.value) {
        // A value of 1 means the captured speed, not normal speed: in a battle running at 2, a
        // stage value of 0.5 sets 0.5 and a later 1 returns to 2.
        _report.getBattleMgr().setSpeed(*stage.speed.value == 1 ? _capturedSpeed : *stage.speed.value);
    }
    if (starts("roleHide", stage.roleHide.active)) hideRoles(stage.roleHide);
    if (starts("stageEnd", stage.stageEnd.active)) co_await awaitStageEnd(stage.stageEnd);
}

Task SkillPlayer::awaitStageEnd(const StageEndBlock& end) {
    Unit& user = *getPlayers().user;
    Join ended;
    if (end.type == STAGE_END_TYPE::TIME_DELAY) {
        _stage.timerAfter(end.time, ended.add());
    } else if (end.type == STAGE_END_TYPE::KEY_EVENT) {
        // By name, because the animation that this stage replaced reports its end too, a step late.
        UnitModel& model = user.getModel();
        // Without a name, the animation the user is playing now is the one waited for.
        const std::string name = end.name.empty() ? std::string(model.getArmature().getAnimation()) : end.name;
        // With no animation, or one that is stuck, nothing is added to the Join, so the stage does
        // not wait for an end that would not come.
        if (!name.empty() && !model.isAnimationStuck()) model.onAnimationEnd(name, ended.add());
    } else if (end.type == STAGE_END_TYPE::MOVE_END) {
        user.registerMoveListen(ended.add());
    } else if (end.type == STAGE_END_TYPE::HETI_END) {
        _heti.registerHeTiEnd(ended.add());
    } else {
        // An unknown type is logged, and the stage ends without a wait.
        log4skill.error("stage end type error:{}", static_cast<int>(end.type));
    }
    co_await ended;
    if (end.type == STAGE_END_TYPE::HETI_END) _report.getListener().setYuanIconVisible(std::nullopt);
}

void SkillPlayer::controlRoles(const RoleCtrlBlock& block) {
    // An empty main action switches off the whole block, the assistant's part included.
    if (block.main.action.empty()) return;
    const SkillPlayers& players = getPlayers();
    moveRole(*players.user, block.main);
    // Only the first assistant follows the sub move.
    if (!players.assistants.empty()) moveRole(*players.assistants.front(), block.sub);
    if (!block.syncFakeAction) return;
    // The rest of the user's camp, apart from attackers and the fallen, repeats the main move.
    for (Unit* unit : getCampNoPkUnits()) moveRole(*unit, block.main);
}

// The action starts at once and the run is not awaited here; a stage that must wait for it ends
// with MOVE_END, which listens to the user alone. Targets are needed only if there is a move.
void SkillPlayer::moveRole(Unit& unit, const RoleMove& move) {
    if (move.action.empty()) return;
    unit.runNoWait(move.action, move.isLoop);
    if (!move.hasMove) return;

    const SkillPlayers& players = getPlayers();
    if (players.allTargets.empty()) fail("攻击目标不存在！");
    const Unit& target = *players.allTargets.front();
    // An attacker going for a defender faces right, a defender going for an attacker left. With a
    // target in the unit's own camp both turn round: the attacker faces left, the defender right.
    const bool facesLeft = unit.isDefender() != (unit.isAttacker() == target.isAttacker());
    // An assistant's "own position" is the user's; the rest of the camp each go by their own.
    const Unit& acting = containsSkillPlayer(players.assistants, unit) ? *players.user : unit;
    Vec2 point = targetPoint(move.targetType, acting, target);
    if (_show.skillShowType == SKILL_SHOW_TYPE::SKILL && players.allTargets.size() == 1) {
        // Against a single target the user stops one unit below it; offY is still added
        // afterwards.
        point.y = target.getPosition().y - 1;
    }
    unit.getModel().setFlip(facesLeft);
    // The offset is written for a unit facing right: an offX of 50 becomes -50 when it faces left.
    unit.runMove(point + Vec2{facesLeft ? -move.offX : move.offX, move.offY}, {}, move.speed);
}

Vec2 SkillPlayer::targetPoint(TARGET_TYPE type, const Unit& acting, const Unit& target) const {
    switch (type) {
        case TARGET_TYPE::NEAR_TARGET: return Location::getNearTargetPos(target);
        case TARGET_TYPE::MIDDLE_TARGET: return Location::getMidTargetPos(target);
        case TARGET_TYPE::FAR_TARGET: return Location::getFarTargetPos(target);
        case TARGET_TYPE::TARGET_BACK: return Location::getTargetBackPos(target);
        case TARGET_TYPE::TARGET: return target.getPosition();
        case TARGET_TYPE::CENTER_FIELD:
            // The forward point of the camp opposite the target's, which is the user's own side
            // when it strikes an enemy.
            return target.isAttacker() ? Location::getAllDefenderPos() : Location::getAllAttackPos();
        case TARGET_TYPE::ROLE_SELF: return acting.getPosition();
    }
    // Reached when the show's data holds a number outside the enum.
    fail("show {} has the unknown target type {}", _show.id, static_cast<int>(type));
}

void SkillPlayer::playSoundBlock(const SoundBlock& block) {
    if (block.id == 0) return;
    AudioMgr& audio = _stage.getAudioMgr();
    // The delay is in frames at 30 a second, so 15 frames are half a second. The callback is
    // guarded by the report and captures nothing of this player, so a late sound does not depend
    // on the player still being there.
    _stage.timerAfter(block.playDelayFrame / kFramesPerSecond,
                      _report.guard([&audio, id = block.id] { audio.playSound(id); }));
}

// An empty id plays nothing, and so does an unknown position type. The targets passed in matter
// only for DEFENDER: a stage's own effects give all of them, a hit effect just those still
// reacting.
void SkillPlayer::playPlacedEffect(const EffectPlacement& placement, const Units& targets) {
    if (placement.id.empty()) return;
    const auto onField = [&](Vec2 point) {
        const bool above = placement.layerType != EFF_LAYER_TYPE::DOWN_MODEL;
        const Vec2 position = point + Vec2{placement.offX, placement.offY};
        // On the field the flip is taken as written, whichever side uses the skill.
        _stage.getField().playEffect(placement.id, position, above, placement.isLoop).setFlip(placement.isFlip);
    };
    const auto onUnits = [&](const Units& units) {
        for (Unit* unit : units) playUnitEffect(placement, *unit);
    };
    switch (placement.posType) {
        case EFF_POS_TYPE::ATTACK_ALL: return onField(Location::getAllAttackPos());
        case EFF_POS_TYPE::DEFENDER_ALL: return onField(Location::getAllDefenderPos());
        case EFF_POS_TYPE::ATTACK: return onUnits({getPlayers().user});
        case EFF_POS_TYPE::DEFENDER: return onUnits(targets);
        case EFF_POS_TYPE::FULL_SCREEN: return onField(Location::getScreenCenterPos());
        case EFF_POS_TYPE::ATTACK_AND_ASSIST: return onUnits(getPlayers().allAttackers);
    }
}

// A following effect is attached to the model and goes with it; the other kind is left on the
// field where the unit stood at the start.
void SkillPlayer::playUnitEffect(const EffectPlacement& placement, Unit& unit) {
    const bool above = placement.layerType != EFF_LAYER_TYPE::DOWN_MODEL;
    const bool follows = placement.followType == EFF_FOLLOW_TYPE::FOLLOW_MODEL;
    Effect& effect = follows ? unit.getModel().addEffect(placement.id, above, placement.isLoop)
                             : _stage.getField().playEffect(placement.id, unit.getPosition(), above, placement.isLoop);
    // The offset is added to the position the effect already has, so it works for both kinds. It
    // is not mirrored for a defender.
    effect.setPosition(effect.getPosition() + Vec2{placement.offX, placement.offY});
    // A defender mirrors the effect, so a placement that is itself flipped comes out unflipped on
    // one.
    effect.setFlip(placement.isFlip != unit.isDefender());
}

// Segments are shown first, then totals, reactions, the hit effect and the push. Units ignored
// since an earlier result are left out of all but the totals. The list is settled at the top, so a
// unit that becomes ignored during the reactions still gets this result's effect and push.
void SkillPlayer::showResult(const ResultBlock& block, const StageTargets& targets) {
    Units live = targets.resultOut;
    std::erase_if(live, [this](const Unit* unit) { return _skill.isIgnored(*unit); });

    bool lastKill = false;
    if (block.stageHurt) {
        for (Unit* target : live) lastKill = _skill.showNextHurt(*target);
    }
    if (block.totalHurt) {
        for (Unit* target : targets.resultOut) target->showAllHurt(_skill.getAllDamage(target->getUId()));
    }
    for (Unit* target : live) {
        reactToHit(block, *target);
        // The place recorded here is where HeTiPlayer::takeDown sets the unit down.
        if (block.bHeTiEndPos) _skill.setHetiEndPos(*target);
    }
    playPlacedEffect(block.hitEffect, live);
    if (const KnockBack& knock = block.hitMoveOff; knock.time > 0) {
        // The push is written for an attacking user: an offX of 30 becomes -30 when a defender
        // strikes.
        const Vec2 offset{getPlayers().user->isDefender() ? -knock.offX : knock.offX, knock.offY};
        for (Unit* target : live) target->hitMoveOff(offset, knock.time, knock.bMoveRestorePos);
    }
    // In a sequence, activeLastKill is set only for steps on the final target, so an earlier one
    // cannot end the battle. The callback is tied to the report and captures the manager, because
    // this player may be gone before the 0.3 seconds are over.
    if (lastKill && targets.activeLastKill) {
        Manager& manager = _report.getBattleMgr();
        _stage.timerAfter(kLastKillDelay, _report.guard([&manager] { manager.doLastKill(); }));
    }
}

// A block with neither an action nor a recovery time leaves the target as it is. One that has
// already played its death is not hit again but ignored from the next result on.
void SkillPlayer::reactToHit(const ResultBlock& block, Unit& target) {
    if (block.hitAction.empty() && block.hitRecoverTime <= 0) return;
    if (target.attr().usedDeadAction) {
        _skill.setIgnoreActionTarget(target);
    } else {
        target.hit(block.hitAction, block.hitRecoverTime);
    }
}

void SkillPlayer::playHeti(const HetiBlock& block) {
    // Before anything is hidden, so that the stage is whole when the playback ends on it.
    if (getPlayers().assistants.empty()) fail("合体技缺少assist数据:{}", _show.id);
    showTrimmings(false);
    for (Unit* target : getPlayers().allTargets) target->runNoWait("hurt_1");
    _report.getListener().setYuanIconVisible(std::nullopt);
    // Automatic ordering has to rest while the animation sets the units' order itself. The
    // callback below undoes the preparations at the end of the show; a termination drops it
    // uncalled.
    _stage.getUnitsMgr().stopAutoOrder();
    _heti.play(block, guard([this] {
                   _stage.getUnitsMgr().startAutoOrder();
                   showTrimmings(true);
               }));
}

// What would be in the way of a combined skill.
void SkillPlayer::showTrimmings(bool show) {
    const SkillPlayers& players = getPlayers();
    for (const Units* group : {&players.allAttackers, &players.allTargets}) {
        for (Unit* unit : *group) {
            unit->showBuffEffect(show);
            unit->showShadow(show);
        }
    }
    for (Unit* attacker : players.allAttackers) attacker->showHeadUI(show);
}

// A flag that is true keeps its group visible and false fades it out, so a later block with true
// brings the group back. The fades take 0.3 seconds and are not awaited here.
void SkillPlayer::hideRoles(const RoleHideBlock& block) {
    const auto fade = [](const Units& units, bool visible) {
        for (Unit* unit : units) unit->getModel().runAction(act::fadeTo(kRoleFadeTime, visible ? 255 : 0));
    };
    const SkillPlayers& players = getPlayers();
    fade({players.user}, block.attacker);
    fade(players.allTargets, block.defender);
    fade(players.assistants, block.assist);
    fade(getOtherNoPkUnits(), block.others);
}

// The fallen are left lying.
SkillPlayer::Units SkillPlayer::getCampNoPkUnits() const {
    const SkillPlayers& players = getPlayers();
    return players.user->getCamp().selectUnit([&](const Unit& unit) {
        return !containsSkillPlayer(players.allAttackers, unit) && !unit.attr().usedDeadAction;
    });
}

// Takes units of both camps, the fallen included, as long as they have come up and have no part in
// this skill.
SkillPlayer::Units SkillPlayer::getOtherNoPkUnits() const {
    const SkillPlayers& players = getPlayers();
    return _stage.getUnitsMgr().selectUnit([&](const Unit& unit) {
        return unit.isComeUp() && !containsSkillPlayer(players.allAttackers, unit) &&
               !containsSkillPlayer(players.allTargets, unit);
    });
}

}  // namespace cloudstep
