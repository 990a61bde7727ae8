// Ghost catching over a visited homeland: the time left to catch, the tries, the day's ghosts and the catch so far.
#include <fmt/format.h>

#include "engine/widgets/list_view.h"
#include "engine/widgets/text.h"
#include "game/base/quality.h"
#include "game/common/item/item_cell.h"
#include "game/homeland/ghost/ghost_model.h"
#include "game/homeland/ghost/ghost_windows.h"
#include "game/homeland/xuanjing/xuanjing_model.h"
#include "game/homeland/xuanjing/xuanjing_windows.h"
#include "game/stores/number/number_model.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/icon_mgr.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// redraw rebuilds the panel on ghost and visit events, and shows it while ghost catching is open
// and a friend's homeland is visited. A change of the number counters rewrites the tries alone.
// tick runs once from redraw and then from a repeating timer, writes the time left, and ends the
// display itself when the time has run out. The view keeps no state of its own: all it shows is
// read from the models each time.
constexpr size_t kTotalsShown = 4;
constexpr int kTargetSlots = 12;

class UnitGhostTarget : public View<> {
    // Hidden until redraw has looked at the models, so the unfilled panel is not seen.
    void initWidget() override { widget("pnlMain").setVisible(false); }

    void initEventFunc() override {
        refreshOn(model<GhostModel>().EVENT_GHOST_UPDATA, model<XuanJingModel>().EVENT_VISIT_CHANGED);
        addModelEvent(model<NumberModel>().EVENT_CHANGE_NUMBER, [this] { writeTries(); });
        // The homeland screen has no way back of its own in special mode: this leads back to the ghosts' list.
        onClick("btnBack", [] { viewMgr().closeUI(sys_xuanjing.name); });
    }

    void redraw() override {
        const bool catching = model<GhostModel>().isOpenGhost();
        const bool visiting = model<XuanJingModel>().getXjFriendTag();
        widget("pnlMain").setVisible(catching && visiting);
        // Leaving by this button closes the homeland, so it is offered just when the ghosts'
        // window is open to go back to.
        widget("btnBack").setVisible(model<XuanJingModel>().getSpecialMode() && viewMgr().findUI(sys_ghost_main.name));
        if (!catching && !visiting) return;
        fillSlots();
        fillTotals();
        writeTries();
        // Written at once, so that the panel stands at its width from its first frame, and then every second.
        timerRepeats(1, "countdown", [this] { tick(); });
        // Called after the timer is set: if the time is already over, tick cancels the countdown,
        // which must exist by then.
        tick();
    }

    void fillSlots() {
        for (int slot = 1; slot <= kTargetSlots; ++slot) {
            const std::optional<GhostRecord> ghost = model<GhostModel>().getGhostIdData(slot);
            if (!ghost) break;
            Widget& item = widget(fmt::format("pnlItem{}", slot));
            auto& ground = item.get<Image>("imgItemBg");
            // A record without a quality is drawn as quality 3.
            ground.loadTexture(getGoodBgByQuality(ghost->quality.orElse(3)));
            auto& icon = item.get<Image>("imgIcon");
            if (const std::optional<int> look = GhostModel::getIcon(slot))
                icon.loadTexture(iconMgr::getGhostIconPath(*look));
            // Flag 2 turns background and icon gray. The amount is also written back to 0 for
            // other flags, so a slot grayed by an earlier redraw regains its colour.
            const float gray = ghost->flag == 2 ? 1.0F : 0.0F;
            ground.setGrayAmount(gray);
            icon.setGrayAmount(gray);
        }
    }

    void fillTotals() {
        auto& list = child<ListView>("listView");
        // redraw can run many times, and without this the clones would pile up.
        list.removeAllItems();
        const GoodsAmounts& totals = model<GhostModel>().getTotalGoods();
        const Widget& cellTemplate = widget("pnlGood");
        // Six totals show the first four, and an empty list shows none.
        for (size_t at = 0; at < std::min(totals.size(), kTotalsShown); ++at) {
            Widget& slot = list.pushBackClone(cellTemplate);
            slot.setVisible(true);
            auto& cell = slot.get<ItemCell>("cell");
            cell.show(totals[at]);
            cell.setNumberString(totals[at].amount);
        }
    }

    void writeTries() {
        const NumberType counter = GhostModel::getGhostNumberId();
        const Amount most = NumberModel::getNumberCfgById(counter).maxDefaultNumber;
        // The counter holds what is left, so the tries used are the difference: with a maximum of
        // 10 and a count of 7 the text reads 3/10.
        text("txtNumber")
            .setString(fillText("驱灵次数$1/$2", most - model<NumberModel>().getCurCountByType(counter), most));
    }

    void tick() {
        const std::int64_t rest = serverTime().diffTime(model<GhostModel>().getGhostEndTim());
        // A rest of 0 is still written as a time; the first negative value hides the panel and
        // stops the timer.
        if (rest < 0) {
            widget("pnlMain").setVisible(false);
            cancelTimer("countdown");
            return;
        }
        text("txtTime").setString(countdownText(rest, "%H:%M:%S"));
    }
};

}  // namespace

VIEW_CLASS(unit_ghost_targest, UnitGhostTarget, {.desc = "玄境驱灵"})

}  // namespace cloudstep
