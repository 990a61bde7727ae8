// The ten-formations tower's state: the day's run (its stage, buffs, stars and revives), yesterday's record and
// ranking and the last fight; the window that fits the state, and the stage arithmetic, tower functions and monster
// helpers that the tower's windows and other features read.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/base/goods.h"
#include "game/base/goods/bag_config.h"
#include "game/base/ids.h"
#include "game/base/windows/lineup_windows.h"
#include "game/challenges/bloody/bloody_config.h"
#include "game/challenges/bloody/bloody_const.h"
#include "pb/shijuezhen.h"
#include "runtime/event.h"
#include "runtime/model_base.h"

namespace cloudstep {

class BloodyModel : public ModelBase {
public:
    // After every routing, and after a day data reply that does not route.
    Event<> EVENT_STATE_CHANGE;
    // Every tower screen closes itself; the routed one is opened after (closeBloodyView).
    Event<> EVENT_CLOSE_SCREENS;
    Event<M_ShiJueZhen::StageReward> EVENT_GET_REWARD;
    // After a won fight on the fifth stage of a group.
    Event<> EVENT_FIVE_BOX;
    // The day's discounted goods were bought.
    Event<> EVENT_BUY_GOOD;

    // Reply appliers. Each gives the screen to open when it routes the windows, else nothing.
    std::optional<std::string_view> setOnGetData(const M_ShiJueZhen::Data& reply);
    std::optional<std::string_view> setOnStarData(const M_ShiJueZhen::Start& reply);
    void setOnStarBattle(const M_ShiJueZhen::Fight& reply);
    std::optional<std::string_view> setOnChoseBuff(int index);
    // True when the claim found the end of the tower.
    void setOnGetStageReward(const M_ShiJueZhen::StageReward& reply);
    void setOnRevive();
    // Drops the chapter rewards on offer and gives the claimed goods merged.
    GoodsAmounts setOnGetCHapterReward(const M_ShiJueZhen::ChapterRewards& reply);
    void setOnBuyDiscountGoods();
    // Marks yesterday's reward claimed, routes, and gives the goods of both lists merged.
    GoodsAmounts setGetLastChalReward(const M_ShiJueZhen::LastChalReward& reply,
                                      std::optional<std::string_view>& screen);
    void setIsOnRevice(bool flag) { _reviving = flag; }
    bool getIsOnRevice() const { return _reviving; }

    // The window routing: writes 0 stars left in state 3, has the tower screens close, gives the one to open (none
    // for a state without one) and fires EVENT_STATE_CHANGE.
    std::optional<std::string_view> setStateChange();
    // The screen that fits the state, without routing.
    std::optional<std::string_view> routedScreen() const;
    // Has whichever tower screen stands close itself.
    void closeBloodyView() { EVENT_CLOSE_SCREENS.fire(); }

    std::optional<int> getStated() const;
    const M_ShiJueZhen::StageData* getStageDate() const;
    std::optional<int> getCurLvId() const;
    std::optional<int> getStartLvId() const;
    std::vector<const SjzLevelRow*> getLoadList() const;
    const std::vector<std::int64_t>* getRewardStatus() const;
    bool isGetRewardStatus() const;
    const std::vector<M_ShiJueZhen::BuffOption>& getOptionalAttrs() const { return _options; }
    bool isSelectAttrView() const { return !_options.empty(); }
    std::vector<M_ShiJueZhen::Bonus> getAttrBonus() const;
    std::int64_t getAttrValue(int attrId) const;
    std::int64_t getTotalStars() const { return dayField(&M_ShiJueZhen::TodayData::totalStars); }
    std::int64_t getChalTimes() const { return dayField(&M_ShiJueZhen::TodayData::chalTimes); }
    std::int64_t getLeftTimes() const { return dayField(&M_ShiJueZhen::TodayData::leftTimes); }
    std::int64_t getTopStars() const { return dayField(&M_ShiJueZhen::TodayData::topStars); }
    std::int64_t getLastStarNum() const { return getTopStars(); }
    std::int64_t getLeftReviveTimes() const { return dayField(&M_ShiJueZhen::TodayData::leftReviveTimes); }
    std::int64_t getLocalRank() const { return dayField(&M_ShiJueZhen::TodayData::localRank); }
    std::int64_t getLeftStars() const;
    std::optional<int> getTopLvId() const;
    std::optional<int> getLastTopLvId() const;
    bool isHaveLaskTipId() const;
    std::optional<M_ShiJueZhen::Discount> getDiscount() const;

