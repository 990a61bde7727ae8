// What a sweep brought, one run after another. It opens with the request and fills at the reply.
#include "engine/widgets/list_view.h"
#include "game/campaign/campaign_hooks.h"
#include "game/campaign/campaign_widgets.h"
#include "game/campaign/fuben/fuben_model.h"
#include "game/common/widgets/reward_row.h"
#include "game/inventory/bag/goods_info.h"
#include "game/role/guide/guide_ctrl.h"
#include "game/role/role/role_model.h"
#include "runtime/text_format.h"
#include "ui/audio.h"
#include "ui/components/html_label.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

constexpr int kRowSound = 6050;
constexpr auto kFragmentLine =
    "<font outline=#211d29,2>$1:</font><font color=#037618>$2/</font><font outline=#211d29,2>$3</font>";
constexpr double kPace = 0.3;
constexpr double kHurriedPace = 0.1;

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
        const M_LevelGame::SweepReply& sweep = _fuben.getSweepData();
        list().removeAllItems();
        _rows.clear();
        _revealed = 0;
        for (const M_LevelGame::SweepRun& run : sweep.rewardList) {
            Widget& row = addRow("pnlItem1");
            row.get<Text>("txtTitle").setString(fillText("第$1次", _rows.size()));
            showPassRewards(row.get("pnlGoods1"), FubenModel::getPassReward(args().levelId));
            showDrops(row, "pnlGoods2", run.dropRewards);
        }
        if (sweep.extraRewards.has() || sweep.mateExpPool.has()) {
            Widget& row = addRow("pnlItem2");
            showDrops(row, "pnlGoods", sweep.extraRewards);
            row.get<Text>("txtDes3").setString(*sweep.mateExpPool);
        }
        revealNext();
        revealEvery(kPace);
    }

    Widget& addRow(std::string_view templateName) {
        Widget& row = list().pushBackClone(widget(widget("pnlTemplates"), templateName));
        row.setVisible(false);
        _rows.push_back(&row);
        return row;
    }

    void revealEvery(double seconds) {
        if (!_rows.empty()) timerRepeats(seconds, "reveal", [this] { revealNext(); });
    }

    void revealNext() {
        if (_revealed == _rows.size()) return finish();
        _rows[_revealed++]->setVisible(true);
        // Hidden rows take no room, so the newest is always the last.
        list().scrollToBottom(_taps == 1 ? kHurriedPace : kPace);
        audio().playSound(kRowSound);
        showFragments();
    }

    void finish() {
        cancelTimer("reveal");
        widget("pnlTouch").setVisible(false);
    }

    void hurry() {
        if (++_taps == 1) return revealEvery(kHurriedPace);
        for (const Weak<Widget>& row : _rows) row->setVisible(true);
        _revealed = _rows.size();
        list().jumpToBottom();
        if (!_rows.empty()) showFragments();
        finish();
    }

    void showFragments() {
        const GoodsId fragment = _fuben.getHaveDebris();
        if (!fragment) return;
        widget("imgDebrisBg").setVisible(true);
        child<RichText>("pnlDebris")
            .setString(fillText(kFragmentLine, getGoodsName(fragment), _fuben.getDerisNum(_revealed),
                                config<GoodsRow>().at(fragment).compdNeed));
    }

    FubenModel& _fuben = model<FubenModel>();
    std::vector<Weak<Widget>> _rows;
    size_t _revealed = 0;
    int _taps = 0;
};

}  // namespace

VIEW_CLASS(pop_fuben_quick, PopFubenQuick)

}  // namespace cloudstep
