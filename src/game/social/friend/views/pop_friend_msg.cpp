// Another player's card: who they are, and what the player can do with them.
#include "game/base/quality.h"
#include "game/base/relations.h"
#include "game/base/windows/dialog_windows.h"
#include "game/common/item/head_cell.h"
#include "game/social/friend/friend_ctrl.h"
#include "game/social/friend/friend_windows.h"
#include "game/stores/open/function_open_model.h"
#include "game/stores/open/open_model.h"
#include "runtime/text_format.h"
#include "ui/components/peer_text.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// The card shows what its arguments carry and asks FriendModel only whether the two are friends.
// Buttons that change the relation go through a question first; the chat and alliance buttons
// depend on functions other features put into Relations.
class PopFriendMsg : public View<PlayerCard> {
    void initWidget() override {
        const PlayerCard& card = args();
        Text& name = text("txtName");
        name.setString(card.nickname);
        name.setTextColor(getColorByQuality(card.quality));
        text("txtDengJiV").setString(card.level);
        text("txtZhanLiV").setString(card.fightPoint);
        text("txtPanHangV").setString(card.ranked);
        text("txtLianMengV").setString(card.guildName.value_or("暂无"));
        child<HeadCell>("imgIcon").updateData({.iconId = card.icon, .frameId = card.border, .quality = card.quality});
        // Read once, when the card opens: exactly one of the add and delete buttons is shown.
        const bool isFriend = model<FriendModel>().isFriend(card.roleId);
        widget("btnTianJia").setVisible(!isFriend);
        widget("btnShanChu").setVisible(isFriend);
        // The click handler calls openPrivateChat without testing it, so the button must stay
        // hidden while no function is set.
        widget("btnSiLiao").setVisible(static_cast<bool>(service<Relations>().openPrivateChat));
        // Offered only to a player without an alliance, and, as with the chat, only while there is
        // a function to call.
        widget("btnYaoQing").setVisible(!card.guildName && service<Relations>().inviteToAlliance);
    }

    void initEventFunc() override {
        // The handlers keep their own copy of the id, so they can use it without going back to the
        // arguments.
        const RoleId roleId = args().roleId;
        onClick("btnTianJia", [this, roleId] {
            confirm("添加好友", "您确定添加好友 ", "?", guard([this, roleId] {
                        // The card closes as soon as the request is made, without waiting for the
                        // answer.
                        ctrl<FriendCtrl>().applicationFriend(roleId);
                        close();
                    }));
        });
        onClick("btnShanChu", [this, roleId] {
            // The card is not closed here: that happens when EVENT_LEFT_FRIENDS arrives with this
            // id, so a refused deletion leaves it open.
            confirm("删除好友", "您确定删除好友 ", "?", guard([roleId] { ctrl<FriendCtrl>().delFriend(roleId); }));
        });
        onClick("btnLaHei", [this, roleId] {
            confirm("黑名单", "您确定将对方 ", "加入黑名单吗？届时您将无法收到来自对方的聊天和信件", guard([roleId] {
                        // Only once it has worked: a refusal shows its own text instead.
                        ctrl<FriendCtrl>().addEnemy(roleId, [] { viewMgr().showTip("已添加好友至黑名单"); });
                    }));
        });
        onClick("btnSiLiao", [this, roleId] { service<Relations>().openPrivateChat(roleId, args().nickname); });
        onClick("btnChaKan", [roleId] { ctrl<FriendCtrl>().reqPlayerLineupShow(roleId); });
        onClick("btnQieCuo", [this, roleId] {
            // Closed before the request; the id needed after it is the handler's own copy.
            close();
            ctrl<FriendCtrl>().compete(roleId);
        });
        onClick("btnYaoQing", [this] { invite(); });
        addModelEvent(model<FriendModel>().EVENT_LEFT_FRIENDS, [this, roleId](RoleId left) {
            // The event names whoever left the friends, so other ids must not close this card.
            if (left == roleId) close();
        });
    }

    // The name is the other player's own text, so it is never read as markup.
    std::string nameRun(std::string_view color, int size, std::string_view outline = {}) const {
        // Without an outline a single space ends the attributes; with one, the space also stands
        // before it, which keeps it apart from the colour.
        const std::string outlined = outline.empty() ? " " : fmt::format(" outline={} ", outline);
        return fmt::format("<font size={} color={}{}>{}</font>", size, color, outlined, escapeText(args().nickname));
    }

    // Builds the question from three runs, the name between the two texts. The name takes the
    // colour of the player's quality, the rest stays grey. The action is moved into the callback
    // of the second button, the confirming one, so it runs only from there.
    void confirm(const std::string& title, std::string_view before, std::string_view after, Callback<> onConfirmed) {
        const std::string desc = fmt::format("<font size=26 color=#454545 >{}</font>", before) +
                                 nameRun(QualityNoOutline16Color(args().quality), 26) +
                                 fmt::format("<font size=26 color=#454545 >{}</font>", after);
        viewMgr().showUI(pop_two_btn, {.desc = desc,
                                       .title = title,
                                       .btnStr = {"取  消", "确  定"},
                                       .cb2 = std::move(onConfirmed),
                                       .isClose = true,
                                       .size = Size{695, 375}});
    }

    void invite() {
        const std::optional<int> openLevel = OpenModel::getSystemOpenLv(systemOf("btnLianMeng", "sys_guild_main"));
        // When the alliance system has no open level, a player of any level can be invited.
        if (openLevel && args().level < *openLevel) return viewMgr().showTip("好友达到22级后可邀请加入道盟");
        const std::string tip = "<font size=24 color=#ffffff outline=#000000,2>你已成功邀请</font>" +
                                nameRun(getQuality16Color(args().quality), 24, "#000000,2") +
                                "<font size=24 color=#ffffff outline=#000000,2>加入本道盟</font>";
        // The finished text is handed over with the id rather than shown here, so the invited
        // player's name is already escaped and coloured in it.
        service<Relations>().inviteToAlliance(args().roleId, tip);
    }
};

}  // namespace

VIEW_CLASS(pop_friend_msg, PopFriendMsg, {.desc = "玩家信息", .wtype = VC::POPUP, .open = VC::TOBIG, .close = true})

}  // namespace cloudstep
