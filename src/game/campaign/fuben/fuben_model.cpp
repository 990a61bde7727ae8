/*
 * Holds the role's campaign progress and answers what is reached, open or cleared. Server replies
 * replace whole lists, while pushes are merged into them record by record; events tell the views
 * afterwards. Most answers rest on getNewLevelId(), the last level held for the last chapter, so
 * the order of both lists matters. Levels before the newest one count as cleared by their index
 * alone, which spares loading the older chapters.
 */
#include "game/campaign/fuben/fuben_model.h"

#include <algorithm>

#include "game/base/battle_guard.h"
#include "game/base/goods/goods_info.h"
#include "game/base/windows/evil_windows.h"
#include "game/campaign/campaign_hooks.h"
#include "game/stores/open/open_model.h"
#include "game/stores/role/role_model.h"
#include "platform/fault.h"

namespace cloudstep {
namespace {

// The values are indexes into the four lists of Handbook, so their order and number must match
// that array.
enum HandbookTab { firstElites, middleElites, lastElites, bosses };

bool isFragment(GoodsId goodsId) {
    const GoodsRow* goods = getGoodsCfgById(goodsId);
    return goods && (goods->goodsType == GoodsType::DISCIPLE_SOUL || goods->goodsType == GoodsType::EQUIP_CHIP);
}

}  // namespace

void FubenModel::setChapterData(const M_LevelGame::ChapterList& reply) {
    _chapters = reply.list;
    _playedSteps = reply.xwtList;
    EVENT_CHAPTER_DATA.fire();
}

void FubenModel::setLevelData(const M_LevelGame::ChapterLevels& reply, ChapterId chapterId) {
    _levels[chapterId] = reply;
    EVENT_LEVEL_LIST_DATA.fire();
}

void FubenModel::setChapterRewardUpdata(const M_LevelGame::StarBoxRequest& claim) {
    // The claim names the box by its place in the chapter, but gotRewards holds box ids, which
    // isGetReWard() compares; the table turns one into the other.
    _levels[claim.chapterId].gotRewards.push_back(getStarBox(claim.chapterId, claim.idx).id);
    EVENT_REWARD_DATA.fire();
}

void FubenModel::setLevelUpData(const M_LevelGame::Progress& push) {
    for (const LevelRecord& level : push.levels) mergeLevel(level);
    for (const ChapterRecord& chapter : push.chapters) mergeChapter(chapter);
    // The records are up to date at once even in a battle; only the event waits, until
    // FubenCtrl::afterPlayback() fires it.
    if (!battleGuard().getIsInBatter()) setChangeLevel();
}

void FubenModel::mergeLevel(const LevelRecord& pushed) {
    auto& list = _levels[levelConf(pushed.levelId).chapterId].list;
    for (LevelRecord& held : list) {
        if (*held.levelId != *pushed.levelId) continue;
        held = pushed;
        return;
    }
    // An unknown level goes to the end, where getNewLevelId() looks for the newest one. Several
    // new levels in one push must therefore come in their order.
    list.push_back(pushed);
}

void FubenModel::mergeChapter(const ChapterRecord& pushed) {
    // Chapters are numbered from 1 and stored from 0. With two chapters held and number 5 pushed,
    // the place is 4: the loop adds 3, 4 and 5 from the table, then the pushed record overwrites
    // the last.
    const auto place = static_cast<size_t>(chapterConf(pushed.chapterId).idx - 1);
    // Chapters pushed out of order leave no hole: those between are known from the table.
    while (_chapters.size() <= place) {
        const int idx = static_cast<int>(_chapters.size()) + 1;
        const ChapterRow* row = config<ChapterRow>().findIf([&](const ChapterRow& each) { return each.idx == idx; });
        if (!row) fail("no chapter has the number {}", idx);
        _chapters.push_back({.chapterId = row->id});
    }
    _chapters[place] = pushed;
}

void FubenModel::setClearHand() {
    EVENT_CLEAR_HAND.fire();
}

std::int64_t FubenModel::getAllStarsNum() const {
    std::int64_t stars = 0;
    for (const ChapterRecord& chapter : _chapters) stars += chapter.curStars;
    return stars;
}

const std::vector<LevelRecord>& FubenModel::getLevelList(ChapterId chapterId) const {
    const auto found = _levels.find(chapterId);
    // The result is a reference, so the empty case needs a list that lives as long as the model; a
    // local one would be gone on return.
    return found == _levels.end() ? _noLevels : *found->second.list;
}

bool FubenModel::isGetReWard(ChapterId chapterId, int starBoxId) const {
    const auto found = _levels.find(chapterId);
    if (found == _levels.end()) return false;
    return std::count(found->second.gotRewards.begin(), found->second.gotRewards.end(), starBoxId) > 0;
}

bool FubenModel::isCustom(ChapterId chapterId) const {
    const auto& list = getLevelList(chapterId);
    // A level whose count was not sent does not stand in the way, and a chapter without any
    // records gives true.
    return std::none_of(list.begin(), list.end(), [](auto& level) { return level.count.has() && level.count <= 0; });
}

const LevelRecord* FubenModel::findLevel(LevelId levelId) const {
    const LevelRow* row = config<LevelRow>().find(levelId);
    if (!row) return nullptr;
    for (const LevelRecord& level : getLevelList(row->chapterId)) {
        if (*level.levelId == levelId) return &level;
    }
    return nullptr;
}

std::int64_t FubenModel::getLevelStars(LevelId levelId) const {
    const LevelRecord* level = findLevel(levelId);
    return level ? *level->stars : 1;
}

std::int64_t FubenModel::getLevelCount(LevelId levelId) const {
    const LevelRecord* level = findLevel(levelId);
    return level ? *level->count : 0;
}

bool FubenModel::getLevelgotTreasure(LevelId levelId) const {
    const LevelRecord* level = findLevel(levelId);
    return level && level->gotTreasure;
}

bool FubenModel::isLevelCustom2(LevelId levelId) const {
    // The order proves only that the levels before the newest are won; the newest needs its own
    // count. With the newest at index 12, level 11 is cleared, 12 is cleared once its count is
    // above 0, and 13 is not.
    return isNewLevelGame(levelId) ? isLevelCustom(levelId) : isLevelOpen(levelId);
}

bool FubenModel::isLevelOpen(LevelId levelId) const {
    const LevelId newest = getNewLevelId();
    // A closed system shuts every level, so isLevelCustom2() then also denies older levels that
    // were won.
    if (!newest || !model<OpenModel>().systemIsOpen(systemOf("btnJiangHu", sys_fuben))) return false;
    return levelConf(levelId).index <= levelConf(newest).index;
}

LevelId FubenModel::getNewLevelId() const {
    if (_chapters.empty()) return {};
    const auto& list = getLevelList(_chapters.back().chapterId);
    return list.empty() ? LevelId() : *list.back().levelId;
}

bool FubenModel::isOpenSoftGuid() const {
    const LevelId newest = getNewLevelId();
    return newest && levelConf(newest).isSilent;
}

GoodsAmounts FubenModel::getPassReward(LevelId levelId) {
    return cloudstep::getPassReward(levelId, model<RoleModel>().getLv());
}

GoodsAmounts FubenModel::getDrops(LevelId levelId) {
    const LevelRow* level = config<LevelRow>().find(levelId);
    if (!level || !level->showGoods) return {};
    GoodsAmounts drops = campaignHooks().extraDrops();
    drops.insert(drops.end(), level->showGoods->begin(), level->showGoods->end());
    return drops;
}

bool FubenModel::isReached(const LevelRow& level) const {
    const LevelId newest = getNewLevelId();
    if (!newest) return false;
    // Unlike isLevelOpen(), this leaves out the newest level until it is won, and does not ask
    // whether the system is open.
    return level.id == newest ? isLevelCustom(newest) : level.index < levelConf(newest).index;
}

FubenModel::Handbook FubenModel::getIlluStratedList() const {
    Handbook tabs;
    for (const ChapterRow& chapter : config<ChapterRow>()) {
        std::vector<const LevelRow*> elites;
        for (const LevelRow* level : getChapterLevelConf(chapter.id)) {
            if (!isReached(*level)) continue;
            if (level->property == PropertyType::elite) elites.push_back(level);
            if (level->property == PropertyType::boss) tabs[bosses].push_back(level);
        }
        for (size_t place = 0; place < elites.size(); ++place) {
            // A last elite is set apart only from three upwards. One elite goes to the first tab;
            // two go to first and middle; four go to first, middle, middle and last.
            const bool isLast = elites.size() >= 3 && place + 1 == elites.size();
            tabs[place == 0 ? firstElites : isLast ? lastElites : middleElites].push_back(elites[place]);
        }
    }
    for (auto& tab : tabs) {
        std::stable_sort(tab.begin(), tab.end(), [](auto* a, auto* b) { return a->index > b->index; });
    }
    return tabs;
}

std::vector<SystemId> FubenModel::getRefreshSystemIdList() {
    return {systemOf("btnEvil2", pop_evil_chechpoint), systemOf("btnEvil3", pop_evil_chechpoint)};
}

void FubenModel::setSweepData(const M_LevelGame::SweepReply& reply) {
    _sweep = reply;
    EVENT_SWEEP_DATA.fire();
}

GoodsId FubenModel::getHaveDebris() const {
    for (const M_LevelGame::SweepRun& run : _sweep.rewardList) {
        for (const Goods& drop : run.dropRewards) {
            if (isFragment(drop.goodsId)) return drop.goodsId;
        }
    }
    return {};
}

Amount FubenModel::getDerisNum(size_t runs) const {
    const GoodsId fragment = getHaveDebris();
    Amount total = 0;
    // The number of runs is capped at those held. If three runs dropped 2, 0 and 3 of the
    // fragment, asking for two gives 2 and asking for nine gives 5.
    for (size_t run = 0; run < std::min(runs, _sweep.rewardList.size()); ++run) {
        for (const Goods& drop : _sweep.rewardList[run].dropRewards) {
            if (*drop.goodsId == fragment) total += drop.count;
        }
    }
    return total;
}

bool FubenModel::isPassXw(int stepId) const {
    return std::count(_playedSteps.begin(), _playedSteps.end(), stepId) > 0;
}

bool FubenModel::isPassXwAgainLevel(LevelId levelId) const {
    const StageStepRow* first = config<StageStepRow>().find(1);
    // Only the level that follows step 1's level can be held back; for other levels, or when the
    // table has no such step or level, the answer is true.
    if (!first || !first->levelId || levelConf(first->levelId).nextLevel != levelId) return true;
    // A level already won passes even if the step is not among those played, so it is not locked
    // again.
    return isPassXw(first->id) || isLevelCustom(levelId);
}

void FubenModel::setClosSpecialView() {
    campaignHooks().EVENT_FORGET_FINDS.fire();
}

}  // namespace cloudstep
