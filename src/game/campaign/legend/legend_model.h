// The chapters of the disciples' legends that the role has reached, the levels won in each, and the events through
// which the legend screen follows them. A level won shows only once its battle's results have been seen.
#pragma once

#include <map>
#include <vector>

#include "game/base/goods.h"
#include "game/campaign/legend/legend_config.h"
#include "pb/uprightgod.h"
#include "runtime/model_base.h"

namespace cloudstep {

struct LegendChapter {
    int chapterId = 0;
    bool isPass = false;
    bool rewardFlag = false;
    std::int64_t passTime = 0;
    bool isNew = false;
    bool isNewChapter = false;  // Appended by the screen: its introduction is still to be shown.
};

// A chapter's levels won, by their number in the chapter (levelId − chapterId). There may be gaps.
using LegendLevels = std::map<int, M_UprightGod::Level>;

struct LegendUpdate {
    int chapterId = 0;
    bool isNewLevel = false;    // From a push: a level won for the first time.
    bool onlyTreasure = false;  // The chapter box was claimed.
};

// What a legend fight's reply gives the result windows.
struct LegendResult {
    GoodsAmounts normalRewars;
    GoodsAmounts dropRewards;
};

class LegendModel : public ModelBase {
public:
    Event<LegendUpdate> EVENT_UPDATE_LEGEND;
    Event<int> EVENT_GET_LEVELLIST;  // The page that asked.
    Event<> EVENT_UPDATE_SHOWNEWLEVEL;

    void setChaptersInfo(const M_UprightGod::Chapters& reply);
    // Sorted by chapter, in place: a record appended to it belongs to the model.
    std::vector<LegendChapter>& getChaptersInfo();
    LegendChapter* chapterOf(int chapterId);

    void setLevelByChapter(const M_UprightGod::Levels& reply, int chapterId, int index);
    // Null before the chapter's levels were fetched or pushed.
    const LegendLevels* getLevelByChapter(int chapterId) const;
    void upDataTakeTreasure(int chapterId);
    void showNewLevel() { EVENT_UPDATE_SHOWNEWLEVEL.fire(); }
    void onSynData(const M_UprightGod::Sync& push);

    static size_t getAllGodBiographyConf() { return config<GodBiographyRow>().size(); }
    static const GodBiographyRow* getGodBiographyConfById(int chapterId) {
        return config<GodBiographyRow>().find(chapterId);
    }
    static const GodLevelRow* getLevelConfById(int levelId) { return config<GodLevelRow>().find(levelId); }
    // The goods of a drop row, in its order.
    static GoodsAmounts getGoodsDropConf(int dropId);

private:
    std::vector<LegendChapter> _chapters;
    std::map<int, LegendLevels> _levels;
};

}  // namespace cloudstep
