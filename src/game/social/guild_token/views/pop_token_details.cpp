// One token's details: what it gives, who holds it and in which hall, its guard's power and its first holder, with
// the rob button for another alliance's token.
#include "engine/widgets/image.h"
#include "game/base/quality.h"
#include "game/social/guild_token/guild_token_ctrl.h"
#include "game/social/guild_token/guild_token_windows.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// Draws one RobEntry once, at opening, and starts the loot from it. The entry must carry a row, as
// robEntries sees to, because initWidget dereferences it unchecked; the token's own fields may be
// missing and then show as "无" or 0.
class PopTokenDetails : public View<TokenDetailsArgs> {
    void initWidget() override {
        const RobEntry& entry = args().entry;
        const LingfuToken& token = entry.token;
        const LingfuRow& row = *entry.row;
        image("imgFrame").loadTexture(getGoodBgByQuality(row.quality));
        image("imgIcon").loadTexture(getLingfuIconPath(row.icon));
        Text& name = text("txtName");
        name.setString(row.name);
        name.setTextColor(QualityNoOutlineColor(row.quality));
        text("txtDesc").setString(row.txtDesc);
        text("txtLine1").setString(row.desc);
        text("txtLine2").setString(token.guildName.has() ? *token.guildName : std::string("无"));
        text("txtLine3").setString("永久");
        text("txtLine4").setString(token.branch > 0 ? GuildConst::branchName(token.branch) : std::string("无"));
        text("txtLine5").setString(numberText(token.fightPoint.orElse(0)));
        text("txtLine6").setString(token.firstGuildName.has() ? *token.firstGuildName : std::string("无"));
        // A placeholder has an empty token and so no first holder, which hides the button for it.
        // While the player's alliance name is unknown, heldBy is false and does not hide it.
        const bool robbable = !entry.heldBy(model<GuildModel>().getGuildName()) && token.firstGuildName.has();
        widget("btnRob").setVisible(robbable);
    }

    void initEventFunc() override {
        onClick("btnClose1", [this] { close(); });
        onClick("btnRob", [this] { rob(); });
        addModelEvent(model<TokenModel>().EVENT_LOOT_STARTED, [this] { close(); });
        addModelEvent(model<GuildModel>().EVENT_EXIT_VIEW, [this] { close(); });
    }

    void rob() {
        // Copied before close(), so that nothing below reads the popup's arguments once it is
        // closing.
        const RobEntry entry = args().entry;
        close();
        if (TokenModel::getTokenLastTimes() <= 0) return viewMgr().showTip("次数已经用完了");
        // Protection ends at the very second it names: with protectTime 1000, a server time of 999
        // refuses and 1000 lets the loot go on.
        if (entry.token.protectTime.orElse(0) - model<RoleModel>().getServerTime() > 0) {
            return viewMgr().showTip("该令符处于保护时间，无法抢夺");
        }
        if (entry.placeholder) return;
        const std::string guard =
            entry.token.branch > 0 ? GuildConst::branchName(entry.token.branch) + "守卫" : std::string();
        const std::int64_t lingfuId = entry.token.lingfuId;
        TokenCtrl& tokens = ctrl<TokenCtrl>();
        // The callback is wrapped by the controller's guard and not the popup's, since the popup
        // is already closed when the editor's fight button calls it. It carries its own copy of
        // the token, which lootLingFu takes as the loot's record.
        tokens.reqLootEmBattle(lingfuId, guard, tokens.guard([lingfuId, token = entry.token] {
            ctrl<TokenCtrl>().lootLingFu(lingfuId, token);
        }));
    }
};

}  // namespace

VIEW_CLASS(pop_token_details, PopTokenDetails,
           {.desc = "令符详情", .wtype = VC::POPUP, .open = VC::TOBIG, .close = true})

}  // namespace cloudstep
