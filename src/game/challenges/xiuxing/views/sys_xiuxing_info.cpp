// One travel chapter: its picture, the disciple slot and a hint, and below them what the chapter yields, the set-up
// of a travel once a disciple is picked, or the travel log with the time left and, at the end, the claim.
#include "game/base/goods/goods_info.h"
#include "game/campaign/campaign_widgets.h"
#include "game/challenges/xiuxing/views/xiuxing_widgets.h"
#include "game/challenges/xiuxing/xiuxing_ctrl.h"
#include "game/challenges/xiuxing/xiuxing_windows.h"
#include "game/common/item/item_cell.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/icon_mgr.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Draws one travel chapter in two halves that redraw refreshes together: rebuildPart swaps the
// lower unit and drawUpper sets the picture, slot and countdown. The chapter's state, read afresh
// from the shared XiuXingModel, decides what both halves show. A disciple picked in the other
// window comes back through onUpdate into choose, which stores it and rebuilds only the lower
// half. While a disciple travels, a one-second tick writes the time left and rebuilds the log when
// a new line is due.
constexpr int kSlotEffect = 5063;

XiuXingModel& chapterTravel() {
    return model<XiuXingModel>();
}

class SysXiuXingInfo : public View<XiuXingInfoArgs> {
    void initWidget() override {
        _txtDes->setString("每次入世修行，都能获得修行道友的碎片");
        playLoop(widget("imgSelect"), kSlotEffect);
    }

    void initEventFunc() override {
        XiuXingModel& chapters = chapterTravel();
        // The model's events carry the id of the chapter they concern, so news of another chapter
        // must not redraw or close this window.
        addModelEvent(chapters.EVENT_CHAPTER_DATA, [this](int chapterId) {
            if (chapterId == args().chapterId) redraw();
        });
        refreshOn(chapters.EVENT_STATE_CHANGE);
        addModelEvent(chapters.EVENT_CHAPTER_CLAIMED, [this](int chapterId) {
            if (chapterId == args().chapterId) close();
        });
        onClick("pnlSelect", [] { viewMgr().showUI(pop_xiuxing_disciple, {.isOneKey = false}); });
        onUpdate<XiuXingPerson>([this](const XiuXingPerson& person) { choose(person); });
    }

    // The picked goods are kept in the shared model, which outlives this window, so they are
    // cleared on leaving.
    void destroy() override { chapterTravel().setClearGood(); }

    // rebuildPart has to go first because it stamps _lastCheck. With _lastCheck still 0, the tick
    // that drawUpper runs for Stated4 would ask for log lines since time 0 and rebuild the part a
    // second time.
    void redraw() override {
        rebuildPart();
        drawUpper();
    }

    // Replaces the lower unit by state: Stated2 and Stated3 get the set-up or the yield, Stated4
    // and above the log, and Stated1 or an unknown state leaves the panel empty.
    void rebuildPart() {
        XiuXingModel& chapters = chapterTravel();
        // The way goes back to 1 before a unit is created, since the set-up unit reads
        // getSelectWay while it is being built. Picking another disciple therefore also resets the
        // way chosen before.
        chapters.setSelectWay(1, false);
        clearUnitView();
        _pnlUnit->removeAllChildren();
        const std::int64_t state = chapters.getState(args().chapterId).value_or(XiuXingConst::Stated1);
        // The model's saved goods are cleared and set again from _goodsId, so that they match this
        // window's own pick after each rebuild.
        chapters.setClearGood();
        if (_goodsId) chapters.setSaveGood(_goodsId);
        playAnimation("animation0");
        // A log unit built now shows the lines due up to now, so tick need only look for later
        // ones.
        _lastCheck = serverTime().getTime();
        const int chapterId = args().chapterId;
        if (state == XiuXingConst::Stated2 || state == XiuXingConst::Stated3) {
            // Both fields are set together in choose, so a filled _goodsId means that _itemId is
            // valid too.
            if (_goodsId) {
                createUnitView(unit_xiuxing_drop, *_pnlUnit, {.chapterId = chapterId, .itemId = _itemId});
            } else {
                createUnitView(unit_xiuxing_no_select, *_pnlUnit, {.chapterId = chapterId});
            }
        } else if (state >= XiuXingConst::Stated4) {
            createUnitView(unit_xiuxing_log, *_pnlUnit, {.chapterId = chapterId});
        }
    }

