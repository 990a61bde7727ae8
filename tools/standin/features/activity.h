// Opening, ending and configuring a role's activities, as the server's schedule would.
#pragma once

#include <functional>
#include <string>

#include "game/activities/activity/activity_config.h"
#include "pb/activity.h"
#include "standin/player.h"

namespace cloudstep::standin {

// A limited activity begins and runs for that many days.
void beginLimited(Player& player, int actId, int days);
void endLimited(Player& player, int actId);
void endAllLimited(Player& player);
// The role comes on a new day: the login counts grow, and the sign-in and the banquet wait again.
void newLoginDay(Player& player);
// The daily activity leaves the daily hub.
void hideDaily(Player& player, int actId);
// New configuration of an activity; with `data` its rows too, as the server writes them.
void configure(Player& player, int actId, std::int64_t bTime, std::int64_t eTime, const std::string& data = {});

// A feature that answers the claims of one activity itself: it gets the role's state of it to change and push.
using ActivityClaim =
    std::function<M_Activity::OperateReply(Player&, M_Activity::ActivityState&, const M_Activity::OperateRequest&)>;
void onActivityClaim(int actId, ActivityClaim claim);
// A feature that counts the buyers of one activity itself, for the buyer-count request.
using ActivityBuyers = std::function<M_Activity::BuyNum(Player&)>;
void onActivityBuyers(int actId, ActivityBuyers count);
// A limited activity running from bTime to eTime with that state, set before the role logs in; nothing is pushed.
void seedLimited(Player& player, M_Activity::ActivityState state, std::int64_t bTime, std::int64_t eTime);
// The role's state of a limited activity, or none when it is not running.
M_Activity::ActivityState* limitedStateOf(Player& player, int actId);
// The rows of an activity as the role's client reads them: those the server configured, else the local table.
SharedActRows actRowsOf(Player& player, int actId);
// The role's configuration record of a limited activity, or none.
const M_Activity::ConfRecord* limitedConfOf(Player& player, int actId);
// The role's state of a daily activity, made empty when it has none.
M_Activity::ActivityState& dailyStateOf(Player& player, int actId);

}  // namespace cloudstep::standin
