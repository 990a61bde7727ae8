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

constexpr int kGiveDot = 2702;
constexpr int kApplyDot = 2703;
constexpr int kLingqiDot = 2704;

bool canGive(const FriendModel& friends) {
    if (std::ranges::any_of(friends.getFriendLst(), [](const Friend& entry) { return entry.canSend.orElse(false); })) {
        return true;
    }
    if (!friends.getSelfStageData()) return false;
    return std::ranges::any_of(friends.getSendStageInfo(),
                               [](const StageRewardRow& row) { return row.state == StageState::CLAIMABLE; });
}

}  // namespace

void friendRd() {
    if (!model<OpenModel>().isVisibleBtn(systemOf("btnHaoYou", sys_friend))) return;
    const FriendModel& friends = model<FriendModel>();
    redDots().setRedDot(kGiveDot, canGive(friends));
    redDots().setRedDot(kApplyDot, !friends.getApplyLst().empty());
    redDots().setRedDot(kLingqiDot,
                        !friends.getLingQiLst().empty() && model<NumberModel>().getCurCountByType(kLingqiReceipts) > 0);
    redDots().sendUpEvent();
}

void installFriendRedDots() {
    redDotRules().watch([] {
        FriendModel& friends = model<FriendModel>();
        for (Event<>* event :
             {&friends.EVENT_FRIEND_LST, &friends.EVENT_APPLY_LST, &friends.EVENT_LING_QI, &friends.EVENT_STAGE_DATA}) {
            event->subscribe([] { friendRd(); });
        }
        ctrl<FriendCtrl>().reqSelfStageData();
    });
}

}  // namespace cloudstep
