// The commands with which a scripted report directs the stage.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/scene/geometry.h"
#include "game/battle/report/battle_team.h"
#include "platform/json.h"

namespace cloudstep {

struct ScriptCommand;
using ScriptCommands = std::vector<ScriptCommand>;

struct ScriptCodeCamera {
    std::string action;  // "scaletounit" or "scaleto"
    UnitId uid;
    float value = 1;
    double time = 0;
    std::optional<double> delay;
    std::optional<double> interval;
};

struct ScriptCodeTimer {
    std::string action = "delay";
    double value = 0;
};

struct ScriptCodeSpawn {
    ScriptCommands commands;
};

struct ScriptCodeStory {
    int value = 0;
};

struct ScriptCodeAnimation {
    std::string value;
    std::string name = "effect";
};

// What happens when the animation of a "play" ends.
struct RolePlayEnds {
    std::optional<bool> hide;  // Despite its name, the visibility to set.
    bool restorepos = false;
    std::optional<bool> flip;
    std::optional<bool> shadow;
    bool idle = false;
};

struct RoleParts {
    std::optional<bool> headui;
    double headtime = 0;
    std::optional<bool> shadow;
    std::optional<bool> updateshadowpos;
    std::optional<bool> show;
};

struct ScriptCodeRole {
    std::string action;
    std::optional<UnitId> uid;
    // The report's `value`, which is one of these three according to the action.
    bool flag = false;
    std::string id;  // An animation or an effect.
    Vec2 point;

    bool loop = false;
    bool wait = false;
    std::optional<Vec2> pos;
    std::optional<bool> flip;
    std::optional<RolePlayEnds> ends;
    std::optional<double> time;
    RoleParts data;
    PosId posId;
    Vec2 off;
    int count = 1;
    std::string name = "effect";
    std::optional<std::string> key;
    std::string words;
    Vec2 offset;
};

struct ScriptCodeOutCall {
    std::string value;
};

struct ScriptCodeDynamicRound {
    int value = 1;
};

struct ScriptCodeUI {
    std::string action;  // "show" or "showex"
    std::string name;
    Json data;  // Only the named window knows its form.
    std::string cbkName;
};

// A key event of a show layer, and the command that it sets off.
struct ShowEvent {
    std::string name;
    ScriptCommands trigger;  // One command; a list because the types contain each other.
};

struct ScriptCodeScene {
    std::string who;
    double value = 0;  // A scene, music or sound id, or a speed.
    bool visible = false;
    std::string name;
    std::optional<bool> loop;
    bool wait = false;
    std::vector<ShowEvent> events;
    Shake shake;
    std::string types;
};

struct ScriptCommand {
    std::variant<ScriptCodeCamera, ScriptCodeTimer, ScriptCodeSpawn, ScriptCodeStory, ScriptCodeAnimation,
                 ScriptCodeRole, ScriptCodeOutCall, ScriptCodeDynamicRound, ScriptCodeUI, ScriptCodeScene>
        data;
};

}  // namespace cloudstep
