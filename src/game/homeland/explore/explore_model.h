// The exploration as the client sees it: the events met on the board and which of them were looked at, today's gains,
// the last mini-game result, the robber fought, and what the board's walk is to show after a single throw (the walk
// flags and rewards) or a one-key throw (the kept reply). Events arrive with each throw and reload, and leave on the
// server's word.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "game/base/goods.h"
#include "game/homeland/explore/explore_config.h"
#include "pb/explore.h"
#include "runtime/model_base.h"

namespace cloudstep {

using ExploreEvent = M_Explore::Event;
using ExploreResult = M_Explore::Operated;

// A one-key throw's reply and whether it brought thieves, handed over when its award popup closes.
struct OneKeyResult {
    M_Explore::Explored reply;
    bool hasThieves = false;
};

// The four flags that a single throw leaves for the walk, in the order the walk reads them.
struct RoadEventState {
    bool event = false;
    bool specialReward = false;
    bool thief = false;
    bool normalReward = false;
};

// The robber challenged and what the fight brought.
struct RobbersRecord {
    std::string monsterName;
    int monsterQuality = 1;
    GoodsAmounts rewardList;
    std::int64_t eventId = 0;
};

// A one-key exploration summed up: the ordinary and special gains, one pair a goods in order of first gain, and per
// kind met its first event and how many were met, in order of first meeting.
struct OneKeySummary {
    GoodsAmounts normal;
    GoodsAmounts special;
    struct Met {
        ExploreEvent first;
        int count = 0;
    };
    std::vector<Met> events;
};
OneKeySummary summarise(const M_Explore::Explored& reply);

// Today's gains as the day popup lists them: goods of the new goods map first, then by count, larger first.
GoodsAmounts sortDayGains(GoodsAmounts gains, const std::map<GoodsId, GoodsAmount>& fresh);

// The yuanbao that the forging try bought as purchase `number` (from 1) costs; past the list, its last price.
Amount forgingPrice(std::int64_t number);

// Merges a pair into a list of one entry per goods id, in order of first gain.
void addGoods(GoodsAmounts& list, const GoodsAmount& pair);

class TanSuoModel : public ModelBase {
public:
    // The events were read again; with the chosen event id.
    Event<std::int64_t> EVENT_NUM_INFO_CHANGED;
    Event<> EVENT_LUYU_ADD;
    Event<> EVENT_LUYU_DELE;
    Event<std::int64_t> EVENT_DEL_ID;
    Event<> EVENT_LUYU_CHANGED;
    Event<ExploreResult> EVENT_UPDATE_OPERATE;
    Event<ExploreResult> EVENT_CAIQUAN_INFO_CHANGED;
    Event<ExploreResult> EVENT_ZHUJIAN_CHANGED;
    // A throw's reply came: the board reads its counts again. With the event that a single throw met, if any.
    Event<> EVENT_EXPLORED;
    Event<std::optional<std::int64_t>> EVENT_MET_EVENT;
    // A merchant or divination event is removed while its page may stand.
    Event<std::int64_t> EVENT_CONCLUDE;
    // An event operation was answered, well or not: the event pages take touches again.
    Event<> EVENT_OPERATE_DONE;

    // Events
    void setAllLst(const M_Explore::Info& reply);
    void addEventLst(const ExploreEvent& record);
    void delEventLst(std::int64_t eventId);
    // Not viewed first, then by id, the higher first.
    const std::vector<ExploreEvent>& getEventLst();
    const ExploreEvent* getEventFromId(std::int64_t eventId) const;
    void setJiuLeftNum(std::int64_t eventId, std::int64_t count);

    // Viewing
    void setEventLstRed(std::int64_t eventId);
    bool getRedMap(std::int64_t eventId) const { return !_viewed.contains(eventId); }
    void setChooseEventId(std::int64_t eventId) { _chosen = eventId; }
    std::int64_t getChooseEventId() const { return _chosen; }
    void setEnteredLuyu(bool entered) { _entered = entered; }
    bool isEnteredLuyu() const { return _entered; }

    // Today's gains
    void addDayReward(const GoodsAmount& pair);
    const GoodsAmounts& getDayReward() const { return _dayReward; }
    void clearDayReward();

    // Results
    void setOperateData(const ExploreResult& reply) { EVENT_UPDATE_OPERATE.fire(reply); }
    void setCaiQuanData(const ExploreResult& reply);
    // The kept result, when it names the chosen event.
    std::optional<ExploreResult> getCaiQuanData() const;
    void setZhuJian(const ExploreResult& reply) { EVENT_ZHUJIAN_CHANGED.fire(reply); }
    void setRobbersRewardData(std::optional<std::string> name, std::optional<int> quality);
    void setRobbersRewardListData(const GoodsAmounts& rewardList, std::int64_t eventId);
    const RobbersRecord& getRobbersRewardListData() const { return _robbers; }
    void operateDone() { EVENT_OPERATE_DONE.fire(); }

    // A throw's reply: the events, gains and what the walk shows. Answers whether its thieves are to be handed over
    // at once.
    bool setExplored(const M_Explore::Explored& reply, bool oneKey);

    // Walk flags
    RoadEventState getRoadEventState() const { return _road; }
    void setEventState() { _road.event = false; }
    void setSpecialReward() { _road.specialReward = false; }
    void setHaveThief() { _road.thief = false; }
    void setNormalReward() { _road.normalReward = false; }
    int getNewEventType() const { return _newEventType; }
    void setNorMalRewards(std::optional<GoodsAmounts> rewards) { _normalRewards = std::move(rewards); }
    void setSpecialRewards(std::optional<GoodsAmounts> rewards);
    void setCopySpecialRewardsNull() { _specialCopy.reset(); }
    // The goods that the walk flies into the gains button; it adds them to the new goods map.
    std::map<GoodsId, GoodsAmount> getNewNeedShowGoods();
    const std::map<GoodsId, GoodsAmount>& getPopNewNeedShowGoods() const { return _newGoods; }
    void setNewGoodsNull() { _newGoods.clear(); }

    // One-key
    const std::optional<OneKeyResult>& getOneTansuoData() const { return _oneKey; }

    // Tables
    static const ExploreRobber* getExploreThiefConf(int level, std::int64_t number);
    static const ExploreEvent4Row* getEventConfInfo(std::int64_t id);

private:
    bool admit(const ExploreEvent& record) const;

    std::vector<ExploreEvent> _events;
    std::set<std::int64_t> _viewed;
    std::int64_t _chosen = 0;
    bool _entered = false;
    GoodsAmounts _dayReward;
    std::optional<ExploreResult> _caiQuan;
    RobbersRecord _robbers;
    RoadEventState _road;
    int _newEventType = 0;
    std::optional<GoodsAmounts> _normalRewards;
    std::optional<GoodsAmounts> _specialRewards;
    std::optional<GoodsAmounts> _specialCopy;
    std::map<GoodsId, GoodsAmount> _newGoods;
    std::optional<OneKeyResult> _oneKey;
};

}  // namespace cloudstep
