// The players that the server recommends, refreshed at most every ten seconds.
#include "game/social/friend/friend_ctrl.h"
#include "game/social/friend/friend_windows.h"
#include "game/social/friend/views/friend_rows.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Lists recommended players and limits how often the list can be requested. The model holds the
// list and the time of the last recommendation; its event leads to redraw, which fills the rows
// and starts the countdown. The countdown keeps the update button disabled and runs itself again
// until the wait is over.
constexpr std::int64_t kCooldown = 10;
constexpr double kCountdownStep = 0.5;

class PopFriendReferrals : public View<> {
    void initWidget() override {
        // Opening the popup again within the cooldown sends no new request.
        if (secondsLeft() <= 0) ctrl<FriendCtrl>().getRecommendedFriend();
        _entries.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlTiao1"), .interval = 16},
                        [this](TableViewCell& row, const Friend& entry, int) { fillRow(row, entry); });
    }

    void initEventFunc() override {
        onClick("btnUpdate", [] { ctrl<FriendCtrl>().getRecommendedFriend(); });
        refreshOn(model<FriendModel>().EVENT_TUIJIAN);
    }

    // Nothing is left to wait before the first recommendation.
    static std::int64_t secondsLeft() {
        // With a last time of 100 and a server time of 104, 100 + 10 - 104 leaves 6 seconds; zero
        // or less means that a request is allowed.
        const std::optional<std::int64_t> last = model<FriendModel>().getTuiJianTime();
        return last ? *last + kCooldown - serverTime().getTime() : 0;
    }

    void redraw() override { showList(); }

    void showList() {
        _entries.set(model<FriendModel>().getTuiJianLst());
        widget("txtEmpty").setVisible(_entries.empty());
        countDown();
    }

    void countDown() {
        const std::int64_t left = secondsLeft();
        button("btnUpdate").setEnabled(left <= 0);
        text("txtClickTime").setVisible(left > 0);
        if (left <= 0) return;
        text("txtClickTime").setString(fillText("冷却时间$1秒", left % 60));
        // The next run is set after the early return above, so the chain ends with the run that
        // enables the button.
        timerAfter(kCountdownStep, "countDown", [this] { countDown(); });
    }

    void fillRow(TableViewCell& row, const Friend& entry) {
        fillPlayerRow(row, entry);
        const RoleId roleId = entry.roleId;
        // The handler outlives this call and entry is just a reference, so the id is copied.
        row.onClick("btnAdd", [this, roleId] {
            ctrl<FriendCtrl>().applicationFriend(roleId);
            model<FriendModel>().removeTuiJian(roleId);
            _entries.set(model<FriendModel>().getTuiJianLst(), true);
        });
    }

    ListOf<Friend> _entries;
};

}  // namespace

VIEW_CLASS(pop_friend_referrals, PopFriendReferrals,
           {.desc = "系统推荐", .wtype = VC::POPUP, .open = VC::TOBIG, .close = true})

}  // namespace cloudstep
