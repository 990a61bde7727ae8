// The alliance's technologies: each one's level and effect, the alliance level its next upgrade needs, and the way
// to the upgrade.
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "game/social/guild/guild_ctrl.h"
#include "game/social/guild/guild_windows.h"
#include "game/social/guild_tech/guild_tech_rules.h"
#include "game/social/guild_tech/guild_tech_windows.h"
#include "game/stores/reddot/reddot_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/badges.h"
#include "ui/components/html_label.h"
#include "ui/components/list_of.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

class SysGuildDingwen : public View<> {
    void initWidget() override {
        // Asked for as the screen is built. Until the reply fires EVENT_DINGWEN, the list shows
        // whatever the model already holds.
        ctrl<GuildCtrl>().getTechnologrData();
        _rows.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlRow"), .interval = 16},
                     [this](TableViewCell& row, const M_Guild::Technology& entry, int) { fillRow(row, entry); });
    }

    void initEventFunc() override {
        GuildModel& guild = model<GuildModel>();
        // The list follows the technology data, not the level or the funds alone.
        refreshOn(guild.EVENT_DINGWEN);
        addModelEvent(guild.EVENT_EXIT_VIEW, [this] { close(); });
    }

    void redraw() override {
        const auto& record = model<GuildModel>().getTechnologrData();
        // Without a record the list is set empty rather than left alone, so no rows of an earlier
        // draw remain.
        _rows.set(record ? *record->list : std::vector<M_Guild::Technology>{}, true);
    }

    void fillRow(TableViewCell& row, const M_Guild::Technology& entry) {
        // The entry's `type` is used as the id of its row, and the same number is handed to the
        // upgrade popup below.
        const GuildTechnologyRow* tech = config<GuildTechnologyRow>().find(static_cast<int>(entry.type));
        GuildModel& guild = model<GuildModel>();
        row.image("imgIcon").loadTexture(tech ? fillText("res/csbimages/guild/$1.png", tech->icon) : std::string());
        row.text("txtLevel").setString(fillText("Lv.$1", *entry.level));
        row.text("txtName").setString(tech ? tech->name : std::string());
        row.get<HTMLLabel>("txtDesc").setString(tech ? tech->desc : std::string());
        // A technology without a row counts as being at its last level, which hides the button and
        // keeps a click from opening an upgrade for it.
        const bool last = !tech || !tech->nextId;
        const bool reached = tech && upgradeReached(*tech, guild.getGuildLevel());
        Button& up = row.button("btnUp");
        up.setVisible(!last);
        row.widget("txtMax").setVisible(last);
        // One of three states shows: the last level with txtMax, a next level still closed with a
        // grey button and the alliance level it needs, or an open one with a bright button.
        row.widget("vmText").setVisible(!last && !reached);
        row.text("txtCanUp").setString(tech ? tech->needGuildLV : 0);
        up.setBright(reached);
        up.setGray(!reached);
        // Found by its name when the cell is filled again; creating it on each fill would pile up
        // badges on the same button.
        Node* badge = up.getChildByName("redNode");
        if (!badge) {
            badge = &createRedDian(up, Vec2{0.9F, 0.85F});
            badge->setName("redNode");
        }
        const bool hubLit = redDots().isLit(redDots().idOf(sys_guild_info, "btn_extn3"));
        // The player's rights are not asked about here: the hub's light carries them, since
        // guildTechRd lights it only for an officer who can raise something. This row adds its own
        // level and funds, so of several technologies just those that can be paid for get a badge.
        badge->setVisible(reached && hubLit && tech && guild.getGuildFunds() >= tech->recNum);
        const int id = static_cast<int>(entry.type);
        // Turning the button grey is a matter of looks, so the handler tests `reached` itself.
        // Both values are captured by copy and do not depend on the entry living on.
        row.onClick("btnUp", [reached, id] {
            if (reached) viewMgr().showUI(pop_dingwen_up, {.id = id});
        });
    }

    ListOf<M_Guild::Technology> _rows;
};

}  // namespace

VIEW_CLASS(sys_guild_dingwen, SysGuildDingwen, {.desc = "鼎纹", .wtype = VC::SYSTEM})

}  // namespace cloudstep