    // Hides each part that depends on the state first, then shows those of the current one, so
    // nothing stays visible from the state drawn before.
    void drawUpper() {
        XiuXingModel& chapters = chapterTravel();
        const int chapterId = args().chapterId;
        image("imgTitle").loadTexture(iconMgr::getXiuXingIcon(XiuXingModel::getNameId(chapterId)));
        image("imgChapterBg").loadTexture(iconMgr::getXiuXingIcon(XiuXingModel::getChapterIcon(chapterId)));
        _txtTime->setVisible(false);
        _pnlSelect->setVisible(true);
        _imgHead->setVisible(false);
        _imgDesBg->setVisible(false);
        _imgPeson->setVisible(false);
        const std::int64_t state = chapters.getState(chapterId).value_or(XiuXingConst::Stated1);
        if (state == XiuXingConst::Stated2 || state == XiuXingConst::Stated3) {
            _imgDesBg->setVisible(true);
        } else if (state == XiuXingConst::Stated4) {
            _txtTime->setVisible(true);
            _pnlSelect->setVisible(false);
            timerRepeats(1, "countdown", [this] { tick(); });
            // The first tick runs at once, as the timer alone would leave the old text standing
            // for a second.
            tick();
            // The log may not be there yet; the head is then drawn for an empty goods id.
            const M_Travel::ChapterLog* log = chapters.logOf(chapterId);
            const GoodsId goodsId = log ? XiuXingModel::discipleGoodsOf(*log->itemId, *log->goodsId) : GoodsId();
            showTravellerHead(*_imgHead, goodsId);
        } else {
            _pnlSelect->setVisible(false);
        }
    }

    // Fills the slot with the picked disciple and rebuilds only the lower part, because the state
    // and the upper pictures have not changed. A second pick replaces the cell of the first.
    void choose(const XiuXingPerson& person) {
        _goodsId = person.goodsId;
        _itemId = person.itemId;
        Widget& holder = *_pnlSeron;
        holder.removeAllChildren();
        auto& cell = holder.add<ItemCell>();
        cell.showGoods(person.goodsId);
        cell.setCountVisible(false);
        cell.setTouchEnabled(false);
        cell.showGoodsName({.fontSize = 20});
        cell.setPosition(holder.getContentSize().at({0.5F, 0.5F}));
        rebuildPart();
        _imgSelect2->setVisible(false);
        const std::string name = getGoodsName(person.goodsId);
        _txtDes->setString(fillText("派遣$1入世修行，会额外获得$2的碎片", name, name));
    }

    void tick() {
        XiuXingModel& chapters = chapterTravel();
        const int chapterId = args().chapterId;
        const std::int64_t now = serverTime().getTime();
        const std::optional<std::int64_t> endTime = chapters.getEndTime(chapterId);
        // Returning here leaves _lastCheck where it was, so lines that come due meanwhile are
        // still covered by the next full tick.
        if (!endTime) {
            _txtTime->setVisible(false);
            _imgPeson->setVisible(false);
            return;
        }
        // At 0 the text is still shown; from -1 on it is hidden, though it has been set just
        // before.
        const std::int64_t remaining = *endTime - now;
        _txtTime->setString(countdownText(remaining));
        if (remaining < 0) _txtTime->setVisible(false);
        // A line that came due since the last look shows now, even when a tick was late.
        const std::int64_t since = std::exchange(_lastCheck, now);
        // The spans join without a gap: with _lastCheck at 100 and a tick at 103 the model is
        // asked about 100 to 103, and the next tick starts from 103.
        if (chapters.isRefreshLog(chapterId, since, now)) rebuildPart();
        walkOneSecond(*_imgPeson, remaining, _placed);
    }

    // Empty until a disciple is picked; kept over redraws, so a state event does not lose the
    // pick.
    GoodsId _goodsId;
    ItemId _itemId;
    std::int64_t _lastCheck = 0;
    bool _placed = false;
    Found<Text> _txtDes{this, "txtDes"};
    Found<Text> _txtTime{this, "txtTime"};
    Found<Widget> _pnlSelect{this, "pnlSelect"};
    Found<Widget> _pnlSeron{this, "pnlSeron"};
    Found<Widget> _imgSelect2{this, "imgSelect2"};
    Found<Widget> _imgHead{this, "imgHead"};
    Found<Widget> _imgDesBg{this, "imgDesBg"};
    Found<Widget> _imgPeson{this, "imgPeson"};
    Found<Widget> _pnlUnit{this, "pnlUnit"};
};

}  // namespace

VIEW_CLASS(sys_xiuxing_info, SysXiuXingInfo, {.desc = "修行章节", .wtype = VC::SYSTEM, .wneed = VC::TOP})

}  // namespace cloudstep
