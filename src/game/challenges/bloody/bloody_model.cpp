/*
 * Keeps the tower's run and answers what the windows ask about it. Replies enter through the setOn
 * methods, which store the day, stage, buff options or fight; those that move the run on end in
 * setStateChange, which closes the tower screens and returns the next one for the controller to
 * open. The stage arithmetic rests on the global number, a count across chapters, from which
 * groups of five, boxes and function unlocks are derived. The level saved with saveLevelIdTime
 * stays put when a reply replaces the stage, so the steps after a fight read that one.
 */
#include "game/challenges/bloody/bloody_model.h"

#include <algorithm>
#include <map>

#include "game/activities/activity/activity_model.h"
#include "game/activities/recharge/recharge_model.h"
#include "game/base/disciple/disciple_pictures.h"
#include "game/base/fuben_config.h"
#include "game/base/goods/bag_config.h"
#include "game/base/unit_config.h"
#include "game/stores/lineup/lineup_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/log.h"
#include "runtime/variable.h"

namespace cloudstep {
namespace {

using namespace BloodyConst;

constexpr int kAidSeat = 7;
// The ratio must be above 60, and a missing one counts as 10, so it never earns the star. keptHp
// in the header repeats both numbers, so they have to change together.
constexpr int kHpForThirdStar = 60;
constexpr int kAbsentHpRatio = 10;
constexpr int kAttrPanelRows = 6;
constexpr std::string_view kBloodyModelStarsVar = "bloodyStars";
constexpr std::string_view kLevelVar = "bloodyLevelId";

const SjzLevelRow* levelRow(int levelId) {
    return config<SjzLevelRow>().find(levelId);
}

// Adds up equal goods over all lists and keeps the order of first appearance: A 2, B 1 and then A
// 3 give A 5, B 1.
GoodsAmounts mergedBloodyModel(const std::vector<const std::vector<Goods>*>& lists) {
    std::map<GoodsId, Amount> sums;
    GoodsAmounts order;
    for (const std::vector<Goods>* list : lists) {
        for (const Goods& goods : *list) {
            // Has to be tested before the sum below, because operator[] creates the entry and the
            // goods would then never enter the order.
            if (!sums.contains(goods.goodsId)) order.push_back({.goodsId = goods.goodsId});
            sums[goods.goodsId] += *goods.count;
        }
    }
    for (GoodsAmount& entry : order) entry.amount = sums[entry.goodsId];
    return order;
}

}  // namespace

void BloodyModel::takeDay(const M_ShiJueZhen::TodayData& day) {
    _day = day;
    // A day without stage data leaves the earlier stage standing, while the options are
    // overwritten each time.
    if (day.stageData.has()) _stage = *day.stageData;
    _options = day.optionalAttrs;
}

std::optional<std::string_view> BloodyModel::setOnGetData(const M_ShiJueZhen::Data& reply) {
    _data = reply;
    takeDay(*reply.todayData);
    // A plain refresh only fires the event and leaves the open screens alone. Once a claim has
    // reached the last level, the refresh routes so that the screen changes.
    if (_towerEnd) return setStateChange();
    EVENT_STATE_CHANGE.fire();
    return std::nullopt;
}

std::optional<std::string_view> BloodyModel::setOnStarData(const M_ShiJueZhen::Start& reply) {
    _options = reply.optionalAttrs;
    if (reply.stageData.has()) _stage = *reply.stageData;
    // A run can start before any day was received, so an empty day is made to hold the state. The
    // state and options must be set before setStateChange, which picks the screen from them.
    if (!_day) _day.emplace();
    _day->state = STATE2;
    _chapterRewards = reply.chapterRewards;
    return setStateChange();
}

void BloodyModel::setOnStarBattle(const M_ShiJueZhen::Fight& reply) {
    _fight = reply;
    takeDay(*reply.todayData);
    const int stars = starsOf(reply);
    const Json stored = variables().getUserVar(std::string(kBloodyModelStarsVar));
    // Read after takeDay, so this is the number of the stage the reply moved to, if it carried
    // one. No current level counts as 0.
    const int globalNow = getCurLvId() ? getLevelGlobalNum(*getCurLvId()) : 0;
    // Keeps a stored count below 3 when three stars come in past global stage 2: stored 2 and new
    // 3 stay 2 at stage 7, but become 3 at stage 2.
    if (!stored.isNull() && stored.asInt(0) < 3 && stars >= 3 && globalNow > 2) return;
    variables().setUserVar(std::string(kBloodyModelStarsVar), stars);
}

// The index counts from 1, as the windows and the request use it. An index outside the options, or
// a missing day, changes nothing and routes nowhere.
std::optional<std::string_view> BloodyModel::setOnChoseBuff(int index) {
    if (index < 1 || index > std::ssize(_options) || !_day) {
        logw("bloody: no buff option {}", index);
        return std::nullopt;
    }
    const M_ShiJueZhen::BuffOption option = _options[static_cast<std::size_t>(index - 1)];
    std::vector<M_ShiJueZhen::Bonus>& bonus = _day->attrBonus.edit();
    const auto same = std::ranges::find_if(
        bonus, [&](const M_ShiJueZhen::Bonus& entry) { return *entry.attrType == *option.attrType; });
    // One entry per attribute: choosing 5 more of an attribute that stands at 10 makes it 15
    // instead of adding a second entry, which getAttrValue would not reach.
    if (same != bonus.end()) {
        same->value += *option.value;
    } else {
        bonus.push_back({.attrType = *option.attrType, .value = *option.value});
    }
    if (_day->leftStars.has()) _day->leftStars -= option.stars.orElse(0);
    // Emptying the options is what turns the routing from the selection screen to the guard
    // screen, so it must precede setStateChange.
    _options.clear();
    _day->optionalAttrs.unset();
    return setStateChange();
}

void BloodyModel::setOnGetStageReward(const M_ShiJueZhen::StageReward& reply) {
    if (reply.stageData.has()) _stage = *reply.stageData;
    // The saved level is preferred, with the first level of the group as a fallback. A level with
    // no next one marks the end of the tower, which setOnGetData acts on at the next day reply.
    const std::optional<int> stage = getSaveLevelId() ? getSaveLevelId() : getStartLvId();
    const SjzLevelRow* row = stage ? levelRow(*stage) : nullptr;
    if (row && !row->nextLevel) _towerEnd = true;
    EVENT_GET_REWARD.fire(reply);
}

GoodsAmounts BloodyModel::setGetLastChalReward(const M_ShiJueZhen::LastChalReward& reply,
                                               std::optional<std::string_view>& screen) {
    const GoodsAmounts goods = mergedBloodyModel({&*reply.rankRewards, &*reply.payments});
    // Set before the routing: while the reward counts as unclaimed, routedScreen gives the battle
    // screen whatever the state is.
    if (_data && _data->lastChalData.has()) _data->lastChalData.edit().got = true;
    screen = setStateChange();
    return goods;
}

void BloodyModel::setOnRevive() {
    // Only the state goes back to 2. No event is fired and no screen is routed here.
    if (_day) _day->state = STATE2;
}

GoodsAmounts BloodyModel::setOnGetCHapterReward(const M_ShiJueZhen::ChapterRewards& reply) {
    std::vector<const std::vector<Goods>*> lists;
    // The pointers lead into the reply, not into _chapterRewards, so clearing the member below
    // does not disturb the merge.
    for (const M_ShiJueZhen::ChapterReward& entry : reply.chapterRewards) lists.push_back(&*entry.rewards);
    _chapterRewards.clear();
    return mergedBloodyModel(lists);
}

void BloodyModel::setOnBuyDiscountGoods() {
    if (_day) _day->disGoods.unset();
    EVENT_BUY_GOOD.fire();
}

std::optional<std::string_view> BloodyModel::routedScreen() const {
    // Yesterday's unclaimed reward goes before the state of today's run.
    if (isHaveYestarReward()) return "sys_bloody_battle";
    const std::optional<int> state = getStated();
    if (state == STATE1 || state == STATE3 || state == STATE5) return "sys_bloody_battle";
    if (state == STATE2 || state == STATE4) return isSelectAttrView() ? "sys_bloody_select" : "sys_bloody_guard";
    return std::nullopt;
}

std::optional<std::string_view> BloodyModel::setStateChange() {
    if (_day && getStated() == STATE3) _day->leftStars = 0;
    // The old screens are told to close before the caller opens the returned one. Opened earlier,
    // the new screen would receive the closing event too.
    closeBloodyView();
    const std::optional<std::string_view> screen = routedScreen();
    EVENT_STATE_CHANGE.fire();
    return screen;
}

std::optional<int> BloodyModel::getStated() const {
    if (!_day || !_day->state.has()) return std::nullopt;
    return static_cast<int>(*_day->state);
}

const M_ShiJueZhen::StageData* BloodyModel::getStageDate() const {
    return _stage ? &*_stage : nullptr;
}

std::optional<int> BloodyModel::getCurLvId() const {
    if (!_stage || !_stage->curLvId.has()) return std::nullopt;
    return static_cast<int>(*_stage->curLvId);
}

// The first level of the current group of five. A start of 0 counts as absent and is then worked
// out from the current level.
std::optional<int> BloodyModel::getStartLvId() const {
    if (!_stage) return std::nullopt;
    if (_stage->startLvId.has() && *_stage->startLvId != 0) return static_cast<int>(*_stage->startLvId);
    const std::optional<int> current = getCurLvId();
    const SjzLevelRow* row = current ? levelRow(*current) : nullptr;
    if (!row) return std::nullopt;
    const int p = row->stageIdx;
    // Multiples of five need their own case, as they end a group: stage 7 gives 7 - 2 + 1 = 6, and
    // stage 10 gives 10 - 4 = 6.
    const int first = p % kGroupSize == 0 ? p - (kGroupSize - 1) : p - p % kGroupSize + 1;
    return getLevelId(first, row->chapterId);
}

std::vector<const SjzLevelRow*> BloodyModel::getLoadList() const {
    const std::optional<int> start = getStartLvId();
    const SjzLevelRow* first = start ? levelRow(*start) : nullptr;
    if (!first) return {};
    // Stays within the chapter, so a group cut short by the chapter's end gives fewer than five
    // rows. Starting at stage 6 it takes 6 to 10.
    std::vector<const SjzLevelRow*> rows = config<SjzLevelRow>().where([&](const SjzLevelRow& row) {
        return row.chapterId == first->chapterId && row.stageIdx >= first->stageIdx &&
               row.stageIdx <= first->stageIdx + kGroupSize - 1;
    });
    std::ranges::sort(rows, {}, &SjzLevelRow::stageIdx);
    return rows;
}

const std::vector<std::int64_t>* BloodyModel::getRewardStatus() const {
    if (!_stage || !_stage->rewardStatus.has()) return nullptr;
    return &*_stage->rewardStatus;
}

// No status list means not claimed, but a list that is present and empty gives true, as all_of
// does.
bool BloodyModel::isGetRewardStatus() const {
    const std::vector<std::int64_t>* status = getRewardStatus();
    return status && std::ranges::all_of(*status, [](std::int64_t entry) { return entry == REWARDSTATE3; });
}

std::vector<M_ShiJueZhen::Bonus> BloodyModel::getAttrBonus() const {
    return _day ? std::vector<M_ShiJueZhen::Bonus>(_day->attrBonus) : std::vector<M_ShiJueZhen::Bonus>{};
}

std::int64_t BloodyModel::getAttrValue(int attrId) const {
    for (const M_ShiJueZhen::Bonus& entry : getAttrBonus()) {
        if (*entry.attrType == attrId) return *entry.value;
    }
    return 0;
}

// Shared by the header's day getters, which name the field by member pointer. A missing day and an
// unset field both read as 0.
std::int64_t BloodyModel::dayField(Field<std::int64_t> M_ShiJueZhen::TodayData::*field) const {
    return _day ? ((*_day).*field).orElse(0) : 0;
}

std::int64_t BloodyModel::getLeftStars() const {
    // State 3 reads as 0 even before setStateChange has written that into the day.
    if (getStated() == STATE3) return 0;
    return dayField(&M_ShiJueZhen::TodayData::leftStars);
}

std::optional<int> BloodyModel::getTopLvId() const {
    if (!_day || _day->topLvId.orElse(0) == 0) return std::nullopt;
    return static_cast<int>(*_day->topLvId);
}

// Falls back from the history's best to today's best and then to the current level, so it is empty
// only when none of the three is known.
std::optional<int> BloodyModel::getLastTopLvId() const {
    if (_day && _day->historyTopLvId.orElse(0) != 0) return static_cast<int>(*_day->historyTopLvId);
    if (const std::optional<int> today = getTopLvId()) return today;
    return getCurLvId();
}

bool BloodyModel::isHaveLaskTipId() const {
    return _day && _day->historyTopLvId.orElse(0) != 0;
}

std::optional<M_ShiJueZhen::Discount> BloodyModel::getDiscount() const {
    if (!_day || !_day->disGoods.has()) return std::nullopt;
    return *_day->disGoods;
}

// With nobody dead, a ratio of 61 gives 3 stars and 60 gives 2; with a loss and 60 it is 1. A
// missing death count is taken as no loss.
int BloodyModel::starsOf(const M_ShiJueZhen::Fight& fight) {
    return 1 + (fight.dead.orElse(0) == 0 ? 1 : 0) +
           (fight.leftHPRatio.orElse(kAbsentHpRatio) > kHpForThirdStar ? 1 : 0);
}

int BloodyModel::getEnemyHp() const {
    if (_fight.enemyHp.empty()) return 0;
    std::int64_t sum = 0;
    for (const M_ShiJueZhen::EnemyHp& enemy : _fight.enemyHp) sum += enemy.leftHPRate.orElse(0);
    const auto count = static_cast<std::int64_t>(_fight.enemyHp.size());
    // Adding count - 1 rounds the division up, so a small remainder does not show as 0: 50, 0 and
    // 0 give 52 / 3 = 17.
    return static_cast<int>((sum + count - 1) / count);
}

const std::vector<M_ShiJueZhen::EnemyHp>* BloodyModel::getBattEndMaster() const {
    return _fight.enemyHp.has() ? &*_fight.enemyHp : nullptr;
}

// True only for a record marked as yesterday's and not yet claimed. getYesterData ignores the
// claim, so the record can still be shown afterwards.
bool BloodyModel::isHaveYestarReward() const {
    if (!_data || !_data->lastChalData.has()) return false;
    return _data->lastChalData->isYesterday.orElse(false) && !_data->lastChalData->got.orElse(false);
}

const M_ShiJueZhen::LastChal* BloodyModel::getYesterData() const {
    if (!_data || !_data->lastChalData.has() || !_data->lastChalData->isYesterday.orElse(false)) return nullptr;
    return &*_data->lastChalData;
}

std::optional<std::string> BloodyModel::getYesterChapterName() const {
    const M_ShiJueZhen::LastChal* last = getYesterData();
    if (!last) return std::nullopt;
    return getChapterNameChapter(static_cast<int>(last->chapter.orElse(0)));
}

const std::vector<M_ShiJueZhen::RankRow>* BloodyModel::getYestardayRank() const {
    if (!_data || !_data->rankList.has()) return nullptr;
    return &*_data->rankList;
}

// Finds the player's own row by role id; no list or no such row gives nothing.
std::optional<std::int64_t> BloodyModel::getYestarMyRank() const {
    const std::vector<M_ShiJueZhen::RankRow>* rows = getYestardayRank();
    if (!rows) return std::nullopt;
    for (const M_ShiJueZhen::RankRow& row : *rows) {
        if (*row.roleId == model<RoleModel>().getRoleId()) return *row.rank;
    }
    return std::nullopt;
}

const M_ShiJueZhen::SjzRankData* BloodyModel::getYestarSjzData() const {
    const std::vector<M_ShiJueZhen::RankRow>* rows = getYestardayRank();
    if (!rows) return nullptr;
    for (const M_ShiJueZhen::RankRow& row : *rows) {
        if (*row.roleId == model<RoleModel>().getRoleId()) return &*row.sjzRankData;
    }
    return nullptr;
}

// Adds the sizes of all chapters with a lower id to the stage's place in its own. With 20 levels
// in the first chapter, stage 3 of the second is 23. An unknown level gives 0.
int BloodyModel::getLevelGlobalNum(int levelId) {
    const SjzLevelRow* row = levelRow(levelId);
    if (!row) return 0;
    int before = 0;
    for (const SjzChapterRow& chapter : config<SjzChapterRow>()) {
        if (chapter.id < row->chapterId) before += chapter.totalLvNum;
    }
    return before + row->stageIdx;
}

std::optional<int> BloodyModel::getLevelId(int stageIdx, int chapterId) {
    const SjzLevelRow* row = config<SjzLevelRow>().findIf(
        [&](const SjzLevelRow& level) { return level.chapterId == chapterId && level.stageIdx == stageIdx; });
    if (!row) return std::nullopt;
    return row->id;
}

int BloodyModel::getLevelIdByNum(int chapterId, int levelNum) {
    const SjzChapterRow* chapter = config<SjzChapterRow>().find(chapterId);
    // Relies on consecutive ids within a chapter: a start of 101 and level 3 give 103. An unknown
    // chapter counts as starting at 0.
    return (chapter ? chapter->startLvId : 0) + levelNum - 1;
}

std::string BloodyModel::getChapterName(int levelId) {
    const SjzLevelRow* row = levelRow(levelId);
    const SjzChapterRow* chapter = row ? config<SjzChapterRow>().find(row->chapterId) : nullptr;
    return chapter && !chapter->name.empty() ? chapter->name : std::string(kDefaultChapterName);
}

// Unlike getChapterName, an unknown chapter gives an empty string and not the default name.
std::string BloodyModel::getChapterNameChapter(int chapterId) {
    const SjzChapterRow* chapter = config<SjzChapterRow>().find(chapterId);
    return chapter ? chapter->name : "";
}

// Uses the saved level, because the fight's reply may already have moved the current one on. The
// test for above 0 matters, since 0 stands for an unknown level and would pass the modulo.
bool BloodyModel::isFiveLevel() const {
    const std::optional<int> saved = getSaveLevelId();
    if (!saved) return false;
    const int global = getLevelGlobalNum(*saved);
    return global > 0 && global % kGroupSize == 0;
}

int BloodyModel::getLevelNumAttr() const {
    const std::optional<int> saved = getSaveLevelId();
    // Runs from 3 down to 1 in each block of three: stage 3 gives 3, stage 4 gives 2 and stage 5
    // gives 1. Without a saved level it is 3.
    return 3 - (saved ? getLevelGlobalNum(*saved) : 0) % 3;
}

int BloodyModel::getDropId(int levelId) {
    const SjzLevelRow* row = levelRow(levelId);
    return row ? row->rewardDrop : 0;
}

// A box needs a drop, must not lie behind the current stage and must not lie below the best one.
// With the best at 12, stage 10 has none and stage 12 still can.
bool BloodyModel::isHaveBox(int levelId) const {
    if (getDropId(levelId) == 0) return false;
    const int n = getLevelGlobalNum(levelId);
    const std::optional<int> current = getCurLvId();
    if (current && getLevelGlobalNum(*current) > n) return false;
    const std::optional<int> best = getLastTopLvId();
    return !best || getLevelGlobalNum(*best) <= n;
}

int BloodyModel::getMonsterLv(int levelId) {
    const SjzMonsterRow* row = config<SjzMonsterRow>().find(levelId);
    return row ? row->monsterLv : 1;
}

// The best stage must be known even for a privilege. After that, an active privilege opens the
// function at any stage, and otherwise openLv is compared with the global number.
bool BloodyModel::isOpenFunction(int id) const {
    const std::optional<int> best = getLastTopLvId();
    const SjzFunctionRow* row = config<SjzFunctionRow>().find(id);
    if (!best || !row) return false;
    if (row->vipOpenPrivil && model<RechargeModel>().isOpenSjzSkip(*row->vipOpenPrivil)) return true;
    return row->openLv <= getLevelGlobalNum(*best);
}

int BloodyModel::getOpenNum() const {
    return static_cast<int>(std::ranges::count_if(
        config<SjzFunctionRow>(), [this](const SjzFunctionRow& row) { return isOpenFunction(row.id); }));
}

namespace {

std::vector<const SjzFunctionRow*> byOpenLv() {
    std::vector<const SjzFunctionRow*> rows =
        config<SjzFunctionRow>().where([](const SjzFunctionRow&) { return true; });
    // Stable, so functions with the same openLv keep their table order and the choice of the next
    // one does not vary.
    std::ranges::stable_sort(rows, {}, &SjzFunctionRow::openLv);
    return rows;
}

}  // namespace

bool BloodyModel::getNextOpenFuncId(int id) const {
    const std::vector<const SjzFunctionRow*> rows = byOpenLv();
    // The number of open functions serves as the index into the sorted rows: with two open,
    // rows[2] is compared. When all are open the index is past the end and the answer is false.
    const auto next = static_cast<std::size_t>(getOpenNum());
    return next < rows.size() && rows[next]->id == id;
}

// The first function that opens at this stage or later: with 5, 10 and 15, stage 6 finds 10. Past
// the last one there is nothing.
std::optional<int> BloodyModel::getFuncId(int num) const {
    for (const SjzFunctionRow* row : byOpenLv()) {
        if (row->openLv >= num) return row->id;
    }
    return std::nullopt;
}

std::optional<int> BloodyModel::getFuncIdVip(int column) {
    const SjzFunctionRow* row =
        config<SjzFunctionRow>().findIf([&](const SjzFunctionRow& entry) { return entry.vipOpenPrivil == column; });
    if (!row) return std::nullopt;
    return row->id;
}

std::vector<const SjzFunctionRow*> BloodyModel::getFunctionConf() {
    std::vector<const SjzFunctionRow*> rows =
        config<SjzFunctionRow>().where([](const SjzFunctionRow&) { return true; });
    std::ranges::stable_sort(rows, {}, &SjzFunctionRow::order);
    return rows;
}

std::vector<const GoodsRow*> BloodyModel::getEquipConf(const std::vector<int>& qualities) {
    // The equipment pieces are sorted by quality once and kept as pointers to the table's rows,
    // which therefore have to stay in place while this model lives.
    if (_chipsByQuality.empty()) {
        for (const GoodsRow& goods : config<GoodsRow>()) {
            if (goods.goodsType == GoodsType::EQUIP_CHIP) _chipsByQuality[goods.quality].push_back(&goods);
        }
    }
    std::vector<const GoodsRow*> chips;
    for (const int quality : qualities) {
        if (const auto found = _chipsByQuality.find(quality); found != _chipsByQuality.end())
            chips.insert(chips.end(), found->second.begin(), found->second.end());
    }
    return chips;
}

const SjzFunctionRow* BloodyModel::getSjzFunctionCfg(int id) {
    return config<SjzFunctionRow>().find(id);
}

int BloodyModel::getOpenLv(int id) {
    const SjzFunctionRow* row = config<SjzFunctionRow>().find(id);
    return row ? row->openLv : 0;
}

std::vector<SjzGroupReward> BloodyModel::getStageRewardList() const {
    const std::optional<int> current = getCurLvId();
    if (!current) return {};
    // Rounds up to the group's number: stages 1 to 5 give 1, and stage 6 gives (6 + 4) / 5 = 2.
    const int group = (getLevelGlobalNum(*current) + kGroupSize - 1) / kGroupSize;
    const SjzStageRewardRow* row = config<SjzStageRewardRow>().find(group);
    if (!row) return {};
    std::vector<SjzGroupReward> list(row->rewards.begin(), row->rewards.end());
    // The activity's entry goes to the end, so the regular entries keep the places that
    // rewardStatus is matched against.
    if (row->actReward && model<ActivityModel>().IsVisibleFuManReward(row->actId)) list.push_back(*row->actReward);
    return list;
}

GoodsAmounts BloodyModel::getChapterReward() const {
    std::vector<const std::vector<Goods>*> lists;
    for (const M_ShiJueZhen::ChapterReward& entry : _chapterRewards) lists.push_back(&*entry.rewards);
    return mergedBloodyModel(lists);
}

// Only the level is also written to the user variables; the star multiplier stays in memory and
// starts at 1 again with a new model.
void BloodyModel::saveLevelIdTime(int levelId, int times) {
    _savedLevel = levelId;
    _savedTimes = times;
    variables().setUserVar(std::string(kLevelVar), levelId);
}

std::optional<int> BloodyModel::getSaveLevelId() const {
    // The value in memory wins, and the stored one serves until a level is saved in this session.
    if (_savedLevel) return _savedLevel;
    const Json stored = variables().getUserVar(std::string(kLevelVar));
    if (stored.isNull()) return std::nullopt;
    return stored.asInt(0);
}

std::vector<int> BloodyModel::getSjzStarRate() {
    return commonConfig<std::vector<int>>("sjzStarRate", {});
}

int BloodyModel::starRateAt(int position) {
    const std::vector<int> rates = getSjzStarRate();
    // Positions count from 1. One outside the list gives rate 1, which leaves a multiplied amount
    // unchanged.
    return position >= 1 && position <= std::ssize(rates) ? rates[static_cast<std::size_t>(position - 1)] : 1;
}

SjzModeRow BloodyModel::getSjzModelConf(int modeId) {
    const SjzModeRow* row = config<SjzModeRow>().find(modeId);
    return row ? *row : SjzModeRow{};
}

int BloodyModel::getMasterId(int groupId) {
    const MonsterGroupRow* row = config<MonsterGroupRow>().find(groupId);
    return row ? row->seats[0] : 0;
}

std::string BloodyModel::getMasterName(int monsterId) {
    const MonsterRow* row = config<MonsterRow>().find(monsterId);
    return row ? row->name : "";
}

int BloodyModel::getMasterModel(int monsterId) {
    const MonsterRow* row = config<MonsterRow>().find(monsterId);
    return row ? row->model : 0;
}

std::string BloodyModel::getMasterIcon(int monsterId) {
    const int modelId = getMasterModel(monsterId);
    return modelId ? getIconByModelId(modelId, MODEL_ICON_TYPE::ICON) : "";
}

int BloodyModel::getMonsterQuality(int monsterId) {
    const MonsterRow* row = config<MonsterRow>().find(monsterId);
    // A missing row or a quality of 0 or less becomes 1, so callers always get at least 1.
    return row && row->quality > 0 ? row->quality : 1;
}

std::vector<EnemyPreview> BloodyModel::getEnemy(int groupId, int levelId) {
    const MonsterGroupRow* row = config<MonsterGroupRow>().find(groupId);
    if (!row) return {};
    // The seventh seat is listed only when the lineup reports the player's own as open; no answer
    // counts as closed.
    const bool withAid = model<LineupModel>().isPosOpen(LineupPlace(kAidSeat), "imgRW7").value_or(false);
    const int seats = withAid ? kAidSeat : kAidSeat - 1;
    std::vector<EnemyPreview> enemies;
    for (int seat = 1; seat <= seats; ++seat) {
        const int monster = row->seats[static_cast<std::size_t>(seat - 1)];
        // Empty seats are skipped, but the index keeps the seat number: monsters in seats 1 and 3
        // come out as 1 and 3.
        if (monster == 0) continue;
        const MonsterRow* conf = config<MonsterRow>().find(monster);
        enemies.push_back({.index = seat,
                           .confId = conf ? conf->discipleId : GoodsId{},
                           .model = getMasterModel(monster),
                           .nickname = getMasterName(monster),
                           .quality = getMonsterQuality(monster),
                           .monsterLv = getMonsterLv(levelId)});
    }
    return enemies;
}

std::vector<const SjzBuffRow*> BloodyModel::getAttrList() {
    return config<SjzBuffRow>().where([](const SjzBuffRow& row) { return row.index <= kAttrPanelRows; });
}

int BloodyModel::getAttrIcon(int attrId) {
    const SjzBuffRow* row =
        config<SjzBuffRow>().findIf([&](const SjzBuffRow& entry) { return entry.attribute == attrId; });
    return row ? row->icon : 0;
}

BloodyModel::AfterBattle BloodyModel::onBatterView() {
    // Comes before the result check, so the end summary appears in state 3 whether or not the last
    // fight was won.
    if (getStated() == STATE3) return AfterBattle::end;
    if (_fight.ret.orElse(0) != kWonRet) return AfterBattle::none;
    // On a group's fifth stage the event replaces the first-clear popup, even when the fight
    // brought first rewards.
    if (isFiveLevel()) {
        EVENT_FIVE_BOX.fire();
        return AfterBattle::none;
    }
    return _fight.firstRewards.empty() ? AfterBattle::none : AfterBattle::firstClear;
}

}  // namespace cloudstep
