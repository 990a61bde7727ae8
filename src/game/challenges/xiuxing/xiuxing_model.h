// Travel cultivation's state: each chapter's record and travel log, the one-key plan the server keeps, and the
// choices that the travel windows are editing (the way and hours of one travel, of each planned chapter, and the
// disciples already picked). Chapters are known by their id, which is also their place in the list.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/base/goods.h"
#include "game/base/ids.h"
#include "game/challenges/xiuxing/xiuxing_config.h"
#include "game/challenges/xiuxing/xiuxing_const.h"
#include "pb/travel.h"
#include "runtime/model_base.h"

namespace cloudstep {

struct VipGate {
    bool open = true;
    std::optional<int> vipLevel;  // The VIP level that opens the way; none when no level gates it.
};

// A way and a time choice, each 1 to 3.
struct TravelChoice {
    int way = 1;
    int time = 1;
};

class XiuXingModel : public ModelBase {
public:
    Event<> EVENT_SET_TRAVEL_INFO;
    // Records changed, by a push or a travel's reply.
    Event<> EVENT_STATE_CHANGE;
    Event<int> EVENT_CHAPTER_DATA;
    // A guard level was beaten.
    Event<int> EVENT_CHANGE_SUCCESS;
    Event<> EVENT_GET_SAVE;
    Event<> EVENT_SELECT_WAY;
    // A chapter's goods were claimed: its screen is done with.
    Event<int> EVENT_CHAPTER_CLAIMED;

    // Each of these gives the chapters whose logs are to be fetched: those that have returned.
    std::vector<int> setTravelInfo(const M_Travel::Info& info);
    std::vector<int> setSynData(const M_Travel::Info& push);
    void setChapterData(const M_Travel::ChapterLog& log);
    void setTravelData(const M_Travel::Started& started);
    void setOnChallenge(int levelId);
    // Drops that chapter's log, or every log without a chapter.
    void reqRewardSuc(std::optional<int> chapterId = {});
    void setScheneData(const M_Travel::Plan& plan);

    const std::map<int, M_Travel::Record>& getTravelData() const { return _records; }
    const M_Travel::Record* recordOf(int chapterId) const;
    const M_Travel::ChapterLog* logOf(int chapterId) const;
    std::optional<std::int64_t> getState(int chapterId) const;
    ItemId getTraveDisId(int chapterId) const;
    GoodsId getTraGoodsId(int chapterId) const;
    std::optional<std::int64_t> getEndTime(int chapterId) const;
    ItemId getTravelDiscipleId(int chapterId) const;
    GoodsId getTravelGoodsId(int chapterId) const;
    // The travelling disciple's goods id: that of the item when the bag still holds it, else the one recorded.
    static GoodsId discipleGoodsOf(ItemId itemId, GoodsId recorded);

    // The log's lines by time.
    std::vector<M_Travel::LogLine> getTextList(int chapterId) const;
    // Whether a line of the log came due after `since` and by `now`: the chapter screen then shows it.
    bool isRefreshLog(int chapterId, std::int64_t since, std::int64_t now) const;
    static std::string getLogDes(int textId);

    static int getChapterNum();
    static const TravelChapterRow* getChapterConf(int index);
    static const TravelLevelRow* levelConf(int levelId);
    std::vector<int> getSucChapter() const;
    // The chapter's guard level to fight next.
    std::optional<int> getLevelId(int chapterId) const;
    bool isPassLevelId(int chapterId, int levelId) const;
    // Of the chapter's row; nothing, 0 or empty without one.
    static int getNameId(int chapterId);
    static int getChapterIcon(int chapterId);
    static std::string getChapterName(int chapterId);
    static std::string getChapterDes(int chapterId);
    static std::vector<GoodsId> getSouldisciple(int chapterId);
    static std::vector<GoodsId> getSoulgoods(int chapterId);
    static std::vector<GoodsId> getDropsGood(int chapterId);
    // Of the guard level's row; 0 or empty without one.
    static int getDropsId(int levelId);
    static std::string getLevelDes(int levelId);
    static int getGain(int levelId);
    static int getLevelIcon(int levelId);
    static int getLevelQuality(int levelId);
    static GoodsAmount getConsum(int way);
    static VipGate getVipOpenDes(int way);

    GoodsAmounts getXiuxingAwards() const;
    bool isOenKeyReward() const;
    bool isInXiuXing(GoodsId goodsId) const;
    std::vector<const Item*> getDiscipleList() const;
    const std::vector<M_Travel::PlanEntry>& getPlan() const { return _plan; }
    std::map<int, ItemId> getSchenDiscipleList() const;

    void setSelectWay(int way, bool isOneKey, int chapterId = 1);
    int getSelectWay(bool isOneKey, int chapterId = 1) const;
    void setSelectTime(int choice, bool isOneKey, int chapterId = 1);
    int getSelectTime(bool isOneKey, int chapterId = 1) const;
    void setSaveGood(GoodsId goodsId) { _picked.push_back(goodsId); }
    void cancelGood(GoodsId goodsId);
    void setClearGood() { _picked.clear(); }
    const std::vector<GoodsId>& pickedGoods() const { return _picked; }

private:
    // A record of a chapter that no row has is logged and left out.
    bool takeRecord(const M_Travel::Record& record);

    std::map<int, M_Travel::Record> _records;
    std::map<int, M_Travel::ChapterLog> _logs;
    std::vector<M_Travel::PlanEntry> _plan;
    std::map<int, TravelChoice> _oneKey;
    TravelChoice _single;
    std::vector<GoodsId> _picked;
};

}  // namespace cloudstep
