/*
 * Carries out script commands on the battle's stage, units, windows and sound. Both lists that run
 * is given pass through runCmd, which picks a perform overload by the type of the command's data.
 * Work that ends later gets a callback of a Join, and the coroutine awaits that Join before the
 * next synchronous command starts. Looping effects are the state that commands share:
 * controlEffect stores one under a key and later role commands find it there.
 */
#include "game/battle/conduct/script_player.h"

#include "game/base/windows/story_windows.h"
#include "game/battle/battle_mgr.h"
#include "game/battle/battle_updates.h"
#include "game/battle/report/report.h"
#include "game/battle/stage/battle_stage.h"
#include "game/battle/unit/unit.h"
#include "platform/fault.h"
#include "runtime/log.h"
#include "ui/audio.h"
#include "ui/components/effect.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// Beyond these the battle's clocks would stand still or drop every step.
constexpr double kSlowestSpeed = 0.01;
constexpr double kFastestSpeed = 5;

void logBadCommand(const ScriptCommand& command) {
    log4battle.error("error script_code {}", dumpText(command));
}

// The position is pushed first, so that one restorePosition can bring the unit back. The offset is
// subtracted: with (100, 0) the unit stands 100 below the centre's x.
void standNearCentre(Unit& unit, Vec2 offset) {
    unit.pushPosition();
    unit.setPosition(Location::getScreenCenterPos() - offset);
}

// Each popped position is set in turn, so the last one stays. With two saved and a count of 3, the
// third pop yields nothing and the unit keeps the second.
void restorePosition(Unit& unit, int count) {
    for (int popped = 0; popped < count; ++popped) {
        const std::optional<Vec2> position = unit.popPosition();
        if (!position) return;
        unit.setPosition(*position);
    }
}

// An absent part leaves the unit as it is, while a false one is applied.
void showParts(Unit& unit, const RoleParts& parts) {
    if (parts.headui) unit.showHeadUI(*parts.headui, parts.headtime);
    if (parts.shadow) unit.showShadow(*parts.shadow);
    if (parts.updateshadowpos) unit.getModel().setUpdateShadowPos(*parts.updateshadowpos);
    if (parts.show) unit.getModel().setVisible(*parts.show);
}

// The role actions that are done in one step.
void poseUnit(Unit& unit, const ScriptCodeRole& role) {
    const std::string& action = role.action;
    if (action == "flip") unit.getModel().setFlip(role.flag);
    if (action == "show") unit.getModel().setVisible(role.flag);
    if (action == "showhead") unit.showHeadUI(role.flag, role.time.value_or(0));
    if (action == "showshadow") unit.showShadow(role.flag);
    if (action == "showany") showParts(unit, role.data);
    if (action == "setpos") standNearCentre(unit, role.point);
    if (action == "setposex") unit.setPosition(Location::getAttackerPos(role.posId) + role.off);
    if (action == "restorepos") restorePosition(unit, role.count);
    if (action == "pushpos") unit.pushPosition();
    if (action == "setcomeup") unit.setComeUp(role.flag);
    if (action == "modeltalk") {
        unit.getStage().getOutput().showModelTalk(unit.getModel(), role.words, role.time.value_or(1), role.offset);
    }
}

void applyEnds(Unit& unit, const RolePlayEnds& ends) {
    if (ends.hide) unit.getModel().setVisible(*ends.hide);
    // Takes back the one position that standNearCentre pushed when the command had a `pos`.
    if (ends.restorepos) restorePosition(unit, 1);
    if (ends.flip) unit.getModel().setFlip(*ends.flip);
    if (ends.shadow) unit.showShadow(*ends.shadow);
}

}  // namespace

Task ScriptPlayer::run(const ScriptCode& script) {
    Join sync;
    _report.spawn(runSync(script.sync), sync.add());
    runAsync(script.async);
    co_await sync;
}

// The command is taken by value and lives in the coroutine, so the reference given to perform
// holds until the end, even after the list it came from is gone.
Task ScriptPlayer::runCmd(ScriptCommand command) {
    Task task = std::visit([this](const auto& data) { return perform(data); }, command.data);
    co_await task;
}

void ScriptPlayer::runAsync(const ScriptCommands& commands) {
    for (const ScriptCommand& command : commands) _report.spawn(runCmd(command));
}

