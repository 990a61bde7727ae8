// The caishen treasure's dig log: the precious goods that the server's players, or the player alone, have found.
#include "game/activities/activity/activity_ctrl.h"
#include "game/activities/caishen/caishen_rules.h"
#include "game/activities/caishen/caishen_windows.h"
#include "ui/components/html_label.h"
#include "ui/components/list_of.h"
#include "ui/components/tab_strip.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Shows one of two logs, chosen by the tab. _arrived tells a log that is still awaited from one
// that came back empty: until it is set, redraw shows neither the list nor the empty text.
class PopCaishenLog : public View<> {
    void initWidget() override {
        _lines.create(*this,
                      {.parent = &widget("pnlList"), .cell = &widget("pnlLine"), .interval = 6, .playAnim = false},
                      [](TableViewCell& row, const CsbzLogLine& line, int) {
                          row.get<HTMLLabel>("txtLine").setString(caishenLogMarkup(line));
                      });
        _tabs = TabStrip::create(widget("pnlTabs"), guard([this](int) { redraw(); }));
    }

    void initEventFunc() override {
        addModelEvent(model<ActivityModel>().EVENT_GET_CSBZ_LOG, [this](int) {
            _arrived = true;
            redraw();
        });
    }

    void onEnter() override {
        // If either log already holds lines, they can be shown at once while the request below
        // runs. This is settled before the tab is shown, because redraw depends on it.
        _arrived =
            !model<ActivityModel>().getSortedLog()[0].empty() || !model<ActivityModel>().getSortedLog()[1].empty();
        _tabs->show(1);
        ctrl<ActivityCtrl>().getCSBZSeekingLog();
    }

    void redraw() override {
        widget("pnlList").setVisible(_arrived);
        const auto& log = model<ActivityModel>().getSortedLog();
        // Tabs count from 1 and logs from 0: tab 2 reads log 1, and anything else reads log 0.
        const std::size_t tab = _tabs->getSelected() == 2 ? 1 : 0;
        _lines.set(_arrived ? log[tab] : std::vector<CsbzLogLine>{});
        // The empty text belongs to the chosen tab, so it can show on one tab while the other has
        // lines.
        widget("txtEmpty").setVisible(_arrived && log[tab].empty());
    }

    ListOf<CsbzLogLine> _lines;
    Weak<TabStrip> _tabs;
    bool _arrived = false;
};

}  // namespace

VIEW_CLASS(pop_caishen_log, PopCaishenLog, {.desc = "财神宝藏记录", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
