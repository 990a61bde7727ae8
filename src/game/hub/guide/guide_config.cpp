/*
 * Fills the guide and story rows from configuration tables whose cells vary in shape. Columns of
 * one fixed type go straight through the RowReader; the rest are read from the row's raw JSON,
 * where a cell may hold a single value, a list or a list of lists. The small helpers bring these
 * shapes to one form, and a missing cell mostly leaves the field's default.
 */
#include "game/hub/guide/guide_config.h"

namespace cloudstep {
namespace {

constexpr size_t kFirst = 0;

// A cell that holds either one value or a list.
Json firstOfGuideConfig(const Json& cell) {
    return cell.isArray() ? cell[kFirst] : cell;
}

// Accepts true and false as well as numbers; a missing cell counts as not set.
bool isSet(const Json& cell) {
    return cell.isBool() ? cell.asBool() : cell.asInt(0) != 0;
}

// Numbers become text, so that a cell of 1 and a cell of "1" compare alike in
// GuideCtrl::guideRecord.
std::string keyText(const Json& cell) {
    return cell.isNumber() ? cell.dump() : cell.asString("");
}

}  // namespace

void GuideRow::read(RowReader& r) {
    r("id", id);
    r("nextId", nextId);
    r.optional("trigrType", trigrType);
    r.optional("uiName", uiName);
    r.optional("openWin", openWin);
    r.optional("touchType", touchType);
    r.optional("talkDesc", talkDesc);
    r("talkPos", talkPos);
    r.optional("extension2", extension2);
    r.optional("redo", redo);

    const Json& row = r.json();
    const Json trigger = row["trigr"];
    // Unwrapped twice because the value may be nested: 5, [5] and [[5, 2]] all give 5. Anything
    // but a number leaves trigr empty.
    if (const Json first = firstOfGuideConfig(firstOfGuideConfig(trigger)); first.isNumber()) trigr = first.asInt64();
    if (trigger[1].isNumber()) trigrStage = trigger[1].asInt64();
    if (trigger[1].isString()) trigrWindow = trigger[1].asString();
    if (const Json target = row["click"]; !target.isNull()) {
        click = {target[kFirst].asString(""), target[1].asString(), target[2].asDouble(0), target[3].asString("")};
    }
    isFliped = isSet(row["isFliped"]);
    isHide = isSet(row["isHide"]);
    if (const Json first = firstOfGuideConfig(row["extension"]); first.isNumber()) extension = first.asDouble();
    if (row["extension"].isArray()) storyDelay = row["extension"][1].asDouble(0);
    sound = firstOfGuideConfig(row["sound"]).asInt(0);
    soundDelay = row["sound"][1].asDouble(0);
    // A lone number becomes a list of one.
    saveId = row["saveId"].isNumber() ? std::vector{row["saveId"].asInt()} : decode<std::vector<int>>(row["saveId"]);
}

void GuideRecordRow::read(RowReader& r) {
    r("id", id);
    r.optional("guideId", guideId);
    extraData1 = keyText(r.json()["extraData1"]);
    extraData2 = keyText(r.json()["extraData2"]);
}

void GuideToastRow::read(RowReader& r) {
    r("id", id);
    r("systemId", systemId);
    r("redId", redId);
    r("guideId", guideId);
    r("showLevel", showLevel);
    r("closeLevel", closeLevel);
    r("sort", sort);
    r("desc", desc);
    r("offset", offset);
    r("achorPos", achorPos);
    r("time", time);
}

void StoryRow::read(RowReader& r) {
    r("id", id);
    r("storyId", storyId);
    r.optional("flipY", flipY);
    r("roleId", roleId);
    r("desc", desc);
}

}  // namespace cloudstep
