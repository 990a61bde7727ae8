/*
 * Decodes the skill show table into records and answers lookups by show id. Reading runs top down:
 * reloadConfig decodes an entry, the show reads its stages, and a stage reads its blocks. Pointers
 * from getSkillData lead into the map itself, so a reload invalidates them.
 */
#include "game/battle/skill/battle_cfg.h"

#include <charconv>

#include "platform/fault.h"
#include "runtime/config.h"
#include "runtime/text_format.h"

namespace cloudstep {
namespace {

// A block that is present counts as active unless it says otherwise; an absent one keeps its
// default of false.
bool isActive(const RowReader& r) {
    return r.json()["active"].asBool(true);
}

// The editor stores what was typed: a number, the text of one, or anything else.
std::optional<float> typedNumber(const Json& value) {
    if (value.isNumber()) return value.asFloat();
    if (!value.isString()) return std::nullopt;
    const std::string& text = value.asString();
    float number = 0;
    // The whole text must be a number: "12" gives 12, while "12px" stops after two characters and
    // " 12" fails at the space, so both yield nothing.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return number;
}

}  // namespace

void RoleMove::read(RowReader& r) {
    r.optional("action", action);
    r.optional("isLoop", isLoop);
    r.optional("hasMove", hasMove);
    r.optional("targetType", targetType);
    // A move lasts its distance over its speed: a speed that is no number or not above 0 would never end.
    offX = typedNumber(r.json()["offX"]).value_or(0);
    offY = typedNumber(r.json()["offY"]).value_or(0);
    const std::optional<float> typedSpeed = typedNumber(r.json()["speed"]);
    speed = typedSpeed && *typedSpeed > 0 ? *typedSpeed : kDefaultMoveSpeed;
}

void RoleCtrlBlock::read(RowReader& r) {
    active = isActive(r);
    r.optional("main", main);
    r.optional("sub", sub);
    r.optional("syncFakeAction", syncFakeAction);
}

void SoundBlock::read(RowReader& r) {
    active = isActive(r);
    // The editor stores the sound's file name, which is its number.
    if (const Json name = r.json()["id"]; name.isString()) {
        // Text that is not a number becomes 0, the same as the field's default.
        id = static_cast<int>(parseInteger(name.asString()).value_or(0));
    } else {
        r.optional("id", id);
    }
    r.optional("playDelayFrame", playDelayFrame);
}

void ShakeBlock::read(RowReader& r) {
    active = isActive(r);
    r.optional("offX", offX);
    r.optional("offY", offY);
    r.optional("interval", interval);
    r.optional("time", time);
}

void EffectPlacement::read(RowReader& r) {
    r.optional("id", id);
    r.optional("posType", posType);
    r.optional("layerType", layerType);
    r.optional("followType", followType);
    r.optional("isFlip", isFlip);
    r.optional("isLoop", isLoop);
    r.optional("offX", offX);
    r.optional("offY", offY);
}

void KnockBack::read(RowReader& r) {
    r.optional("offX", offX);
    r.optional("offY", offY);
    r.optional("time", time);
    r.optional("bMoveRestorePos", bMoveRestorePos);
}

void ResultBlock::read(RowReader& r) {
    active = isActive(r);
    r.optional("stageHurt", stageHurt);
    r.optional("totalHurt", totalHurt);
    r.optional("hitAction", hitAction);
    r.optional("hitRecoverTime", hitRecoverTime);
    r.optional("hitEffect", hitEffect);
    r.optional("hitMoveOff", hitMoveOff);
    r.optional("bHeTiEndPos", bHeTiEndPos);
}

void HetiBlock::read(RowReader& r) {
    active = isActive(r);
    r.optional("id", id);
    r.optional("hitNum", hitNum);
}

void SpeedBlock::read(RowReader& r) {
    active = isActive(r);
    r("value", value);
}

void RoleHideBlock::read(RowReader& r) {
    active = isActive(r);
    r.optional("attacker", attacker);
    r.optional("defender", defender);
    r.optional("assist", assist);
    r.optional("others", others);
}

void StageEndBlock::read(RowReader& r) {
    active = isActive(r);
    r.optional("type", type);
    // The details sit one level deeper than the type; without such an object, time and name keep
    // their defaults.
    if (const Json data = r.json()["data"]; data.isObject()) {
        RowReader details(data);
        details.optional("time", time);
        details.optional("name", name);
    }
}

void SkillStage::read(RowReader& r) {
    r.optional("roleCtrl", roleCtrl);
    r.optional("sound", sound);
    r.optional("shake", shake);
    // The effects come in two forms: a bare list, or an object with its own active switch around a
    // "list". A switched-off object leaves effectCtrl empty, which is why the stage keeps no
    // separate flag.
    if (const Json effects = r.json()["effectCtrl"]; !effects.isObject()) {
        r("effectCtrl", effectCtrl);
    } else if (RowReader switched(effects); isActive(switched)) {
        switched("list", effectCtrl);
    }
    r.optional("resultOut", resultOut);
    r.optional("heti", heti);
    r.optional("speed", speed);
    r.optional("roleHide", roleHide);
    r.optional("stageEnd", stageEnd);
}

void StageRange::read(RowReader& r) {
    r("start", start);
    r("ends", ends);
}

void SkillShow::read(RowReader& r) {
    r.optional("model", model);
    r.optional("skillShowType", skillShowType);
    r.optional("skillTargetType", skillTargetType);
    r.optional("hasMask", hasMask);
    // The optional is filled before it is read, so an empty list differs from an absent one here;
    // segmentCount treats both alike.
    if (r.json().has("repeatStages")) r("repeatStages", repeatStages.emplace());
    r("stages", stages);
}

// Counts the stages that deal a segment. Four stages of which 1, 2 and 3 have an active stageHurt
// give 3. For MULTI_SEQUENCE with a first repeat range of 2 to 3, only stages 2 and 3 count, which
// gives 2. Later ranges are not looked at.
int SkillShow::segmentCount() const {
    StageRange counted{1, static_cast<int>(stages.size())};
    if (skillTargetType == SKILL_TRAGET_TYPE::MULTI_SEQUENCE && repeatStages && !repeatStages->empty()) {
        counted = repeatStages->front();
    }
    int segments = 0;
    int hetiHits = 0;
    int number = 0;
    for (const SkillStage& stage : stages) {
        ++number;
        const bool isCounted = number >= counted.start && number <= counted.ends;
        if (isCounted && stage.resultOut.active && stage.resultOut.stageHurt) ++segments;
        // The first nonzero hitNum is taken, even from a stage outside the counted range: hits of
        // 0, 4 and 6 add 4.
        if (skillShowType == SKILL_SHOW_TYPE::HETI && hetiHits == 0) hetiHits = stage.heti.hitNum;
    }
    return segments + hetiHits;
}

void BattleCfg::reloadConfig() {
    _config.clear();
    const Json file = dbMgr().readLocalTable("res/db/battleConfig").value_or(Json());
    for (const Json& entry : file) {
        // Each entry is decoded inside its own contain, so one faulty show does not cost the rest.
        // The id comes from the entry's key, not its body, and emplace keeps the first of two
        // equal ids.
        contain("skill show", [&] {
            SkillShow show = decode<SkillShow>(entry);
            show.id = decode<int>(entry.key());
            _config.emplace(show.id, std::move(show));
        });
    }
}

const SkillShow* BattleCfg::getSkillData(int skillShowId) const {
    const auto found = _config.find(skillShowId);
    return found != _config.end() ? &found->second : nullptr;
}

std::string BattleCfg::findHeTiId(int skillShowId) const {
    const SkillShow* show = getSkillData(skillShowId);
    if (!show) return {};
    // Shows whose blocks have no id give an empty string too, so a caller cannot tell them from an
    // unknown show.
    for (const SkillStage& stage : show->stages) {
        if (!stage.heti.id.empty()) return stage.heti.id;
    }
    return {};
}

}  // namespace cloudstep
