// The divination's page: guess whether three coins come up yin or yang; a right guess doubles the stake, a wrong one
// halves it, and the stake may be taken once it stands above nothing.
#include "game/homeland/explore/explore_const.h"
#include "game/homeland/explore/explore_ctrl.h"
#include "game/homeland/explore/explore_windows.h"
#include "ui/components/effect.h"
#include "ui/icon_mgr.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Runs a betting game whose stake lives in the event's record. A choice goes through choose, which
// asks for confirmation if there is a stake, then through cast, which plays the coins, and send,
// which passes the choice to the server. A number event for this event reads the new stake and
// opens the page for the next cast. Several events lead to checkFinished, which closes the game
// from the last result kept in the model.
constexpr int kCastEffect = 5116;
constexpr int kJichangbuguaPortrait = 203405;

class UnitJiChangBuGua : public View<TanSuoPanelArgs> {
    void initWidget() override {
        image("imgPortrait").loadTexture(iconMgr::getPaintingIconPath(kJichangbuguaPortrait));
        widget("pnlTouch").setVisible(false);
        readRecord();
    }

    void initEventFunc() override {
        onClick("btnYing", [this] { choose(1); });
        onClick("btnYang", [this] { choose(2); });
        // Taking the stake travels the same way as a guess: 1 and 2 are the two sides and 3 is the
        // taking, both as the popup's btnType and as the value sent.
        onClick("btnSatisfy", [this] {
            viewMgr().showUI(pop_bugua_reward,
                             {.btnType = 3, .count = _stake, .id = args().eventId, .func = guard([this] { send(3); })});
        });
        TanSuoModel& tansuo = model<TanSuoModel>();
        addModelEvent(tansuo.EVENT_NUM_INFO_CHANGED, [this](std::int64_t chosen) {
            if (chosen != args().eventId) return;
            // Counts the number events of this event since the page was made; checkFinished takes
            // more than four of them as a sign of the end.
            ++_refreshes;
            widget("pnlTouch").setVisible(false);
            readRecord();
        });
        // This event names no id, so checkFinished itself compares the kept result with the page's
        // event.
        addModelEvent(tansuo.EVENT_LUYU_DELE, [this] { checkFinished(); });
        // The server may end the event before its last result comes: the result then finishes the page.
        addModelEvent(tansuo.EVENT_CAIQUAN_INFO_CHANGED, [this](const ExploreResult& result) {
            // While the record is still listed a result does not end the page; the number event
            // carries the game on.
            if (*result.eventId == args().eventId && !model<TanSuoModel>().getEventFromId(args().eventId)) {
                checkFinished();
            }
        });
        onUpdate<PanelConclude>([this](const PanelConclude& done) {
            if (done.eventId == args().eventId) checkFinished();
        });
    }

    void readRecord() {
        const ExploreEvent* record = model<TanSuoModel>().getEventFromId(args().eventId);
        // Tells whether the last read found the record, not whether it exists now. checkFinished
        // needs it true, so a page opened after the event has gone is not marked as finished.
        // Without a record the stake shown stays.
        _wasListed = record != nullptr;
        if (!record) return;
        _stake = record->count.orElse(0);
        text("txtReward").setString(_stake);
        widget("btnSatisfy").setVisible(_stake > 0);
    }

    void choose(int side) {
        // With nothing at stake there is nothing to confirm and the coins are cast at once.
        // Otherwise the popup is given the side and the stake, and the cast is handed to it as a
        // callback.
        if (_stake == 0) {
            viewMgr().updateData(sys_tansuo_incident.name, PagesTouch{false});
            return cast(side);
        }
        viewMgr().showUI(
            pop_bugua_reward,
            {.btnType = side, .count = _stake, .id = args().eventId, .func = guard([this, side] { cast(side); })});
    }

    // The coins are cast, and the choice goes once they land.
    void cast(int side) {
        // Shown from the cast until the next number event of this event hides it, which spans both
        // the effect and the wait for the server.
        widget("pnlTouch").setVisible(true);
        playEffect(kCastEffect, {.parent = getUIChild("nodeEffect"), .onEnd = guard([this, side] { send(side); })});
    }

    void send(int choice) {
        ctrl<TanSuoCtrl>().reqOperatePri({.eventId = args().eventId, .params = {{choice}}}, TanSuoConst::divination);
    }

    void checkFinished() {
        const std::optional<ExploreResult> result = model<TanSuoModel>().getCaiQuanData();
        if (!result || *result->eventId != args().eventId || !_wasListed) return;
        // Any one of three signs is enough: a ret of 3, a reward list, or a fifth refresh. A
        // result with ret 1 and no rewards leaves the page open after four refreshes and finishes
        // it after five.
        if (result->ret.orElse(0) != 3 && !result->rewardList.has() && _refreshes <= 4) return;
        text("txtNow").setString("您已完成所有卜卦");
        for (const char* name : {"btnYing", "btnYang", "btnSatisfy", "imageYuanBao"}) widget(name).setVisible(false);
    }

    std::int64_t _stake = 0;
    int _refreshes = 0;
    bool _wasListed = false;
};

}  // namespace

VIEW_CLASS(unit_jichangbugua, UnitJiChangBuGua, {.desc = "三光赌坊"})

}  // namespace cloudstep
