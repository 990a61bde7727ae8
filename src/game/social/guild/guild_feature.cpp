#include "game/base/enter_game.h"
#include "game/base/guild_config.h"
#include "game/base/relations.h"
#include "game/base/windows/main_windows.h"
#include "game/common/bars/bar_windows.h"
#include "game/common/bubbles/bubbles.h"
#include "game/social/chat/chat_model.h"
#include "game/social/guild/guild_const.h"
#include "game/social/guild/guild_ctrl.h"
#include "game/social/guild/guild_reddots.h"
#include "game/social/guild/guild_text.h"
#include "game/stores/open/main_buttons.h"
#include "game/stores/open/open_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"

namespace cloudstep {

void installGuild() {
    addMainButton(
        {.key = "LianMeng", .window = "sys_guild_main", .text = "道盟", .strip = MainStrip::features, .rank = 80});
    registerCtrl<GuildCtrl>("guild");
    installGuildRedDots();
    // Systems that open with the alliance's level read it here.
    service<OpenFacts>().getGuildLevel = [] { return static_cast<int>(model<GuildModel>().getGuildLevel()); };
    // The top bar over the alliance screens shows its name, cut to its field, level, experience and funds.
    barHooks().guild = []() -> std::optional<GuildSummary> {
        if (!model<RoleModel>().getGuildId()) return std::nullopt;
        const GuildModel& guild = model<GuildModel>();
        const GuildDetails& details = guild.getGuildDetails();
        const GuildLevelRow* row = config<GuildLevelRow>().find(static_cast<int>(details.level));
        return GuildSummary{.guildName = guildNameText(*details.guildName),
                            .level = static_cast<int>(details.level),
                            .exp = details.exp,
                            .needExp = row ? row->needExp : std::nullopt,
                            .fundId = GoodsId(100025),
                            .funds = details.funds};
    };

    // The main screen asks for the alliance as it is created; the first detail of the run also loads the activities
    // that wait for it.
    mainHooks().reqGuildDetail = [](std::int64_t guildId) {
        ctrl<GuildCtrl>().reqGuildDetail(guildId);
        ctrl<GuildCtrl>().getTechnologrData();
    };
    service<BubbleTags>().add({.name = "yaoqingDM",
                               .number = 2,
                               .title = "加入道盟",
                               .icon = "res/csbimages/main_icon/6507.png",
                               .gate = BubbleGate{"btnLianMeng", "sys_guild_main"}});
    // A chat line shows the sender's post in their alliance.
    service<ChatLinks>().positionBadge = [](int position) { return GuildConst::imgPosPath2(position); };
    service<ChatLinks>().joinByLink = [](const std::string& token, Callback<> onJoined) {
        ctrl<GuildCtrl>().joinByLink(token, std::move(onJoined));
    };
    service<Relations>().inviteToAlliance = [](RoleId roleId, const std::string& successTip) {
        ctrl<GuildCtrl>().inviteInGuild(roleId, successTip);
    };
}

}  // namespace cloudstep
