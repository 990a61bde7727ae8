// A travel's log: the lines whose time has come, each with what it brought, the goods so far in a strip, and the
// claim once the disciple is back.
#include <map>

#include "engine/widgets/list_view.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/campaign/campaign_widgets.h"
#include "game/challenges/xiuxing/xiuxing_ctrl.h"
#include "game/challenges/xiuxing/xiuxing_windows.h"
#include "game/common/item/item_cell.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/log.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/components/peer_text.h"
#include "ui/press_lock.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Shows the log lines already due and the goods they add up to, along with the claim button. On
// entering, showLines fills both the list and _sums, and showStrip then draws the sums. A state
// change redraws only the claim and the marker; new lines appear because the chapter window
// notices that one is due and builds this unit anew.
constexpr int kClaimEffect = 5033;
constexpr int kTravellingEffect = 5064;
constexpr size_t kLinesBeforeScroll = 4;
constexpr float kLineTop = 12;

XiuXingModel& travelXiuxingLog() {
    return model<XiuXingModel>();
}

class UnitXiuXingLog : public View<XiuXingInfoArgs> {
    void initEventFunc() override {
        refreshOn(travelXiuxingLog().EVENT_STATE_CHANGE);
        onClick("btnGet", [this] {
            if (_claimLock.take()) ctrl<XiuXingCtrl>().reqReward(args().chapterId);
        });
    }

    void onEnter() override {
        // showLines adds to the sums, so without clearing them a second entry would count
        // everything twice. The strip comes last because it reads what showLines has gathered.
        _sums.clear();
        showLines();
        showStrip();
    }

    struct Traveller {
        std::string name;
        int quality = 1;
    };

    // Gives the name and quality used in the lines. Without a log, or when no disciple's goods are
    // found for it, the player's own name stands in with quality 1.
    Traveller traveller() const {
        const M_Travel::ChapterLog* log = travelXiuxingLog().logOf(args().chapterId);
        const GoodsId goodsId = log ? XiuXingModel::discipleGoodsOf(*log->itemId, *log->goodsId) : GoodsId();
        if (!goodsId) return {.name = model<RoleModel>().getName(), .quality = 1};
        // A quality below 1 is raised to 1, the lowest that the colours are asked for here.
        return {.name = getGoodsName(goodsId), .quality = std::max(1, model<BagModel>().getGoodsQuality(goodsId))};
    }

    void showLines() {
        ListView& lines = *_listView;
        lines.removeAllItems();
        const std::int64_t now = serverTime().getTime();
        const Traveller who = traveller();
        size_t due = 0;
        for (const M_Travel::LogLine& line : travelXiuxingLog().getTextList(args().chapterId)) {
            // Lines still to come are skipped one by one instead of ending the loop, so the list
            // need not be sorted by time.
            if (*line.time > now) continue;
            ++due;
            if (line.goodsList->empty()) continue;
            const std::string format = XiuXingModel::getLogDes(static_cast<int>(*line.textId));
            if (format.empty()) {
                logw("travel: log text {} has no row; its line is left out", *line.textId);
                continue;
            }
            // There is a first entry, as lines without goods have been left out above.
            const Goods& first = line.goodsList->front();
            const GoodsId goodsId = *first.goodsId;
            const GoodsRow* goods = config<GoodsRow>().find(goodsId);
            // Goods without a row, or with a quality of 0, are coloured as quality 1; without a
            // row the name is empty too.
            const int quality = goods && goods->quality > 0 ? goods->quality : 1;
            // The result is parsed as rich text, so the name is escaped: markup characters in a
            // player's name would otherwise be read as tags.
            const std::string text = fillText(
                format, serverTime().getTimeStr("%H:%M:%S", *line.time), getQuality16Color(who.quality),
                escapeText(who.name), getQuality16Color(quality), goods ? goods->name : std::string(), *first.count);
            // Adds up over the lines: one line with 3 and another with 5 of the same goods give a
            // single cell with 8 in the strip.
            _sums[goodsId] += *first.count;
            Widget& entry = lines.pushBackClone(*_pnlItem);
            entry.setVisible(true);
            const float width = entry.getContentSize().width;
            // Wrapped as prose, so that a count is never cut at the line's end.
            auto& label = entry.add<HTMLLabel>(RichTextParams{.text = text,
                                                              .textWidth = width,
                                                              .fontSize = 24,
                                                              .color = colorToRGB("#545454"),
                                                              .space = 8,
                                                              .wrapsToParent = true});
            label.setAnchorPoint({0, 1});
            // With the anchor at the top left, the text hangs from 12 below the top edge: in an
            // entry 60 high it starts at 48.
            label.setPosition({0, entry.getContentSize().height - kLineTop});
        }
        // With five lines due the list opens at its end; with four it is left as filled.
        if (due > kLinesBeforeScroll) lines.jumpToBottom();
    }

    // One cell for each goods id, in the order of the ids, since _sums is a sorted map.
    void showStrip() {
        ListView& strip = *_listView2;
        strip.removeAllItems();
        for (const auto& [goodsId, count] : _sums) {
            Widget& holder = strip.pushBackClone(*_pnlCell);
            holder.get<ItemCell>("cell").show({goodsId, count});
        }
    }

    void redraw() override {
        const std::int64_t state = travelXiuxingLog().getState(args().chapterId).value_or(XiuXingConst::Stated1);
        Widget& claim = *_btnGet;
        // The chapter window creates this unit from Stated4 on, so the button stays hidden during
        // the journey and appears with the state after it.
        claim.setVisible(state != XiuXingConst::Stated2 && state != XiuXingConst::Stated3 &&
                         state != XiuXingConst::Stated4);
        // redraw runs at each state change; keeping the effect stops a second glow from being laid
        // over the first. The marker below is emptied and filled again instead.
        if (!_claimGlow) _claimGlow = playLoop(claim, kClaimEffect);
        Widget& marker = *_imgIcon3;
        marker.removeAllChildren();
        playLoop(marker, kTravellingEffect);
        marker.setVisible(state == XiuXingConst::Stated4);
    }

    // Filled by showLines and read by showStrip; holds only goods from lines already due.
    std::map<GoodsId, Amount> _sums;
    PressLock _claimLock{*this, "claim", 1};
    // Weak, since the effect lives in the claim button; if it is gone, the next redraw plays a new
    // one.
    Weak<Effect> _claimGlow;
    Found<ListView> _listView{this, "listView"};
    Found<ListView> _listView2{this, "listView2"};
    Found<Widget> _pnlItem{this, "pnlItem"};
    Found<Widget> _pnlCell{this, "pnlCell"};
    Found<Widget> _btnGet{this, "btnGet"};
    Found<Widget> _imgIcon3{this, "imgIcon3"};
};

}  // namespace

VIEW_CLASS(unit_xiuxing_log, UnitXiuXingLog, {.desc = "修行日志"})

}  // namespace cloudstep
