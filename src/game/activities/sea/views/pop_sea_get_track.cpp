// The ways of earning the sea treasure's clues, and how many clues each gives.
#include "game/activities/sea/sea_rules.h"
#include "game/activities/sea/sea_windows.h"
#include "ui/components/list_of.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// The content depends on the activity id alone, so the list is filled once while the widget is
// built and nothing redraws it later.
class PopSeaGetTrack : public View<SeaTrackArgs> {
    void initWidget() override {
        // The list holds pointers to SeaClueRow and fills a cell by reading through them, so the
        // rows must live as long as the window does.
        _sources.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlSource"), .interval = 6},
                        [](TableViewCell& row, const SeaClueRow* source, int) {
                            row.text("txtDesc").setString(source->desc);
                            row.text("txtClue").setString(source->clue);
                        });
        _sources.set(seaClueSources(args().actId));
    }

    void initEventFunc() override {
        onClick("btnClose2", [this] { close(); });
    }

    ListOf<const SeaClueRow*> _sources;
};

}  // namespace

VIEW_CLASS(pop_sea_get_track, PopSeaGetTrack, {.desc = "东海秘宝线索来源", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
