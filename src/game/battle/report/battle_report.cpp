// Each record's form is described once, and a Reader or a Writer walks the description.
#include "game/battle/report/battle_report.h"

#include "platform/fault.h"
#include "platform/row_reader.h"
#include "runtime/text_format.h"

namespace cloudstep {
namespace {

constexpr std::string_view kMissingResource = "missing";

// In the order of ScriptCommand's alternatives.
constexpr std::array<std::string_view, 10> kCommandTypes{"camera", "timer",   "spawn",        "story", "animation",
                                                         "role",   "outcall", "dynamicround", "ui",    "scene"};

// Declared ahead because the recursion is mutual: the reader and writer below call these for each
// member, and these build a reader or writer for a nested record.
template <class T>
void read(const Json& json, T& value);
template <class T>
Json write(T& value);

// Has the same three calls as Writer, so that one describe function serves both directions. It
// keeps a reference to the object, which must outlive it.
class BattleReportReader {
public:
    explicit BattleReportReader(const Json& object) : _object(object) {}

    template <class T>
    void required(std::string_view name, T& field) {
        // An absent member and a null one are refused alike.
        const Json member = _object[name];
        if (member.isNull()) member.reject("is missing");
        read(member, field);
    }
    template <class T>
    void optional(std::string_view name, T& field) {
        // With no value in the JSON the field keeps what it held, which for a new record is the
        // default of its type's declaration.
        if (const Json* member = _object.find(name); member && !member->isNull()) read(*member, field);
    }
    // Always written, though not every use of the record needs it.
    template <class T>
    void usual(std::string_view name, T& field) {
        optional(name, field);
    }

private:
    const Json& _object;
};

// Builds the object that BattleReportReader can read back. What `optional` leaves out returns on
// reading as the field's default, so the defaults given here must come from a blank record of the
// same type, as in writeRecord.
class Writer {
public:
    // Optional members are left out where they equal those of `defaults`.
    explicit Writer(Json defaults = {}) : _defaults(std::move(defaults)) {}

    template <class T>
    void required(std::string_view name, T& field) {
        _object.set(name, write(field));
    }
    template <class T>
    void optional(std::string_view name, T& field) {
        Json member = write(field);
        const Json* usual = _defaults.find(name);
        // An empty optional gives null and is left out too. Without defaults there is nothing to
        // equal, so a value that is not null is written.
        if (!member.isNull() && !(usual && *usual == member)) _object.set(name, std::move(member));
    }
    template <class T>
    void usual(std::string_view name, T& field) {
        // This is the difference from the reader: a member that equals its default is written
        // here, but may be missing there.
        required(name, field);
    }

