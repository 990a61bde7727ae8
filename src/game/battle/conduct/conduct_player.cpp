#include "game/battle/conduct/conduct_player.h"

#include "game/battle/report/report.h"
#include "game/battle/skill/skill_player.h"
#include "game/battle/stage/battle_stage.h"
#include "game/battle/unit/buff_config.h"
#include "game/battle/unit/unit.h"
#include "runtime/log.h"

namespace cloudstep {
namespace {

constexpr double kAfterSkillTime = 0.8;
constexpr double kSubstituteInterval = 0.3;
constexpr double kHuaShenStep = 1;
constexpr int kHuaShenFallEffect = 1001;
constexpr int kHuaShenRiseEffect = 1007;

struct BuffDelays {
    double add = 0;
    double tick = 0;
};

BuffDelays getBuffDelayTime(int buffConfId) {
    const BuffRow* buff = config<BuffRow>().find(buffConfId);
    if (!buff) log4buff.debug("buff配置没找到:{}", buffConfId);
    if (!buff || !buff->showId) return {};
    const BuffShowRow* show = config<BuffShowRow>().find(*buff->showId);
    if (!show) {
        log4buff.debug("buffShow配置没找到:{}", *buff->showId);
        return {};
    }
    return {show->addTime / 1000.0, show->accountsTime / 1000.0};
}

Side sideOfConductPlayer(const Unit& unit) {
    return unit.getCamp().getSide();
}

}  // namespace

Task ConductPlayer::runShow(const ReportAction& action) {
    return std::visit([this](const auto& data) { return perform(data); }, action.data);
}

Unit& ConductPlayer::unitOf(UnitId uid) const {
    return _report.getStage().getUnit(uid);
}

void ConductPlayer::runSkillShows(const ReportActions& actions, Join& join) {
    for (const ReportAction& action : actions) {
        _report.spawn(runShow(action), &action == &actions.back() ? join.add() : Callback<>());
    }
}

Task ConductPlayer::perform(const UseSkill& use) {
    BattleStage& stage = _report.getStage();
    const Side side = sideOfConductPlayer(unitOf(use.user));
    if (use.userWordType) stage.getOutput().showAttackerWordTip(unitOf(use.user).getModel(), *use.userWordType);
    Join join;
    runSkillShows(use.pre, join);
    co_await join;

    co_await runSkill(_report, use);
    _report.getListener().updateAllHurtNum(opposite(side), use.mid.totalDamage,
                                           static_cast<int>(use.mid.targets.size()));
    if (!use.after.empty()) {
        // First, so that it does not cut off the walk back or the fall that these actions begin.
        if (Unit& user = unitOf(use.user); !user.attr().usedDeadAction) user.idle();
        runSkillShows(use.after, join);
        stage.timerAfter(kAfterSkillTime, join.add());
        co_await join;
    }
    for (const TargetDamage& target : use.mid.targets) {
        if (!target.targetWordType) continue;
        stage.getOutput().showDefenderWordTip(unitOf(target.uid).getModel(), *target.targetWordType);
    }
}

Task ConductPlayer::perform(const ZhenQiChg& change) {
    unitOf(change.uid).alterZhenQi(change.num);
    for (const auto& [uid, value] : change.targets) unitOf(uid).alterZhenQi(value);
    co_return;
}

Task ConductPlayer::perform(const QiShiChg& change) {
    _report.getStage().getCamp(change.teamId).alterQiShiData(change.value, change.valueMax);
    co_return;
}

Task ConductPlayer::perform(const TiBuUp& substitutes) {
    const bool isAid = substitutes.types == TiBuUp::kAid;
    if (!isAid && (substitutes.types != TiBuUp::kBetweenTeams || substitutes.data.empty())) {
        log4battle.debug("单人跨组替补 数据错误：{}", dumpText(ReportAction{substitutes}));
        co_return;
    }
    Camp& camp = _report.getStage().getCamp(substitutes.teamId);
    Join last;
    for (const TiBuUp::Entry& entry : substitutes.data) {
        co_await _report.getStage().delay(kSubstituteInterval);
        const Callback<> onArrived = &entry == &substitutes.data.back() ? last.add() : Callback<>();
        if (isAid) {
            camp.assistComeUp(entry.uid, entry.posId, onArrived);
        } else {
            camp.crossGroupComeUp(entry.uid, entry.posId, entry.groupFrom, entry.groupTo, onArrived);
        }
    }
    co_await last;
}

Task ConductPlayer::perform(const RoleDead& death) {
    Unit& unit = unitOf(death.uid);
    unit.runDie();
    if (unit.attr().isLead) _report.getListener().onMainRoleDead(sideOfConductPlayer(unit));
    co_return;
}

Task ConductPlayer::perform(const FanTanHurt& hurt) {
    Unit& unit = unitOf(hurt.uid);
    unit.alterHp(hurt.hp);
    unit.alterShield(hurt.shield);
    _report.getStage().getOutput().showFanTan(unit.getModel(), hurt.hp + hurt.shield);
    co_return;
}

Task ConductPlayer::perform(const AddBuff& buff) {
    unitOf(buff.target).addBuff(buff.repBuffUID, buff.buffConfId, buff);
    co_await _report.getStage().delay(getBuffDelayTime(buff.buffConfId).add);
}

Task ConductPlayer::perform(const ExecBuff& buff) {
    unitOf(buff.target).execBuff(buff.repBuffUID, buff);
    co_await _report.getStage().delay(getBuffDelayTime(buff.buffConfId).tick);
}

Task ConductPlayer::perform(const DelBuff& buff) {
    unitOf(buff.target).delBuff(buff.repBuffUID, buff);
    co_return;
}

Task ConductPlayer::perform(const MovePos& move) {
    Unit& unit = unitOf(move.uid);
    unit.attr().posId = move.posId;
    unit.runNoWait("walk_back", true);
    unit.afterPkWillMoveBack();
    Join arrival;
    unit.runMove(Location::getUnitPos(unit, move.posId), arrival.add());
    co_await arrival;
    unit.afterPkMoveBacked();
    unit.getModel().setFlip(unit.isDefender());
    if (!unit.attr().usedDeadAction) unit.idle();
}

Task ConductPlayer::perform(const RoleReborn& reborn) {
    Unit& unit = unitOf(reborn.uid);
    Join fallen;
    unit.afterDeath(fallen.add());
    co_await fallen;
    unit.setPosition(unit.getDiePos());
    unit.runReborn();
    unit.setHp(reborn.hp);
    unit.setShield(reborn.shield);
    if (unit.attr().isLead) _report.getListener().onMainRoleReborn(sideOfConductPlayer(unit));
}

Task ConductPlayer::perform(const RoleChage& change) {
    Camp& camp = unitOf(change.uid).getCamp();
    _report.getReportParser().getRoleChangeInfo(change.chgUId, camp.getSide());  // Throws for an unknown form.
    Join changed;
    if (change.wait) {
        camp.doChangeRole(change.uid, change.chgUId, changed.add());
    } else {
        camp.doChangeRoleQuick(change.uid, change.chgUId);
    }
    co_await changed;
}

Task ConductPlayer::perform(const HpUpdate& update) {
    Unit& unit = unitOf(update.uid);
    if (update.hp) unit.setHp(*update.hp);
    if (update.hpMax) unit.setHpMax(*update.hpMax);
    if (update.shield) unit.setShield(*update.shield);
    if (update.hp && update.hpMax && *update.hp > *update.hpMax) {
        log4battle.error("血量超过上限 {} {}", update.uid, dumpText(ReportAction{update}));
    }
    co_return;
}

Task ConductPlayer::perform(const RoleHuaShen& change) {
    BattleStage& stage = _report.getStage();
    Unit& falling = unitOf(change.uid);
    falling.getModel().addEffect(kHuaShenFallEffect);
    falling.attr().usedDeadAction = true;
    co_await stage.delay(kHuaShenStep);
    const RoleDead death{change.uid};
    co_await perform(death);
    co_await stage.delay(kHuaShenStep);
    _report.spawn(perform(change.reborn));
    unitOf(change.reborn.uid).getModel().addEffect(kHuaShenRiseEffect);
    co_await stage.delay(kHuaShenStep);
}

}  // namespace cloudstep
