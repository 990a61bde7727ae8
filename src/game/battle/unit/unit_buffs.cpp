/*
 * Keeps a unit's buffs by id and turns their adding, ticks and removal into icons, effects, model
 * states and changes of hp, shield or zhenqi. Each of the three operations first asks
 * checkDelayDoBuff() whether it must wait for the unit to return to its slot; runHeld() later
 * repeats the waiting ones in order. What a buff has put on show is taken back by undo(), both on
 * removal and before the same id is shown again.
 */
#include "game/battle/unit/unit_buffs.h"

#include <algorithm>

#include "game/battle/stage/battle_stage.h"
#include "game/battle/unit/buff_config.h"
#include "game/battle/unit/model_ui.h"
#include "game/battle/unit/unit.h"
#include "runtime/log.h"
#include "ui/components/effect.h"
#include "ui/icon_mgr.h"

namespace cloudstep {
namespace {

constexpr double kStealDelay = 0.5;
constexpr float kCurveBulge = 200;

// Goes from the buff's row to its show row. Null, when either is missing, means a buff that is
// tracked but has no look of its own.
const BuffShowRow* findShowRow(int confId) {
    const BuffRow* buff = config<BuffRow>().find(confId);
    return buff && buff->showId ? config<BuffShowRow>().find(*buff->showId) : nullptr;
}

std::string describeBuffs(const BuffData& data) {
    return fmt::format("repBuffUID={} buffConfId={} target={} user={} buffDataType={}", data.repBuffUID,
                       data.buffConfId, data.target.value(), data.user.value(), static_cast<int>(data.buffDataType));
}

Vec2 middleOfBuffs(const Unit& unit) {
    return unit.getPosition() + Vec2{0, unit.getModel().getContentSize().height / 2};
}

void showHpChange(Unit& unit, const BuffChange& change) {
    unit.showHurt({.type = HURT_TYPE::NORMAL, .hp = change.hp, .shield = change.shield});
}

}  // namespace

bool UnitBuffs::checkDelayDoBuff(Callback<> operation) {
    if (!_unit.attr().after_pk_in_moveback) return false;
    // True tells the caller to return at once. The stored operation is the same call with its own
    // copy of the arguments, because the caller's data may be gone by the time it runs.
    _held.push_back(std::move(operation));
    return true;
}

void UnitBuffs::runHeld() {
    // The list is emptied before the loop, so an operation that has to wait again joins a fresh
    // list and not the one being walked.
    for (const Callback<>& operation : std::exchange(_held, {})) operation();
}

void UnitBuffs::addBuff(int id, int confId) {
    log4buff.info("addBuff:{} confId:{}", id, confId);
    if (checkDelayDoBuff(_unit.guard([this, id, confId] { addBuff(id, confId); }))) return;

    const auto [place, isNew] = _buffs.try_emplace(id);
    Buff& buff = place->second;
    UnitModel& model = _unit.getModel();
    if (isNew) {
        buff.id = id;
        buff.confId = confId;
        buff.show = findShowRow(confId);
        if (buff.show && buff.show->icon) model.getHeadUI().addBuffIcon(id, iconMgr::getBuffIcon(*buff.show->icon));
    } else {
        // An id added again keeps its icon and show row; its running effects and model state are
        // cleared first, so that they do not pile up.
        undo(buff);
    }
    // Without a show row the buff still stays in the map, so execBuff() and delBuff() find it and
    // apply their data.
    if (!buff.show) return;
    showEffects(buff, buff.show->effectId);
    if (!buff.show->image.empty()) {
        _unit.getStage().getOutput().showBuffImage(model, buff.show->image, buff.show->buffType);
    }
}

void UnitBuffs::execBuff(int id, const BuffData& data) {
    log4buff.info("execBuff:{}", id);
    if (checkDelayDoBuff(_unit.guard([this, id, data] { execBuff(id, data); }))) return;
    const auto found = _buffs.find(id);
    if (found == _buffs.end()) return log4buff.error("buff id not exist:{}", id);

    Buff& buff = found->second;
    log4buff.info("execBuff confId:{}", buff.confId);
    // Missing data is only logged: showChange() then does nothing, but the tick is still shown.
    if (data.buffDataType != BUFF_DATA_TYPE::NONE && !data.data)
        log4buff.error("buff数据内容错误:{}", describeBuffs(data));
    showChange(data);
    if (buff.show) showTick(buff, data);
}

void UnitBuffs::delBuff(int id, const BuffData& data) {
    log4buff.info("delBuff:{}", id);
    if (checkDelayDoBuff(_unit.guard([this, id, data] { delBuff(id, data); }))) return;
    const auto found = _buffs.find(id);
    if (found == _buffs.end()) return log4buff.error("删除一个不存在的buff:{} {}", id, describeBuffs(data));

    log4buff.info("delBuff confId:{}", found->second.confId);
    _unit.getModel().getHeadUI().removeBuffIcon(id);
    // Needs the entry, so it comes before the erase.
    undo(found->second);
    _buffs.erase(found);
    showChange(data);
}

void UnitBuffs::showBuffEffect(bool show) {
    for (const auto& [id, buff] : _buffs) {
        // Only looping effects are recorded, so one-time effects are not touched. Handles of
        // effects already gone are skipped.
        for (const Weak<Effect>& effect : buff.effects) {
            if (effect) effect->setVisible(show);
        }
    }
}

void UnitBuffs::showEffects(Buff& buff, const std::vector<BuffEffect>& entries) {
    for (const BuffEffect& entry : entries) {
        // The callback refers to the buff inside the map, so it is guarded by that buff: after
        // undo() or removal, a delayed effect must not appear any more. The entry is copied.
        _unit.getStage().timerAfter(entry.delay, buff.guard([this, &buff, entry] {
            // The model may have left the field during the delay, and getModel() would then throw.
            if (!_unit.hasModel()) return;
            const bool loop = entry.kind == BUFF_EFF_TYPE::LOOP;
            Effect& effect = _unit.getModel().addEffect(entry.effectId, true, loop);
            // Effects are mirrored for defenders, except for lettering: 5046 keeps its direction
            // on both sides.
            effect.setFlip(_unit.isDefender() && std::ranges::count(IGNORE_FLIP, entry.effectId) == 0);
            if (loop) buff.effects.emplace_back(effect);
        }));
    }
}

void UnitBuffs::showTick(Buff& buff, const BuffData& data) {
    const BuffShowRow& show = *buff.show;
    BattleStage& stage = _unit.getStage();
    UnitModel& model = _unit.getModel();
    if (!show.accountsImage.empty()) stage.getOutput().showBuffImage(model, show.accountsImage, show.buffType);

    switch (show.type) {
        case BUFF_SHOW_TYPE::TARGET: return showEffects(buff, show.accountsEffectId);
        case BUFF_SHOW_TYPE::TARGET_TO_USER: return fly(_unit, stage.getUnit(data.user), show.accountsEffectId);
        case BUFF_SHOW_TYPE::USER_TO_TARGET: return fly(stage.getUnit(data.user), _unit, show.accountsEffectId);
        // This state, the zhenqi lock and the held animation below last beyond the tick, and
        // undo() has a branch to end each. A new type with a lasting state needs one there as
        // well.
        case BUFF_SHOW_TYPE::DING_SHEN: return model.setFrozen(true);
        case BUFF_SHOW_TYPE::LOCK_ZHENQI: return model.getHeadUI().lockZhenQi();
        case BUFF_SHOW_TYPE::FILL_ZHENQI: return;
        case BUFF_SHOW_TYPE::CAI_SHEN:
            model.showGray();
            model.play("the_work_l");
            // The hold comes after play(), and undo() releases it before playing "stand", so
            // neither call is made under this buff's hold.
            return model.holdAnimation(buff.id);
    }
}

void UnitBuffs::undo(Buff& buff) {
    // Cuts off effects whose delay is still running, which would otherwise turn up after the buff
    // was cleared.
    buff.renew();
    for (const Weak<Effect>& effect : std::exchange(buff.effects, {})) {
        if (effect) effect->removeFromParent();
    }
    if (!buff.show) return;
    UnitModel& model = _unit.getModel();
    if (buff.show->type == BUFF_SHOW_TYPE::DING_SHEN) {
        model.setFrozen(false);
    } else if (buff.show->type == BUFF_SHOW_TYPE::LOCK_ZHENQI) {
        model.getHeadUI().unlockZhenQi();
    } else if (buff.show->type == BUFF_SHOW_TYPE::CAI_SHEN) {
        model.releaseAnimation(buff.id);
        model.showColorful();
        model.play("stand", true);
    }
}

void UnitBuffs::fly(Unit& from, Unit& to, const std::vector<BuffEffect>& entries) {
    if (entries.empty()) return;
    BattleStage& stage = _unit.getStage();
    const auto scope = stage.getFieldSched().bind();
    Node& root = stage.getField().addEffect(std::make_unique<Node>());
    // All entries travel together on one node and loop until it lands; their delay and kind are
    // not used here.
    for (const BuffEffect& entry : entries) root.add<Effect>(entry.effectId).play("effect", true);

    const Vec2 start = middleOfBuffs(from);
    const Vec2 end = middleOfBuffs(to);
    const Callback<> land = root.guard([&root] { root.removeFromParent(); });
    if (from.isAttacker() == to.isAttacker()) {
        // Between units of one side the flight bends sideways. For an attacker, a start at y 100
        // and an end at y 300 give a control of (200, 50).
        const Vec2 control{from.isAttacker() ? kCurveBulge : -kCurveBulge, (end.y - start.y) / 4};
        Output::runCurveEffect(root, start, end, control, land);
    } else {
        root.setRotation((end - start).rotation());
        Output::runStraightEffect(root, start, end, land);
    }
}

void UnitBuffs::showChange(const BuffData& data) {
    log4buff.info("{}", data.repBuffUID);
    if (!data.data) return;
    switch (data.buffDataType) {
        case BUFF_DATA_TYPE::NONE: return;
        case BUFF_DATA_TYPE::HP: return showHpChange(_unit, *data.data);
        case BUFF_DATA_TYPE::SHIELDS: return _unit.showShieldsData(data.data->shield);
        case BUFF_DATA_TYPE::ZHENQI: return _unit.showZhenQiData(data.data->value);
        case BUFF_DATA_TYPE::TOU_ZHENQI:
        case BUFF_DATA_TYPE::TOU_HP: return showSteal(data);
    }
}

void UnitBuffs::showSteal(const BuffData& data) {
    const bool ofHp = data.buffDataType == BUFF_DATA_TYPE::TOU_HP;
    // Without the thief's share neither half is shown, so this unit's loss is left out too.
    if (!data.userData) return log4buff.debug("{}{}", ofHp ? "偷血数据错误:" : "偷真气数据错误:", describeBuffs(data));
    const auto show = [ofHp](Unit& unit, const BuffChange& change) {
        if (ofHp) {
            showHpChange(unit, change);
        } else {
            unit.showZhenQiData(change.value);
        }
    };
    Unit& thief = _unit.getStage().getUnit(data.user);
    show(_unit, *data.data);
    // The gain follows the loss by half a second. It is copied because the data is only borrowed,
    // and guarded by the thief, whose unit it changes.
    _unit.getStage().timerAfter(kStealDelay, thief.guard([show, &thief, gain = *data.userData] { show(thief, gain); }));
}

}  // namespace cloudstep
