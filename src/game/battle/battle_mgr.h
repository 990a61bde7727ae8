// One battle player: it owns a stage and plays reports on it, one after another. The game keeps one in BattleCtrl; the
// prologue and the offline scene make their own.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/scene/geometry.h"
#include "game/battle/battle_listener.h"

namespace cloudstep {

class BattleCfg;
class BattleStage;
class Node;
class Report;
struct BattleReport;

// The developer's buttons.
struct TestButtons {
    bool restart = true;
    bool pause = true;
    bool skip = true;
    bool speed = true;
};

class Manager : public Owner {
public:
    // The listener must outlive it.
    Manager(BattleListener& listener, Node& parent);
    ~Manager();

    // Every start ends in exactly one onBattleEnd() of the listener, also when the report turns out to be faulty.
    void startBattle(BattleReport report);
    // The last report again, or the development report.
    void startBattle();
    // For a battle whose report could not even be read: nothing is played, and its end follows as usual.
    void startFailedBattle();
    // Jumps to the final layout. Ignored during the slow motion of the last kill.
    void skipBattle();
    // Cleans up and ends at once.
    void terminateBattle();
    void cleanBattleData();
    bool isPlaying() const { return _phase == Phase::Playing; }

    void pauseBattle();
    void resumeBattle();
    bool isBattlePaused() const { return _paused; }

    // The battle runs at the origin speed, which the player chooses, times the speed that shows and scripts set.
    void setSpeed(double value);
    double getSpeed() const { return _relativeSpeed; }
    void setOirginSpeed(double value);
    void alterOirginSpeed(double step) { setOirginSpeed(_originSpeed + step); }
    void multiOirginSpeed(double factor) { setOirginSpeed(_originSpeed * factor); }
    double getOriginSpeed() const { return _originSpeed; }
    // The slow motion of the final blow; ignored while one is running.
    void doLastKill();

    void playEffectInBattleBg(int idEff, std::string_view actionName = "effect", bool loop = false, Vec2 offset = {});
    void showTestBtns(TestButtons which = {});
    void setModeType(MODE_TYPE mode) { _modeType = mode; }
    MODE_TYPE getModeType() const { return _modeType; }
    // For the editor: a show stops after that stage.
    void setSkillPlayToStage(int skillShowId, int stageIdx) { _playTo[skillShowId] = stageIdx; }
    void clearSkillPlayToStage(int skillShowId) { _playTo.erase(skillShowId); }
    bool isSkillInStagePlayTo(int skillShowId, int stageIdx) const;

    BattleListener& getListener() const { return _listener; }
    BattleStage& getStage() const { return *_stage; }
    BattleCfg& getBattleCfg() const { return *_battleCfg; }

private:
    enum class Phase { Idle, Playing, Ending };

    void begin();
    void stopShow();
    void clean();
    void endAfter(double seconds);
    void onFault(const std::string& reason);
    void handleBattleEnd();
    void playEndEffect();
    void setLastKill(bool running);
    void applySpeed();
    void resetSpeeds();

    BattleListener& _listener;
    std::unique_ptr<BattleCfg> _battleCfg;
    std::unique_ptr<BattleStage> _stage;
    std::unique_ptr<BattleReport> _lastReport;
    std::shared_ptr<Report> _report;
    std::map<int, int> _playTo;
    MODE_TYPE _modeType;
    Phase _phase = Phase::Idle;
    double _originSpeed = 1;
    double _relativeSpeed = 1;
    bool _paused = false;
};

}  // namespace cloudstep
