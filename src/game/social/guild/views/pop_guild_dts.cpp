// The alliance's log: its recent events, one line each, as the server wrote them.
#include "game/social/guild/guild_model.h"
#include "game/social/guild/guild_windows.h"
#include "ui/components/list_of.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Fills its list once on opening, from the lines handed in as arguments, and closes on the button
// or when the model raises EVENT_EXIT_VIEW.
class PopGuildDts : public View<GuildLogUpdate> {
    void initWidget() override {
        // An empty log leaves _lines without its create() call, so code added later must not count
        // on the list being there.
        if (args().lines.empty()) return;
        _lines.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlLine"), .interval = 6},
                      [](TableViewCell& row, const std::string& line, int) { row.text("txtContent").setString(line); });
        _lines.set(args().lines);
    }

    void initEventFunc() override {
        onClick("btnClose", [this] { close(); });
        addModelEvent(model<GuildModel>().EVENT_EXIT_VIEW, [this] { close(); });
    }

    ListOf<std::string> _lines;
};

}  // namespace

VIEW_CLASS(pop_guild_dts, PopGuildDts, {.desc = "道盟动态", .wtype = VC::POPUP, .open = VC::TOBIG, .close = true})

}  // namespace cloudstep
