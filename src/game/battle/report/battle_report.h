// The battle report: one whole fight as the server computed it. The client only plays it back.
// Indexes into its lists count from 1.
#pragma once

#include <array>
#include <map>

#include "game/battle/report/battle_team.h"
#include "game/battle/report/script_command.h"

namespace cloudstep {

struct ReportAction;
using ReportActions = std::vector<ReportAction>;

struct TargetDamage {
    UnitId uid;
    std::vector<DamageSegment> segs;  // One for each hit.
    std::int64_t totalDamage = 0;     // Negative for damage.
    bool dead = false;
    std::optional<int> targetWordType;  // 1: reflect.
};

struct DamageRecord {
    int seg = 1;
    std::int64_t totalDamage = 0;  // Positive.
    std::vector<TargetDamage> targets;
};

struct UseSkill {
    UnitId user;
    std::optional<int> userWordType;  // 1 combo, 2 counter-attack, 3 pursuit.
    std::optional<int> skillId;
    std::optional<int> skillShowId;
    std::vector<UnitId> assistants;
    std::optional<UnitId> mainTarget;
    std::vector<UnitId> otherTargets;
    ReportActions pre;
    ReportActions after;
    DamageRecord mid;
    bool lastKill = false;  // Set by the parser.
};

struct ZhenQiChg {
    UnitId uid;
    int num = 0;
    std::map<UnitId, int> targets;
};

struct QiShiChg {
    Side teamId = Side::Attacker;
    int value = 0;
    std::optional<int> valueMax;
};

struct TiBuUp {
    static constexpr int kAid = 1;
    static constexpr int kBetweenTeams = 2;

    struct Entry {
        UnitId uid;
        PosId posId;
        int groupFrom = 1;
        int groupTo = 1;
    };

    Side teamId = Side::Attacker;
    int types = kAid;
    std::vector<Entry> data;
};

struct RoleDead {
    UnitId uid;
};

// Reflected damage.
struct FanTanHurt {
    UnitId uid;
    std::int64_t hp = 0;
    std::int64_t shield = 0;
};

struct AddBuff : BuffData {};
struct ExecBuff : BuffData {};
struct DelBuff : BuffData {};

struct MovePos {
    UnitId uid;
    PosId posId;
};

struct RoleReborn {
    UnitId uid;
    std::int64_t hp = 0;
    std::int64_t shield = 0;
};

struct RoleChage {
    UnitId uid;
    UnitId chgUId;
    bool wait = true;
};

struct HpUpdate {
    UnitId uid;
    std::optional<std::int64_t> hp;
    std::optional<std::int64_t> hpMax;
    std::optional<std::int64_t> shield;
};

struct ScriptCode {
    ScriptCommands sync;
    ScriptCommands async;
};

// One unit falls and another rises.
struct RoleHuaShen {
    UnitId uid;
    RoleReborn reborn;
};

struct ReportAction {
    // In the order of CONDUCT_ACTION_TYPE.
    std::variant<UseSkill, ZhenQiChg, QiShiChg, TiBuUp, RoleDead, FanTanHurt, AddBuff, ExecBuff, DelBuff, MovePos,
                 RoleReborn, RoleChage, HpUpdate, ScriptCode, RoleHuaShen>
        data;

    CONDUCT_ACTION_TYPE getTypes() const { return static_cast<CONDUCT_ACTION_TYPE>(data.index() + 1); }
};

struct WhichTeam {
    Side side = Side::Attacker;
    int index = 1;
};

struct RoundData {
    ReportActions prepare;
    std::vector<ReportActions> rounds;
};

struct TeamRound {
    std::optional<WhichTeam> whichTeam;  // The team that comes on; absent for both first teams.
    RoundData roundData;
};

struct BattleReport {
    int battleId = 0;
    BATTLE_TYPE battleType = BATTLE_TYPE::LEVEL_GAME;
    BATTLE_RESULT battleResult = BATTLE_RESULT::WIN;
    BattleScenery scenery;
    std::optional<std::array<bool, 2>> hpLock;  // Attacker, defender.
    std::array<int, 2> qishiLock{1, 1};         // 2 shows that side's gauge locked.
    bool ignoreLastKill = false;
    bool ignoreZMSkillEffect = false;
    std::vector<BATTLE_PRESHOW_ATTR_ADD_TYPE> preshowAttrAddTypes;
    std::vector<ReportActions> dynamicRounds;
    std::vector<BattleTeam> attacker;
    std::vector<BattleTeam> defender;
    std::vector<TeamRound> teamRound;
    std::optional<BattleEnd> battleEnd;

    const std::vector<BattleTeam>& teams(Side side) const { return side == Side::Attacker ? attacker : defender; }
};

// Throws for a report that breaks the format. A resource id that could lead out of its folder is replaced by one that
// names nothing.
BattleReport decodeReport(const Json& json);
Json encodeReport(const BattleReport& report);
// For messages about a part of a report.
std::string dumpText(const BattleMember& member);
std::string dumpText(const ReportAction& action);
std::string dumpText(const ScriptCommand& command);

}  // namespace cloudstep
