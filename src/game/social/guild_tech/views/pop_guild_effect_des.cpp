// Which technologies the alliance's next level lets rise further.
#include "game/social/guild/guild_model.h"
#include "game/social/guild_tech/guild_tech_windows.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/components/list_of.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

class PopGuildEffectDes : public View<> {
    void initWidget() override {
        // Read once as the popup opens; no model event is followed here, so the lines stay as they
        // are until it is closed.
        const std::vector<GuildTechnologyRow> rows = model<GuildModel>().getUpgradeOpen();
        widget("txtEmpty").setVisible(rows.empty());
        _lines.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlLine"), .interval = 6},
                      [](TableViewCell& row, const GuildTechnologyRow& tech, int) {
                          // The level filled in is the row's own, and the sentence names it as the
                          // level that can be reached. A row with level 5 therefore reads as "can
                          // rise to 5", not as standing at 5.
                          row.get<HTMLLabel>("txtLine").setString(fillText(
                              "<font size=20 color=#FFFFFF outline=#000000,2>$1的弘文等级可提升至$2<br/></font>",
                              tech.name, tech.level));
                      });
        _lines.set(rows);
    }

    void initEventFunc() override {
        onClick("btnClose", [this] { close(); });
    }

    ListOf<GuildTechnologyRow> _lines;
};

}  // namespace

VIEW_CLASS(pop_guild_effect_des, PopGuildEffectDes,
           {.desc = "升级效果", .wtype = VC::POPUP, .open = VC::TOBIG, .close = true})

}  // namespace cloudstep
