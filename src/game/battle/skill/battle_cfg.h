// The skill shows of res/db/battleConfig: how each skill is staged. A block that a stage lacks is not active.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/battle/report/battle_team.h"

namespace cloudstep {

class RowReader;

inline constexpr float kDefaultMoveSpeed = 1000;

struct RoleMove {
    std::string action;  // Empty for "do nothing".
    bool isLoop = false;
    bool hasMove = false;
    TARGET_TYPE targetType{};
    float offX = 0;
    float offY = 0;
    float speed = kDefaultMoveSpeed;  // Above 0.

    void read(RowReader& r);
};

struct RoleCtrlBlock {
    bool active = false;
    RoleMove main;
    RoleMove sub;                 // For the first assistant.
    bool syncFakeAction = false;  // The rest of the camp plays `main` too.

    void read(RowReader& r);
};

struct SoundBlock {
    bool active = false;
    int id = 0;
    double playDelayFrame = 0;

    void read(RowReader& r);
};

struct ShakeBlock : Shake {
    bool active = false;

    void read(RowReader& r);
};

struct EffectPlacement {
    std::string id;  // Empty for "do nothing".
    EFF_POS_TYPE posType = EFF_POS_TYPE::DEFENDER;
    EFF_LAYER_TYPE layerType = EFF_LAYER_TYPE::UP_MODEL;
    EFF_FOLLOW_TYPE followType = EFF_FOLLOW_TYPE::NOT_FOLLOW_MODEL;
    bool isFlip = false;
    bool isLoop = false;
    float offX = 0;
    float offY = 0;

    void read(RowReader& r);
};

struct KnockBack {
    float offX = 0;
    float offY = 0;
    double time = 0;
    bool bMoveRestorePos = true;

    void read(RowReader& r);
};

// What the targets show.
struct ResultBlock {
    bool active = false;
    bool stageHurt = false;  // The next damage segment.
    bool totalHurt = false;
    std::string hitAction;
    double hitRecoverTime = 0;
    EffectPlacement hitEffect;
    KnockBack hitMoveOff;
    bool bHeTiEndPos = false;  // A later combined skill returns the targets to where they stand now.

    void read(RowReader& r);
};

struct HetiBlock {
    bool active = false;
    std::string id;
    int hitNum = 0;

    void read(RowReader& r);
};

struct SpeedBlock {
    bool active = false;
    std::optional<double> value;  // 1 for the speed that the show began with.

    void read(RowReader& r);
};

// Who stays visible.
struct RoleHideBlock {
    bool active = false;
    bool attacker = false;
    bool defender = false;
    bool assist = false;
    bool others = false;

    void read(RowReader& r);
};

struct StageEndBlock {
    bool active = false;
    STAGE_END_TYPE type{};
    double time = 0;
    std::string name;

    void read(RowReader& r);
};

struct SkillStage {
    RoleCtrlBlock roleCtrl;
    SoundBlock sound;
    ShakeBlock shake;
    std::vector<EffectPlacement> effectCtrl;  // Empty when not active.
    ResultBlock resultOut;
    HetiBlock heti;
    SpeedBlock speed;
    RoleHideBlock roleHide;
    StageEndBlock stageEnd;

    void read(RowReader& r);
};

// Stage numbers from 1, both included.
struct StageRange {
    int start = 1;
    int ends = 1;

    void read(RowReader& r);
};

struct SkillShow {
    int id = 0;
    int model = 0;  // The one it was made for; 0 for any.
    SKILL_SHOW_TYPE skillShowType = SKILL_SHOW_TYPE::NORMAL;
    SKILL_TRAGET_TYPE skillTargetType = SKILL_TRAGET_TYPE::SINGLE;
    bool hasMask = false;  // The user and the targets are drawn above the others.
    std::optional<std::vector<StageRange>> repeatStages;
    std::vector<SkillStage> stages;

    void read(RowReader& r);
    // How many damage segments it takes from each target, which must be its skills' `damageSeg`.
    int segmentCount() const;
};

class BattleCfg {
public:
    BattleCfg() { reloadConfig(); }

    // Shows that cannot be read are logged and left out.
    void reloadConfig();
    const std::map<int, SkillShow>& getConfig() const { return _config; }
    const SkillShow* getSkillData(int skillShowId) const;
    // The animation of the show's first combined-skill block; empty for none.
    std::string findHeTiId(int skillShowId) const;

private:
    std::map<int, SkillShow> _config;
};

}  // namespace cloudstep
