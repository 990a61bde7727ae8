/*
 * Keeps the skill shows in memory as JSON by id and mirrors them on disk twice: one file per show
 * and one main file with the whole table. On loading, the single files win and the main file is
 * rewritten from them; without usable ones the main file is split into single files. Edits change
 * the table and mark the show; a save writes the marked shows, then the main file, and forgets the
 * marks only when both succeeded. Backups are whole copies of the table, named after the local
 * time.
 */
#include "game/editor/battle_edit/battle_edit_store.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/services.h"
#include "runtime/log.h"

namespace cloudstep::battle_edit {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kBattleEditStoreExtension = ".json";
constexpr double kDefaultStageTime = 0.3;

std::optional<int> parseId(std::string_view text) {
    int id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return id;
}

// Leading spaces are skipped because from_chars accepts none, but the rest must be one number to
// its end: " 12" gives 12, while "12 " and "12a" give nothing.
std::optional<double> parseNumberBattleEditStore(const std::string& text) {
    double value = 0;
    const char* begin = text.data();
    while (begin != text.data() + text.size() && *begin == ' ') ++begin;
    const auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || begin == end) return std::nullopt;
    return value;
}

// The plain names of a folder's files, in a stable order; nothing when it cannot be listed.
std::vector<std::string> listNames(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code ignored;
        if (entry->is_regular_file(ignored)) names.push_back(entry->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The table of a table-text file, or why there is none.
struct ReadTable {
    std::optional<Json> table;
    std::string problem;
};

ReadTable readTable(const std::string& path) {
    const auto text = files().read(path);
    if (!text || text->empty()) return {.problem = "not exist!"};
    try {
        Json table = Json::parse(*text, path);
        if (!table.isObject()) return {.problem = " data error!"};
        return {.table = std::move(table)};
    } catch (const std::exception& error) {
        return {.problem = error.what()};
    }
}

// One show a line, so that a change to one show is a change to one line.
std::string tableText(const std::map<int, Json>& table) {
    std::string text = "{\n";
    for (auto it = table.begin(); it != table.end(); ++it) {
        // The last show gets no comma, which JSON forbids there. The map gives the ids in
        // ascending order, so unchanged shows keep their order in the file.
        text += fmt::format("\"{}\": {}{}\n", it->first, it->second.dump(), std::next(it) == table.end() ? "" : ",");
    }
    return text + "}\n";
}

std::map<int, Json> tableOf(const Json& file) {
    std::map<int, Json> table;
    for (const Json& entry : file) {
        if (const auto id = parseId(entry.key()); id && entry.isObject()) table[*id] = entry;
    }
    return table;
}

// Builds a new list with the item in front of the entry at the index: B at 1 in [A, C] gives [A,
// B, C]. An index at or past the end appends.
Json withInserted(const Json& list, std::size_t at, Json item) {
    Json out = Json::array();
    std::size_t index = 0;
    for (const Json& entry : list) {
        if (index++ == at) out.push(item);
        out.push(entry);
    }
    if (at >= list.size()) out.push(std::move(item));
    return out;
}

Json withoutIndex(const Json& list, std::size_t at) {
    Json out = Json::array();
    std::size_t index = 0;
    for (const Json& entry : list) {
        if (index++ != at) out.push(entry);
    }
    return out;
}

// An item without the switch counts as on, and so does one that is not an object, such as a bare
// effect list. Null is off.
bool isOn(const Json& item) {
    return item.isObject() ? item["active"].asBool(true) : !item.isNull();
}

// A copy that shares nothing with the original, as Json's copies are already independent.
Json deepCopy(const Json& value) {
    return Json::parse(value.dump());
}

// The content an item starts with when it is switched before it was ever set. The active switch is
// left out here, because setSkillStageActive adds it.
Json defaultItem(StageItem item) {
    switch (item) {
        case StageItem::roleCtrl: return Json::object({{"main", Json::object()}});
        case StageItem::stageEnd:
            return Json::object({{"type", 1}, {"data", Json::object({{"time", kDefaultStageTime}})}});
        case StageItem::resultOut: return Json::object({{"hitEffect", BattleCfg::getDefaultResultHitEffect()}});
        case StageItem::roleHide:
            return Json::object({{"attacker", false}, {"defender", true}, {"assist", true}, {"others", true}});
        case StageItem::shake: return Json::object({{"time", 0.6}, {"interval", 0.02}, {"offX", 10}, {"offY", 10}});
        case StageItem::speed: return Json::object({{"value", 1}});
        case StageItem::effectCtrl: return Json::object({{"list", Json::array()}});
        case StageItem::sound:
        case StageItem::heti: return Json::object();
    }
    return Json::object();
}

}  // namespace

// Whole numbers are stored without a fraction: 3.0 becomes the integer 3, and 0.3 stays as it is.
Json numberJson(double value) {
    return value == static_cast<double>(static_cast<std::int64_t>(value)) ? Json(static_cast<std::int64_t>(value))
                                                                          : Json(value);
}

Json typedNumberJson(std::string_view text, double fallback) {
    return numberJson(parseNumberBattleEditStore(std::string(text)).value_or(fallback));
}

BattleCfg::BattleCfg(std::string dbFolder) : _folder(std::move(dbFolder)) {
    init();
}

std::string BattleCfg::singlePath(int id) const {
    return fmt::format("{}/battle_config/{}{}", _folder, id, kBattleEditStoreExtension);
}

std::string BattleCfg::backupPath(const std::string& name) const {
    return fmt::format("{}/battle_backup/{}{}", _folder, name, kBattleEditStoreExtension);
}

// Nothing means that no file could be used, and an empty map means that files were read but hold
// no show. reloadConfig turns to the main file only in the first case.
std::optional<std::map<int, Json>> BattleCfg::readSingleFiles() const {
    const std::string folder = _folder + "/battle_config";
    const std::vector<std::string> names = listNames(folder);
    if (names.empty()) return std::nullopt;
    std::map<int, Json> table;
    bool anyRead = false;
    for (const std::string& name : names) {
        const std::string path = folder + "/" + name;
        // For a name shorter than the extension the length wraps around and substr takes the whole
        // name; the stem is used only when the extension matched.
        const std::string_view stem = std::string_view(name).substr(0, name.size() - kBattleEditStoreExtension.size());
        const auto id = name.ends_with(kBattleEditStoreExtension) ? parseId(stem) : std::nullopt;
        if (!id) {
            log4sys.error("加载技能列表失败 文件名非法：{}", path);
            continue;
        }
        ReadTable read = readTable(path);
        if (!read.table) {
            log4sys.error("数据内容非法：{} {}", path, read.problem);
            continue;
        }
        anyRead = true;
        if (!read.table->empty()) table[*id] = std::move(*read.table);
    }
    // A folder of nothing but broken files says nothing about the table: the main file still does.
    if (!anyRead) return std::nullopt;
    return table;
}

void BattleCfg::reloadConfig() {
    // The single files win over the main file, which is then rewritten to match them. No filter
    // runs here, so loading keeps the items that are switched off.
    if (auto singles = readSingleFiles()) {
        _config = std::move(*singles);
        saveConfigToOneFile(false);
        return;
    }
    ReadTable main = readTable(mainPath());
    _config = main.table ? tableOf(*main.table) : std::map<int, Json>();
    if (!main.table) log4sys.debug("readLocalTable {}:{}", main.problem, mainPath());
    if (!_config.empty()) saveConfigToSingleFiles();
}

std::vector<int> BattleCfg::getAllSkillIds() const {
    std::vector<int> ids;
    for (const auto& entry : _config) ids.push_back(entry.first);
    return ids;
}

const Json* BattleCfg::getSkillInfoById(int id) const {
    const auto found = _config.find(id);
    return found != _config.end() ? &found->second : nullptr;
}

Json BattleCfg::getSkillStageInfo(int id, int number) const {
    const Json* found = getSkillInfoById(id);
    return found ? (*found)["stages"][static_cast<std::size_t>(number - 1)] : Json();
}

std::vector<std::vector<int>> BattleCfg::getCfgByGroup(int count) const {
    std::vector<std::vector<int>> groups;
    for (const int id : getAllSkillIds()) {
        // A full group opens the next one: 25 ids with a count of 11 give groups of 11, 11 and 3.
        // A count below 1 is treated as 1.
        if (groups.empty() || static_cast<int>(groups.back().size()) >= std::max(count, 1)) groups.emplace_back();
        groups.back().push_back(id);
    }
    return groups;
}

Json BattleCfg::getDefaultResultHitEffect() {
    return Json::object({{"followType", 1},
                         {"isFlip", false},
                         {"isLoop", false},
                         {"layerType", 1},
                         {"offX", 0},
                         {"offY", 0},
                         {"posType", 4}});
}

HitCount BattleCfg::getSkillHitsCount(int id) const {
    const Json* found = getSkillInfoById(id);
    if (!found) return {};
    const Json& show = *found;
    const Json stages = show["stages"];
    int first = 1;
    int last = static_cast<int>(stages.size());
    // For target type 3 only the first repeated range counts: with a range of 2 to 3 in five
    // stages, the results of stages 1, 4 and 5 are passed over. Without ranges the count is zero.
    if (show["skillTargetType"].asInt(1) == 3) {
        const Json ranges = show["repeatStages"];
        if (ranges.empty()) return {};
        first = ranges[0]["start"].asInt(1);
        last = ranges[0]["ends"].asInt(0);
    }
    HitCount count;
    int number = 0;
    bool hetiCounted = false;
    for (const Json& stage : stages) {
        ++number;
        const Json result = stage["resultOut"];
        if (number >= first && number <= last && isOn(result)) {
            count.hits += result["stageHurt"].asBool(false) ? 1 : 0;
            count.totalHits += result["totalHurt"].asBool(false) ? 1 : 0;
        }
        const Json heti = stage["heti"];
        // Show type 3 adds the hitNum of the first stage that has one, whether or not the stage
        // lies in the range or its heti item is on.
        if (show["skillShowType"].asInt(1) == 3 && !hetiCounted && heti.has("hitNum")) {
            count.hits += heti["hitNum"].asInt(0);
            hetiCounted = true;
        }
    }
    return count;
}

// Edits reach the table through this reference. An unknown id throws before anything changes, so a
// setter cannot create a show by accident; addNewSkill does that.
Json& BattleCfg::show(int id) {
    const auto found = _config.find(id);
    if (found == _config.end()) throw std::out_of_range(fmt::format("no skill show {}", id));
    return found->second;
}

void BattleCfg::addNewSkill(int id, Json table) {
    _config[id] = std::move(table);
    mark(id);
}

bool BattleCfg::deleteSkill(int id) {
    _config.erase(id);
    // A file that could not go now goes at the next save, which fails while it stays.
    const bool removed = files().remove(singlePath(id));
    removed ? void(_dirty.erase(id)) : mark(id);
    return removed;
}

int BattleCfg::insertSkillStage(int id, std::optional<int> position) {
    return copySkillStage(id, 0, position);
}

int BattleCfg::copySkillStage(int id, int number, std::optional<int> position) {
    Json& table = show(id);
    const Json stages = table["stages"].isArray() ? table["stages"] : Json::array();
    Json added = number > 0 ? deepCopy(stages[static_cast<std::size_t>(number - 1)]) : Json::object();
    // Without a position the stage goes to the end. With 3 stages, position 2 inserts at index 1
    // and returns 2, while position 10 appends and returns 4; a position below 1 counts as 1.
    const std::size_t at = position ? static_cast<std::size_t>(std::max(*position, 1) - 1) : stages.size();
    table.set("stages", withInserted(stages, at, std::move(added)));
    mark(id);
    return static_cast<int>(std::min(at, stages.size())) + 1;
}

int BattleCfg::insertSkillStagePreHeti(int id, int position) {
    // The returned number, not the position, is used below, because a position past the end is
    // clamped.
    const int number = insertSkillStage(id, position);
    const Json effect = Json::object({{"id", "5994"},
                                      {"posType", 6},
                                      {"layerType", 1},
                                      {"followType", 1},
                                      {"isFlip", false},
                                      {"isLoop", false},
                                      {"offX", 0},
                                      {"offY", 0}});
    setStageItem(id, number, StageItem::effectCtrl, Json::object({{"list", Json::array({effect})}}));
    setStageItem(
        id, number, StageItem::roleHide,
        Json::object({{"active", true}, {"attacker", false}, {"assist", false}, {"defender", true}, {"others", true}}));
    setStageItem(id, number, StageItem::stageEnd,
                 Json::object({{"active", true}, {"type", 1}, {"data", Json::object({{"time", kDefaultStageTime}})}}));
    // The stage that stood at this position has moved one on, and its roleHide item is overwritten
    // with all roles set to true. When the new stage is the last, there is none to change.
    if (number < static_cast<int>(show(id)["stages"].size())) {
        setStageItem(
            id, number + 1, StageItem::roleHide,
            Json::object(
                {{"active", true}, {"attacker", true}, {"assist", true}, {"defender", true}, {"others", true}}));
    }
    return number;
}

void BattleCfg::deleteSkillStage(int id, int number) {
    Json& table = show(id);
    // Later stages move down by one. The repeat ranges are not touched here; dealErrorData fits
    // them to the new count at the next saveChangedConfig.
    table.set("stages", withoutIndex(table["stages"], static_cast<std::size_t>(number - 1)));
    mark(id);
}

void BattleCfg::setStageItem(int id, int number, StageItem item, Json content) {
    Json& table = show(id);
    Json stages = table["stages"];
    const auto index = static_cast<std::size_t>(number - 1);
    // Checked before anything is changed. A number of 0 wraps to the largest index and throws too.
    if (index >= stages.size()) throw std::out_of_range(fmt::format("skill show {} has no stage {}", id, number));
    Json rebuilt = Json::array();
    std::size_t at = 0;
    for (const Json& entry : stages) {
        Json copy = entry;
        if (at++ == index) copy.set(itemKey(item), content);
        rebuilt.push(std::move(copy));
    }
    table.set("stages", std::move(rebuilt));
    mark(id);
}

void BattleCfg::setSkillStageActive(int id, int number, StageItem item, bool on) {
    const Json stage = getSkillStageInfo(id, number);
    // Switching an item off keeps its content, so it can be switched on again unchanged until a
    // filtering save removes it.
    Json content = stage.has(itemKey(item)) ? stage[itemKey(item)] : defaultItem(item);
    // A list of effects that was stored bare carries its switch beside it.
    if (!content.isObject()) content = Json::object({{"list", content}});
    content.set("active", on);
    setStageItem(id, number, item, std::move(content));
}

void BattleCfg::setSkillName(int id, const std::string& name) {
    show(id).set("name", name);
    mark(id);
}

void BattleCfg::setSkillModelId(int id, const std::string& model) {
    const auto number = parseNumberBattleEditStore(model);
    // Text that is not a number, the empty text included, removes the key, and fightOf then throws
    // for the show.
    number ? void(show(id).set("model", numberJson(*number))) : show(id).erase("model");
    mark(id);
}

void BattleCfg::setSkillSubModelId(int id, const std::string& model) {
    const auto number = parseNumberBattleEditStore(model);
    number ? void(show(id).set("modelSub", numberJson(*number))) : show(id).erase("modelSub");
    mark(id);
}

void BattleCfg::setSkillShowType(int id, int type) {
    show(id).set("skillShowType", type);
    mark(id);
}

void BattleCfg::setSkillTargetType(int id, int type) {
    show(id).set("skillTargetType", type);
    mark(id);
}

void BattleCfg::setSkillHasMask(int id, bool hasMask) {
    show(id).set("hasMask", hasMask);
    mark(id);
}

void BattleCfg::setMulSeqAttackData(int id, Json ranges) {
    Json& table = show(id);
    table.set("repeatStages", dealErrorDataMulSeqAttack(ranges, static_cast<int>(table["stages"].size())));
    mark(id);
}

// Fits the repeat ranges to the stages. With 5 stages, 1 to 3 stays, 4 to 8 becomes 4 to 5, and
// whatever follows that cut is dropped, since the last stage is then reached. A range that is
// reversed or starts past the end is skipped.
Json dealErrorDataMulSeqAttack(const Json& ranges, int stageCount) {
    Json kept = Json::array();
    for (const Json& range : ranges) {
        const int start = range["start"].asInt(1);
        const int ends = range["ends"].asInt(0);
        if (start > ends || start > stageCount) continue;
        if (ends <= stageCount) {
            kept.push(range);
            continue;
        }
        kept.push(Json::object({{"start", start}, {"ends", stageCount}}));
        break;
    }
    return kept;
}

void BattleCfg::dealErrorData() {
    for (auto& [id, table] : _config) {
        if (!table.has("repeatStages")) continue;
        table.set("repeatStages",
                  dealErrorDataMulSeqAttack(table["repeatStages"], static_cast<int>(table["stages"].size())));
    }
}

void BattleCfg::filterNoUseConfig() {
    for (auto& [id, table] : _config) {
        if (table["skillTargetType"].asInt(1) != 3) table.erase("repeatStages");
        if (!table.has("stages")) continue;
        Json stages = Json::array();
        for (const Json& stage : table["stages"]) {
            Json kept = Json::object();
            for (const Json& item : stage) {
                // Items whose key is not in STAGE_ITEM_TYPE stay, whatever their switch says.
                if (!itemByKey(item.key()) || isOn(item)) kept.set(item.key(), item);
            }
            // A stage left without items is kept as an empty one, so the stage numbers in
            // repeatStages still fit.
            stages.push(std::move(kept));
        }
        table.set("stages", std::move(stages));
    }
}

bool BattleCfg::saveConfigToOneFile(bool filter) {
    if (filter) filterNoUseConfig();
    // Written beside it and renamed into place, so that playback never reads half a table.
    const bool written = files().write(mainPath(), tableText(_config));
    if (!written) log4sys.error("cannot write {}", mainPath());
    return written;
}

bool BattleCfg::writeSingle(int id) const {
    const Json* table = getSkillInfoById(id);
    // A marked id without a show was deleted, so its file is removed instead of written.
    const bool done = table ? files().write(singlePath(id), table->dump() + "\n") : files().remove(singlePath(id));
    if (!done) log4sys.error("cannot write {}", singlePath(id));
    return done;
}

std::vector<int> BattleCfg::saveConfigToSingleFiles(const std::optional<std::vector<int>>& ids) {
    std::vector<int> failed;
    for (const int id : ids.value_or(getAllSkillIds())) {
        if (!writeSingle(id)) failed.push_back(id);
    }
    return failed;
}

SaveResult BattleCfg::saveChangedConfig(bool filter) {
    // Repairing and filtering come first, so that the single files and the main file get the same
    // content of a changed show; that is why the main save below does not filter again.
    dealErrorData();
    if (filter) filterNoUseConfig();
    // The files of the shows first, which the next start builds the table from: when one of them fails, the main
    // file stays as it was rather than disagree with them.
    const std::vector<int> changed = getDirtyList();
    SaveResult result{.failed = saveConfigToSingleFiles(changed)};
    result.mainWritten = result.failed.empty() && saveConfigToOneFile(false);
    // The marks stay after any failure, so the next save tries the same shows again.
    if (result.mainWritten) _dirty.clear();
    return result;
}

SaveResult BattleCfg::saveConfig(bool filter) {
    for (const int id : getAllSkillIds()) mark(id);
    return saveChangedConfig(filter);
}

bool BattleCfg::saveConfigFromSingleFiles() {
    // When no single file can be used, the table in memory is kept and written.
    if (auto singles = readSingleFiles()) _config = std::move(*singles);
    return saveConfigToOneFile(true);
}

// Local time is split into whole days and the seconds within the day. Second 0 with no offset
// gives "config_01.01_00.00.00"; the name holds no year.
std::string backupNameAt(std::int64_t epochSeconds, int zoneOffset) {
    const std::int64_t local = epochSeconds + zoneOffset;
    // Rounds down for times before 1970 too: -1 gives day -1, not 0, so inDay stays within 0 to
    // 86399.
    const std::int64_t days = local >= 0 ? local / 86400 : (local - 86399) / 86400;
    const std::int64_t inDay = local - days * 86400;
    // Civil date from a day count.
    const std::int64_t z = days + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Years here start in March, so the leap day comes last and the month lengths follow a fixed
    // pattern; mp is 0 for March and 10 for January.
    const std::int64_t mp = (5 * doy + 2) / 153;
    const std::int64_t day = doy - (153 * mp + 2) / 5 + 1;
    const std::int64_t month = mp < 10 ? mp + 3 : mp - 9;
    return fmt::format("config_{:02}.{:02}_{:02}.{:02}.{:02}", month, day, inDay / 3600, inDay % 3600 / 60, inDay % 60);
}

// Accepts just the shape that backupNameAt gives: 7 characters of prefix, then pairs of digits
// with a dot at 9, 15 and 18 and an underscore at 12. The name becomes part of a path, so nothing
// else may pass.
bool isBackupName(const std::string& name) {
    if (name.size() != 21 || !name.starts_with("config_")) return false;
    for (std::size_t i = 7; i < name.size(); ++i) {
        const char c = name[i];
        const bool separator = i == 9 || i == 15 || i == 18;
        const bool under = i == 12;
        if (separator ? c != '.' : under ? c != '_' : (c < '0' || c > '9')) return false;
    }
    return true;
}

std::optional<std::string> BattleCfg::backupConfig() {
    const Clock& clock = service<Clock>();
    const std::int64_t seconds = clock.wallMs() / 1000;
    std::string name = backupNameAt(seconds, clock.zoneOffset(seconds));
    if (!files().write(backupPath(name), tableText(_config))) {
        log4sys.error("cannot write {}", backupPath(name));
        return std::nullopt;
    }
    return name;
}

bool BattleCfg::restoreConfig(const std::string& name, std::optional<int> id) {
    if (!isBackupName(name)) return false;
    ReadTable read = readTable(backupPath(name));
    if (!read.table) {
        log4sys.debug("{}{}", backupPath(name), read.problem.starts_with(" data") ? read.problem : "not exist!");
        return false;
    }
    std::map<int, Json> backup = tableOf(*read.table);
    bool written = true;
    if (id) {
        const auto found = backup.find(*id);
        // A show the backup lacks is removed from the table, and writeSingle then deletes its
        // file.
        found != backup.end() ? void(_config[*id] = found->second) : void(_config.erase(*id));
        written = writeSingle(*id);
    } else {
        _config = std::move(backup);
        written = saveConfigToSingleFiles().empty();
    }
    // The main file comes first in the condition, so it is written even when a single file failed.
    return saveConfigToOneFile(true) && written;
}

bool BattleCfg::removeConfig(const std::string& name) {
    return isBackupName(name) && files().remove(backupPath(name));
}

std::vector<std::string> BattleCfg::getBackupNames() const {
    std::vector<std::string> names;
    for (const std::string& file : listNames(_folder + "/battle_backup")) {
        if (!file.ends_with(kBattleEditStoreExtension)) continue;
        std::string name = file.substr(0, file.size() - kBattleEditStoreExtension.size());
        if (isBackupName(name)) names.push_back(std::move(name));
    }
    return names;
}

}  // namespace cloudstep::battle_edit
