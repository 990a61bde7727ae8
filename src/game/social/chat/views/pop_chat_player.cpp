// The card of a player whose head was tapped in the chat: who they are, and what the player may do with them.
#include "game/base/relations.h"
#include "game/base/windows/chat_windows.h"
#include "game/base/windows/dialog_windows.h"
#include "game/common/item/head_cell.h"
#include "game/social/chat/chat_ctrl.h"
#include "game/social/chat/chat_view_util.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/components/peer_text.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// The argument is the chat line itself, so name, level, rank and power are those the line carried,
// not values looked up when the card opens.
class PopChatPlayer : public View<M_Chat::Line> {
    void initWidget() override {
        const M_Chat::SenderCard& card = args().sendRoleInfo;
        const int quality = ChatViewUtil::senderQuality(args());
        text("txtName").setString(ChatViewUtil::shownName(*card.nickname));
        text("txtName").setTextColor(colorToRGB(ChatConst::nameColor(quality)));
        text("txtLevel").setString(fillText("Lv.$1", card.level.has() ? *card.level : 1));
        text("txtRank").setString(fillText("$1", card.ranked.has() ? *card.ranked : 0));
        text("txtPower").setString(fillText("$1", card.fightPoint.has() ? *card.fightPoint : 0));
        text("txtGuild")
            .setString(card.guildName.has() && !card.guildName->empty() ? ChatViewUtil::shownName(*card.guildName)
                                                                        : "无");
        text("txtId").setString(fillText("ID:$1", args().senderRoleId->value()));
        child<HeadCell>("head").updateData(
            {.iconId = card.icon, .frameId = card.border, .level = 0, .quality = quality});

        const Relations& relations = service<Relations>();
        // These relation hooks may be unset. Hiding the button of an unset hook matters because
        // initEventFunc binds the clicks without testing them again.
        widget("btnFriend").setVisible(bool(relations.searchRole));
        widget("btnBlock").setVisible(bool(relations.addEnemy));
        widget("btnPlay").setVisible(bool(relations.compete));
    }

    void initEventFunc() override {
        // The handlers capture their own copies of the id and the nickname, so they don't depend
        // on the line once they are bound.
        const RoleId roleId = args().senderRoleId;
        const std::string nickname = args().sendRoleInfo->nickname;
        onClick("btnFriend", [nickname] { service<Relations>().searchRole(nickname); });
        onClick("btnBlock", [this] { confirmBlock(); });
        onClick("btnPrivateChat", [this, roleId, nickname] {
            // An open chat is closed and shown again with p2p set, and the private peer is handed
            // to the model after that. The card closes itself last, once its work is done.
            viewMgr().closeUI(firstInstance(pop_chat));
            viewMgr().showUI(pop_chat, {.p2p = true});
            model<ChatModel>().setPrivateInfo({.senderRoleId = roleId, .receiverName = nickname}, true);
            close();
        });
        onClick("btnLineup", [roleId] { service<Relations>().showLineup(roleId); });
        onClick("btnPlay", [this, roleId] {
            service<Relations>().compete(roleId);
            viewMgr().closeUI(firstInstance(pop_chat));
            close();
        });
        onClick("btnReport", [this] {
            // The whole line goes into the report, so it is read from args() before the card
            // closes.
            ctrl<ChatCtrl>().whistleBlowing(args());
            close();
        });
    }

    // Nothing is blocked here: addEnemy runs from cb2, the callback for the second button, and the
    // first button has none. The name carries its own font tag in the sender's quality colour, set
    // between two black pieces of the question. The callback holds just the id.
    void confirmBlock() {
        const RoleId roleId = args().senderRoleId;
        const std::string name = fillText("<font color=$1 outline=#211d29,2 >$2 </font>",
                                          std::string(ChatConst::nameColor(ChatViewUtil::senderQuality(args()))),
                                          ChatViewUtil::senderName(args()));
        viewMgr().showUI(pop_two_btn,
                         {.desc = "<font color=#000000 >您确定将对方 </font>" + name +
                                  "<font color=#000000 >加入黑名单吗？届时您将无法收到来自对方的聊天和信件</font>",
                          .title = "黑名单",
                          .btnStr = {"取  消", "确  定"},
                          .cb2 = guard([roleId] { service<Relations>().addEnemy(roleId, {}); })});
    }
};

}  // namespace

VIEW_CLASS(pop_chat_player, PopChatPlayer, {.desc = "玩家信息", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