    const M_ShiJueZhen::Fight& getBattleResult() const { return _fight; }
    // 1, and 1 more each for no fighter lost and more than 60 % of the own hit points left.
    static int starsOf(const M_ShiJueZhen::Fight& fight);
    int getWinStars() const { return starsOf(_fight); }
    bool keptAllFighters() const { return _fight.dead.orElse(0) == 0; }
    bool keptHp() const { return _fight.leftHPRatio.orElse(10) > 60; }
    // The mean hit points left of the enemies, rounded up; 0 without any.
    int getEnemyHp() const;
    // The enemies' hit points left, or null when the fight gave none.
    const std::vector<M_ShiJueZhen::EnemyHp>* getBattEndMaster() const;

    bool isHaveYestarReward() const;
    const M_ShiJueZhen::LastChal* getYesterData() const;
    std::optional<std::string> getYesterChapterName() const;
    const std::vector<M_ShiJueZhen::RankRow>* getYestardayRank() const;
    std::optional<std::int64_t> getYestarMyRank() const;
    const M_ShiJueZhen::SjzRankData* getYestarSjzData() const;
    static const Table<SjzRankRewardRow>& getRankRewardConf() { return config<SjzRankRewardRow>(); }

    static int getLevelGlobalNum(int levelId);
    static int getStageIdx(int levelId) { return getLevelGlobalNum(levelId); }
    static std::optional<int> getLevelId(int stageIdx, int chapterId);
    static int getLevelIdByNum(int chapterId, int levelNum);
    static std::string getChapterName(int levelId);
    static std::string getChapterNameChapter(int chapterId);
    bool isFiveLevel() const;
    int getLevelNumAttr() const;
    static int getDropId(int levelId);
    bool isHaveBox(int levelId) const;
    static int getMonsterLv(int levelId);

    bool isOpenFunction(int id) const;
    int getOpenNum() const;
    bool getNextOpenFuncId(int id) const;
    std::optional<int> getFuncId(int num) const;
    static std::optional<int> getFuncIdVip(int column);
    static std::vector<const SjzFunctionRow*> getFunctionConf();
    static int getOpenLv(int id);
    static const SjzFunctionRow* getSjzFunctionCfg(int id);
    bool isOpeNoWaitSkip() const { return isOpenFunction(BloodyConst::SKIPID3); }

    // The group reward entries of the current group, each with the entry of rewardStatus at its place.
    std::vector<SjzGroupReward> getStageRewardList() const;
    bool IsHaveChapterReward() const { return !_chapterRewards.empty(); }
    GoodsAmounts getChapterReward() const;

    void setIsSkipBatt(bool flag) { _skip = flag; }
    bool getIsSkipBatt() const { return _skip; }
    void saveLevelIdTime(int levelId, int times);
    std::optional<int> getSaveLevelId() const;
    int getSaveStarTimes() const { return _savedTimes; }
    void saveExtraReward(GoodsAmounts reward) { _extraReward = std::move(reward); }
    const GoodsAmounts& getSaveExtraReward() const { return _extraReward; }
    static std::vector<int> getSjzStarRate();
    static int starRateAt(int position);
    static SjzModeRow getSjzModelConf(int modeId);

    // The monsters, also for other features that fight monster groups.
    static int getMasterId(int groupId);
    static std::string getMasterName(int monsterId);
    static int getMasterModel(int monsterId);
    static std::string getMasterIcon(int monsterId);
    static int getMonsterQuality(int monsterId);
    static std::vector<EnemyPreview> getEnemy(int groupId, int levelId);

    static std::vector<const SjzBuffRow*> getAttrList();
    static int getAttrIcon(int attrId);
    // The equipment pieces of those qualities, quality by quality in the order given.
    std::vector<const GoodsRow*> getEquipConf(const std::vector<int>& qualities);
    void setAttrActionNum(int n) { _slideIn = n; }
    int getAttrActionNum() const { return _slideIn; }

    // What the after-battle step opens after the routing: the end summary, the first-clear popup or nothing; a
    // fifth stage fires EVENT_FIVE_BOX instead.
    enum class AfterBattle { none, end, firstClear };
    AfterBattle onBatterView();

private:
    std::int64_t dayField(Field<std::int64_t> M_ShiJueZhen::TodayData::*field) const;
    void takeDay(const M_ShiJueZhen::TodayData& day);

    std::optional<M_ShiJueZhen::Data> _data;
    std::optional<M_ShiJueZhen::TodayData> _day;
    std::optional<M_ShiJueZhen::StageData> _stage;
    std::vector<M_ShiJueZhen::BuffOption> _options;
    std::vector<M_ShiJueZhen::ChapterReward> _chapterRewards;
    M_ShiJueZhen::Fight _fight;
    bool _skip = false;
    bool _reviving = false;
    std::optional<int> _savedLevel;
    int _savedTimes = 1;
    GoodsAmounts _extraReward;
    bool _towerEnd = false;
    int _slideIn = 0;
    std::map<int, std::vector<const GoodsRow*>> _chipsByQuality;  // Made on first use.
};

}  // namespace cloudstep