    const Json& object() const { return _object; }

private:
    Json _defaults;
    Json _object = Json::object();
};

// These ids become parts of file paths.
void resourceId(auto& io, std::string_view name, std::string& id) {
    io.optional(name, id);
    // "../a" and "a/b" both become "missing", so an id adds no directory to the path.
    if (id.find_first_of("/\\") != std::string::npos || id.find("..") != std::string::npos) id = kMissingResource;
}

void sideNumber(auto& io, std::string_view name, Side& side) {
    // 1 stands for the attacker and any other number for the defender. On writing, the number goes
    // out and the same side comes back.
    int number = static_cast<int>(side);
    io.required(name, number);
    side = number == 1 ? Side::Attacker : Side::Defender;
}

void deadMark(auto& io, bool& dead) {
    // The JSON has 1 for dead and 2 for alive, where the record has a bool. An absent mark leaves
    // the bool as it was, since the number is first derived from it.
    int mark = dead ? 1 : 2;
    io.optional("dead", mark);
    dead = mark == 1;
}

void describeBattleReport(auto& io, Vec2& point) {
    io.usual("x", point.x);
    io.usual("y", point.y);
}

void describeBattleReport(auto& io, Shake& shake) {
    io.optional("offX", shake.offX);
    io.optional("offY", shake.offY);
    io.optional("interval", shake.interval);
    io.optional("time", shake.time);
}

void describeBattleReport(auto& io, MemberAttr& attr) {
    io.required("attrType", attr.attrType);
    io.required("value", attr.value);
}

void describeBattleReport(auto& io, BattleMember& member) {
    io.required("uid", member.uid);
    io.optional("type", member.type);
    io.optional("confId", member.confId);
    resourceId(io, "modelId", member.modelId);
    io.usual("posId", member.posId);
    io.optional("quality", member.quality);
    io.optional("level", member.level);
    io.optional("skills", member.skills);
    io.optional("shield", member.shield);
    io.optional("xinFa", member.xinFa);
    io.optional("preshowAttrAdd", member.preshowAttrAdd);
    io.required("attributes", member.attributes);
    deadMark(io, member.dead);
}

void describeBattleReport(auto& io, BattleTeam& team) {
    io.optional("name", team.name);
    io.required("members", team.members);
    io.optional("subMembers", team.subMembers);
    io.optional("changeMembers", team.changeMembers);
    io.optional("helpMembers", team.helpMembers);
    io.optional("storyMembers", team.storyMembers);
    io.required("ultimateNum", team.ultimateNum);
    io.required("ultimateNumMax", team.ultimateNumMax);
    io.required("offensiveNum", team.offensiveNum);
}

void describeBattleReport(auto& io, DamageSegment& segment) {
    io.required("type", segment.type);
    io.optional("hp", segment.hp);
    io.optional("shield", segment.shield);
}

void describeBattleReport(auto& io, TargetDamage& target) {
    io.required("uid", target.uid);
    io.usual("segs", target.segs);
    io.usual("totalDamage", target.totalDamage);
    deadMark(io, target.dead);
    io.optional("targetWordType", target.targetWordType);
}

void describeBattleReport(auto& io, DamageRecord& damage) {
    io.usual("seg", damage.seg);
    io.usual("totalDamage", damage.totalDamage);
    io.usual("targets", damage.targets);
}

void describeBattleReport(auto& io, UseSkill& use) {
    io.required("user", use.user);
    io.optional("userWordType", use.userWordType);
    io.optional("skillId", use.skillId);
    io.optional("skillShowId", use.skillShowId);
    io.optional("assistants", use.assistants);
    io.optional("mainTarget", use.mainTarget);
    io.optional("otherTargets", use.otherTargets);
    io.optional("pre", use.pre);
    // Of the skill's three parts, only the middle one must be present.
    io.required("mid", use.mid);
    io.optional("after", use.after);
}

void describeBattleReport(auto& io, ZhenQiChg& change) {
    io.required("uid", change.uid);
    io.required("num", change.num);
    io.optional("targets", change.targets);
}

void describeBattleReport(auto& io, QiShiChg& change) {
    sideNumber(io, "teamId", change.teamId);
    io.required("value", change.value);
    io.optional("valueMax", change.valueMax);
}

void describeBattleReport(auto& io, TiBuUp::Entry& entry) {
    io.required("uid", entry.uid);
    io.required("posId", entry.posId);
    io.usual("groupFrom", entry.groupFrom);
    io.usual("groupTo", entry.groupTo);
}

void describeBattleReport(auto& io, TiBuUp& substitutes) {
    sideNumber(io, "teamId", substitutes.teamId);
    io.required("types", substitutes.types);
    io.usual("data", substitutes.data);
}

void describeBattleReport(auto& io, RoleDead& death) {
    io.required("uid", death.uid);
}

void describeBattleReport(auto& io, FanTanHurt& hurt) {
    io.required("uid", hurt.uid);
    io.optional("hp", hurt.hp);
    io.optional("shield", hurt.shield);
}

void describeBattleReport(auto& io, BuffChange& change) {
    io.optional("hp", change.hp);
    io.optional("shield", change.shield);
    io.optional("value", change.value);
}

void describeBattleReport(auto& io, BuffData& buff) {
    io.required("repBuffUID", buff.repBuffUID);
    io.optional("buffConfId", buff.buffConfId);
    io.required("target", buff.target);
    io.optional("user", buff.user);
    io.usual("buffDataType", buff.buffDataType);
    io.optional("data", buff.data);
    io.optional("userData", buff.userData);
}

void describeBattleReport(auto& io, MovePos& move) {
    io.required("uid", move.uid);
    io.required("posId", move.posId);
}

void describeBattleReport(auto& io, RoleReborn& reborn) {
    io.required("uid", reborn.uid);
    io.required("hp", reborn.hp);
    io.optional("shield", reborn.shield);
}

void describeBattleReport(auto& io, RoleChage& change) {
    io.required("uid", change.uid);
    io.required("chgUId", change.chgUId);
    io.optional("wait", change.wait);
}

void describeBattleReport(auto& io, HpUpdate& update) {
    io.required("uid", update.uid);
    io.optional("hp", update.hp);
    io.optional("hpMax", update.hpMax);
    io.optional("shield", update.shield);
}

void describeBattleReport(auto& io, ScriptCode& script) {
    io.optional("sync", script.sync);
    io.optional("async", script.async);
}

void describeBattleReport(auto& io, RoleHuaShen& change) {
    io.required("uid", change.uid);
    io.required("reborn", change.reborn);
}

void describeBattleReport(auto& io, ScriptCodeCamera& camera) {
    io.usual("action", camera.action);
    io.optional("uid", camera.uid);
    io.usual("value", camera.value);
    io.usual("time", camera.time);
    io.optional("delay", camera.delay);
    io.optional("interval", camera.interval);
}

void describeBattleReport(auto& io, ScriptCodeTimer& timer) {
    io.usual("action", timer.action);
    io.usual("value", timer.value);
}

void describeBattleReport(auto& io, ScriptCodeStory& story) {
    io.required("value", story.value);
}

void describeBattleReport(auto& io, ScriptCodeAnimation& animation) {
    resourceId(io, "value", animation.value);
    io.optional("name", animation.name);
}

void describeBattleReport(auto& io, RolePlayEnds& ends) {
    io.optional("hide", ends.hide);
    io.optional("restorepos", ends.restorepos);
    io.optional("flip", ends.flip);
    io.optional("shadow", ends.shadow);
    io.optional("idle", ends.idle);
}

void describeBattleReport(auto& io, RoleParts& parts) {
    io.optional("headui", parts.headui);
    io.optional("headtime", parts.headtime);
    io.optional("shadow", parts.shadow);
    io.optional("updateshadowpos", parts.updateshadowpos);
    io.optional("show", parts.show);
}

void describeRoleValue(auto& io, ScriptCodeRole& role) {
    // The member `value` changes its type with the action: an id, a point or a flag. The action
    // must therefore be read first; an action not listed here has no `value` in either direction.
    const std::string& action = role.action;
    if (action == "play" || action.ends_with("effect")) {
        resourceId(io, "value", role.id);
    } else if (action == "moveby" || action == "setpos") {
        io.usual("value", role.point);
    } else if (action == "autoorder" || action == "flip" || action == "show" || action == "showhead" ||
               action == "showshadow" || action == "setcomeup") {
        io.usual("value", role.flag);
    }
}

void describeBattleReport(auto& io, ScriptCodeRole& role) {
    io.usual("action", role.action);
    io.optional("uid", role.uid);
    describeRoleValue(io, role);
    io.optional("loop", role.loop);
    io.optional("wait", role.wait);
    io.optional("pos", role.pos);
    io.optional("flip", role.flip);
    io.optional("ends", role.ends);
    io.optional("time", role.time);
    io.optional("data", role.data);
    // Required only for "setposex", the one action that poseUnit places by posId; others neither
    // read nor write it.
    if (role.action == "setposex") io.required("posId", role.posId);
    io.optional("off", role.off);
    io.optional("count", role.count);
    io.optional("name", role.name);
    io.optional("key", role.key);
    io.optional("words", role.words);
    io.optional("offset", role.offset);
}

void describeBattleReport(auto& io, ScriptCodeOutCall& call) {
    io.required("value", call.value);
}

void describeBattleReport(auto& io, ScriptCodeDynamicRound& round) {
    io.required("value", round.value);
}

// The JSON nests these three under `value`, while ScriptCodeUI holds them beside the action.
struct WindowRequest {
    std::string name;
    Json data;
    std::string cbkName;
};

void describeBattleReport(auto& io, WindowRequest& request) {
    io.usual("name", request.name);
    io.optional("data", request.data);
    io.optional("cbkName", request.cbkName);
}

void describeBattleReport(auto& io, ScriptCodeUI& ui) {
    // Filled from the record first, so that a Writer finds the values to write and a reader keeps
    // them where a member is absent.
    WindowRequest request{ui.name, ui.data, ui.cbkName};
    io.usual("action", ui.action);
    io.usual("value", request);
    ui = {ui.action, request.name, request.data, request.cbkName};
}

void describeBattleReport(auto& io, ShowEvent& event) {
    io.required("name", event.name);
    // The JSON has one command where the record has a list. Making the list one long gives the
    // reader an element to fill.
    event.trigger.resize(1);
    io.required("trigger", event.trigger.front());
}

void describeBattleReport(auto& io, ScriptCodeScene& scene) {
    io.usual("who", scene.who);
    if (scene.who == "music" || scene.who == "sound") {
        // An id that is no number names no file.
        Json id = static_cast<int>(scene.value);
        io.usual("value", id);
        // The id went through a Json so that the reader may meet a number or a text: 1004 and
        // "1004" both give 1004, and "abc" gives 0.
        scene.value = static_cast<double>(parseInteger(decode<std::string>(id)).value_or(0));
    } else {
        io.optional("value", scene.value);
    }
    if (scene.who == "bg") io.usual("visible", scene.visible);
    io.optional("name", scene.name);
    io.optional("loop", scene.loop);
    io.optional("wait", scene.wait);
    io.optional("events", scene.events);
    io.optional("shake", scene.shake);
    io.optional("types", scene.types);
}

// Makes the variant hold its alternative of that index.
template <size_t candidate = 0, class Variant>
void choose(Variant& variant, size_t index) {
    // emplace needs its index at compile time, but the index is known only at run time. The
    // recursion tries each candidate in turn: for 2 it passes 0 and 1 and makes the third
    // alternative. An index past the last changes nothing.
    if constexpr (candidate < std::variant_size_v<Variant>) {
        if (candidate == index) {
            variant.template emplace<candidate>();
        } else {
            choose<candidate + 1>(variant, index);
        }
    }
}

void describeAlternative(auto& io, auto& variant, size_t index) {
    // A Writer brings the index already held, so its data is kept. On reading, the alternative is
    // switched first, since its type decides which description reads `data`.
    if (index != variant.index()) choose(variant, index);
    std::visit([&io](auto& data) { io.required("data", data); }, variant);
}

void describeBattleReport(auto& io, ScriptCommand& command) {
    // Starts as the name of the alternative held, which is what a Writer puts out; a reader
    // replaces it.
    std::string type(kCommandTypes[command.data.index()]);
    io.required("type", type);
    // The place in the table is the variant's index: "role" is at 5 and selects the sixth
    // alternative. The two lists must be extended together.
    const auto found = std::find(kCommandTypes.begin(), kCommandTypes.end(), type);
    if (found == kCommandTypes.end()) fail("unknown script command: {}", type);
    describeAlternative(io, command.data, static_cast<size_t>(found - kCommandTypes.begin()));
}

void describeBattleReport(auto& io, ReportAction& action) {
    int code = static_cast<int>(action.getTypes());
    io.required("action", code);
    // Action codes start at 1 and variant indexes at 0, so code 1 selects index 0. ROLE_HUASHEN is
    // the highest code accepted; a type added after it needs this bound moved and an alternative
    // at the matching place.
    if (code < 1 || code > static_cast<int>(CONDUCT_ACTION_TYPE::ROLE_HUASHEN)) fail("unknown report action: {}", code);
    describeAlternative(io, action.data, static_cast<size_t>(code - 1));
}

void describeBattleReport(auto& io, RoundData& data) {
    io.optional("prepare", data.prepare);
    io.required("rounds", data.rounds);
}

void describeBattleReport(auto& io, TeamRound& round) {
    io.optional("whichTeam", round.whichTeam);
    io.required("roundData", round.roundData);
}

void describeBattleReport(auto& io, SideEnd& side) {
    io.usual("members", side.members);
    io.optional("subMembers", side.subMembers);
}

void describeBattleReport(auto& io, BattleEnd& end) {
    io.usual("roundCount", end.roundCount);
    io.usual("attacker", end.attacker);
    io.usual("defender", end.defender);
}

// Works on the report's own object: these members lie beside `battleId`, not in a nested object.
void describeScenery(auto& io, BattleScenery& scenery) {
    io.optional("sceneId", scenery.sceneId);
    io.optional("sceneEffectId", scenery.sceneEffectId);
    resourceId(io, "bgShowFile", scenery.bgShowFile);
    io.optional("bgShowFileAction", scenery.bgShowFileAction);
    resourceId(io, "preShowFile", scenery.preShowFile);
    io.optional("preShowFileAction", scenery.preShowFileAction);
}

void describeHpLock(auto& io, std::optional<std::array<bool, 2>>& locks) {
    // The locks pass through a Json pair because their form varies: each may be a text or a plain
    // value.
    Json pair = locks ? Json::array({(*locks)[0], (*locks)[1]}) : Json();
    io.optional("hpLock", pair);
    // A text counts as locked unless it is "false"; asBool decides for the other forms.
    const auto isLocked = [](const Json& lock) { return lock.isString() ? lock.asString() != "false" : lock.asBool(); };
    // Without the pair, `locks` stays as it was, so an absent member and two false ones can be
    // told apart.
    if (!pair.isNull()) locks = {isLocked(pair[0]), isLocked(pair[1])};
}

void describeBattleReport(auto& io, BattleReport& report) {
    io.optional("battleId", report.battleId);
    io.required("battleType", report.battleType);
    io.required("battleResult", report.battleResult);
    describeScenery(io, report.scenery);
    describeHpLock(io, report.hpLock);
    io.optional("qishiLock", report.qishiLock);
    io.optional("ignoreLastKill", report.ignoreLastKill);
    io.optional("ignoreZMSkillEffect", report.ignoreZMSkillEffect);
    io.optional("preshowAttrAddTypes", report.preshowAttrAddTypes);
    io.required("attacker", report.attacker);
    io.required("defender", report.defender);
    io.required("teamRound", report.teamRound);
    io.optional("dynamicRounds", report.dynamicRounds);
    io.optional("battleEnd", report.battleEnd);
}

template <class T, template <class...> class Template>
constexpr bool isA = false;
// Matches templates with type parameters only, such as std::vector and std::optional. std::array
// also has a size, which is why Pair is compared by its full type below.
template <template <class...> class Template, class... Arguments>
constexpr bool isA<Template<Arguments...>, Template> = true;

template <class T>
constexpr bool isPlain = std::is_arithmetic_v<T> || std::is_same_v<T, std::string> || std::is_same_v<T, Json>;

using ZhenQiChanges = std::map<UnitId, int>;
using Pair = std::array<int, 2>;

// Picks the form by type at compile time. The special forms are tested first, and what is left is
// a record, whose describe function calls read again for each member; a new record type needs such
// a function.
template <class T>
void read(const Json& json, T& value) {
    if constexpr (isPlain<T> || std::is_enum_v<T> || std::is_same_v<T, UnitId> || std::is_same_v<T, Pair> ||
                  std::is_same_v<T, ZhenQiChanges>) {
        readCell(json, value);
    } else if constexpr (isA<T, std::optional>) {
        // The optional is filled before it is read; null does not come this far, as the reader's
        // calls stop at it.
        read(json, value.emplace());
    } else if constexpr (isA<T, std::vector>) {
        // Some encoders write an empty list as an empty object.
        if (!json.isArray() && !(json.isObject() && json.empty())) json.reject("is not a list");
        // Items are appended to what the list holds, so it must be empty beforehand, as in a new
        // record.
        for (const Json& item : json) read(item, value.emplace_back());
    } else if constexpr (std::is_same_v<T, PosId>) {
        // Written as a pair: [2, 3] is row 2, column 3.
        const auto [row, column] = decode<Pair>(json);
        value = {row, column};
    } else if constexpr (std::is_same_v<T, WhichTeam>) {
        const auto [side, index] = decode<Pair>(json);
        // [1, 0] is the attacker's team of index 0; a first number other than 1 means the
        // defender.
        value = {side == 1 ? Side::Attacker : Side::Defender, index};
    } else if constexpr (std::is_same_v<T, ScriptCodeSpawn>) {
        // `data` is the list of commands itself, with no object around it.
        read(json, value.commands);
    } else {
        // An empty array passes for an empty object. The members are then all absent, so a record
        // with a required one is still rejected.
        if (!json.isObject() && !(json.isArray() && json.empty())) json.reject("is not an object");
        BattleReportReader reader(json);
        describeBattleReport(reader, value);
    }
}

template <class Record>
Json writeRecord(Record& record) {
    // Describes a blank record first, through a Writer without defaults, to learn the values that
    // can be left out. A RoleReborn whose shield equals the blank one's is then written with `uid`
    // and `hp` alone, since those are required.
    Record blank{};
    Writer defaults;
    describeBattleReport(defaults, blank);
    Writer writer(defaults.object());
    describeBattleReport(writer, record);
    return writer.object();
}

template <class T>
Json write(T& value) {
    if constexpr (isPlain<T>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(value);
    } else if constexpr (std::is_same_v<T, UnitId>) {
        return value.value();
    } else if constexpr (isA<T, std::optional>) {
        return value ? write(*value) : Json();
    } else if constexpr (isA<T, std::vector> || std::is_same_v<T, Pair>) {
        Json list = Json::array();
        for (auto& item : value) list.push(write(item));
        return list;
    } else if constexpr (std::is_same_v<T, ZhenQiChanges>) {
        Json changes = Json::object();
        // Object keys are text, so a change of 2 for unit 7 becomes "7": 2.
        for (const auto& [uid, change] : value) changes.set(std::to_string(uid.value()), change);
        return changes;
    } else if constexpr (std::is_same_v<T, PosId>) {
        return Json::array({value.row, value.column});
    } else if constexpr (std::is_same_v<T, WhichTeam>) {
        return Json::array({static_cast<int>(value.side), value.index});
    } else if constexpr (std::is_same_v<T, ScriptCodeSpawn>) {
        return write(value.commands);
    } else {
        return writeRecord(value);
    }
}

// The describe functions take the record by a changeable reference because they also read into it,
// and some reassign fields while writing. The copy keeps a const record out of their reach.
template <class Record>
Json writeCopy(Record record) {
    return write(record);
}

}  // namespace

// Fields absent from the JSON keep the defaults of a new BattleReport, while an absent required
// one is rejected.
BattleReport decodeReport(const Json& json) {
    BattleReport report;
    read(json, report);
    return report;
}

Json encodeReport(const BattleReport& report) {
    return writeCopy(report);
}

std::string dumpText(const BattleMember& member) {
    return writeCopy(member).dump();
}

std::string dumpText(const ReportAction& action) {
    return writeCopy(action).dump();
}

// The text has the same form as in a report, without the optional members that equal their
// defaults.
std::string dumpText(const ScriptCommand& command) {
    return writeCopy(command).dump();
}

}  // namespace cloudstep
