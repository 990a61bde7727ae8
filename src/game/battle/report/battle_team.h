// The records of a battle report that the stage shows: the teams, what happens to a unit, and the final layout.
// Changes are signed, negative for a loss.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/base/battle_const.h"
#include "game/battle/skill/skill_const.h"

namespace cloudstep {

// A place in the line: rows 1 to 6 from the top; column 2 is the standard line, higher ones stand further back.
struct PosId {
    int row = 1;
    int column = 2;

    bool operator==(const PosId&) const = default;
};

// A shake of the field: the swing on each axis, the seconds of one movement and of the whole.
struct Shake {
    float offX = 0;
    float offY = 0;
    double interval = 0.1;
    double time = 1;
};

struct MemberAttr {
    int attrType = 0;  // A row of attr_define_conf.
    std::int64_t value = 0;
};

struct BattleMember {
    UnitId uid;
    std::optional<UNIT_CONF_TYPE> type;
    std::optional<int> confId;
    std::string modelId;  // Never empty once parsed.
    PosId posId;
    int quality = 0;  // 1 to 6 once parsed.
    int level = 1;
    std::vector<int> skills;
    std::int64_t shield = 0;
    int xinFa = 0;
    std::vector<std::int64_t> preshowAttrAdd;
    std::vector<MemberAttr> attributes;
    bool dead = false;  // In the final layout only.

    // Filled in by the parser.
    std::string name;
    bool isLead = false;
    bool isShowSingleSkill = false;
};

// The row of model_config that a model id stands for; 0 when it is no number.
int modelNumber(std::string_view modelId);

struct BattleTeam {
    std::optional<std::string> name;
    std::vector<BattleMember> members;
    std::vector<BattleMember> subMembers;     // The aid.
    std::vector<BattleMember> changeMembers;  // Forms that a unit may change into.
    std::vector<BattleMember> helpMembers;    // They stand by.
    std::vector<BattleMember> storyMembers;   // Only scripts move them.
    int ultimateNum = 0;                      // The qishi gauge.
    int ultimateNumMax = 0;
    std::int64_t offensiveNum = 0;  // The first-move value.
};

struct DamageSegment {
    HURT_TYPE type = HURT_TYPE::NORMAL;
    std::int64_t hp = 0;
    std::int64_t shield = 0;
};

enum class BUFF_DATA_TYPE { NONE = 1, HP, SHIELDS, ZHENQI, TOU_ZHENQI, TOU_HP };

struct BuffChange {
    std::int64_t hp = 0;
    std::int64_t shield = 0;
    int value = 0;  // Zhenqi.
};

struct BuffData {
    int repBuffUID = 0;  // The same in the add, the ticks and the removal of one buff.
    int buffConfId = 0;
    UnitId target;
    UnitId user;
    BUFF_DATA_TYPE buffDataType = BUFF_DATA_TYPE::NONE;
    std::optional<BuffChange> data;
    std::optional<BuffChange> userData;
};

// One side as a skipped battle leaves it. Of `members` only uid, posId, attributes and dead are given.
struct SideEnd {
    std::vector<BattleMember> members;
    std::vector<BattleMember> subMembers;
};

struct BattleEnd {
    int roundCount = 0;
    SideEnd attacker;
    SideEnd defender;
};

// What is drawn behind and before the units. The four texts are empty when absent.
struct BattleScenery {
    std::optional<int> sceneId;  // 0 for no background.
    std::optional<int> sceneEffectId;
    std::string bgShowFile;
    std::string bgShowFileAction;
    std::string preShowFile;
    std::string preShowFileAction;
};

// The background image of a scene, or the default one when it has none; empty for scene 0.
std::string getBgImgBySceneId(std::optional<int> sceneId);

}  // namespace cloudstep
