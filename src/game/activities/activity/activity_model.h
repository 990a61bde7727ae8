// What the server says of the activities: the role's state in each open daily and limited activity, the
// configuration that the server sends for them, and the small stores that single activities keep between a
// reply and their window. Every change is a named operation here; nothing else edits a record.
//
//     addModelEvent(model<ActivityModel>().EVENT_ACT({ActKind::Daily, 10004}), [this](const ActivityState&) {
//     refresh(); });
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/activities/activity/activity_config.h"
#include "game/activities/activity/activity_const.h"
#include "pb/activity.h"
#include "pb/resource_recover.h"
#include "runtime/model_base.h"

namespace cloudstep {

using ActivityState = M_Activity::ActivityState;
using ActivitySubState = M_Activity::SubState;
using ActivityConst::ActKind;

// Which activity's event: the daily or the limited one of an id.
struct ActEventKey {
    ActKind kind;
    int actId;

    auto operator<=>(const ActEventKey&) const = default;
};

// The claim request of every activity row. Only actId, subId and extraData travel; the rest stays here.
struct ActivityOperateRequest {
    int actId = 0;
    std::optional<int> subId;  // None for a claim of the whole activity.
    std::optional<std::vector<std::int64_t>> extraData;
    Callback<> cbk;          // After a success, once EVENT_GET_REWARD has been heard.
    Callback<> errorCBK;     // After a refusal, before its text shows.
    bool isQingXiu = false;  // The retreat claim of the draws with a retreat option.
    std::string fromUI;
};

// A claim that succeeded, with what the server gave back.
struct ActivityClaim {
    ActivityOperateRequest request;
    M_Activity::OperateReply data;
};

// The server's configuration of one activity as kept: its times, and its rows when it sent some it could read.
struct ActivityConfRecord {
    std::optional<std::int64_t> bTime;
    std::optional<std::int64_t> eTime;
    SharedActRows data;  // Null: the local table serves.
};

// A line of the caishen treasure log: one precious goods that someone found.
struct CsbzLogLine {
    GoodsAmount goodList;
    std::int64_t cTime = 0;
    std::string nickname;
    int quality = 0;
};

// A page of the god road; an end time of 0 marks a page not yet open.
struct GodRoadData {
    std::vector<ActivitySubState> pages;
    std::map<int, ActivitySubState> others;
};

// Platform, review and recharge switches that decide which activities are listed; set by the feature's install.
struct ActivityListing {
    std::function<bool()> isIos = [] { return false; };
    std::function<bool()> inReview = [] { return false; };
    std::function<bool()> noRecharge = [] { return false; };
};

class ActivityModel : public ModelBase {
public:
    // Out of line, as each source that reaches the model would otherwise compile the making and unmaking of all its
    // members again.
    ActivityModel();
    ~ActivityModel();

    // The event of one activity: EVENT_DAILY_<id> or EVENT_LIMIT_<id>. A daily event carries the pushed record
    // too. Red-dot rules listen on redDotEvent, which is served first.
    Event<ActivityState>& EVENT_ACT(ActEventKey key);
    Event<ActivityState>& redDotEvent(ActEventKey key);
    Event<> EVENT_LIMIT_MAIN;
    Event<> EVENT_SHOUCHONG_CLEAR;
    Event<int> EVENT_CLEAR_ACTIVITY;
    Event<int> EVENT_RED_ACTS_CONF;
    Event<ActivityClaim> EVENT_GET_REWARD;
    Event<M_Activity::BuyNum> EVENT_UPDATE_BUY_NUM;
    Event<int> EVENT_GET_CSBZ_LOG;
    Event<> EVENT_UPDATE_RES_RECOVER;
    // The group buy's server-wide counts have come, or the player's own tally has grown.
    Event<> EVENT_EXTRA_DATA;
    // A hub that is shown moves to the tab of this activity.
    Event<int> EVENT_CHOOSE_ACTIVITY;

    ActivityListing listing;

    // Merges from replies and pushes.
    void updateActsData(const M_Activity::Acts& reply);
    void updateDailyData(const ActivityState& pushed);
    void updateLimitData(const ActivityState& pushed);
    void updateActsSub(const ActivityState& pushed);
    void updateLimitState(std::int64_t flag, const std::map<std::int64_t, ActivityState>& list);
    void updateActsConf(const std::map<std::int64_t, M_Activity::ConfRecord>& list);
    void clearActivity(int actId);
    void cleardAilyData(int actId);
    void setReOperateCall(const ActivityClaim& claim);

