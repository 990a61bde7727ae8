#include "game/battle/battle_mgr.h"

#include "game/battle/report/local_report.h"
#include "game/battle/report/report.h"
#include "game/battle/skill/battle_cfg.h"
#include "game/battle/stage/battle_stage.h"
#include "platform/fault.h"
#include "runtime/log.h"
#include "runtime/settings.h"
#include "ui/audio.h"

namespace cloudstep {
namespace {

constexpr std::string_view kDevelopmentReport = "res/db/battleReport_temp";
constexpr double kEndLayoutTime = 2;
constexpr double kEndAfterFault = 0.5;
constexpr double kSlowestOriginSpeed = 0.1;

constexpr Shake kLastKillShake{.offX = 5, .offY = 5, .interval = 0.02, .time = 0.2};
constexpr double kLastKillSpeed = 0.3;
constexpr double kLastKillTime = 0.3;
constexpr int kLastKillSound = 6022;

bool isEditorBuild() {
    return buildFlags().BATTLE_EDIT || buildFlags().BATTLE_EDIT_PLAYER;
}

}  // namespace

Manager::Manager(BattleListener& listener, Node& parent)
    : _listener(listener),
      _battleCfg(std::make_unique<BattleCfg>()),
      _stage(std::make_unique<BattleStage>(parent, listener)),
      _modeType(buildFlags().OFFLINE || isEditorBuild() ? MODE_TYPE::EDIT : MODE_TYPE::PVE) {}

Manager::~Manager() {
    if (_report) _report->abandon();
}

void Manager::startBattle(BattleReport report) {
    _lastReport = std::make_unique<BattleReport>(std::move(report));
    startBattle();
}

void Manager::startBattle() {
    begin();
    if (_modeType == MODE_TYPE::EDIT) {
        _battleCfg->reloadConfig();
        _stage->getAudioMgr().reloadConfig();
    }
    try {
        if (!_lastReport) _lastReport = std::make_unique<BattleReport>(loadLocalReport(kDevelopmentReport));
        _report = std::make_shared<Report>(*this, *_lastReport,
                                           guard([this](const std::string& reason) { onFault(reason); }));
    } catch (const std::exception& error) {
        reportCaught("battle report", error);
        return onFault(error.what());
    }
    _report->startBattle(guard([this] { handleBattleEnd(); }));
}

void Manager::startFailedBattle() {
    begin();
    onFault("battle report unreadable");
}

void Manager::begin() {
    log4battle.info("---------开始战斗-----------");
    if (_report || _phase != Phase::Idle) clean();
    _phase = Phase::Playing;
}

void Manager::skipBattle() {
    log4skipb.info("Manager:skipBattle");
    if (_phase != Phase::Playing || _stage->getField().isDoLastKill()) return;
    stopShow();
    _listener.setYuanIconVisible(std::nullopt);
    bool laidOut = false;
    contain("battle report", [&] { laidOut = _report->showBattleEnd(); });
    endAfter(laidOut ? kEndLayoutTime : 0);
}

void Manager::terminateBattle() {
    const bool hasEnded = _phase == Phase::Idle;
    stopShow();
    clean();
    if (!hasEnded) handleBattleEnd();
}

void Manager::cleanBattleData() {
    clean();
    if (_paused) resumeBattle();
}

void Manager::stopShow() {
    if (_report) _report->terminateBattle();
    _stage->terminateBattle();
    setLastKill(false);
}

void Manager::clean() {
    if (_phase != Phase::Idle) stopShow();
    _phase = Phase::Idle;
    if (const std::shared_ptr<Report> report = std::exchange(_report, {})) {
        report->terminateBattle();
        report->cleanBattleData();
    }
    _stage->cleanBattleData();
    resetSpeeds();
}

void Manager::onFault(const std::string& reason) {
    stopShow();
    endAfter(kEndAfterFault);
    _listener.onBattleFault(reason);
}

void Manager::endAfter(double seconds) {
    _phase = Phase::Ending;
    resetSpeeds();
    _stage->timerAfter(seconds, guard([this] { handleBattleEnd(); }));
}

void Manager::handleBattleEnd() {
    log4battle.info("-----------战斗结束------------");
    _phase = Phase::Idle;
    // Script commands that nobody waited for may still be running.
    if (_report) _report->terminateBattle();
    _stage->getUnitsMgr().stopAutoOrder();
    resetSpeeds();
    _listener.onBattleEnd();
}

void Manager::pauseBattle() {
    _stage->getMainSched().pause();
    _stage->getAudioMgr().pauseAllSounds();
    _stage->getAudioMgr().pauseMusic();
    _paused = true;
}

void Manager::resumeBattle() {
    _stage->getMainSched().resume();
    _stage->getAudioMgr().resumeAllSounds();
    _stage->getAudioMgr().resumeMusic();
    _paused = false;
}

void Manager::setSpeed(double value) {
    _relativeSpeed = value;
    applySpeed();
}

void Manager::setOirginSpeed(double value) {
    _originSpeed = std::max(value, kSlowestOriginSpeed);
    applySpeed();
}

// The slow motion is a factor of its own, so that a speed chosen while it runs is kept.
void Manager::applySpeed() {
    const double slowMotion = _stage->getField().isDoLastKill() ? kLastKillSpeed : 1;
    _stage->getMainSched().setSpeed(_originSpeed * _relativeSpeed * slowMotion);
}

void Manager::resetSpeeds() {
    _stage->getFieldSched().setSpeed(1);
    _stage->getUnitSched().setSpeed(1);
    _relativeSpeed = 1;
    setLastKill(false);
}

void Manager::doLastKill() {
    BattleField& field = _stage->getField();
    if (isEditorBuild() || _phase != Phase::Playing || field.isDoLastKill()) return;
    field.playShake(kLastKillShake);
    playEndEffect();
    setLastKill(true);
    _stage->timerAfter(kLastKillTime, guard([this] { setLastKill(false); }));
}

void Manager::setLastKill(bool running) {
    _stage->getField().setDoLastKill(running);
    applySpeed();
}

void Manager::playEndEffect() {
    _stage->getField().showEndEffect(_report->getReportParser().isWin());
    audio().playSound(kLastKillSound);
}

void Manager::playEffectInBattleBg(int idEff, std::string_view actionName, bool loop, Vec2 offset) {
    _stage->getField().playEffectInBattleBg(idEff, actionName, loop, offset);
}

void Manager::showTestBtns(TestButtons which) {
    _stage->getField().showTestBtns(*this, which);
}

bool Manager::isSkillInStagePlayTo(int skillShowId, int stageIdx) const {
    const auto limit = _playTo.find(skillShowId);
    return limit == _playTo.end() || stageIdx <= limit->second;
}

}  // namespace cloudstep
