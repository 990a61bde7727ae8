// The badges of the friend screen's tabs, and with them of the main screen's friend button.
#include "game/social/friend/friend_reddots.h"

#include <algorithm>

#include "game/social/friend/friend_ctrl.h"
#include "game/social/friend/friend_windows.h"
#include "game/stores/number/number_model.h"
#include "game/stores/open/function_open_model.h"
#include "game/stores/open/open_model.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/reddot/reddot_rules.h"

namespace cloudstep {
namespace {

// The three badge ids are written one by one in friendRd, so each tab's badge rises and clears
// apart from the other two.
constexpr int kGiveDot = 2702;
constexpr int kApplyDot = 2703;
constexpr int kLingqiDot = 2704;

// Tells whether at least one box of the given track is ready to claim. Until the player's own
// stage data is there the answer is false, so no badge is raised from boxes not yet known.
bool stageClaimable(const FriendModel& friends, LingqiTrack track) {
    if (!friends.getSelfStageData()) return false;
    const std::vector<StageRewardRow> rows =
        track == LingqiTrack::SEND ? friends.getSendStageInfo() : friends.getRecvStageInfo();
    return std::ranges::any_of(rows, [](const StageRewardRow& row) { return row.state == StageState::CLAIMABLE; });
}

// A friend whose canSend is absent counts as one who can't be given to.
bool canGive(const FriendModel& friends) {
    return std::ranges::any_of(friends.getFriendLst(),
                               [](const Friend& entry) { return entry.canSend.orElse(false); }) ||
           stageClaimable(friends, LingqiTrack::SEND);
}

// Gifts to take while receiving tries are left, or a receiving box to claim.
bool canReceive(const FriendModel& friends) {
    // Waiting gifts alone are not enough: with 3 gifts and 0 receipts left this half is false, and
    // only a claimable receiving box can raise the badge.
    return (!friends.getLingQiLst().empty() && model<NumberModel>().getCurCountByType(kLingqiReceipts) > 0) ||
           stageClaimable(friends, LingqiTrack::RECV);
}

}  // namespace

void friendRd() {
    // While the friend button is not open and visible, the dots keep whatever value they had; they
    // are not cleared here.
    if (!RedDotModel::openVisible("btnHaoYou", sys_friend.name)) return;
    const FriendModel& friends = model<FriendModel>();
    redDots().setRedDot(kGiveDot, canGive(friends));
    redDots().setRedDot(kApplyDot, !friends.getApplyLst().empty());
    redDots().setRedDot(kLingqiDot, canReceive(friends));
    // Sent once, after all three dots hold their new values.
    redDots().sendUpEvent();
}

void installFriendRedDots() {
    redDotRules().watch([] {
        FriendModel& friends = model<FriendModel>();
        for (Event<>* event :
             {&friends.EVENT_FRIEND_LST, &friends.EVENT_APPLY_LST, &friends.EVENT_LING_QI, &friends.EVENT_STAGE_DATA}) {
            event->subscribe([] { friendRd(); });
        }
        // Asked for after the subscriptions, so that an event raised by the answer finds friendRd
        // listening.
        ctrl<FriendCtrl>().reqSelfStageData();
    });
}

}  // namespace cloudstep
