// What a battle tells and asks of whoever shows it. Every method has a default; image paths are empty for "none".
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/battle/report/battle_team.h"
#include "platform/lifetime.h"

namespace cloudstep {

struct ScriptCommand;

// Answers a script's out-call with the command to run before the battle goes on, or with null.
using OutCallAnswer = Callback<const ScriptCommand*>;

class BattleListener {
public:
    static constexpr int kEndZhangMenEffect = -1;

    virtual ~BattleListener() = default;

    // Both camps are built, and the first team round is about to begin.
    virtual void onPrepareFinished() {}
    // Once for every battle, however it ends.
    virtual void onBattleEnd() {}
    // A fault that cut the playback short, already logged; the battle's end follows.
    virtual void onBattleFault(const std::string& /*reason*/) {}
    virtual void onMainRoleDead(Side /*side*/) {}
    virtual void onMainRoleReborn(Side /*side*/) {}
    virtual void onScriptCodeCall(const std::string& /*value*/, OutCallAnswer answer) { answer(nullptr); }

    virtual int getMainRoleSex() { return 1; }
    virtual std::string getZhenQiNameIconBySkillId(int /*skillId*/) { return {}; }
    virtual std::string getHetiNameIconBySkillId(int /*skillId*/) { return {}; }
    virtual std::string getModelImageByModelId(int /*modelId*/) { return {}; }

    virtual void updateRoundsNum(int /*round*/) {}
    virtual void updateSkillStageIdx(int /*idxStage*/) {}
    virtual void setInitQiShiNum(Side /*team*/, int /*value*/, int /*valueMax*/) {}
    virtual void updateQiShiNum(Side /*team*/, int /*value*/, int /*diff*/, int /*valueMax*/) {}
    virtual void updateQiShiLock(std::array<int, 2> /*locks*/) {}
    virtual void updateXianShouNum(Side /*team*/, std::int64_t /*value*/) {}
    // `team` is the side that took the damage.
    virtual void updateAllHurtNum(Side /*team*/, std::int64_t /*value*/, int /*targetsNum*/) {}
    virtual void updateYuanIcon(const std::vector<BattleMember>& /*members*/, Side /*side*/) {}
    // With a side, its aid has come up and the icon goes; without one, both icons are toggled.
    virtual void setYuanIconVisible(std::optional<Side> /*side*/) {}
    virtual void showZhangMenSkillEffect(int /*modelId*/) {}
};

// A listener that finds the skills' title images and the paintings in the tables.
class IllustratedBattleListener : public BattleListener {
public:
    std::string getZhenQiNameIconBySkillId(int skillId) override;
    std::string getHetiNameIconBySkillId(int skillId) override;
    std::string getModelImageByModelId(int modelId) override;
};

}  // namespace cloudstep
