/*
 * Keeps the spirits in order of leaving and decides which of them the role may see. A reply
 * replaces the list and a push merges into it; both then go through setRefreData, which prunes,
 * sorts and fires the update event. Nothing here prunes as time passes, so a spirit can be listed
 * after its end until the next refresh. The saved level and prize belong to the last fight, and
 * setClearData relies on that level.
 */
#include "game/campaign/evil/evil_model.h"

#include <algorithm>

#include "game/base/unit_config.h"
#include "game/campaign/fuben/fuben_model.h"
#include "game/stores/lineup/lineup_model.h"
#include "game/stores/open/open_model.h"
#include "platform/random.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"

namespace cloudstep {
namespace {

// At the end time itself the spirit is already gone.
bool isPresent(const Devil& devil) {
    return serverTime().getTime() < devil.endTime;
}

}  // namespace

void EvilModel::setDevilData(const M_Devil::DevilData& reply) {
    _devilList = reply.devilList;
    _newDevilTime = reply.newDevilTime;
    setRefreData();
}

void EvilModel::setOnData(const M_Devil::DevilData& push) {
    for (const Devil& pushed : push.devilList) {
        // The level identifies a spirit, so a push for a level already held updates that entry and
        // adds no second one.
        const auto held = std::find_if(_devilList.begin(), _devilList.end(),
                                       [&](const Devil& devil) { return *devil.levelId == *pushed.levelId; });
        if (held == _devilList.end()) {
            _devilList.push_back(pushed);
        } else {
            held->merge(pushed);
        }
    }
    setRefreData();
    // Fired after the refresh, so listeners read the pruned and sorted list.
    EVENT_UPDATA_EVIL_CHAPTER.fire();
}

void EvilModel::setRefreData() {
    // A spirit on a level that the level table lacks is dropped too, whatever its time.
    std::erase_if(_devilList,
                  [](const Devil& devil) { return !isPresent(devil) || !config<LevelRow>().has(*devil.levelId); });
    std::stable_sort(_devilList.begin(), _devilList.end(), [](const Devil& a, const Devil& b) {
        // The level id settles equal end times: (500, 12), (500, 7) and (300, 20) come out as
        // level 20, 7, 12.
        return std::pair(*a.endTime, *a.levelId) < std::pair(*b.endTime, *b.levelId);
    });
    EVENT_UPDATA_EVIL.fire();
}

void EvilModel::setClearData() {
    // Relies on setSaveReward having named the level of the fight. Erasing keeps the order, so no
    // new sort is needed.
    std::erase_if(_devilList, [this](const Devil& devil) { return *devil.levelId == _saveLevelId; });
    EVENT_UPDATA_EVIL.fire();
    EVENT_UPDATA_EVIL_CHAPTER.fire();
}

std::vector<Devil> EvilModel::getFilter() const {
    // Filters a copy, so a hidden type stays in the list and appears once its system becomes
    // visible.
    std::vector<Devil> shown = _devilList;
    std::erase_if(shown, [](const Devil& devil) { return !isEvilVisibleBtn(devil.type); });
    return shown;
}

// The pointer leads into _devilList, so it must not be kept across a reply, a push, a refresh or a
// clear.
const Devil* EvilModel::getEvilLevelData(LevelId levelId) const {
    for (const Devil& devil : _devilList) {
        if (*devil.levelId == levelId) return &devil;
    }
    return nullptr;
}

// Does not look at the time; isHaveCanChallgeLevel adds that test for spirits that have ended but
// are still listed.
bool EvilModel::isShowLevelEvil(LevelId levelId) const {
    const Devil* devil = getEvilLevelData(levelId);
    return devil && model<FubenModel>().isLevelCustom2(levelId) && isEvilVisibleBtn(devil->type);
}

bool EvilModel::isHaveCanChallgeLevel() const {
    return std::any_of(_devilList.begin(), _devilList.end(),
                       [this](const Devil& devil) { return isPresent(devil) && isShowLevelEvil(devil.levelId); });
}

bool EvilModel::IsHaveEvilChapter(ChapterId chapterId) const {
    return std::any_of(_devilList.begin(), _devilList.end(), [&](const Devil& devil) {
        return levelConf(devil.levelId).chapterId == chapterId && isEvilVisibleBtn(devil.type);
    });
}

SystemId EvilModel::systemOfType(std::int64_t type) {
    if (type != 2 && type != 3) return {};
    // Types 2 and 3 take the first and second entry of the list. Another type gets an empty id,
    // which isEvilVisibleBtn counts as visible.
    return FubenModel::getRefreshSystemIdList().at(static_cast<size_t>(type - 2));
}

bool EvilModel::isEvilVisibleBtn(std::int64_t type) {
    const SystemId system = systemOfType(type);
    return !system || model<OpenModel>().isVisibleBtn(system);
}

EmbattleArgs EvilModel::getEnemy(std::int64_t groupId) {
    const MonsterGroupRow& group = config<MonsterGroupRow>().at(groupId);
    const bool withAid = model<LineupModel>().isPosOpen(LineupPlace(7), "imgRW7").value_or(false);
    EmbattleArgs enemy{.enemyMaxIndex = 1};
    // The last seat counts only while lineup place 7 is open. A group of seven seats is otherwise
    // read up to the sixth.
    for (size_t seat = 0; seat < group.seats.size() - (withAid ? 0 : 1); ++seat) {
        if (!group.seats[seat]) continue;
        const MonsterRow& monster = config<MonsterRow>().at(group.seats[seat]);
        enemy.enemyData.push_back({.confId = monster.discipleId,
                                   .model = monster.model,
                                   .nickname = monster.name,
                                   .quality = std::max(monster.quality, 1)});
        // One past the last filled seat, not the number of monsters: with only seats 0 and 3
        // filled it is 4, for two entries. A group without monsters keeps the initial 1.
        enemy.enemyMaxIndex = static_cast<int>(seat) + 1;
    }
    return enemy;
}

const VictoryModeRow& EvilModel::getModelConf(const Devil& devil) {
    return config<VictoryModeRow>().at(*devil.modeId);
}

std::string EvilModel::placeText(const Devil& devil) {
    const ChapterRow& chapter = chapterConf(levelConf(devil.levelId).chapterId);
    return fillText("征途$1章-$2", chapter.idx, chapter.chapterName);
}

std::string EvilModel::getEvilDes() {
    const auto& lines = config<EvilLineRow>();
    // Draws an id, not a position, so the table's ids have to run from 1 to its size without a
    // gap.
    return lines.at(rng().between(1, static_cast<int>(lines.size()))).text;
}

// Called before the battle starts. The level then serves the banner and setClearData, and the
// prize serves the window after a win.
void EvilModel::setSaveReward(GoodsAmounts reward, LevelId levelId) {
    _reward = std::move(reward);
    _saveLevelId = levelId;
}

}  // namespace cloudstep
