// The player that a search found, with the way to ask them to be friends.
#include "game/base/quality.h"
#include "game/common/item/head_cell.h"
#include "game/social/friend/friend_ctrl.h"
#include "game/social/friend/friend_windows.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Shows the player passed in as args and offers to send them a friend request. The add button
// leaves the popup open; it closes when FriendModel raises EVENT_APPLIED, or at once when btnDel
// is pressed.
class PopFriendMsgAdd : public View<M_Relation::Friend> {
    void initWidget() override {
        const Friend& found = args();
        Text& name = text("txtName");
        name.setString(*found.nickname);
        // A player without a quality is coloured as quality 1, the same fallback that the head
        // icon below uses.
        name.setTextColor(getColorByQuality(found.quality.orElse(1)));
        text("txtDengJiV").setString(*found.level);
        text("txtZhanLiV").setString(*found.fightPoint);
        text("txtLianMengV").setString(found.guildName.has() ? *found.guildName : std::string("暂无"));
        text("txtPaiHangV").setString(*found.ranked);
        child<HeadCell>("imgIcon").updateData(
            {.iconId = *found.icon, .frameId = *found.border, .quality = found.quality.orElse(1)});
    }

    void initEventFunc() override {
        // The role id is read from args when the button is pressed, so nothing has to be captured
        // but the view.
        onClick("btnAdd", [this] { ctrl<FriendCtrl>().applicationFriend(args().roleId); });
        onClick("btnDel", [this] { close(); });
        addModelEvent(model<FriendModel>().EVENT_APPLIED, [this] { close(); });
    }
};

}  // namespace

VIEW_CLASS(pop_friend_msg_add, PopFriendMsgAdd,
           {.desc = "查找结果", .wtype = VC::POPUP, .open = VC::TOBIG, .close = true})

}  // namespace cloudstep
