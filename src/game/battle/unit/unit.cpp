/*
 * Stores a fighter's values and passes what has to be seen on to its model, the stage's output,
 * ActionCtrl or UnitBuffs. Setters write the attribute before they redraw, because the head bar
 * reads hp and shield back from the unit. Moves run in ActionCtrl and report to onMoveEnd(), which
 * tells the listeners. The unit owns its model until handOverModel() and otherwise reaches it
 * through a weak handle, so methods that draw need a model that still exists.
 */
#include "game/battle/unit/unit.h"

#include <algorithm>

#include "engine/scene/sprite.h"
#include "engine/widgets/text.h"
#include "game/base/quality.h"
#include "game/base/xinfa_config.h"
#include "game/battle/stage/battle_stage.h"
#include "game/battle/unit/action_ctrl.h"
#include "game/battle/unit/model_ui.h"
#include "game/battle/unit/unit_buffs.h"
#include "platform/fault.h"
#include "runtime/log.h"
#include "ui/icon_mgr.h"

namespace cloudstep {
namespace {

constexpr int TOP_Z_ORDER = 9;
// As long as the badge's fades take: 0.4 in, 0.3 held and 0.4 out.
constexpr double kXinFaSeconds = 1.1;

std::int64_t altered(std::int64_t value, std::int64_t change) {
    return std::max<std::int64_t>(value + change, 0);
}

std::unique_ptr<Node> makeXinFaBadge(const XinFaRow& xinfa) {
    auto badge = std::make_unique<Node>();
    badge->setName("xinFa");
    badge->setGlobalZOrder(1);
    badge->setPosition(0, 70);
    badge->add<Sprite>(std::string_view(iconMgr::getXinFaIconPath(xinfa.icon))).setScale(0.27F);
    Text& name = badge->add<Text>(xinfa.name, 20.F, Color::hex(0xfcff18));
    name.enableOutline(Color::hex(0x8c1309), 2);
    name.setAnchorPoint(anchor::center);
    name.setPosition(0, -33);

    badge->setOpacity(0);
    // The two sequences run side by side: the hop is over after 0.4 seconds, while the fades go on
    // to 1.1 and then remove the badge.
    badge->runAction(act::sequence(act::moveBy(0.2, {0, 10}), act::moveBy(0.2, {0, -10})));
    badge->runAction(act::sequence(act::fadeIn(0.4), act::delay(0.3), act::fadeOut(0.4), act::removeSelf()));
    return badge;
}

}  // namespace

Unit::Unit(BattleStage& stage, Camp& camp, const BattleMember& member)
    : _stage(stage),
      _camp(camp),
      _member(member),
      _actions(std::make_unique<ActionCtrl>(*this)),
      _buffs(std::make_unique<UnitBuffs>(*this)) {
    // Attributes come before the model, because the head bar takes the name and its colour from
    // the unit while it is being built.
    loadAttr(member);
    const auto scope = stage.getUnitSched().bind();
    _newModel = std::make_unique<UnitModel>(*this, member.modelId);
    _model = *_newModel;
    _model->play("stand", true);
}

// Defined here, where ActionCtrl and UnitBuffs are complete types, as deleting them through
// unique_ptr requires.
Unit::~Unit() = default;

bool Unit::isAttacker() const {
    return _camp.isAttacker();
}

// Attributes

void Unit::loadAttr(const BattleMember& member) {
    _attr.uid = member.uid;
    _attr.confId = member.confId.value_or(0);
    _attr.isLead = member.isLead;
    _attr.name = member.name;
    _attr.quality = member.quality;
    _attr.qualityColor = getColorByQuality(member.quality);
    _attr.posId = member.posId;
    _attr.shield = member.shield;
    _attr.xinFa = member.xinFa;
    _attr.showSingleSkill = member.isShowSingleSkill;
    _attr.preshowAttrAdd = member.preshowAttrAdd;
    // Comes last, so that a shield in the list overrides the member's own shield field.
    storeAttrs(member.attributes);
}

void Unit::storeAttrs(const std::vector<MemberAttr>& attributes) {
    const std::map<int, std::string>& names = _stage.getUnitsMgr().getAttrIdToName();
    for (const auto& [attrType, value] : attributes) {
        const auto found = names.find(attrType);
        // An id without a name is skipped. Attributes that the list leaves out keep their old
        // values, and of two entries for one attribute the later wins.
        if (found == names.end()) continue;
        const std::string& name = found->second;
        if (name == "hp") {
            _attr.hp = value;
        } else if (name == "hpmax") {
            _attr.hpmax = value;
        } else if (name == "chi") {
            _attr.chi = value;
        } else if (name == "shield") {
            _attr.shield = value;
        } else {
            _attr.others[name] = value;
        }
    }
}

void Unit::updateAttrs(const std::vector<MemberAttr>& attributes) {
    storeAttrs(attributes);
    getModel().loadAttr();
}

void Unit::reloadAttr() {
    // Goes back to the unit's own copy of the member, which drops later changes to the attributes
    // listed there, and also a uid given by setUId().
    loadAttr(_member);
    getModel().loadAttr();
}

void Unit::setHp(std::int64_t value) {
    _attr.hp = value;
    getModel().getHeadUI().drawBars();
}

void Unit::setHpMax(std::int64_t value) {
    _attr.hpmax = value;
    getModel().getHeadUI().drawBars();
}

void Unit::setShield(std::int64_t value) {
    _attr.shield = value;
    getModel().getHeadUI().drawBars();
}

void Unit::setZhenQi(std::int64_t value) {
    _attr.chi = value;
    getModel().getHeadUI().setZhenQi(value);
}

void Unit::alterHp(std::int64_t change) {
    // The lock is checked here and not in setHp(), which therefore still works during it. Zhenqi
    // has no such lock.
    if (change != 0 && !_camp.isHpLocked()) setHp(altered(_attr.hp, change));
}

void Unit::alterShield(std::int64_t change) {
    if (change != 0 && !_camp.isHpLocked()) setShield(altered(_attr.shield, change));
}

void Unit::alterZhenQi(std::int64_t change) {
    setZhenQi(altered(_attr.chi, change));
}

// Display

void Unit::showHurt(const DamageSegment& segment) {
    Output& output = _stage.getOutput();
    // Losses are negative: hp -80 and shield -20 show as -100, and each part is then taken from
    // its own value. While the camp's hp is locked the number still appears, but both values stay.
    const std::int64_t sum = segment.shield + segment.hp;
    switch (segment.type) {
        case HURT_TYPE::NORMAL:
            if (sum == 0) return;
            output.showHp(getModel(), sum);
            break;
        case HURT_TYPE::BAO_JI: output.showBaoJi(getModel(), sum); break;
        case HURT_TYPE::ZHAO_JIA: output.showZhaoJia(getModel(), sum); break;
        case HURT_TYPE::SAN_BI:
            // This kind and the next return before the values are altered; a segment that carries
            // a change all the same is logged, and neither shown nor applied.
            if (checkHarmless(segment, "闪避不应该扣血:")) output.showSanBi(getModel());
            return;
        case HURT_TYPE::WU_DI:
            if (checkHarmless(segment, "无敌不应该扣血:")) output.showWuDi(getModel());
            return;
        default: return;
    }
    alterHp(segment.hp);
    alterShield(segment.shield);
}

bool Unit::checkHarmless(const DamageSegment& segment, std::string_view complaint) const {
    if (segment.hp == 0 && segment.shield == 0) return true;
    log4battle.error("{}uid={} hp={} shield={}", complaint, _attr.uid.value(), segment.hp, segment.shield);
    return false;
}

void Unit::showAllHurt(std::int64_t total) {
    // Only shows the total; the hp was a matter for showHurt(), segment by segment.
    if (total != 0) _stage.getOutput().showAllHurt(getModel(), total);
}

void Unit::showZhenQiData(std::int64_t change) {
    alterZhenQi(change);
    _stage.getOutput().showZhenQiChange(getModel(), change);
}

bool Unit::showXinFa() {
    const XinFaRow* xinfa = config<XinFaRow>().find(_attr.xinFa);
    if (!xinfa) return false;
    const auto scope = _stage.getUnitSched().bind();
    // The head bar goes at once to make room for the badge, and fades in again when the badge has
    // gone.
    showHeadUI(false);
    getModel().addEffect(makeXinFaBadge(*xinfa));
    getModel().delayCall(kXinFaSeconds, guard([this] { showHeadUI(true, 0.2); }));
    return true;
}

bool Unit::showAttrAdd(int number) {
    const std::vector<std::int64_t>& values = _attr.preshowAttrAdd;
    // The number counts from 1, so 1 reads the first value. A stored 0 means that there is nothing
    // to show.
    if (number < 1 || number > std::ssize(values) || values[number - 1] == 0) return false;
    _stage.getOutput().showModelAttrAdd(getModel(), values[number - 1]);
    return true;
}

// Movement

std::optional<Vec2> Unit::popPosition() {
    if (_posStack.empty()) return std::nullopt;
    const Vec2 top = _posStack.back();
    _posStack.pop_back();
    return top;
}

// The listener is added last: starting a move ends the one under way, and that end is not for it.
void Unit::runMove(Vec2 point, Callback<> onEnd, double speed) {
    _actions->run(point, speed, guard([this] { onMoveEnd(); }));
    registerMoveListen(std::move(onEnd));
}

void Unit::runMoveOff(Vec2 offset, Callback<> onEnd, double seconds, bool backToStart) {
    _actions->moveOff(offset, seconds, backToStart, guard([this] { onMoveEnd(); }));
    registerMoveListen(std::move(onEnd));
}

int Unit::registerMoveListen(Callback<> listener, bool once) {
    // Real handles start at 1, so the 0 given for an empty listener matches nothing in
    // unregisterMoveListen().
    if (!listener) return 0;
    _moveListeners.push_back({++_lastHandle, std::move(listener), once});
    return _lastHandle;
}

void Unit::unregisterMoveListen(int handle) {
    std::erase_if(_moveListeners, [handle](const MoveListener& listener) { return listener.handle == handle; });
}

void Unit::onMoveEnd() {
    // Works on a copy, and drops the one-time listeners before calling any. A listener may
    // therefore start another move or register a new listener, which waits for the next end. One
    // that is unregistered by an earlier listener in the same round is still called.
    const std::vector<MoveListener> listeners = _moveListeners;
    std::erase_if(_moveListeners, [](const MoveListener& listener) { return listener.once; });
    for (const MoveListener& listener : listeners) listener.call();
}

void Unit::moveToTop(int extra) {
    // Raises from the present order: 3 with an extra of 2 becomes 14. One order is remembered, so
    // each raise should be followed by moveTopBack() before the next.
    _lastZOrder = getModel().getLocalZOrder();
    getModel().setLocalZOrder(*_lastZOrder + TOP_Z_ORDER + extra);
}

void Unit::moveTopBack() {
    if (!_lastZOrder) fail("unit {} was lowered without having been raised", _attr.uid.value());
    getModel().setLocalZOrder(*_lastZOrder);
}

// Actions and buffs

void Unit::afterDeath(Callback<> onEnd) {
    UnitModel& model = getModel();
    // The flag alone is not enough: if another animation has replaced "death", or the model is
    // frozen, its end may never be reported and the caller would wait for good.
    if (_attr.isDeading && model.getArmature().getAnimation() == "death" && !model.isFrozen()) {
        model.onAnimationEnd("death", std::move(onEnd));
    } else {
        _attr.isDeading = false;
        onEnd();
    }
}

void Unit::afterPkMoveBacked() {
    // Cleared before the held operations run, since they call addBuff(), execBuff() or delBuff()
    // again and would otherwise be put back on hold.
    _attr.after_pk_in_moveback = false;
    _buffs->runHeld();
}

// clang-format off
void Unit::runNoWait(std::string_view animation, bool loop) { _actions->noWait(animation, loop); }
void Unit::hit(std::string_view animation, double recoverSeconds) { _actions->hit(animation, recoverSeconds); }
void Unit::runDie(Callback<> onDone) { _actions->die(std::move(onDone)); }
void Unit::runReborn(Callback<> onDone) { _actions->reborn(std::move(onDone)); }
// Only forgets which action is running; it calls no pending callback.
void Unit::stopAction() { _actions->stopAction(); }
void Unit::addBuff(int id, int confId, const BuffData& /*data*/) { _buffs->addBuff(id, confId); }
void Unit::execBuff(int id, const BuffData& data) { _buffs->execBuff(id, data); }
void Unit::delBuff(int id, const BuffData& data) { _buffs->delBuff(id, data); }
void Unit::showBuffEffect(bool show) { _buffs->showBuffEffect(show); }
// clang-format on

}  // namespace cloudstep
