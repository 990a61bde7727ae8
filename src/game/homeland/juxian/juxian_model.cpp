/*
 * Keeps the client's copy of the hall's buildings, manor skill records, tasks and saved plan, and
 * derives from it the lists, ranks and marks the screens need. setMercenaryData replaces the whole
 * copy; the other setters patch it once the server has confirmed an action or pushed a step. The
 * lists are optional, so until data has come the getters answer with null, an empty list or a
 * default. A stationed copy's skill is held both in its building and in its skill record, so a
 * change of skill has to reach both.
 */
#include "game/homeland/juxian/juxian_model.h"

#include <fmt/format.h>
#include <algorithm>
#include <tuple>

#include "game/stores/bag/bag_model.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"

namespace cloudstep {
namespace {

constexpr std::int64_t kDay = 86400;
// The daily reset falls at 8:00 server time, counted in seconds from midnight.
constexpr std::int64_t kResetHour = 8 * 3600;

std::int64_t idValue(ItemId id) {
    return id.value();
}

// Returns every match, so duplicate records are patched alike, and returns nothing when the list
// has not arrived, which spares the setters a check. The pointers lead into the vector itself:
// they must not be used after it grows or is replaced.
template <class Record>
std::vector<Record*> recordsOfJuxianModel(std::optional<std::vector<Record>>& list, auto keep) {
    std::vector<Record*> found;
    if (!list) return found;
    for (Record& record : *list) {
        if (keep(record)) found.push_back(&record);
    }
    return found;
}

}  // namespace

std::string JuXianConst::hallButton(int speciality) {
    // Speciality 6 stands at index 3 of the order, so its button is "btnJuXian4". A number outside
    // the order gives an empty name.
    for (size_t place = 0; place < SPECIALITY.size(); ++place) {
        if (SPECIALITY[place] == speciality) return fmt::format("btnJuXian{}", place + 1);
    }
    return {};
}

// Owned copies come first, stationed ones ahead of idle ones, then the higher skill level.
// getDisConf gives a quality only to disciples the player lacks, so it plays no part among owned
// copies.
bool catalogueBefore(const JuXianEntry& a, const JuXianEntry& b) {
    if (a.isHave != b.isHave) return a.isHave;
    if (a.dispatch != b.dispatch) return a.dispatch;
    if (a.level != b.level) return a.level > b.level;
    // Only where both carry a quality does it count; the keys after it keep the order total all the same.
    if (a.quality && b.quality && *a.quality != *b.quality) return *a.quality < *b.quality;
    return std::tuple(a.discipleId.value(), idValue(a.discItemId)) <
           std::tuple(b.discipleId.value(), idValue(b.discItemId));
}

// Unlike the catalogue, this order puts the larger disciple id first on equal levels; copies of
// the same disciple follow by ascending item id, which keeps their places fixed between calls.
bool pickerBefore(const JuXianEntry& a, const JuXianEntry& b) {
    if (a.isHave != b.isHave) return a.isHave;
    if (a.level != b.level) return a.level > b.level;
    if (a.discipleId != b.discipleId) return a.discipleId.value() > b.discipleId.value();
    return idValue(a.discItemId) < idValue(b.discItemId);
}

std::string skillBonusText(const MercenarySkillRow& skill) {
    // A param1 of 1250 becomes 12.5 and then gets its percent sign. The division is done in double
    // because whole numbers would lose the .5.
    return fillTemplate(skill.desc, numberText(static_cast<double>(skill.param1) / 100) + "%");
}

// Gives the share of a day, in percent, until the next reset. A reset 6 hours ago leaves 18 of 24
// hours, so 75.
double fatigueDayLeft(std::optional<std::int64_t> lastResetTime, std::int64_t now, std::int64_t midnight) {
    if (lastResetTime && *lastResetTime + kDay > now)
        return static_cast<double>(*lastResetTime + kDay - now) * 100 / kDay;
    // With no reset in the last day, the count runs to the next 8:00. At 7:00 one hour is left,
    // about 4.2; at 8:00 exactly the target moves to tomorrow and the result is 100.
    const std::int64_t next = now < midnight + kResetHour ? midnight + kResetHour : midnight + kDay + kResetHour;
    return static_cast<double>(next - now) * 100 / kDay;
}

void JuXianModel::init() {
    indexConf();
}

void JuXianModel::indexConf() {
    // This runs at init and again with each full load, so without the clear the rows would pile
    // up. The index holds pointers and is good only while the config rows stay in place.
    _conf.clear();
    for (const MercenaryConfRow& row : config<MercenaryConfRow>()) _conf.push_back(&row);
}

const MercenaryConfRow* JuXianModel::confOf(GoodsId discipleId) const {
    const auto found =
        std::ranges::find_if(_conf, [discipleId](const auto* row) { return row->discipleId == discipleId; });
    return found == _conf.end() ? nullptr : *found;
}

std::int64_t JuXianModel::getFirstMonrSkill(GoodsId discipleId) const {
    const MercenaryConfRow* row = confOf(discipleId);
    // A disciple the hall's table does not list has skill 0, which the other methods treat as no
    // skill.
    return row ? row->manorSkill : 0;
}

void JuXianModel::setMercenaryData(const M_Mercenary::MercenaryData& data) {
    indexConf();
    // A field missing from the reply resets its member, so nothing from an earlier load survives.
    // The events fire only after all five members are set, so a listener never reads a mix of old
    // and new data.
    _building = data.building.has() ? std::optional(*data.building) : std::nullopt;
    _discSkill = data.discSkill.has() ? std::optional(*data.discSkill) : std::nullopt;
    _taskList = data.taskList.has() ? std::optional(*data.taskList) : std::nullopt;
    _dispathList = data.dispathList.has() ? std::optional(*data.dispathList) : std::nullopt;
    _lastResetTime = data.lastResetTime.has() ? std::optional(*data.lastResetTime) : std::nullopt;
    EVENT_UPDATA.fire();
    EVENT_UPDATA_DISPATCH.fire();
    EVENT_UPDATA_TASK.fire();
}

void JuXianModel::setDispatch(const std::vector<JuXianPlan>& sent) {
    const BagModel& bag = model<BagModel>();
    for (const JuXianPlan& entry : sent) {
        const ItemId copy = entry.discItemId.orElse(ItemId{});
        const GoodsId goodsId = copy ? bag.getDiscipleGoodsIdByItemId(copy) : GoodsId{};
        // The skill is worked out here because the reply does not bring it: the copy's own
        // recorded skill if it has one, otherwise the disciple's configured one.
        const std::int64_t skill = getDiscipleMonrSkill(copy, goodsId);
        const int speciality = static_cast<int>(entry.speciality.orElse(0));
        // Only buildings already in the list are changed; a row for an unknown speciality adds
        // none.
        for (JuXianBuilding* building : recordsOfJuxianModel(
                 _building, [speciality](const auto& b) { return b.speciality.orElse(0) == speciality; })) {
            building->discItemId = copy;
            building->skillId = skill;
        }
        // A copy stationed for the first time gets a record with its configured skill, the same
        // value the building has just received through the fallback.
        if (copy && !skillRecordOf(copy)) {
            if (!_discSkill) _discSkill.emplace();
            _discSkill->push_back({.discItemId = copy, .skillId = getFirstMonrSkill(goodsId)});
        }
    }
    EVENT_UPDATA_DISPATCH.fire();
}

void JuXianModel::setOnChangeDisc(ItemId discItemId, int speciality) {
    const JuXianBuilding* before = getDispatchData(speciality);
    // The old copy's id must be taken by value before the loop, which overwrites the building that
    // `before` points to.
    const ItemId previous = before ? before->discItemId.orElse(ItemId{}) : ItemId{};
    const GoodsId goodsId = discItemId ? model<BagModel>().getDiscipleGoodsIdByItemId(discItemId) : GoodsId{};
    for (JuXianBuilding* building : recordsOfJuxianModel(
             _building, [speciality](const auto& b) { return b.speciality.orElse(0) == speciality; })) {
        building->discItemId = discItemId;
        // An empty id means the building is being vacated, so its skill is unset as well.
        if (discItemId) {
            building->skillId = getDiscipleMonrSkill(discItemId, goodsId);
        } else {
            building->skillId.unset();
        }
    }
    // The removed copy also leaves the exclusion list; otherwise getDiscipleList would go on
    // hiding it although it is idle again.
    if (!discItemId && _excluded && previous) setCancelGood(previous);
    EVENT_UPDATA_DISPATCH.fire();
}

void JuXianModel::setSuccinct(ItemId discItemId, std::int64_t newSkillId) {
    const auto mine = recordsOfJuxianModel(
        _discSkill, [discItemId](const auto& s) { return s.discItemId.orElse(ItemId{}) == discItemId; });
    for (JuXianDiscSkill* record : mine) {
        // The current skillId stays untouched, so the building keeps its bonus while the offer
        // waits. The count matters beyond display: isCanResycle refuses a copy that has been
        // refined.
        record->newSkillId = newSkillId;
        record->succinctTimes = record->succinctTimes.orElse(0) + 1;
    }
    // Growing the vector would invalidate the pointers in `mine`, but this happens only when there
    // are none. The new record has no skillId, so lookups still fall back to the configured skill.
    if (mine.empty()) {
        if (!_discSkill) _discSkill.emplace();
        _discSkill->push_back({.discItemId = discItemId, .newSkillId = newSkillId, .succinctTimes = 1});
    }
    EVENT_UPDATA_JUXIAN_SKILL.fire({.isSuccinct = true});
}

void JuXianModel::setChangeSkillId(ItemId discItemId) {
    std::optional<std::int64_t> adopted;
    for (JuXianDiscSkill* record : recordsOfJuxianModel(
             _discSkill, [discItemId](const auto& s) { return s.discItemId.orElse(ItemId{}) == discItemId; })) {
        // Without a waiting offer the record is left alone. The offer is copied before it is
        // unset, so it cannot be adopted twice.
        if (!record->newSkillId.has()) continue;
        record->skillId = *record->newSkillId;
        record->newSkillId.unset();
        adopted = *record->skillId;
    }
    if (adopted) {
        // The building carries its own copy of the skill and would otherwise show the old one
        // until the next full load.
        for (JuXianBuilding* building : recordsOfJuxianModel(
                 _building, [discItemId](const auto& b) { return b.discItemId.orElse(ItemId{}) == discItemId; })) {
            building->skillId = *adopted;
        }
    }
    EVENT_UPDATA_JUXIAN_SKILL.fire({.isSuccinct = true});
}

void JuXianModel::setclearTired(std::optional<int> speciality) {
    for (JuXianBuilding* building : recordsOfJuxianModel(
             _building, [speciality](const auto& b) { return !speciality || b.speciality.orElse(0) == *speciality; })) {
        building->flag = 1;
    }
    EVENT_UPDATA_DISPATCH.fire();
}

void JuXianModel::setUpDataTask(const std::vector<JuXianTask>& tasks) {
    _taskList = tasks;
    EVENT_UPDATA_TASK.fire();
}

// Only the status moves to accepted; the reward state keeps its value until a push or a new list
// changes it.
void JuXianModel::setAcceptTask(std::int64_t taskId) {
    for (JuXianTask* task :
         recordsOfJuxianModel(_taskList, [taskId](const auto& t) { return t.taskId.orElse(0) == taskId; }))
        task->status = JuXianConst::STATED2;
    EVENT_UPDATA_TASK.fire();
}

// The task stays in the list with its new status, and taskRank moves it to the end.
void JuXianModel::setGiveupTask(std::int64_t taskId) {
    for (JuXianTask* task :
         recordsOfJuxianModel(_taskList, [taskId](const auto& t) { return t.taskId.orElse(0) == taskId; }))
        task->status = JuXianConst::STATED3;
    EVENT_UPDATA_TASK.fire();
}

// The status stays accepted and only the reward state advances, which drops the task to rank 4 and
// out of isPnlIconTask.
void JuXianModel::setGetReward(std::int64_t taskId) {
    for (JuXianTask* task :
         recordsOfJuxianModel(_taskList, [taskId](const auto& t) { return t.taskId.orElse(0) == taskId; }))
        task->awardStatus = JuXianConst::REWARDSTATE3;
    EVENT_UPDATA_TASK.fire();
}

void JuXianModel::setOnData(const JuXianTask& step) {
    if (!step.taskId.has()) return;
    const std::int64_t taskId = *step.taskId;
    for (JuXianTask* task :
         recordsOfJuxianModel(_taskList, [taskId](const auto& t) { return t.taskId.orElse(0) == taskId; })) {
        // A step may carry only some fields, so an absent one must not wipe the stored value. A
        // step with just a new `step` leaves status and reward state alone.
        if (step.status.has()) task->status = *step.status;
        if (step.awardStatus.has()) task->awardStatus = *step.awardStatus;
        if (step.step.has()) task->step = *step.step;
    }
    EVENT_UPDATA_TASK.fire();
}

void JuXianModel::setSaveDispath(const std::vector<JuXianPlan>& plan) {
    _dispathList = plan;
}

// The pointer leads into the stored list, so callers should not keep it across a new
// setMercenaryData.
const JuXianBuilding* JuXianModel::getDispatchData(int speciality) const {
    if (!_building) return nullptr;
    const auto found =
        std::ranges::find_if(*_building, [speciality](const auto& b) { return b.speciality.orElse(0) == speciality; });
    return found == _building->end() ? nullptr : &*found;
}

// Tells an unknown building (nothing) from a tired one (0). A building whose flag was not sent
// also counts as 0.
std::optional<int> JuXianModel::getFlag(int speciality) const {
    const JuXianBuilding* building = getDispatchData(speciality);
    if (!building) return std::nullopt;
    return static_cast<int>(building->flag.orElse(0));
}

bool JuXianModel::isPnlIConFlag() const {
    for (int speciality = 1; speciality <= JuXianConst::kSpecialities; ++speciality) {
        if (getFlag(speciality) == 0) return true;
    }
    return false;
}

bool JuXianModel::isInDispatch(ItemId discItemId) const {
    // The empty id has to be refused first: a building without a copy also reads as an empty id
    // and would match.
    if (!discItemId || !_building) return false;
    return std::ranges::any_of(*_building,
                               [discItemId](const auto& b) { return b.discItemId.orElse(ItemId{}) == discItemId; });
}

// A copy can be recycled only if it is not stationed and was never refined. Adopting the refined
// skill does not reset the count, so the copy stays barred afterwards.
bool JuXianModel::isCanResycle(ItemId discItemId) const {
    if (isInDispatch(discItemId)) return false;
    const JuXianDiscSkill* record = discItemId ? skillRecordOf(discItemId) : nullptr;
    return !record || record->succinctTimes.orElse(0) <= 0;
}

double JuXianModel::getFlagPercent() const {
    return fatigueDayLeft(_lastResetTime, serverTime().getTime(), serverTime().getDayTime(0, 0, 0));
}

const JuXianDiscSkill* JuXianModel::skillRecordOf(ItemId discItemId) const {
    if (!_discSkill) return nullptr;
    const auto found = std::ranges::find_if(
        *_discSkill, [discItemId](const auto& s) { return s.discItemId.orElse(ItemId{}) == discItemId; });
    return found == _discSkill->end() ? nullptr : &*found;
}

std::int64_t JuXianModel::getDiscipleMonrSkill(ItemId discItemId, GoodsId goodsId) const {
    if (discItemId) {
        // A record may exist with only an offer in newSkillId; its skillId then reads as 0 and the
        // configured skill applies.
        if (const JuXianDiscSkill* record = skillRecordOf(discItemId); record && record->skillId.orElse(0) > 0)
            return *record->skillId;
    }
    return getFirstMonrSkill(goodsId);
}

int JuXianModel::getSkillLevel(ItemId discItemId, GoodsId discipleId) const {
    // Without a copy, or with a skill the table lacks, the level is 1.
    if (!discItemId) return 1;
    const MercenarySkillRow* skill = getSkillConf(getDiscipleMonrSkill(discItemId, discipleId));
    return skill ? skill->level : 1;
}

const MercenarySkillRow* JuXianModel::getSkillConf(std::int64_t skillId) {
    return config<MercenarySkillRow>().find(skillId);
}

// Returns the refined skill still waiting to be adopted, not the one in use; for the latter see
// getDiscipleMonrSkill.
std::optional<std::int64_t> JuXianModel::getSkillId(ItemId discItemId) const {
    if (!discItemId) return std::nullopt;
    const JuXianDiscSkill* record = skillRecordOf(discItemId);
    if (!record || record->newSkillId.orElse(0) <= 0) return std::nullopt;
    return *record->newSkillId;
}

std::optional<std::int64_t> JuXianModel::getProviewManorskill(std::int64_t skillId) {
    const MercenarySkillRow* skill = getSkillConf(skillId);
    if (!skill) return std::nullopt;
    // Skill types come in pairs of an odd number and the next even one: type 3 looks for 4, and 4
    // looks for 3. The partner must have the same level, and the first such row wins.
    const int partner = skill->type % 2 == 0 ? skill->type - 1 : skill->type + 1;
    for (const MercenarySkillRow& row : config<MercenarySkillRow>()) {
        if (row.type == partner && row.level == skill->level) return row.id;
    }
    return std::nullopt;
}

std::vector<JuXianEntry> JuXianModel::getDisConf() const {
    const auto leaders = commonConfig<std::vector<GoodsId>>("leadingIds", {});
    const BagModel& bag = model<BagModel>();
    std::vector<JuXianEntry> entries;
    for (const MercenaryConfRow* row : _conf) {
        // Disciples named in the shared "leadingIds" setting are left out, whether owned or not.
        if (std::ranges::count(leaders, row->discipleId) > 0) continue;
        const Items copies = bag.getGoodsById(row->discipleId, BagType::DISCIPLE);
        // Each owned copy gets its own entry, as copies of one disciple can differ in skill level
        // and posting. Three copies make three entries, while a disciple the player lacks makes a
        // single one without an item id.
        for (const Item* copy : copies) {
            entries.push_back({.isHave = true,
                               .discipleId = row->discipleId,
                               .discItemId = copy->itemId,
                               .dispatch = isInDispatch(copy->itemId),
                               .level = getSkillLevel(copy->itemId, row->discipleId),
                               .manorSkill = row->manorSkill,
                               .speciality = row->speciality});
        }
        if (copies.empty()) {
            entries.push_back({.discipleId = row->discipleId,
                               .manorSkill = row->manorSkill,
                               .speciality = row->speciality,
                               .quality = row->quality});
        }
    }
    std::ranges::stable_sort(entries, catalogueBefore);
    return entries;
}

std::vector<JuXianEntry> JuXianModel::getDiscipleList(int speciality) const {
    std::vector<JuXianEntry> offered;
    for (JuXianEntry& entry : getDisConf()) {
        if (entry.speciality != speciality) continue;
        // The posting and exclusion checks concern owned copies only; disciples the player lacks
        // stay in the list and sort behind the owned ones.
        if (entry.isHave) {
            if (isInDispatch(entry.discItemId)) continue;
            if (_excluded && std::ranges::count(*_excluded, entry.discItemId) > 0) continue;
            entry.level = getSkillLevel(entry.discItemId, entry.discipleId);
        }
        offered.push_back(entry);
    }
    std::ranges::stable_sort(offered, pickerBefore);
    return offered;
}

void JuXianModel::setSaveGood(ItemId discItemId) {
    // Excluded copies are hidden from getDiscipleList although no building holds them yet.
    if (!_excluded) _excluded.emplace();
    _excluded->push_back(discItemId);
}

void JuXianModel::setCancelGood(ItemId discItemId) {
    // Erasing removes every occurrence, so a copy that was saved twice is free after one cancel.
    if (_excluded) std::erase(*_excluded, discItemId);
}

// A smaller rank is shown earlier: accepted with reward state 2, then open tasks, then accepted
// with reward state 1, then claimed ones, then the rest.
int JuXianModel::taskRank(const JuXianTask& task) {
    const std::int64_t status = task.status.orElse(0);
    const std::int64_t award = task.awardStatus.orElse(0);
    if (status == JuXianConst::STATED2 && award == JuXianConst::REWARDSTATE2) return 1;
    if (status == JuXianConst::STATED1) return 2;
    if (status == JuXianConst::STATED2 && award == JuXianConst::REWARDSTATE1) return 3;
    if (status == JuXianConst::STATED2 && award == JuXianConst::REWARDSTATE3) return 4;
    // An accepted task in no known reward state goes with the given-up ones.
    return 5;
}

// Sorts the stored list itself at each read, since the setters change states without moving tasks.
// The reference shows later updates too; ties in rank go by task id.
const std::vector<JuXianTask>& JuXianModel::getTaskList() {
    static const std::vector<JuXianTask> none;
    if (!_taskList) return none;
    std::ranges::stable_sort(*_taskList, [](const JuXianTask& a, const JuXianTask& b) {
        return std::tuple(taskRank(a), a.taskId.orElse(0)) < std::tuple(taskRank(b), b.taskId.orElse(0));
    });
    return *_taskList;
}

bool JuXianModel::isPnlIconTask() const {
    if (!_taskList) return false;
    // Lights the mark for the same tasks that taskRank places first and second; one of them is
    // enough.
    return std::ranges::any_of(*_taskList, [](const JuXianTask& task) {
        const std::int64_t status = task.status.orElse(0);
        return status == JuXianConst::STATED1 ||
               (status == JuXianConst::STATED2 && task.awardStatus.orElse(0) == JuXianConst::REWARDSTATE2);
    });
}

int JuXianModel::getTaskQuqlity(std::int64_t taskId) {
    const MercenaryTaskRow* row = config<MercenaryTaskRow>().find(taskId);
    return row ? row->quality : 1;
}

const JuXianPlan* JuXianModel::getSaveDiscipleData(int speciality) const {
    if (!_dispathList) return nullptr;
    const auto found = std::ranges::find_if(
        *_dispathList, [speciality](const auto& p) { return p.speciality.orElse(0) == speciality; });
    return found == _dispathList->end() ? nullptr : &*found;
}

// Tells whether the given rows agree with the saved plan. With no rows or no plan the answer is
// no, and a single building with another disciple is enough to fail.
bool JuXianModel::isSavePlan(const std::vector<JuXianPlan>& rows) const {
    if (rows.empty() || !_dispathList || _dispathList->empty()) return false;
    // The plan is saved by disciple: each building's row must name the disciple saved for it.
    for (const JuXianPlan& row : rows) {
        const JuXianPlan* saved = getSaveDiscipleData(static_cast<int>(row.speciality.orElse(0)));
        if (!saved || saved->confId.orElse(GoodsId{}) != row.confId.orElse(GoodsId{})) return false;
    }
    return true;
}

GoodsAmount JuXianModel::getTiredCost() {
    // The price is per building; JuXiaCtrl::askClearTired multiplies it by the number of
    // buildings.
    return commonConfig<GoodsAmount>("tiredCost", GoodsAmount{});
}

GoodsAmount JuXianModel::getSkillConsum() {
    return commonConfig<GoodsAmount>("succinctCost", GoodsAmount{});
}

std::vector<std::int64_t> JuXianModel::getFreshConsum() {
    return commonConfig<std::vector<std::int64_t>>("taskRefresh", {});
}

std::int64_t JuXianModel::getAccectNumberId() {
    return commonConfig<std::int64_t>("accectTaskNumberId", 0);
}

}  // namespace cloudstep