    const ActivityState* getDailyDataById(int actId) const;
    const ActivityState* getLimitDataById(int actId) const;
    const ActivityConfRecord* getConfRecord(int actId) const;
    ActConfView getActConfigById(int actId) const;

    // Open tests, by which the main screen shows its activity buttons.
    bool IsDailyOpenActivity(int actId) const;
    bool IsLimtOpenActivity(int actId) const;
    bool isOpenBigpacks(int actId) const;
    bool isOpenSmsd() const;
    bool isHaveShouChong() const;
    bool isOpenSecondFlush() const;
    bool IsVisibleFuManReward(int actId) const;

    // The activities of the two hubs, in tab order.
    std::vector<int> getDailyActLs() const;
    std::vector<int> getLimitActLs() const;
    std::vector<int> getLimitActsBeside() const;

    static bool isGetReward(int subId, const std::map<std::int64_t, ActivitySubState>& subList);
    const ActivitySubState* setSubData(int actId, int subId) const;
    static std::string getMainIcon(std::optional<std::int64_t> iconId);
    static std::string getDiscipleIcon(GoodsId goodsId);
    // Rows of common_config that the first recharge and the fuman celebration read.
    static std::vector<int> getFirstFlushSceneId();
    static GoodsId getYinLingGoodsId();
    static GoodsId getJinLingGoodsId();
    static std::string getFuManDes();
    GodRoadData getGodRoadData() const;
    GoodsAmounts getActivityDrops(ActivityConst::ExtraDropType dropType) const;

    // Side stores.
    void setActBuyNum(const M_Activity::BuyNum& reply);
    const M_Activity::BuyNum& getActBuyNum() const { return _buyNum; }
    void updateSevenQuota(const M_Activity::BuyNum& reply, int subId) { _sevenQuota[subId] = reply.totalBuyNum; }
    const std::map<int, std::int64_t>& getSevenQuota() const { return _sevenQuota; }
    void setExtraData(const M_Activity::ExtraData& reply) {
        _extraData = reply;
        EVENT_EXTRA_DATA.fire();
    }
    const M_Activity::ExtraData& getExtraData() const { return _extraData; }
    void setYoGaBuyData(std::vector<Goods> goods) { _yogaGoods = std::move(goods); }
    const std::vector<Goods>& getYoGaBuyData() const { return _yogaGoods; }
    // A purchase of the player's own went through: the group-buy window redraws with it.
    void setYoGaBuyNumber(std::int64_t count, int subId) {
        _yogaTally[subId] += count;
        EVENT_EXTRA_DATA.fire();
    }
    const std::map<int, std::int64_t>& getYoGaBuyNumber() const { return _yogaTally; }
    void setYoGaBuyNumberNull() { _yogaTally.clear(); }
    const std::map<int, std::map<int, bool>>& getSmsdNewOpenTab() const { return _smsdNew; }
    void clearNewOpenTab() { _smsdNew.clear(); }
    void setShareBackData(int subId);
    void setCSBZLog(std::vector<M_Activity::LogRow> all, std::vector<M_Activity::LogRow> own);
    const std::array<std::vector<CsbzLogLine>, 2>& getSortedLog() const { return _csbzLog; }
    void setResourceRecoverData(const M_ResourceRecover::RecoverLists& reply);
    std::vector<M_ResourceRecover::RecoverRow> getRRDataYeaterday() const;
    std::vector<M_ResourceRecover::RecoverRow> getRRDataYeaterdayBefore() const;

private:
    struct ActEvents {
        Event<ActivityState> redDots;
        Event<ActivityState> pages;
    };

    void fireAct(ActEventKey key, const ActivityState& data, bool pagesToo = true);

    std::map<ActEventKey, std::unique_ptr<ActEvents>> _events;
    std::map<int, ActivityState> _daily;
    std::map<int, ActivityState> _limit;
    std::map<int, ActivityConfRecord> _conf;

    M_Activity::BuyNum _buyNum;
    std::map<int, std::int64_t> _sevenQuota;
    M_Activity::ExtraData _extraData;
    std::vector<Goods> _yogaGoods;
    std::map<int, std::int64_t> _yogaTally;
    std::map<int, std::map<int, bool>> _smsdNew;
    std::array<std::vector<CsbzLogLine>, 2> _csbzLog;
    M_ResourceRecover::RecoverLists _recover;
};

}  // namespace cloudstep
