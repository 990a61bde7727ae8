/*
 * Runs a battle from its report to its settlement. The startBattle overloads all lead to one,
 * which creates the manager if needed, raises the guard, opens the battle window and hands the
 * decoded report to the manager. During playback the manager calls back through the listener
 * methods, which mostly pass each event on to the window as a typed update. onBattleEnd then opens
 * the result; closeCacheView works through the queued windows and, when none is left, calls
 * realEndBattle. The guard decides how much of that last step runs, so the order in which it is
 * set matters throughout.
 */
#include "game/battle/battle_ctrl.h"

#include "engine/render/image_cache.h"
#include "game/base/chengxian_config.h"
#include "game/base/unit_config.h"
#include "game/base/windows/open_windows.h"
#include "game/battle/battle_mgr.h"
#include "game/battle/battle_updates.h"
#include "game/battle/report/battle_report.h"
#include "game/battle/result_model.h"
#include "game/battle/settlement.h"
#include "game/battle/skill/battle_cfg.h"
#include "game/stores/role/role_ctrl.h"
#include "game/stores/role/role_model.h"
#include "pb/fight.h"
#include "platform/fault.h"
#include "platform/files.h"
#include "runtime/device.h"
#include "runtime/log.h"
#include "ui/audio.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr double kPurgeDelay = 0.3;

bool isOneOf(GAME_TYPED gameType, std::initializer_list<GAME_TYPED> types) {
    return std::find(types.begin(), types.end(), gameType) != types.end();
}

void playBattleMusic(GAME_TYPED gameType) {
    using enum GAME_TYPED;
    // A mode's own music takes precedence; the lists below serve only types whose settlement has
    // none.
    if (const Settlement* mode = settlements().find(gameType); mode && mode->playMusic) return mode->playMusic();
    if (isOneOf(gameType, {DUOCANZHANG, ARGUE, BLOODY, PLXY_BGJGD, EBI, CHENGXIAN, TANSU_ROBBERS, THIEF})) {
        audio().playMultiMusic({{1006, 30, true}, {1007, 30, true}});
    } else if (isOneOf(gameType, {FUBEN, LEGEND, WXSL, XIUXING, EVIL})) {
        audio().playMultiMusic({{1004, 36, true}, {1005, 36, true}});
    } else {
        audio().playMusic(1004, true);
    }
}

void playMainMusic() {
    audio().playMultiMusic({{1002, 32}});
}

// The closing state is swapped along with the line-ups, or the battle would end with each side
// holding the other's result.
void swapSides(BattleReport& report) {
    std::swap(report.attacker, report.defender);
    if (report.battleEnd) std::swap(report.battleEnd->attacker, report.battleEnd->defender);
}

// Each update type has its own channel in the model, so the controller needs no pointer to the
// window.
template <class Update>
void tellWindow(const Update& update) {
    model<BattleModel>().playback<Update>().fire(update);
}

}  // namespace

// Defaulted here because Manager is only declared in the header, and unique_ptr needs the complete
// type to delete it.
BattleCtrl::BattleCtrl() = default;
BattleCtrl::~BattleCtrl() = default;

void BattleCtrl::createBattle() {
    if (_battleMgr) {
        log4battle.error("BattleMgr already exist!");
        return;
    }
    // The listener base is private, so the conversion has to happen inside this class; make_unique
    // could not do it from `*this`.
    BattleListener& listener = *this;
    _battleMgr = std::make_unique<Manager>(listener, viewMgr().getMapLayer());
    if (device().platform == Platform::Windows) {
        addEvent(M_Fight::pushBattleLog,
                 [](const M_Fight::BattleLog& push) { files().write("svc_battle.log", push.data); });
    }
}

void BattleCtrl::startBattle(BattleStart data) {
    if (!_battleMgr) createBattle();
    _gameType = data.gameType;
    _restartData = data;
    _started = true;
    // realEndBattle compares this count to notice a battle started from within a settlement.
    ++_battlesStarted;
    viewMgr().closePopView();
    viewMgr().showChatBtn();
    if (const Settlement* settlement = settlements().find(_gameType)) settlement->onStart();
    // Before the window opens, because its speed gates are open only during a battle.
    seInBatter(true);
    viewMgr().showUI(sys_battle);
    playBattleMusic(_gameType);
    play(data);
}

void BattleCtrl::startBattle(const M_Fight::BattleRecord& record, GAME_TYPED gameType) {
    startBattle({record.report, record.battleData, gameType, record.changeAttacker});
}

