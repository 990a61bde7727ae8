/*
 * Keeps the legend chapters and the levels won in them as the server reports them, and fires
 * events for the screen to redraw from. A chapter reply replaces the whole list and a level reply
 * replaces one chapter's levels, while a push patches single records in both. The event goes out
 * after the data is stored, so a listener can read the model at once.
 */
#include "game/campaign/legend/legend_model.h"

#include <algorithm>

#include "game/base/goods/bag_config.h"

namespace cloudstep {
namespace {

LegendChapter chapterFrom(const M_UprightGod::Chapter& record) {
    return {.chapterId = static_cast<int>(record.chapterId),
            .isPass = record.isPass,
            .rewardFlag = record.rewardFlag,
            .passTime = record.passTime,
            .isNew = record.isNew};
}

}  // namespace

// Fires no event itself. Records the screen appended go too, and pointers or references into the
// old list no longer hold.
void LegendModel::setChaptersInfo(const M_UprightGod::Chapters& reply) {
    _chapters.clear();
    for (const M_UprightGod::Chapter& record : reply.list) _chapters.push_back(chapterFrom(record));
}

std::vector<LegendChapter>& LegendModel::getChaptersInfo() {
    // Screen positions are places in this order, so sorting comes before the list is handed out.
    std::stable_sort(_chapters.begin(), _chapters.end(),
                     [](const auto& a, const auto& b) { return a.chapterId < b.chapterId; });
    return _chapters;
}

// The pointer holds until the list is next changed.
LegendChapter* LegendModel::chapterOf(int chapterId) {
    const auto found = std::find_if(_chapters.begin(), _chapters.end(), [chapterId](const LegendChapter& chapter) {
        return chapter.chapterId == chapterId;
    });
    return found == _chapters.end() ? nullptr : &*found;
}

void LegendModel::setLevelByChapter(const M_UprightGod::Levels& reply, int chapterId, int index) {
    LegendLevels& levels = _levels[chapterId];
    levels.clear();
    // With chapter 2000, level id 2003 is kept under 3.
    for (const M_UprightGod::Level& level : reply.list) levels[static_cast<int>(level.levelId) - chapterId] = level;
    EVENT_GET_LEVELLIST.fire(index);
}

const LegendLevels* LegendModel::getLevelByChapter(int chapterId) const {
    const auto found = _levels.find(chapterId);
    return found == _levels.end() ? nullptr : &found->second;
}

void LegendModel::upDataTakeTreasure(int chapterId) {
    if (LegendChapter* chapter = chapterOf(chapterId)) chapter->rewardFlag = true;
    EVENT_UPDATE_LEGEND.fire({.chapterId = chapterId, .onlyTreasure = true});
}

void LegendModel::onSynData(const M_UprightGod::Sync& push) {
    if (!push.chapters.has()) return;
    const int chapterId = static_cast<int>(push.chapters->chapterId);
    bool isNewLevel = true;
    // This also finds a chapter the screen appended, so a first win there updates that record. For
    // an unknown chapter the flags are dropped, but the level below is still stored.
    if (LegendChapter* chapter = chapterOf(chapterId)) {
        chapter->isPass = push.chapters->isPass;
        chapter->rewardFlag = push.chapters->rewardFlag;
        // A push without a time leaves the stored one.
        if (push.chapters->passTime.has()) chapter->passTime = push.chapters->passTime;
        chapter->isNew = false;
    }
    if (push.levels.has()) {
        LegendLevels& levels = _levels[chapterId];
        const int place = static_cast<int>(push.levels->levelId) - chapterId;
        // A level already known is a repeated win: just its pass flag changes.
        if (const auto known = levels.find(place); known != levels.end()) {
            known->second.isPass = push.levels->isPass;
            isNewLevel = false;
        } else {
            levels[place] = *push.levels;
        }
    }
    EVENT_UPDATE_LEGEND.fire({.chapterId = chapterId, .isNewLevel = isNewLevel});
}

GoodsAmounts LegendModel::getGoodsDropConf(int dropId) {
    return getDropGoods(dropId);
}

}  // namespace cloudstep
