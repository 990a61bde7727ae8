// The updates that reach the battle window.
#pragma once

#include <array>
#include <optional>

#include "game/base/windows/battle_windows.h"
#include "game/battle/report/battle_team.h"
#include "platform/json.h"
#include "platform/lifetime.h"
#include "ui/window.h"

namespace cloudstep {

namespace battleUpdate {

struct PrepareFinished {};
struct BattleEnd {};
struct Rounds {
    int round = 1;
};
struct QishiInit {
    Side side;
    int value = 0;
    int valueMax = 0;
};
struct QishiUpdate {
    Side side;
    int value = 0;
    int diff = 0;
    int valueMax = 0;
};
struct QishiLock {
    std::array<int, 2> locks{1, 1};
};
struct Xianshou {
    Side side;
    std::int64_t value = 0;
};
struct AllHurt {
    Side side;
    std::int64_t value = 0;
    int targetsNum = 0;
};
struct MainRoleDead {
    Side side;
};
struct MainRoleReborn {
    Side side;
};
struct UpdateYuanIcon {
    std::vector<BattleMember> members;
    Side side;
};
struct YuanVisible {
    std::optional<Side> side;
};
struct ShowZhangMenSkillEffect {
    int modelId = -1;  // -1 ends it.
};
// From the story window.
struct ChengXianGuide {
    int stage = 0;
    bool isEnd = false;
};

}  // namespace battleUpdate

// What a window that a battle script opens by name is given. The battle waits for `onDone`.
struct ScriptWindowArgs {
    Callback<> onDone;
    Json data;
};
struct ScriptWindowUpdate {
    std::string utype;
    Json data;
};

}  // namespace cloudstep