// The report is turned back into text so that it takes the same path as a server's and can be kept
// for a replay.
void BattleCtrl::startBattle(const BattleReport& storedReport, GAME_TYPED gameType) {
    startBattle({.report = encodeReport(storedReport).dump(), .gameType = gameType});
}

void BattleCtrl::play(const BattleStart& data) {
    std::optional<BattleReport> report;
    contain("battle report", [&] {
        const Json json = Json::parse(data.report, "battle report");
        // Written before decoding, so a report that parses but does not decode can still be read
        // in the file.
        if (device().isPC()) files().write("battle_test.log", "return " + json.dump());
        report = decodeReport(json);
    });
    if (!report) return _battleMgr->startFailedBattle();
    if (data.changeAttacker) swapSides(*report);
    _battleMgr->startBattle(std::move(*report));
}

// The guard is raised before the old battle is taken down, which makes realEndBattle stop early:
// onRealEnd and the system popup are left for the end of the replay. startBattle does not touch
// `_isReplay`; closeCacheView resets it once no window is left to show.
void BattleCtrl::restartBattle() {
    if (!_restartData) return;
    // A copy, so that nothing run during the teardown can change what is replayed.
    const BattleStart data = *_restartData;
    seInBatter(true);
    _isReplay = true;
    // With this, the defeat window knows that it is the replay that closes it.
    _started = true;
    settlements().closeSharedResult();
    realEndBattle();
    startBattle(data);
}

void BattleCtrl::setBattleSpeed(double value) {
    if (_battleMgr) _battleMgr->setOirginSpeed(value);
}

void BattleCtrl::skipBattle() {
    if (_battleMgr) _battleMgr->skipBattle();
}

void BattleCtrl::pasuseBattle() {
    if (_battleMgr) _battleMgr->pauseBattle();
}

void BattleCtrl::resumeBattle() {
    if (_battleMgr) _battleMgr->resumeBattle();
}

void BattleCtrl::playEffectInBattleBg(int idEff, std::string_view actionName, bool loop, Vec2 offset) {
    if (_battleMgr) _battleMgr->playEffectInBattleBg(idEff, actionName, loop, offset);
}

bool BattleCtrl::isShowTxtFight() const {
    using enum GAME_TYPED;
    return isOneOf(_gameType, {ARGUE, DUOCANZHANG, PUPPET, PUPPET_GAME, ZIWEI, PLXY_BGJGD, PLXY_YCBYG, QIECUO});
}

// Edits the report in place and returns the same object. Only the first disciple in the attacker's
// first group changes; without an active skill or an attacker group the report stays as it is.
BattleReport& BattleCtrl::changeRoleModelId(BattleReport& report) {
    const int activeId = model<RoleModel>().getActiveWgid();
    if (activeId <= 0 || report.attacker.empty()) return report;
    for (BattleMember& member : report.attacker.front().members) {
        if (member.type != UNIT_CONF_TYPE::DISCIPLE) continue;
        member.modelId = std::to_string(config<UniqueSkillRow>().at(activeId).model);
        break;
    }
    return report;
}

// Stages without a sound have id 0 and are passed over: sounds 0, 0, 12 give 12. An unknown skill
// is logged and gives 0, as does a call made before the manager exists.
int BattleCtrl::getSoundBySkillId(int skillId) const {
    const SkillRow* skill = config<SkillRow>().find(skillId);
    if (!skill) log4battle.error("技能id不存在 skillId:{}", skillId);
    const SkillShow* show = skill && _battleMgr ? _battleMgr->getBattleCfg().getSkillData(skill->skillShowId) : nullptr;
    if (!show) return 0;
    for (const SkillStage& stage : show->stages) {
        if (stage.sound.id != 0) return stage.sound.id;
    }
    return 0;
}

void BattleCtrl::onBattleEnd() {
    tellWindow(battleUpdate::BattleEnd{});
    viewMgr().closePopView();
    _started = false;
    const Settlement* settlement = settlements().find(_gameType);
    // With no settlement there is no result window whose closing would go on to the real end, so
    // that step is taken here.
    if (!settlement) return closeCacheView();
    settlement->onPlaybackEnd ? settlement->onPlaybackEnd() : settlements().openSharedResult();
}

