// The alliance rose a level: the old and the new level, the systems the new level opens and the technologies it
// lets rise.
#include "engine/widgets/image.h"
#include "game/social/guild/guild_model.h"
#include "game/social/guild/guild_windows.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/components/list_of.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

using UpgradeEntry = GuildModel::UpgradeEntry;

// Fills the popup once, from what the guild model holds when it opens. The list gets its row
// filler first and then the upgrade entries, each row showing a name, a description, a picture and
// a mark for entries flagged open. There is no redraw here, so later model changes do not reach
// the labels; the close button and the model's exit event both end the popup.
class PopGuildUpgrade : public View<> {
    void initWidget() override {
        GuildModel& guild = model<GuildModel>();
        const std::int64_t level = guild.getGuildLevel();
        // The old level is not read from the model but taken as one less than the current one: at
        // level 5 the two labels show 4 and 5.
        text("txtOld").setString(fillText("$1级", level - 1));
        text("txtNew").setString(fillText("$1级", level));
        _entries.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlRow"), .interval = 5},
                        [](TableViewCell& row, const UpgradeEntry& entry, int) {
                            row.text("txtTitle").setString(entry.name);
                            row.get<HTMLLabel>("txtDesc").setString(entry.desc);
                            row.widget("imgIsNew").setVisible(entry.open);
                            row.image("imgIcon").loadTexture(entry.picture);
                        });
        _entries.set(guild.getUpgradeInfo());
    }

    void initEventFunc() override {
        onClick("btnClose", [this] { close(); });
        addModelEvent(model<GuildModel>().EVENT_EXIT_VIEW, [this] { close(); });
    }

    ListOf<UpgradeEntry> _entries;
};

}  // namespace

VIEW_CLASS(pop_guild_upgrade, PopGuildUpgrade,
           {.desc = "道盟升级", .wtype = VC::POPUP, .open = VC::TOBIG, .close = true})

}  // namespace cloudstep
