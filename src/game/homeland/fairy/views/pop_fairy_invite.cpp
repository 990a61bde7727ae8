// The friends who may be asked to guide the player's training disciples, online and not yet asked first.
#include "game/base/quality.h"
#include "game/common/item/head_cell.h"
#include "game/homeland/fairy/fairy_lotus_windows.h"
#include "game/homeland/fairy/fairy_rules.h"
#include "game/homeland/xuanjing/xuanjing_ctrl.h"
#include "runtime/text_format.h"
#include "ui/components/list_of.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

using FairyInviteFriend = M_Homeland::FriendHomeland;

// Lists the friends who can be asked for guidance and sends the invitations. The list is created
// once with its row template; redraw then takes the friends from XuanJingModel, has them sorted
// and hands them to the list, which calls fill for each row. EVENT_FAIRY_FRIEND is what asks for a
// new drawing, so a row shows the state last read into the model, not the press itself.
class PopFairyInvite : public View<> {
    void initWidget() override {
        widget("pnlNoFriend").setVisible(false);
        _rows.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlTiao1"), .interval = 16},
                     [this](TableViewCell& row, const FairyInviteFriend& one, int) { fill(row, one); });
    }

    void initEventFunc() override {
        refreshOn(model<XuanJingModel>().EVENT_FAIRY_FRIEND);
        // The recommended players, where friends are made.
        onClick("btnGoto", [] { viewMgr().showUI("pop_friend_referrals"); });
    }

    void redraw() override {
        std::vector<FairyInviteFriend> friends = sortGuidanceFriends(model<XuanJingModel>().getDirectFriendList());
        // Must come before the set below, which moves the friends out and leaves nothing reliable
        // to test.
        widget("pnlNoFriend").setVisible(friends.empty());
        _rows.set(std::move(friends), true);
    }

    void fill(TableViewCell& row, const FairyInviteFriend& one) {
        const M_Homeland::RoleInfo& info = *one.roleInfo;
        Widget& head = row.widget("pnlHead");
        // A row may be filled more than once, and the new head would otherwise be stacked on the
        // former one.
        head.removeAllChildren();
        auto& face = head.add<HeadCell>();
        face.setPosition(head.getContentSize().at({0.5F, 0.5F}));
        face.updateData({.iconId = info.icon.orElse(0), .quality = info.quality.orElse(1)});
        Text& name = row.text("txtName");
        name.setString(info.nickname.orElse(""));
        name.setTextColor(getColorByQuality(info.quality.orElse(1)));
        row.text("txtDengJiV").setString(numberText(info.level.orElse(1)));
        row.text("txtGongLiV").setString(numberText(info.fightPoint.orElse(0)));
        row.text("txtLianMengV").setString(info.guildName.has() ? *info.guildName : std::string("无"));
        const bool online = one.onlineStatus.orElse(0) == 1;
        const bool invited = one.invited.orElse(false);
        // Exactly one of the three marks is visible. Being offline outweighs having been invited:
        // a friend with invited set and onlineStatus 0 shows imageOut alone.
        row.widget("btnInvite").setVisible(online && !invited);
        row.widget("imageYet").setVisible(online && invited);
        row.widget("imageOut").setVisible(!online);
        // The id is copied into the handler because the press comes long after fill has returned.
        // The friends' list is asked for right after the invitation, so that the invited mark can
        // come from the data.
        row.widget("btnInvite").setClickFunc(guard([roleId = *one.roleId] {
            ctrl<XuanJingCtrl>().reqFairyInviteDirect(roleId);
            ctrl<XuanJingCtrl>().helpDirectFriendList();
        }));
    }

    ListOf<FairyInviteFriend> _rows;
};

}  // namespace

VIEW_CLASS(pop_fairy_invite, PopFairyInvite, {.desc = "邀请点拨", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