// Shows one queued window a call. A window that does not open is dropped and the next one tried:
// with A and B queued and A failing, B is shown and the battle ends only on the following call.
// onWindowClosed runs on every call for a registered mode, whether or not a window was shown.
void BattleCtrl::closeCacheView() {
    // Found first: the real end may start a battle of another type.
    const Settlement* settlement = settlements().find(_gameType);
    bool shown = false;
    while (!shown && !_cacheViews.empty()) {
        const std::string window = _cacheViews.front();
        _cacheViews.pop_front();
        shown = viewMgr().showUI(window) != nullptr;
    }
    if (!shown) {
        // Lowered first, or realEndBattle would take its guarded path and skip onRealEnd.
        seInBatter(false);
        _isReplay = false;
        realEndBattle();
    }
    if (settlement) settlement->onWindowClosed();
}

// A type without a registered settlement uses the values of a default one.
void BattleCtrl::realEndBattle() {
    const Settlement* registered = settlements().find(_gameType);
    const Settlement settlement = registered ? *registered : Settlement();
    if (!settlement.keepsMusic || !settlement.keepsMusic()) playMainMusic();
    if (_battleMgr) _battleMgr->cleanBattleData();
    // Read first, because the main screen clears the guard when it comes back into sight.
    const bool guarded = getIsInBatter();
    getModel().EVENT_BATTLE_OVER.fire();
    // Raised again, since the listeners of the event may have cleared it while the next battle
    // still depends on it.
    if (guarded) return seInBatter(true);

    RoleModel& role = model<RoleModel>();
    if (role.getIsShowSysTip() && !settlement.showsLevelUp) viewMgr().showUI(pop_system_open);
    const int startedBefore = _battlesStarted;
    settlement.onRealEnd();
    // onRealEnd may chain into another battle, which has raised the guard for itself. If the count
    // went from 4 to 5 the guard stays up; if it is still 4, nothing is running and it is lowered.
    if (_battlesStarted == startedBefore) seInBatter(false);
    if (device().lowMemPhone) {
        timerAfter(kPurgeDelay, [] {
            images().removeUnusedFrames();
            images().removeUnusedTextures();
        });
    }
    ctrl<RoleCtrl>().showBattleTitleTips();
    viewMgr().showChatBtn();
}

void BattleCtrl::onPrepareFinished() {
    tellWindow(battleUpdate::PrepareFinished{});
}

void BattleCtrl::onMainRoleDead(Side side) {
    tellWindow(battleUpdate::MainRoleDead{side});
}

void BattleCtrl::onMainRoleReborn(Side side) {
    tellWindow(battleUpdate::MainRoleReborn{side});
}

int BattleCtrl::getMainRoleSex() {
    return model<RoleModel>().getSex();
}

void BattleCtrl::updateRoundsNum(int round) {
    tellWindow(battleUpdate::Rounds{round});
}

void BattleCtrl::setInitQiShiNum(Side team, int value, int valueMax) {
    tellWindow(battleUpdate::QishiInit{team, value, valueMax});
}

void BattleCtrl::updateQiShiNum(Side team, int value, int diff, int valueMax) {
    tellWindow(battleUpdate::QishiUpdate{team, value, diff, valueMax});
}

void BattleCtrl::updateQiShiLock(std::array<int, 2> locks) {
    tellWindow(battleUpdate::QishiLock{locks});
}

void BattleCtrl::updateXianShouNum(Side team, std::int64_t value) {
    tellWindow(battleUpdate::Xianshou{team, value});
}

void BattleCtrl::updateAllHurtNum(Side team, std::int64_t value, int targetsNum) {
    tellWindow(battleUpdate::AllHurt{team, value, targetsNum});
}

void BattleCtrl::updateYuanIcon(const std::vector<BattleMember>& members, Side side) {
    tellWindow(battleUpdate::UpdateYuanIcon{members, side});
}

void BattleCtrl::setYuanIconVisible(std::optional<Side> side) {
    tellWindow(battleUpdate::YuanVisible{side});
}

void BattleCtrl::showZhangMenSkillEffect(int modelId) {
    tellWindow(battleUpdate::ShowZhangMenSkillEffect{modelId});
}

// Relies on the game type staying set after the battle.
void openJieSuanView() {
    viewMgr().showUI(model<ResultModel>().resultWindowOf(ctrl<BattleCtrl>().getGameType()));
}

// No battle will follow to lower the guard at its end, so it is lowered here.
void refuseBattle(ErrorCode code) {
    battleGuard().seInBatter(false);
    viewMgr().showErrorMsg(code);
}

}  // namespace cloudstep