// Two delays of 1 and 2 take 3 in this chain, but 2 when runAsync starts them together.
Task ScriptPlayer::runSync(const ScriptCommands& commands) {
    for (const ScriptCommand& command : commands) {
        Task task = runCmd(command);
        co_await task;
    }
}

Task ScriptPlayer::perform(const ScriptCodeCamera& camera) {
    Camera& view = _report.getStage().getCamera();
    Join zoom;
    if (camera.action == "scaletounit") {
        view.scaleToUnit(camera.uid, camera.value, camera.time, camera.delay, camera.interval, zoom.add());
    } else if (camera.action == "scaleto") {
        view.scaleTo(camera.value, camera.time, zoom.add());
    }
    co_await zoom;
}

Task ScriptPlayer::perform(const ScriptCodeTimer& timer) {
    if (timer.action == "delay") co_await _report.getStage().delay(timer.value);
}

Task ScriptPlayer::perform(const ScriptCodeSpawn& spawn) {
    runAsync(spawn.commands);
    co_return;
}

Task ScriptPlayer::perform(const ScriptCodeStory& story) {
    Join closed;
    showStory({.storyId = story.value, .onClosed = closed.add()});
    co_await closed;
}

Task ScriptPlayer::perform(const ScriptCodeAnimation& animation) {
    Join ended;
    {
        // Bound only while the effect is made and started: the block ends before the wait, so the
        // binding is not held by a suspended coroutine.
        const auto scope = _report.getStage().getFieldSched().bind();
        Effect& effect = _report.getStage().getField().getRootView().add<Effect>(animation.value, true, ended.add());
        effect.play(animation.name);
        _report.whenTerminated(effect.guard([&effect] { effect.removeFromParent(); }));
    }
    co_await ended;
}

Task ScriptPlayer::perform(const ScriptCodeRole& role) {
    UnitsMgr& units = _report.getStage().getUnitsMgr();
    // This action concerns the units as a whole, so it comes before the test for a uid.
    if (role.action == "autoorder") {
        role.flag ? units.startAutoOrder() : units.stopAutoOrder();
        co_return;
    }
    if (!role.uid) co_return;
    Unit& unit = units.getUnit(*role.uid);
    if (role.action == "play") {
        co_await playAnimation(unit, role);
    } else if (role.action == "moveby") {
        Join arrival;
        unit.runMoveOff(role.point, arrival.add(), role.time.value_or(0));
        co_await arrival;
    } else if (role.action.ends_with("effect")) {
        // The value of these actions was read as a resource id by the same test on the ending in
        // describeRoleValue, so a new action name must fit both.
        controlEffect(unit, role);
    } else {
        poseUnit(unit, role);
    }
}

Task ScriptPlayer::playAnimation(Unit& unit, const ScriptCodeRole& role) {
    UnitModel& model = unit.getModel();
    if (role.pos) standNearCentre(unit, *role.pos);
    if (role.flip) model.setFlip(*role.flip);
    model.play(role.id, role.loop);
    if (role.ends) {
        // The ends are set up before the early return below and so also apply when nobody waits.
        // They and the name are copied, as the callback can outlive `role`.
        model.onAnimationEnd(role.id, _report.guard([&unit, ends = *role.ends, name = role.id] {
            applyEnds(unit, ends);
            const std::string_view playing = unit.getModel().getArmature().getAnimation();
            // Another animation that began in the meantime is left alone.
            if (ends.idle && (playing.empty() || playing == name)) unit.getModel().play("stand", true);
        }));
    }
    // An animation that cannot end is not waited for.
    if (!role.wait || role.loop || model.isAnimationStuck() || !model.getArmature().isVisible()) co_return;
    Join ended;
    model.onAnimationEnd(role.id, ended.add());
    co_await ended;
}

void ScriptPlayer::controlEffect(Unit& unit, const ScriptCodeRole& role) {
    // Without a key of its own, unit 12 with the effect "fire" uses "12fire"; a later command must
    // come to the same key to reach the effect.
    const std::string key = role.key.value_or(fmt::format("{}{}", unit.getUId(), role.id));
    Effect* stored = _effects[key].get();
    if (role.action == "addeffect") {
        // A second looping effect would replace the stored handle, and no command could reach the
        // first any more. One-shot effects are not stored and may repeat.
        if (role.loop && stored) fail("a script effect is already stored under {}", key);
        Effect& effect = unit.getModel().addEffect(role.id, true, role.loop, role.name);
        effect.setPosition(effect.getPosition() + role.off);
        if (role.loop) _effects[key] = effect;
    } else if (stored && role.action == "playeffect") {
        stored->play(role.name, role.loop);
    } else if (stored && role.action == "deleffect") {
        stored->removeFromParent();
    }
}

