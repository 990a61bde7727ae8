// What a sweep brought, one run after another. It opens with the request and fills at the reply, a row at each
// reveal.
#include "engine/widgets/list_view.h"
#include "game/base/goods/goods_info.h"
#include "game/base/guide.h"
#include "game/campaign/campaign_hooks.h"
#include "game/campaign/campaign_widgets.h"
#include "game/campaign/fuben/fuben_model.h"
#include "game/common/widgets/reward_row.h"
#include "game/stores/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/audio.h"
#include "ui/components/html_label.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Lists the outcome of a sweep row by row. begin() takes the reply, clears the list and starts the
// reveal timer; revealNext() adds a row per tick until none is left, and finish() stops it. Taps
// on pnlTouch go through hurry(), first to a faster pace and then to the whole list. _revealed is
// both the count of rows shown and the index of the next one.
constexpr int kFubenQuickRowSound = 6050;
// Filled with the name, the number held and the number needed, so that 3/10 may follow the name.
constexpr auto kFragmentLine =
    "<font outline=#211d29,2>$1:</font><font color=#037618>$2/</font><font outline=#211d29,2>$3</font>";
constexpr double kPace = 0.3;
constexpr double kHurriedPace = 0.1;

// Either the cells or the txtNoGood notice shows, never both.
void showDrops(Widget& row, std::string_view cellsName, const std::vector<Goods>& drops) {
    auto& cells = row.get<RewardRow>(cellsName);
    cells.setGoods(toAmounts(drops));
    for (ItemCell* cell : cells.cells()) cell->setCountVisible(true);
    cells.setVisible(!drops.empty());
    row.get("txtNoGood").setVisible(drops.empty());
}

class PopFubenQuick : public View<SweepArgs> {
    void initEventFunc() override {
        addModelEvent(_fuben.EVENT_SWEEP_DATA, [this] { begin(); });
        onClick("pnlTouch", [this] { hurry(); });
        onClick("btnClose1", [this] { close(); });
    }

    void destroy() override {
        model<RoleModel>().isShowUpgardeView();
        campaignHooks().EVENT_ANNOUNCE_FINDS.fire();
        guide().checkHasGuide();
    }

    ListView& list() { return child<ListView>("listView"); }

    void begin() {
        _sweep = _fuben.getSweepData();
        list().removeAllItems();
        _revealed = 0;
        // The first row comes at once; the timer brings the rest.
        revealNext();
        revealEvery(kPace);
    }

    // A row for each run, and one for what the whole sweep added.
    size_t rowCount() const {
        // Three runs make three rows, or four if the sweep has extra rewards or a mateExpPool.
        const bool extra = _sweep.extraRewards.has() || _sweep.mateExpPool.has();
        return _sweep.rewardList.size() + (extra ? 1 : 0);
    }

    void addRow(size_t index) {
        // Indexes below the number of runs are runs; the one after them is the extra row, built
        // from pnlItem2.
        const bool isRun = index < _sweep.rewardList.size();
        Widget& row = list().pushBackClone(widget(widget("pnlTemplates"), isRun ? "pnlItem1" : "pnlItem2"));
        row.setVisible(true);
        if (isRun) {
            row.get<Text>("txtTitle").setString(fillText("第$1次", index + 1));
            showPassRewards(row.get("pnlGoods1"), getPassReward(args().levelId, _levelSwept));
            showDrops(row, "pnlGoods2", _sweep.rewardList[index].dropRewards);
        } else {
            showDrops(row, "pnlGoods", _sweep.extraRewards);
            row.get<Text>("txtDes3").setString(*_sweep.mateExpPool);
        }
    }

    void revealEvery(double seconds) {
        if (rowCount() > 0) timerRepeats(seconds, "reveal", [this] { revealNext(); });
    }

    void revealNext() {
        // Checked before adding, so the tick after the last row ends the reveal and hides
        // pnlTouch.
        if (_revealed == rowCount()) return finish();
        addRow(_revealed++);
        // The newest row is always the last.
        list().scrollToBottom(_taps == 1 ? kHurriedPace : kPace);
        audio().playSound(kFubenQuickRowSound);
        showFragments();
    }

    void finish() {
        cancelTimer("reveal");
        widget("pnlTouch").setVisible(false);
    }

    // The first tap only sets the reveal timer to 0.1 seconds. The second adds the remaining rows
    // in one go, without the sound, and jumps to the end.
    void hurry() {
        if (++_taps == 1) return revealEvery(kHurriedPace);
        while (_revealed < rowCount()) addRow(_revealed++);
        list().jumpToBottom();
        if (rowCount() > 0) showFragments();
        finish();
    }

    void showFragments() {
        // A zero id means that there is no fragment to count, and the panel is left as it is.
        const GoodsId fragment = _fuben.getHaveDebris();
        if (!fragment) return;
        widget("imgDebrisBg").setVisible(true);
        // The number held is asked for by rows revealed, so it keeps step with the list.
        child<RichText>("pnlDebris")
            .setString(fillText(kFragmentLine, getGoodsName(fragment), _fuben.getDerisNum(_revealed),
                                config<GoodsRow>().at(fragment).compdNeed));
    }

    FubenModel& _fuben = model<FubenModel>();
    // Each run paid what the stage pays at the level that the sweep began at, though the sweep may have raised it.
    const int _levelSwept = model<RoleModel>().getLv();
    M_LevelGame::SweepReply _sweep;
    size_t _revealed = 0;
    int _taps = 0;
};

}  // namespace

VIEW_CLASS(pop_fuben_quick, PopFubenQuick, {.desc = "连闯结果", .wtype = VC::POPUP})

}  // namespace cloudstep
