// The friends who may be asked to tend the player's growing farms, or to plant the god farm.
#include "game/base/quality.h"
#include "game/common/item/head_cell.h"
#include "game/homeland/farmland/farmland_ctrl.h"
#include "game/homeland/farmland/farmland_windows.h"
#include "game/stores/open/function_open_model.h"
#include "game/stores/open/open_ctrl.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Shows the friends the model already holds and asks for a fresh list at the same time. The
// model's two friend events then redraw the rows, so an invitation turns its button into the
// invited mark without the popup touching the row itself.
class PopFarmlandInvite : public View<FarmInviteArgs> {
    void initWidget() override {
        text("txtDesc").setString(args().isShen ? "神农田只能邀请好友进行种植，成熟后，先摘取者获得的收益居多"
                                                : "邀请好友前来打理百草园,可以缩短您植物的成长时间。");
        _friends.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlCell"), .interval = 8},
                        [this](TableViewCell& row, const FarmFriendEntry& entry, int) { fillRow(row, entry.entry); });
        ctrl<FarmLandCtr>().helpFarmFriendList();
        _friends.set(model<FarmLandModel>().getFriendList(args().isShen));
    }

    void initEventFunc() override {
        FarmLandModel& farmland = model<FarmLandModel>();
        refreshOn(farmland.EVENT_INVITED_FRIEND, farmland.EVENT_FARMLAND_FRIEND);
        onClick("btnGoto", [this] {
            // If the friends' system is not open the click ends here, and this popup stays up.
            if (!ctrl<OpenCtrl>().isFuncOpen(systemOf("btnHaoYou", "sys_friend"))) return;
            viewMgr().showUI("sys_friend");
            viewMgr().closePopView();
        });
    }

    void redraw() override {
        _friends.set(model<FarmLandModel>().getFriendList(args().isShen), true);
        widget("pnlNoFriend").setVisible(_friends.empty());
    }

    void fillRow(TableViewCell& row, const FarmFriend& entry) {
        // A friend without a quality is drawn as quality 1.
        const int quality = static_cast<int>(entry.quality.orElse(1));
        Text& name = row.text("txtName");
        name.setString(*entry.nickname);
        name.setTextColor(getColorByQuality(quality));
        row.text("txtLevel").setString(fillText("$1级", *entry.level));
        row.text("txtPower").setString(numberText(*entry.fightPoint));
        row.text("txtGuild")
            .setString(entry.guildName.has() && !entry.guildName->empty() ? *entry.guildName : std::string("无"));
        dynamic_cast<HeadCell&>(row.widget("cellHead")).updateData({.iconId = *entry.icon, .quality = quality});
        // One of three marks shows in a row, and being offline outranks having been invited: an
        // entry with status 0 and invited true shows imgOffline alone.
        const bool online = entry.onlineStatus == 1;
        const bool invited = entry.invited.orElse(false);
        Widget& invite = row.widget("btnInvite");
        invite.setVisible(online && !invited);
        row.widget("imgInvited").setVisible(online && invited);
        row.widget("imgOffline").setVisible(!online);
        // The touch also reaches what lies under the button, so a drag that begins on it can still
        // scroll the list.
        invite.setSwallowTouches(false);
        // The kind of help follows the window's argument, so the same rows serve both the god farm
        // and the growing farms.
        const FarmLandConst::HELP_TYPE kind =
            args().isShen ? FarmLandConst::HELP_TYPE::Plant : FarmLandConst::HELP_TYPE::Other;
        // The handler keeps its own copy of the role id, because the entry is a reference that
        // need not outlive this call. It is set anew whenever the row is filled, so a row used for
        // another friend invites that friend.
        onClick(invite, [roleId = *entry.roleId, kind] { ctrl<FarmLandCtr>().inviteHelpFarm(roleId, kind); });
    }

    ListOf<FarmFriendEntry> _friends;
};

}  // namespace

VIEW_CLASS(pop_farmland_invite, PopFarmlandInvite, {.desc = "邀请好友", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
