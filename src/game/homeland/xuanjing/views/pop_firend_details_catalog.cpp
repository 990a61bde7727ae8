// A friend of the homeland's sidebar: their lineup, a visit to their homeland, a private chat.
#include "game/base/quality.h"
#include "game/base/relations.h"
#include "game/common/item/head_cell.h"
#include "game/homeland/xuanjing/xuanjing_ctrl.h"
#include "game/homeland/xuanjing/xuanjing_windows.h"
#include "game/stores/open/function_open_model.h"
#include "game/stores/open/open_ctrl.h"
#include "runtime/text_format.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Fills a card from the friend record in its arguments and offers three actions on it. initWidget
// first closes another card that is still up, then sets the texts, the head and the chat button.
// initEventFunc binds btn1 to the lineup, btn2 to visit() and btn3 to a private chat. visit()
// either stops and leaves the card open, or sends the request, closes the card and runs the
// caller's callback.
class PopFirendDetailsCatalog : public View<FriendCardArgs> {
    void initWidget() override {
        // One card at a time: a newer one takes the place of the one shown.
        if (ViewBase* shown = viewMgr().findShowPopUI("pop_firend_details_catalog1"); shown && shown != this) {
            viewMgr().closeUI(shown->getUiName());
        }
        // The card stands beside the sidebar's head, which stays in sight.
        enableMask(true, 0);
        // The record must carry roleInfo with level, nickname, icon and border set, as these are
        // read unchecked. The guild name and the quality may be missing.
        const M_Homeland::RoleInfo& info = *args().friendRecord.roleInfo;
        text("txtLevel").setString(fillText("$1级", *info.level));
        text("txtGuild")
            .setString(info.guildName.has() && !info.guildName->empty() ? *info.guildName : std::string("暂无"));
        Text& name = text("txtName");
        name.setString(*info.nickname);
        name.setTextColor(getColorByQuality(info.quality.orElse(1)));
        Widget& holder = widget("pnlHead");
        auto& head = holder.add<HeadCell>();
        head.setPosition(holder.getContentSize().at({0.5F, 0.5F}));
        head.updateData({.iconId = *info.icon, .frameId = *info.border});
        head.setTouchEnabled(false);
        // The chat is a hook that may be unset: the button is hidden then, and its handler tests
        // the hook again before calling it.
        button("btn3").setVisible(static_cast<bool>(service<Relations>().openPrivateChat));
    }

    void initEventFunc() override {
        const RoleId roleId = *args().friendRecord.roleId;
        onClick("btn1", [roleId] { service<Relations>().showLineup(roleId); });
        onClick("btn2", [this] { visit(); });
        onClick("btn3", [this] {
            if (service<Relations>().openPrivateChat) {
                service<Relations>().openPrivateChat(*args().friendRecord.roleId,
                                                     *args().friendRecord.roleInfo->nickname);
            }
        });
    }

    void visit() {
        // Being in some friend's homeland is not enough: the tip needs the friend shown there to
        // be this card's friend.
        const auto& shown = model<XuanJingModel>().getFriendData();
        if (model<XuanJingModel>().getXjFriendTag() && shown && shown->roleId == args().friendRecord.roleId) {
            return viewMgr().showTip("您已经在该好友的门派内了");
        }
        if (!ctrl<OpenCtrl>().isFuncOpen(systemOf("btn_see", unit_xuanjing_friend.name))) return;
        ctrl<XuanJingCtrl>().reqFriendHomeland(args().friendRecord);
        // The callback is copied out before close(), so running it afterwards doesn't depend on
        // the arguments of a closed view.
        const Callback<> after = args().cbk;
        close();
        after();
    }
};

}  // namespace

VIEW_CLASS(pop_firend_details_catalog, PopFirendDetailsCatalog, {.desc = "好友操作", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
