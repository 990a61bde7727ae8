// The share page: milestones that, once met and shared, give yuanbao.
#include "game/activities/activity/activity_model.h"
#include "game/activities/welfare/share_ctrl.h"
#include "game/activities/welfare/share_rules.h"
#include "game/activities/welfare/welfare_windows.h"
#include "runtime/device.h"
#include "ui/components/list_of.h"
#include "ui/icon_mgr.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Turns the share activity's config and state into lines, each with a stage, and lets the stage
// decide which control a cell shows. A redraw rebuilds the lines and _rows calls fillRow for the
// cells. Sharing and claiming both leave through ShareCtrl, or through the platform popup on a
// phone, and the list changes when the activity's event comes back. Both buttons draw on one press
// lock.
class UnitDailyShare : public View<> {
    void initWidget() override {
        _rows.create(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlShareCell"), .interval = 12},
                     [this](TableViewCell& cell, const ShareLine& line, int) { fillRow(cell, line); });
    }

    void initEventFunc() override { refreshOn(model<ActivityModel>().EVENT_ACT({ActKind::Daily, kShareAct})); }

    void redraw() override { refresh(); }

    void refresh() {
        const ActivityState* state = model<ActivityModel>().getDailyDataById(kShareAct);
        // Without a state no stage can be worked out, so the list is emptied.
        if (!state) return _rows.set({});
        _rows.set(shareLines(model<ActivityModel>().getActConfigById(kShareAct), *state), true);
    }

    void fillRow(TableViewCell& cell, const ShareLine& line) {
        cell.image("imgIcon").loadTexture(iconMgr::getActivityShareIconPath(line.cfg.number("icon")));
        cell.text("txtDesc").setString(line.cfg.text("desc1"));
        cell.text("txtCount").setString(std::to_string(line.cfg.number("count1")));
        Button& button = cell.get<Button>("btnShare");
        // A locked line keeps the share button in view but disabled; toShare enables it. At
        // toClaim btnGet replaces it, and at claimed imgGot does.
        button.setVisible(line.stage == ShareStage::locked || line.stage == ShareStage::toShare);
        button.setEnabled(line.stage == ShareStage::toShare);
        cell.widget("btnGet").setVisible(line.stage == ShareStage::toClaim);
        cell.widget("imgGot").setVisible(line.stage == ShareStage::claimed);
        // Copied because the share handler runs long after the line reference passed to fillRow is
        // gone.
        const ActivityConfRow cfg = line.cfg;
        cell.onClick("btnShare", [this, cfg] { share(cfg); });
        // The claim needs the id alone, so only that is captured.
        cell.onClick("btnGet", [this, subId = cfg.id] {
            if (_pressLock.take()) ctrl<ShareCtrl>().reqClaim(subId);
        });
    }

    // A phone shares through a choice of platforms; a desktop has none, and reports the share at once.
    void share(const ActivityConfRow& cfg) {
        // The same lock guards btnGet, so a press on one button also counts against the other.
        if (!_pressLock.take()) return;
        if (device().isPC()) return ctrl<ShareCtrl>().reqShareReport(cfg.id);
        viewMgr().showUI(pop_daily_share, {.cfg = cfg});
    }

    ListOf<ShareLine> _rows;
    PressLock _pressLock{*this, "sharePress", 0.5};
};

}  // namespace

VIEW_CLASS(unit_daily_share, UnitDailyShare, {.desc = "分享有礼"})

}  // namespace cloudstep
