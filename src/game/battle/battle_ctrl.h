// The one entry through which every feature plays a battle. It passes the playback's updates on to the battle window
// and runs the settlement (see settlement.h).
#pragma once

#include <deque>
#include <memory>

#include "engine/scene/geometry.h"
#include "game/base/battle_guard.h"
#include "game/base/ctrl_base.h"
#include "game/battle/battle_listener.h"
#include "game/battle/battle_model.h"
#include "net/error_code.h"

namespace cloudstep {

class Manager;
struct BattleReport;

namespace M_Fight {
struct BattleRecord;
}

struct BattleStart {
    std::string report;  // JSON
    std::string battleData;
    GAME_TYPED gameType = GAME_TYPED::NONE;
    bool changeAttacker = false;
};

class BattleCtrl : public Ctrl<BattleModel>, private IllustratedBattleListener {
public:
    BattleCtrl();
    ~BattleCtrl() override;

    void createBattle();
    // Null before the game is entered.
    Manager* getBattleMgr() const { return _battleMgr.get(); }

    // A report that cannot be played is logged and goes straight to the settlement.
    void startBattle(BattleStart data);
    void startBattle(const M_Fight::BattleRecord& record, GAME_TYPED gameType);
    void startBattle(const BattleReport& storedReport, GAME_TYPED gameType);
    // For a battle that is settled without being shown, so that it can still be replayed.
    void setStarData(BattleStart data) { _restartData = std::move(data); }
    void restartBattle();

    void setBattleSpeed(double value);
    void skipBattle();
    void pasuseBattle();
    void resumeBattle();
    void playEffectInBattleBg(int idEff, std::string_view actionName = "effect", bool loop = false, Vec2 offset = {});

    // From a feature's fight request until the settlement is over.
    void seInBatter(bool inBattle) { battleGuard().seInBatter(inBattle); }
    bool getIsInBatter() const { return battleGuard().getIsInBatter(); }
    // From the start until playback ends.
    void setIsBattleStar(bool started) { _started = started; }
    bool isInBattleStar() const { return _started; }
    // A replay, which may always be skipped.
    void setIsResetBattle(bool replay) { _isReplay = replay; }
    bool getIsResetBattle() const { return _isReplay; }
    // It stays after the battle, for the result windows.
    void setGameType(GAME_TYPED gameType) { _gameType = gameType; }
    GAME_TYPED getGameType() const { return _gameType; }
    // Whether both sides' first-move values are shown.
    bool isShowTxtFight() const;

    // Gives the leader the figure of the active unique skill.
    static BattleReport& changeRoleModelId(BattleReport& report);
    // The first sound of the skill's show; 0 for none.
    int getSoundBySkillId(int skillId) const;

    // The settlement.
    void onBattleEnd() override;
    // Queues a window to show when the present settlement window closes.
    void setCacheView(std::string_view window) { _cacheViews.emplace_back(window); }
    void clearCacheViews() { _cacheViews.clear(); }
    void closeCacheView();
    // With the guard still set, it only takes the battle down.
    void realEndBattle();

private:
    void onPrepareFinished() override;
    void onMainRoleDead(Side side) override;
    void onMainRoleReborn(Side side) override;
    int getMainRoleSex() override;
    void updateRoundsNum(int round) override;
    void setInitQiShiNum(Side team, int value, int valueMax) override;
    void updateQiShiNum(Side team, int value, int diff, int valueMax) override;
    void updateQiShiLock(std::array<int, 2> locks) override;
    void updateXianShouNum(Side team, std::int64_t value) override;
    void updateAllHurtNum(Side team, std::int64_t value, int targetsNum) override;
    void updateYuanIcon(const std::vector<BattleMember>& members, Side side) override;
    void setYuanIconVisible(std::optional<Side> side) override;
    void showZhangMenSkillEffect(int modelId) override;

    void play(const BattleStart& data);

    std::unique_ptr<Manager> _battleMgr;
    std::optional<BattleStart> _restartData;
    std::deque<std::string> _cacheViews;
    GAME_TYPED _gameType = GAME_TYPED::NONE;
    int _battlesStarted = 0;
    bool _started = false;
    bool _isReplay = false;
};

// Opens the window in which the battle that just ended shows its result.
void openJieSuanView();
// For a fight request that was refused: lifts the battle guard and tells the player why.
void refuseBattle(ErrorCode code);

}  // namespace cloudstep
