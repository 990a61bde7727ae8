// The fertile land's page: each harvest reaps the land, until its harvests are all taken.
#include <fmt/format.h>

#include <algorithm>

#include "game/homeland/explore/explore_config.h"
#include "game/homeland/explore/explore_ctrl.h"
#include "game/homeland/explore/explore_windows.h"
#include "ui/components/effect.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Counts the harvests taken against the total the land allows and shows what remains. A press runs
// reap, which plays the effect and sends the request at its end; the reply raises the count and
// redraws. The count starts from the event's record and is then kept by the page itself.
constexpr int kReapEffect = 5115;

class UnitTanSuoHarvest : public View<TanSuoPanelArgs> {
    void initWidget() override {
        const ExploreEvent* record = model<TanSuoModel>().getEventFromId(args().eventId);
        _taken = record ? record->count.orElse(0) : 0;
        // The land allows as many harvests as the config table has rows, so adding a row adds a
        // harvest.
        _all = static_cast<std::int64_t>(config<ExploreEvent6Row>().size());
        show();
    }

    void initEventFunc() override {
        onClick("btnShou", [this] { reap(); });
        addModelEvent(model<TanSuoModel>().EVENT_UPDATE_OPERATE, [this](const ExploreResult& reply) {
            if (*reply.eventId != args().eventId) return;
            // Raised here at once, so the number on the page is right before the refreshed info
            // arrives.
            ++_taken;
            show();
            // The event's record is read again, so that the page opened anew counts what the server has.
            ctrl<TanSuoCtrl>().reqExploreInfo();
        });
    }

    void show() {
        // An empty table gives a total of 0 and shows the land as finished from the start.
        const bool left = _taken < _all;
        widget("nodeActivity").setVisible(left);
        widget("txtOver").setVisible(!left);
        widget("imageOver").setVisible(!left);
        // Shows the harvests left, not those taken: 2 taken of 5 gives (3/5). The lower bound of 0
        // keeps a count above the total from printing a negative number.
        text("txtTimes").setString(fmt::format("({}/{})", std::max<std::int64_t>(_all - _taken, 0), _all));
    }

    void reap() {
        // _reaping is set before the effect starts and stays set, so a page sends one harvest at
        // most, even if a second press arrives before the button is hidden.
        if (_taken >= _all || _reaping) return;
        _reaping = true;
        widget("imageBlack").setVisible(false);
        widget("btnShou").setVisible(false);
        playEffect(kReapEffect,
                   {.parent = &widget("pnlContent"),
                    .onEnd = guard([this] { ctrl<TanSuoCtrl>().reqOperate({.eventId = args().eventId}); })});
    }

    std::int64_t _taken = 0;
    std::int64_t _all = 0;
    bool _reaping = false;
};

}  // namespace

VIEW_CLASS(unit_tansuo_harvest, UnitTanSuoHarvest, {.desc = "膏腴之地"})

}  // namespace cloudstep
