// The role's progress through the campaign, and the context of the stage being fought. What the tables alone say of a
// chapter or a level is in fuben_config.h; the result slot that all battle modes share is in result_model.h.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "game/base/fuben_config.h"
#include "game/base/windows/fuben_windows.h"
#include "pb/levelgame.h"
#include "runtime/model_base.h"

namespace cloudstep {

using ChapterRecord = M_LevelGame::Chapter;
using LevelRecord = M_LevelGame::Level;

class FubenModel : public ModelBase {
public:
    // The handbook's tabs: each chapter's first elite, its middle ones, its last, and the bosses. Newest first.
    using Handbook = std::array<std::vector<const LevelRow*>, 4>;

    Event<> EVENT_CHAPTER_DATA;
    Event<> EVENT_LEVEL_LIST_DATA;
    // A star box has been claimed.
    Event<> EVENT_REWARD_DATA;
    // Progress has changed. During a battle it waits for the settlement.
    Event<> EVENT_LEVEL_UPDATA;
    Event<> EVENT_SWEEP_DATA;
    // A little stage has been played.
    Event<> EVENT_XW_DATA;
    // The little stage's scene goes on after its battle.
    Event<> EVENT_RESUME_XIAO_WU;
    // A jump to a level of this chapter: the chapter map scrolls to it, and the stage map that is open goes.
    Event<ChapterId> EVENT_JUMP_CHAPTER;
    // A stage's battle is about to be shown: the stage's popup goes, even while the guide holds it.
    Event<> EVENT_STAGE_BATTLE_SHOWN;
    // Every pointing hand must go.
    Event<> EVENT_CLEAR_HAND;
    // The stage map has closed.
    Event<> EVENT_HAND_UPDATA;

    void setChapterData(const M_LevelGame::ChapterList& reply);
    void setLevelData(const M_LevelGame::ChapterLevels& reply, ChapterId chapterId);
    void setChapterRewardUpdata(const M_LevelGame::StarBoxRequest& claim);
    void setLevelUpData(const M_LevelGame::Progress& push);
    void setChangeLevel() { EVENT_LEVEL_UPDATA.fire(); }
    void setChangeHand() { EVENT_HAND_UPDATA.fire(); }
    void setClearHand();

    // The chapters reached, in order.
    const std::vector<ChapterRecord>& getChapterData() const { return _chapters; }
    std::int64_t getAllStarsNum() const;
    // Empty until the chapter's levels have arrived.
    const std::vector<LevelRecord>& getLevelList(ChapterId chapterId) const;
    bool isHaveLevelListData(ChapterId chapterId) const { return _levels.contains(chapterId); }
    bool isGetReWard(ChapterId chapterId, int starBoxId) const;
    // No level reached in the chapter is still to be won.
    bool isCustom(ChapterId chapterId) const;

    // Null for a level not reached, or whose chapter's levels have not arrived.
    const LevelRecord* findLevel(LevelId levelId) const;
    bool isHaveLevelData(LevelId levelId) const { return findLevel(levelId) != nullptr; }
    // 1 without a record.
    std::int64_t getLevelStars(LevelId levelId) const;
    std::int64_t getLevelCount(LevelId levelId) const;
    bool getLevelgotTreasure(LevelId levelId) const;
    // Cleared, by its own record.
    bool isLevelCustom(LevelId levelId) const { return getLevelCount(levelId) > 0; }
    // Cleared, by the order of the levels: it needs only the newest chapter's records.
    bool isLevelCustom2(LevelId levelId) const;
    // Whether the level may be jumped to.
    bool isLevelOpen(LevelId levelId) const;
    // Zero until the newest chapter's levels have arrived.
    LevelId getNewLevelId() const;
    bool isNewLevelGame(LevelId levelId) const { return levelId && levelId == getNewLevelId(); }
    // Whether a hand should point the way to the newest level.
    bool isOpenSoftGuid() const;

    // What each win pays the role now.
    static GoodsAmounts getPassReward(LevelId levelId);
    // What it may drop, an activity's extra drops first.
    static GoodsAmounts getDrops(LevelId levelId);
    Handbook getIlluStratedList() const;
    // The systems that show more kinds of evil spirit.
    static std::vector<SystemId> getRefreshSystemIdList();

    // The last sweep.
    void setSweepData(const M_LevelGame::SweepReply& reply);
    const M_LevelGame::SweepReply& getSweepData() const { return _sweep; }
    // The first soul or equipment chip that it dropped; zero for none.
    GoodsId getHaveDebris() const;
    // How many of those its first `runs` runs dropped.
    Amount getDerisNum(size_t runs) const;

    // Little stages.
    void setXwList(std::int64_t stepId) { _playedSteps.push_back(stepId); }
    bool isPassXw(int stepId) const;
    void setChangeXWData() { EVENT_XW_DATA.fire(); }
    // False for the level after the first little stage, until that has been played.
    bool isPassXwAgainLevel(LevelId levelId) const;

    // The stage being fought.
    void setSaveChapterId(ChapterId chapterId) { _savedChapterId = chapterId; }
    ChapterId getSaveChapterId() const { return _savedChapterId; }
    void setSaveLevelId(LevelId levelId) { _savedLevelId = levelId; }
    LevelId getSaveLevelId() const { return _savedLevelId; }
    void setSaveChapterIsPass(ChapterId chapterId) { _savedChapterWasPassed = isCustom(chapterId); }
    bool getSaveChapterIsPass() const { return _savedChapterWasPassed; }
    // Where the chapter map was scrolled to.
    void setSaveChapterPos(std::optional<Vec2> position) { _savedMapPosition = position; }
    std::optional<Vec2> getSaveChapterPos() const { return _savedMapPosition; }

    // While true, the bottom bar ignores taps.
    void setFubenEnableBtn(bool locked) { _bottomBarLocked = locked; }
    bool getIsNoEnableMinBtn() const { return _bottomBarLocked; }
    // Drops what was found during a stage, so that its popups do not cover a guide step: they close on it.
    static void setClosSpecialView();

private:
    void mergeLevel(const LevelRecord& pushed);
    void mergeChapter(const ChapterRecord& pushed);
    bool isReached(const LevelRow& level) const;

    std::vector<ChapterRecord> _chapters;
    std::map<ChapterId, M_LevelGame::ChapterLevels> _levels;
    const std::vector<LevelRecord> _noLevels{};
    std::vector<std::int64_t> _playedSteps;
    M_LevelGame::SweepReply _sweep;

    ChapterId _savedChapterId;
    LevelId _savedLevelId;
    bool _savedChapterWasPassed = false;
    std::optional<Vec2> _savedMapPosition;
    bool _bottomBarLocked = false;
};

}  // namespace cloudstep
