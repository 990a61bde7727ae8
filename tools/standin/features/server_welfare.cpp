// The server-wide welfare: one pack of real money in the role's tier, the yuanbao it gives back at role levels, and
// the rewards that every role claims once enough of the server has bought.
#include "game/activities/activity/activity_config.h"
#include "pb/activity.h"
#include "pb/charge.h"
#include "pb/errors/activity.h"
#include "standin/feature.h"
#include "standin/features/activity.h"
#include "standin/features/bag.h"
#include "standin/features/recharge.h"
#include "standin/features/role.h"

namespace cloudstep::standin {
namespace {

using M_Activity::ActivityState;
using M_Activity::OperateReply;
using M_Activity::OperateRequest;
using M_Activity::SubState;

constexpr int kServerWelfare = 10007;
// New roles stand in the first tier, whose pack is the product 9.
constexpr std::int64_t kFirstTier = 1;
// The other roles of the server who have bought their pack.
constexpr std::int64_t kOtherBuyers = 7;

struct Tally {
    std::int64_t others = kOtherBuyers;
};

bool boughtServerWelfare(const ActivityState& state) {
    return state.extraData->size() > 1 && (*state.extraData)[1] == 1;
}

std::int64_t buyers(Player& player) {
    return player.state<Tally>().others + (boughtServerWelfare(dailyStateOf(player, kServerWelfare)) ? 1 : 0);
}

void seedServerWelfare(Player& player) {
    const ActivityConfRow& tier = localActRows(kServerWelfare)->at(kFirstTier);
    dailyStateOf(player, kServerWelfare).extraData = {tier.number("chargeId"), 0, kFirstTier};
}

const ActivityConfRow& rowOfServerWelfare(std::int64_t subId) {
    const SharedActRows rows = localActRows(kServerWelfare);
    const auto found = rows->find(static_cast<int>(subId));
    require(subId > 0 && found != rows->end(), ActivityError::cantJoin);
    return found->second;
}

// A level row of the role's tier gives its yuanbao once the pack is bought and the level reached; a buyer-count row
// gives its reward to everyone once the server's buyers reach its count.
OperateReply claimServerWelfare(Player& player, ActivityState& state, const OperateRequest& asked) {
    const ActivityConfRow& row = rowOfServerWelfare(asked.subId);
    const std::int64_t type = row.number("type");
    require(type == 2 || type == 3, ActivityError::cantJoin);
    const auto held = state.subList->find(asked.subId);
    if (type == 2) {
        require(boughtServerWelfare(state), ActivityError::notBuyOrExpire);
        require(row.number("extraData") == (*state.extraData)[2], ActivityError::cantJoin);
        require(held == state.subList->end() || !held->second.finish, ActivityError::hadFinish);
        require(levelOf(player) >= row.number("params"), ActivityError::notFinish);
    } else {
        require(held == state.subList->end(), ActivityError::hadFinish);
        require(buyers(player) >= row.number("params"), ActivityError::notFinish);
    }
    const SubState taken{.subId = asked.subId, .finish = true, .complete = true};
    state.subList.edit()[asked.subId] = taken;
    const std::vector<Goods> granted = grant(player, row.rewardColumns(2));
    player.push(M_Activity::synSubData, {.actId = kServerWelfare, .subList = {{asked.subId, taken}}});
    return {.goodsList = granted};
}

// The role's pack paid: it counts among the buyers, and its level rows wait to be claimed.
void onPaid(Player& player, std::int64_t productId) {
    ActivityState& state = dailyStateOf(player, kServerWelfare);
    if (state.extraData->empty() || (*state.extraData)[0] != productId || boughtServerWelfare(state)) return;
    std::vector<std::int64_t> marks = *state.extraData;
    marks[1] = 1;
    state.extraData = marks;
    player.push(M_Activity::synSubData, {.actId = kServerWelfare, .extraData = marks});
}

}  // namespace

STANDIN_FEATURE(server_welfare) {
    onNewRole(seedServerWelfare);
    onActivityClaim(kServerWelfare, claimServerWelfare);
    onActivityBuyers(kServerWelfare, [](Player& player) {
        const std::int64_t count = buyers(player);
        return M_Activity::BuyNum{.totalBuyNum = count, .roleBuyNum = count};
    });
    onCharged("server_welfare",
              [](Player& player, std::int64_t productId, const M_Charge::ChargeRecord&) { onPaid(player, productId); });
}

}  // namespace cloudstep::standin
