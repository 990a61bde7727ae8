// The caishen treasure's digs: the prize pool, the treasure value and rank, the free digs and keys, two countdowns.
#include "engine/widgets/scroll_view.h"
#include "game/activities/activity/activity_ctrl.h"
#include "game/activities/caishen/caishen_rules.h"
#include "game/activities/caishen/caishen_windows.h"
#include "game/common/help/help_windows.h"
#include "game/common/item/item_cell.h"
#include "game/social/rank/rank_ctrl.h"
#include "game/stores/bag/bag_model.h"
#include "runtime/server_time.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr SystemId kCaishenbaozangHelp{1047};
constexpr std::string_view kCaishenbaozangEnded = "财神宝藏活动已结束";

// The main window of the treasure. The prize pool is built once, the counters are refreshed by
// redraw, and a timer drives the two countdowns and finds out when the activity is over.
class SysCaishenbaozang : public View<> {
    // The pool is built here and not in redraw, because buildPool adds cloned columns to the strip
    // and a second run would add them again.
    void initWidget() override { buildPool(); }

    void initEventFunc() override {
        onClick("btnHelp", [] { viewMgr().showUI(pop_game_tips, {.systemId = kCaishenbaozangHelp}); });
        onClick("btnLeft", [this] { child<ScrollView>("svPool").scrollToPercentHorizontal(0, 0.2); });
        onClick("btnRight", [this] { child<ScrollView>("svPool").scrollToPercentHorizontal(100, 0.2); });
        onClick("btnLog", [this] { open(pop_caishen_log); });
        onClick("btnStore", [this] { open(pop_caishen_store); });
        onClick("btnAddKey", [this] { open(pop_caishen_store); });
        onClick("btnRank", [this] { open(pop_caishen_ranking); });
        onClick("btnOpenOne", [this] { dig(kOneDig); });
        onClick("btnOpenTen", [this] { dig(kTenDigs); });
        // The rank arrives separately from the redraw that asks for it, so the text is filled when
        // this event comes. Events for other rankings are ignored.
        addModelEvent(model<RankModel>().EVENT_GET_RANK, [this](RankType type) {
            if (type == RankType::CSBZ_TB) drawRank();
        });
        refreshOn(model<ActivityModel>().EVENT_ACT({ActKind::Limit, kCaishen}),
                  model<BagModel>().EVENT_BAG_INFO_CHANGED);
    }

    ActConfView conf() const { return model<ActivityModel>().getActConfigById(kCaishen); }

    void redraw() override {
        // Each redraw asks for the ranking again, as a changed treasure value may have moved the
        // player's place.
        ctrl<RankCtrl>().getRankList(RankType::CSBZ_TB);
        startCountdown();
        const ActivityState* state = model<ActivityModel>().getLimitDataById(kCaishen);
        const CaishenRows rows = readCaishenRows(conf());
        text("txtTreasure").setString(caishenTreasure(state));
        // With freeTimes 3 and one used, 2 are left; using more than the config allows shows 0.
        const std::int64_t freeLeft = std::max<std::int64_t>(0, rows.freeTimes - caishenFreeUsed(state));
        text("txtFree").setString(freeLeft);
        text("txtTenCost").setString(10);
        text("txtKeys").setString(rows.keyRow ? model<BagModel>().getGoodsCountById(rows.keyGoods(), {}, true) : 0);
        // The free mark and the key cost replace each other, so the single dig shows a cost only
        // once the free digs are gone.
        widget("imgFree").setVisible(freeLeft > 0);
        widget("pnlOneCost").setVisible(freeLeft <= 0);
        // Without a key row nothing can be bought: the add button goes.
        widget("btnAddKey").setVisible(rows.keyRow != nullptr);
    }

    void drawRank() {
        const std::optional<int> rank = model<RankModel>().getMyRank(RankType::CSBZ_TB);
        text("txtRank").setString(rank ? std::to_string(*rank) : std::string("暂未上榜"));
    }

    // Clones the template pnlColumn for each group of prizes and names the copies from 1. An empty
    // pool also hides the scroll arrows.
    void buildPool() {
        const CaishenRows rows = readCaishenRows(conf());
        const auto columns = poolColumns(caishenPool(rows.poolId));
        Widget& strip = widget("svPool");
        widget("btnLeft").setVisible(!columns.empty());
        widget("btnRight").setVisible(!columns.empty());
        for (std::size_t index = 0; index < columns.size(); ++index) {
            Widget& column = widget("pnlColumn").cloneInto(strip);
            column.setName(fmt::format("pnlColumn{}", index + 1));
            column.setVisible(true);
            for (std::size_t slot = 0; slot < 2; ++slot) {
                ItemCell& cell = child<ItemCell>(column, fmt::format("item{}", slot + 1));
                // A column has two slots. If it holds one prize, item1 is filled and item2 is
                // hidden.
                cell.setVisible(slot < columns[index].size());
                if (slot < columns[index].size()) cell.show(columns[index][slot]);
            }
        }
    }

    // Runs on every redraw, but once tick has set _ended the timer is not started again.
    void startCountdown() {
        if (!_ended)
            timerRepeats(
                1, "countdown", [this] { tick(); }, 0, true);
    }

    void tick() {
        // The config is read afresh each second, so a changed or removed end time shows up without
        // a redraw.
        const ActConfView record = conf();
        // A missing end time is the sign that the activity is over. The timer cancels itself, and
        // from then on open and dig only show the tip.
        if (!record.eTime) {
            _ended = true;
            cancelTimer("countdown");
            text("txtDigTime").setString("活动已结束");
            text("txtClaimTime").setString("活动已结束");
            return;
        }
        const std::int64_t now = serverTime().getTime();
        // Digging closes advanceSend hours before the claims do. With eTime 100000, advanceSend 2
        // and now 90000, digLeft is 2800 and claimLeft is 10000.
        const std::int64_t digLeft = *record.eTime - readCaishenRows(record).advanceSend * kSecondsPerHour - now;
        widget("txtDigLabel").setVisible(digLeft >= 0);
        widget("txtDigOver").setVisible(digLeft < 0);
        text("txtDigTime").setString(digLeft >= 0 ? countdownText(digLeft) : std::string("00:00:00"));
        // Past the end the claims are over too, before the server's end arrives to say so.
        const std::int64_t claimLeft = *record.eTime - now;
        text("txtClaimTime").setString(claimLeft > 0 ? countdownText(claimLeft) : std::string("活动已结束"));
    }

    template <class Popup>
    void open(const Popup& popup) {
        if (_ended) return viewMgr().showTip(std::string(kCaishenbaozangEnded));
        viewMgr().showUI(popup);
    }

    void dig(int subId) {
        // The end is checked before the lock, so a press that only gets the tip does not take it.
        // Single and ten digs share that lock.
        if (_ended) return viewMgr().showTip(std::string(kCaishenbaozangEnded));
        if (!_digLock.take()) return;
        ctrl<ActivityCtrl>().reqOperate({.actId = kCaishen, .subId = subId});
    }

    // Set only by tick and not reset in this view.
    bool _ended = false;
    PressLock _digLock{*this, "digLock", 0.3};
};

}  // namespace

VIEW_CLASS(sys_caishenbaozang, SysCaishenbaozang, {.desc = "财神宝藏", .wtype = VC::SYSTEM})

}  // namespace cloudstep
