/*
 * Drives one combined-skill animation from start to finish. Starting it lifts the models of the
 * user, the first assistant and all targets out of their parents and binds them to named bones;
 * they then follow those bones on each update, while key events of the main part trigger hits,
 * effects, fades and shakes. An engaged _animation is the mark of a running show, and the bindings
 * hold what is needed to undo it. When the main part ends, the models go back first and only then
 * are the waiting callbacks called; a termination gives the models back without calling them.
 */
#include "game/battle/skill/heti_player.h"

#include "engine/scene/color_layer.h"
#include "game/battle/battle_mgr.h"
#include "game/battle/report/report.h"
#include "game/battle/skill/battle_cfg.h"
#include "game/battle/skill/heti_event.h"
#include "game/battle/skill/skill.h"
#include "game/battle/stage/battle_stage.h"
#include "game/battle/unit/unit.h"
#include "platform/fault.h"
#include "runtime/log.h"
#include "ui/components/effect.h"
#include "ui/display.h"

namespace cloudstep {
namespace {

// The parts, the user and the first assistant all run an animation of this one name, started
// together in play.
constexpr std::string_view kAnimation = "skill_fit";
// Seconds between two restackings of the bound units; their positions follow on each update.
constexpr double kSyncInterval = 0.1;
constexpr float kShakeSwing = 10;

}  // namespace

HeTiPlayer::HeTiPlayer(Report& report, Skill& skill) : _report(report), _stage(report.getStage()), _skill(skill) {}

// Nothing is touched until the assistants are checked, so a failure leaves the stage as it was. A
// show still running is finished before the new callback is stored; otherwise that finish would
// call the new callback too early. The parts must exist before the first bindToBone, which asks
// the main part for its bones.
void HeTiPlayer::play(const HetiBlock& block, Callback<> onEnd) {
    const SkillPlayers& players = _skill.getPlayers();
    if (players.assistants.empty()) fail("合体技缺少assist数据:{}", block.id);
    if (_animation) finish();
    _onEnd.push_back(std::move(onEnd));
    _stage.getOutput().setInHetiShow(true);
    addParts(block.id);

    bindToBone(*players.user, std::string(HETI_BONES.attackers[0]));
    bindToBone(*players.assistants.front(), std::string(HETI_BONES.attackers[1]));
    // Targets take bones by their place in the list: the third goes to bone_d_3. One with no such
    // bone is still lifted into the animation's layers, but is not carried.
    int number = 0;
    for (Unit* target : players.allTargets) bindToBone(*target, fmt::format("bone_d_{}", ++number));
    setOrder("123");
    for (Unit* attacker : players.allAttackers) attacker->showHeadUI(false);
    // Puts everyone on the bones at once, so that no unit waits for the first update to be in
    // place.
    syncBones();
    players.user->runNoWait(kAnimation);
    players.assistants.front()->runNoWait(kAnimation);

    const auto scope = _stage.getFieldSched().bind();
    _sync = _stage.getField().getView().add();
    const Callback<> follow = guard([this] { followBones(); });
    _sync->scheduleUpdate([follow] { follow(); });
    _sync->runAction(
        act::repeatForever(act::sequence(act::delay(kSyncInterval), act::call(guard([this] { syncBones(); })))));
}

void HeTiPlayer::registerHeTiEnd(Callback<> callback) {
    if (_animation) {
        _onEnd.push_back(std::move(callback));
    } else {
        callback();
    }
}

// The callbacks are dropped, not called, so whoever waits on the end of the show is not resumed
// from here.
void HeTiPlayer::terminal() {
    log4skipb.info("HeTiPlayer:terminal");
    _onEnd.clear();
    if (_animation) takeDown();
}

// The animation is laid out for a user on the attackers' side; for a defending user the parts are
// flipped and bone x values negated.
bool HeTiPlayer::isSwitchSide() const {
    return _skill.getPlayers().user->isDefender();
}

void HeTiPlayer::addParts(const std::string& id) {
    BattleField& field = _stage.getField();
    const auto scope = _stage.getUnitSched().bind();
    _animation.emplace(id, field.getView());
    // The black sheet goes in before the background part and shares its order. It is a node apart
    // from the animation, so takeDown has to remove it separately.
    if (_animation->bg) {
        auto backdrop = std::make_unique<ColorLayer>(Color::black, display().size());
        backdrop->setAnchorPoint({0.5, 0.5});
        _backdrop = field.addHeTiArmature(std::move(backdrop), HETI_ORDER::BG);
    }
    // Background and foreground may be missing, but the main part is used below without a check:
    // it carries the bones, the end and the key events.
    for (const auto& [part, order] : {std::pair{_animation->bg.get(), HETI_ORDER::BG},
                                      {_animation->main.get(), HETI_ORDER::MAIN},
                                      {_animation->pre.get(), HETI_ORDER::PRE}}) {
        if (!part) continue;
        part->setFlip(isSwitchSide());
        field.addHeTiArmature(part->detach(), order);
    }
    _animation->play(kAnimation);
    _animation->main->registerCbk({AnimEventType::End}, guard([this] { finish(); }));
    // A malformed effect name makes parseHetiEvent throw, and a bad index makes unitsOf throw, so
    // each key is handled inside contain. Names that mean nothing are passed over.
    _animation->main->registerCbk({AnimEventType::Event}, guard([this](const AnimEvent& key) {
                                      contain("combined skill", [&] {
                                          if (const std::optional<HetiEvent> event = parseHetiEvent(key.name))
                                              onEvent(*event);
                                      });
                                  }));
}

// A unit without a bone stays where it stands.
void HeTiPlayer::bindToBone(Unit& unit, std::string bone) {
    const auto isBound = [&unit](const Binding& binding) { return binding.unit == &unit; };
    if (std::any_of(_bindings.begin(), _bindings.end(), isBound)) return;
    UnitModel& model = unit.getModel();
    model.stopAllActions();
    if (!_animation->main->hasBone(bone)) bone.clear();
    const Vec2 position = model.getPosition();
    _bindings.push_back({&unit, std::move(bone), model.getParent(), position});
    _stage.getField().addHeTiArmature(model.detach(), HETI_ORDER::MODEL);
    // Positions in the animation's layers count from the screen centre: with a centre x of 640, a
    // unit at 300 gets -340 and does not jump.
    model.setPosition(position - Location::getScreenCenterPos());
}

// The digits name the groups from the lowest: 1 the targets, 2 the user, 3 the assistants.
void HeTiPlayer::setOrder(std::string_view groups) {
    const SkillPlayers& players = _skill.getPlayers();
    const std::map<char, std::vector<Unit*>> members{
        {'1', players.allTargets}, {'2', {players.user}}, {'3', players.assistants}};
    int order = 0;
    for (const char group : groups) {
        ++order;
        if (!members.contains(group)) continue;
        for (Unit* unit : members.at(group)) unit->getModel().setLocalZOrder(order);
    }
}

void HeTiPlayer::followBones() {
    for (const Binding& binding : _bindings) {
        if (binding.bone.empty() || !binding.unit->hasModel()) continue;
        // bindToBone has blanked the names that the main part lacks, so the value is expected to
        // be there.
        const BoneInfo bone = _animation->main->getBoneInfo(binding.bone).value();
        binding.unit->setPosition({isSwitchSide() ? -bone.worldX : bone.worldX, bone.worldY});
        binding.unit->getModel().setRotation(bone.rotation);
    }
}

// The lower a unit is, the more it is raised.
void HeTiPlayer::syncBones() {
    followBones();
    for (const Binding& binding : _bindings) {
        const auto isHigher = [&](const Binding& other) {
            return other.unit->getPosition().y > binding.unit->getPosition().y;
        };
        binding.unit->moveToTop(1 + static_cast<int>(std::count_if(_bindings.begin(), _bindings.end(), isHigher)));
    }
}

void HeTiPlayer::onEvent(const HetiEvent& event) {
    using Kind = HetiEvent::Kind;
    BattleField& field = _stage.getField();
    if (event.kind == Kind::Order) {
        setOrder(event.name);
    } else if (event.kind == Kind::Shake) {
        // The third value is the time of one swing: 0.5 seconds with 5 swings gives 0.1.
        field.playShake({kShakeSwing, kShakeSwing, event.seconds / event.amount, event.seconds});
    } else if (event.kind == Kind::ShineBlack || event.kind == Kind::ShineWhite) {
        field.playShine(event.seconds, event.kind == Kind::ShineBlack ? Color::black : Color::white);
    } else if (event.kind == Kind::Hp) {
        // The whole group shows its hurt before the last kill is played, and the answer of the
        // last target handled decides it.
        bool lastKill = false;
        for (Unit* target : unitsOf(event)) lastKill = _skill.showNextHurt(*target);
        if (lastKill) _report.getBattleMgr().doLastKill();
    } else {
        for (Unit* unit : unitsOf(event)) applyToUnit(event, *unit);
    }
}

void HeTiPlayer::applyToUnit(const HetiEvent& event, Unit& unit) {
    using Kind = HetiEvent::Kind;
    UnitModel& model = unit.getModel();
    if (event.kind == Kind::Action) unit.runNoWait(event.name);
    if (event.kind == Kind::AlphaSet) model.setOpacity(event.amount);
    if (event.kind == Kind::AlphaTo) model.runAction(act::fadeTo(event.seconds, event.amount));
    if (event.kind == Kind::Effect) model.addEffect(event.name);
    if (event.kind == Kind::BoneEffect) {
        // An armature without a "main" bone gives a default BoneInfo in place of a failure.
        const BoneInfo bone = model.getArmature().getBoneInfo("main").value_or(BoneInfo());
        Effect& effect = model.addEffect(event.name);
        effect.setPosition(isSwitchSide() ? -bone.worldX : bone.worldX, bone.worldY);
        effect.setFlip(isSwitchSide());
    }
}

// Without a number the whole group is meant. Numbers count from 1, so attacker 1 is the user, and
// with three targets both 0 and 4 fail.
std::vector<Unit*> HeTiPlayer::unitsOf(const HetiEvent& event) const {
    const SkillPlayers& players = _skill.getPlayers();
    const std::vector<Unit*>& group = event.attackers ? players.allAttackers : players.allTargets;
    if (!event.number) return group;
    if (*event.number < 1 || *event.number > std::ssize(group)) {
        fail("合体技事件错误 错误的角色索引：{}_{}", event.attackers ? 'a' : 'd', *event.number);
    }
    return {group[static_cast<size_t>(*event.number - 1)]};
}

// A second call does nothing. Callbacks come last, when the stage is restored, and the list is
// moved out first so that the loop reads no member after one of them has destroyed this object.
void HeTiPlayer::finish() {
    if (!_animation) return;
    takeDown();
    _stage.getOutput().setInHetiShow(false);
    // The last of these may end the skill, and this object with it.
    for (const Callback<>& callback : std::exchange(_onEnd, {})) callback();
}

// Needs a running animation; its callers check for one. Resetting _animation at the end is what
// makes registerHeTiEnd call back at once.
void HeTiPlayer::takeDown() {
    renew();
    const std::vector<Unit*>& attackers = _skill.getPlayers().allAttackers;
    for (const Binding& binding : std::exchange(_bindings, {})) {
        Unit& unit = *binding.unit;
        // A unit that lost its model, or whose old parent is gone, has nothing to return to.
        if (!unit.hasModel() || !binding.parent) continue;
        unit.moveTopBack();
        unit.getModel().reparent(*binding.parent);
        // Set after the reparenting, since the coordinates differ between the two parents. A place
        // recorded by setHetiEndPos goes before the one the unit stood at when it was bound.
        unit.setPosition(_skill.getHetiEndPos(unit).value_or(binding.position));
        if (std::find(attackers.begin(), attackers.end(), &unit) != attackers.end()) unit.idle();
        // A target killed by this skill is marked as having had its death action, so later results
        // of the same use leave it out.
        if (_skill.isTargetDead(unit.getUId())) {
            unit.attr().usedDeadAction = true;
            _skill.setIgnoreActionTarget(unit);
        }
    }
    for (Unit* attacker : attackers) attacker->showHeadUI(true);
    for (Node* node : {_sync.get(), _backdrop.get()}) {
        if (node) node->removeFromParent();
    }
    _animation->stop();
    _animation.reset();
}

}  // namespace cloudstep