Task ScriptPlayer::perform(const ScriptCodeOutCall& call) {
    Join answered;
    std::optional<ScriptCommand> answer;
    const OutCallAnswer onAnswer = answered.guard([&answer, resume = answered.add()](const ScriptCommand* command) {
        // The command is copied, as the caller's may be a local, and set before resume lets the
        // coroutine go on. The first command given counts; null means there is nothing to run.
        if (command && resume && !answer) answer = *command;
        resume();
    });
    _report.getListener().onScriptCodeCall(call.value, onAnswer);
    co_await answered;
    if (!answer) co_return;
    Task task = runCmd(*answer);
    co_await task;
}

Task ScriptPlayer::perform(const ScriptCodeDynamicRound& round) {
    _report.getController().insertRoundData(_report.getReportParser().getDynamicRound(round.value));
    co_return;
}

Task ScriptPlayer::perform(const ScriptCodeUI& ui) {
    const bool isPlain = ui.action == "show";
    if (!isPlain && ui.action != "showex") {
        logBadCommand({ui});
        co_return;
    }
    Join done;
    const ScriptWindowArgs args{done.add(), isPlain ? Json() : ui.data};
    // A window that did not open would never call `done`, so there is no waiting for it.
    if (!viewMgr().showUI(ui.name, AnyRef::to(args))) co_return;
    if (isPlain && ui.data.has("utype")) {
        viewMgr().updateData(ui.name, ScriptWindowUpdate{ui.data["utype"].asString(), ui.data["data"]});
    }
    co_await done;
}

Task ScriptPlayer::perform(const ScriptCodeScene& scene) {
    BattleField& field = _report.getStage().getField();
    // Clamped before the cast, because a double outside the range of int has no defined
    // conversion; -3 becomes 0 and 12.7 becomes 12.
    const int id = static_cast<int>(std::clamp(scene.value, 0.0, 1e9));
    if (scene.who == "bg") {
        field.showBg(scene.visible);
    } else if (scene.who == "chgbg") {
        field.changeBg(id);
    } else if (scene.who == "bgShow" || scene.who == "preShow") {
        co_await playShow(scene);
    } else if (scene.who == "shake") {
        field.playShake(scene.shake);
    } else if (scene.who == "speed") {
        applySpeed(scene);
    } else if (scene.who == "music") {
        audio().playMusic(id, scene.loop.value_or(true));
    } else if (scene.who == "sound") {
        audio().playSound(id);
    } else {
        logBadCommand({scene});
    }
}

Task ScriptPlayer::playShow(const ScriptCodeScene& scene) {
    std::vector<ShowTrigger> triggers;
    for (const ShowEvent& event : scene.events) {
        // The commands are copied, since an event may fire after this command has ended.
        triggers.push_back({event.name, _report.guard([this, commands = event.trigger] { runAsync(commands); })});
    }
    const bool loop = scene.loop.value_or(false);
    Join ended;
    // A looping show has no end to wait for, so `wait` is ignored with it and the Join stays
    // empty.
    const Callback<> onEnd = scene.wait && !loop ? ended.add() : Callback<>();
    BattleField& field = _report.getStage().getField();
    if (scene.who == "bgShow") {
        field.playBgShow(scene.name, loop, onEnd, std::move(triggers));
    } else {
        field.playPreShow(scene.name, loop, onEnd, std::move(triggers));
    }
    co_await ended;
}

void ScriptPlayer::applySpeed(const ScriptCodeScene& scene) {
    // A speed of 0 becomes 0.01 and one of 8 becomes 5. A `types` other than "field" and "unit"
    // sets the whole battle's speed.
    const double speed = std::clamp(scene.value, kSlowestSpeed, kFastestSpeed);
    if (scene.types == "field") {
        _report.getStage().getFieldSched().setSpeed(speed);
    } else if (scene.types == "unit") {
        _report.getStage().getUnitSched().setSpeed(speed);
    } else {
        _report.getBattleMgr().setSpeed(speed);
    }
}

}  // namespace cloudstep
