/*
 * Holds what several alliance views share: drawing one list entry, wiring an officer's own menu,
 * and testing typed text against a font. The menu only opens further windows, taking their
 * candidates from the model at the moment of the tap, and closes itself on the model's events. The
 * character test gives a plain yes or no, and its details go to the debug log.
 */
#include "game/social/guild/views/guild_rows.h"

#include "game/base/quality.h"
#include "game/common/item/head_cell.h"
#include "game/social/guild/guild_text.h"
#include "game/social/guild/guild_windows.h"
#include "game/stores/role/role_config.h"
#include "platform/utf8.h"
#include "runtime/log.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/icon_mgr.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {

void fillGuildRow(TableViewCell& row, const GuildEntry& entry) {
    const std::string icon = GuildModel::getGuildIcon(entry.icon);
    Image& logo = row.image("imgIcon");
    // An entry without an icon name hides the image, since a reused row would otherwise keep the
    // previous alliance's picture.
    logo.setVisible(!icon.empty());
    if (!icon.empty()) logo.loadTexture(fillText("res/csbimages/guild/$1.png", icon));
    // Only the name is cut to its limit; the counts are added afterwards, so a long name cannot
    // push "(12/30)" out of the text.
    row.text("txtName").setString(
        fillText("$1($2/$3)", guildNameText(*entry.guildName), *entry.memberCount, *entry.totalCount));
    row.text("txtLevel").setString(entry.level.has() ? fillText("Lv.$1", *entry.level) : std::string());
    row.text("txtChief").setString(*entry.chiefName);
    row.text("txtFight").setString(fillText("需求战力：$1", *entry.needFightPt));
    // A reused row shows this entry's declaration, never the one it showed before.
    row.get<HTMLLabel>("txtDecl").setString(declarationMarkup(*entry.declaration));
}

}  // namespace cloudstep

namespace cloudstep {

namespace {

template <class Function>
void tap(ViewBase& menu, std::string_view name, Function function) {
    menu.widget(name).setClickFunc(menu.guard(std::move(function)));
}

}  // namespace

void bindOwnPostMenu(ViewBase& menu, bool chiefAppointed) {
    tap(menu, "btn_quit", [] { viewMgr().showUI(pop_guild_exit); });
    tap(menu, "btn_leader", [] {
        viewMgr().showUI(pop_guild_job, {.mbrs = model<GuildModel>().getTransList(),
                                         .showType = 1,
                                         .title = "转让领袖",
                                         .posType = GuildConst::LEADER});
    });
    // The flag sets the list, the type and the title together: appointing offers the full member
    // list with type 2, handing on offers the transfer list with type 1. Changing one alone would
    // make the chooser disagree with itself.
    tap(menu, "btn_chief", [chiefAppointed] {
        GuildModel& guild = model<GuildModel>();
        viewMgr().showUI(pop_guild_job, {.mbrs = chiefAppointed ? guild.getGMembers() : guild.getTransList(),
                                         .showType = chiefAppointed ? 2 : 1,
                                         .title = chiefAppointed ? "任命盟主" : "转让盟主",
                                         .posType = GuildConst::CHIEF});
    });
    tap(menu, "btnClose", [&menu] { menu.close(); });
    GuildModel& guild = model<GuildModel>();
    guild.EVENT_POSTS_CHANGED.subscribe(menu.guard([&menu] { menu.close(); }));
    guild.EVENT_EXIT_VIEW.subscribe(menu.guard([&menu] { menu.close(); }));
}

bool hasRareCharacters(Text& probe, const std::string& typed) {
    const std::vector<Text::Undrawable> found = probe.findUndrawable(typed);
    if (found.empty()) return false;
    std::vector<std::string> distinct;
    for (const Text::Undrawable& each : found) {
        std::string character;
        utf8::append(character, each.character);
        log4misc.debug("生僻字 {} 在第{}个字: {}", character, each.position, typed);
        // Each character is kept once, in the order first met, so undrawable characters A, B, A
        // are summed up as "A|B" while the lines above log all three positions.
        if (std::ranges::count(distinct, character) == 0) distinct.push_back(character);
    }
    log4misc.debug("{}", joinText(distinct, "|"));
    return true;
}

}  // namespace cloudstep
