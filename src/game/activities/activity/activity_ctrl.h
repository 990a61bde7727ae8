// The activities' traffic with the server: the two loads at login, the pushes that keep the model current, and
// reqOperate, the one request by which every activity row is claimed, bought, signed, shared or played.
#pragma once

#include <string>
#include <variant>

#include "game/activities/activity/activity_model.h"
#include "game/base/ctrl_base.h"

namespace cloudstep {

// A make-up of a missed play: which day, which row, how many times, and what one time gives.
struct RecoverClaim {
    int rType = 1;  // 1 yesterday, 2 the day before.
    int index = 0;
    std::int64_t buyedTimes = 1;
    std::variant<std::string, GoodsAmounts> reward;  // A text is toasted; goods are shown, times rewardTimes.
    std::int64_t rewardTimes = 1;
};

class ActivityCtrl : public Ctrl<ActivityModel> {
public:
    void init();

    // Sends both loads; gives the number of their replies.
    int getAllInfo();
    void reqActs();
    void getConf();
    void reqOperate(ActivityOperateRequest claim);

    // kind "YBWL" keeps the role's own count, "QMFL" the server's and opens the welfare popup.
    void getActBuyNum(int actId, const std::string& kind);
    void getSevenQuotaConf(int subId);
    // The group buy's server-wide counts.
    void getExtraData(int actId);
    void getCSBZSeekingLog();
    void getResourceRecoverData();
    void reqRecoverAward(const RecoverClaim& claim);

    // Opens the daily hub on that activity's page, when the hub's system is open.
    void jumpDailyActivity(int actId);

private:
    void onClaimed(const ActivityOperateRequest& claim, const M_Activity::OperateReply& reply);
    void onSubData(const ActivityState& pushed);

    struct CsbzLog {
        std::vector<M_Activity::LogRow> all;
        std::vector<M_Activity::LogRow> own;
        bool allEnded = false;
        bool ownEnded = false;
    };
    void fetchLogPage(const std::shared_ptr<CsbzLog>& log, int type, int page);
    std::shared_ptr<CsbzLog> _csbzLog;
};

}  // namespace cloudstep
