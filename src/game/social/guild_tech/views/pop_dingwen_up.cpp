// The upgrade of one technology: this level's effect and the next one's, and its cost in alliance funds.
#include "engine/widgets/image.h"
#include "game/base/goods/goods_icons.h"
#include "game/social/guild/guild_ctrl.h"
#include "game/social/guild_tech/guild_tech_rules.h"
#include "game/social/guild_tech/guild_tech_windows.h"
#include "game/stores/role/role_model.h"
#include "ui/components/html_label.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// Used here for the picture beside the cost; the funds themselves are judged from the alliance's
// details.
constexpr GoodsId kFunds{100025};

// Centred in its panel, wrapped at the panel's width or the text's own, whichever is less.
void showDesc(ViewBase& popup, std::string_view name, const std::string& markup) {
    HTMLLabel& label = popup.child<HTMLLabel>(name);
    label.setString(markup);
    // Measured after the text is set and before any wrapping width is given. With 300 of room, a
    // text 420 wide is wrapped at 300, while one 180 wide keeps its own width and so stays
    // centred.
    const float room = label.getParent()->getContentSize().width;
    if (label.getContentSize().width > room) label.setTextWidth(room);
}

class PopDingwenUp : public View<DingwenUpArgs> {
    void initWidget() override {
        // The role and the alliance as they stand now decide the button.
        _details = model<GuildModel>().getGuildDetails();
        _self = model<RoleModel>().getRoleId();
        const GuildTechnologyRow* row = config<GuildTechnologyRow>().find(args().id);
        // The next level is read from the row at id + 1: for row 7 that is row 8. `nextId` is
        // tested only for being there, so that whatever row follows a last level is not shown as
        // its next one.
        const GuildTechnologyRow* next = config<GuildTechnologyRow>().find(args().id + 1);
        text("txtName").setString(row ? row->name : std::string());
        showDesc(*this, "txtNow", row ? row->desc : std::string());
        showDesc(*this, "txtNext", row && row->nextId && next ? next->desc : std::string());
        text("txtCost").setString(row ? row->recNum : 0);
        image("imgFunds").loadTexture(iconMgr::getGoodsSmallIconPath(kFunds));
    }

    void initEventFunc() override {
        onClick("btnUp", [this] { upgrade(); });
        addModelEvent(model<GuildModel>().EVENT_EXIT_VIEW, [this] { close(); });
    }

    // A refusal is told as a tip and leaves the popup open; it closes by itself only once the
    // requests are sent.
    void upgrade() {
        const GuildTechnologyRow* row = config<GuildTechnologyRow>().find(args().id);
        const GuildTechnologyRow* next = config<GuildTechnologyRow>().find(args().id + 1);
        if (!row) return;
        switch (upgradeRefusal(*row, _details, _self)) {
            case UpgradeRefusal::noRight: return viewMgr().showTip("上仙，你没有该权限");
            case UpgradeRefusal::topLevel: return viewMgr().showTip("上仙，已升级至最高等级");
            case UpgradeRefusal::noFunds: return viewMgr().showTip("上仙，道盟资金不足");
            case UpgradeRefusal::none: break;
        }
        // Reached when the row names a next level but no row stands at id + 1. It must end here,
        // since `next->type` is read below.
        if (!next) return viewMgr().showTip("上仙，已升级至最高等级");
        GuildCtrl& guild = ctrl<GuildCtrl>();
        // The type sent is that of the next level's row, not the present one's. The two reads
        // follow the upgrade so that they can bring the raised level and the funds left; asked
        // before it, they would fetch the old state.
        guild.reqTechnologyUpLv(next->type);
        guild.getTechnologrData();
        guild.reqGuildDetail(model<RoleModel>().getGuildId());
        close();
    }

    // Copied as the popup opens and not refreshed here, so upgrade judges by the alliance as it
    // stood at that moment.
    GuildDetails _details;
    RoleId _self;
};

}  // namespace

VIEW_CLASS(pop_dingwen_up, PopDingwenUp, {.desc = "鼎纹升级", .wtype = VC::POPUP, .open = VC::TOBIG, .close = true})

}  // namespace cloudstep
