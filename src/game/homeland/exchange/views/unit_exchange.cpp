// The stall of the homeland shown: the balance, the sell and want-to-buy shelves with three slots each and their time
// left, and the trade log strip, whose new lines wait in a queue while the player reads older ones.
#include <deque>

#include "engine/widgets/list_view.h"
#include "game/base/goods/goods_icons.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/base/res_type.h"
#include "game/base/windows/story_windows.h"
#include "game/common/item/item_cell.h"
#include "game/common/number_texts.h"
#include "game/homeland/exchange/exchange_ctrl.h"
#include "game/homeland/exchange/exchange_windows.h"
#include "game/homeland/xuanjing/xuanjing_ctrl.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/open/open_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "runtime/variable.h"
#include "ui/components/html_label.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

constexpr std::string_view kTimeColor = "#53eae8";
constexpr float kExchangeLineWidth = 590;
constexpr float kLineMargin = 16;
constexpr int kFirstStory = 40057;
constexpr int kLastStory = 40058;

// Slots count from 1, so the second sell slot is pnlSellCell2.
std::string cellName(Shelf shelf, int index) {
    return fmt::format("{}{}", shelf == Shelf::sell ? "pnlSellCell" : "pnlBuyingCell", index);
}

// The model holds the stall, and this view redraws from it on events: a fetched stall redraws
// everything, a new log entry at most one slot. A log line goes into the list or into _queue, and
// imgNext pulses while lines wait there.
class UnitExchange : public View<> {
    void initWidget() override {
        _away = ExchangeModel::isVisiting();
        image("imgRes").loadTexture(iconMgr::getGoodsSmallIconPath(ResType::XUANJING));
        widget("imgNext").setVisible(false);
        ExchangeCtrl& exchange = ctrl<ExchangeCtrl>();
        exchange.getTradeInfo(ExchangeModel::getVisitorId());
        // The trade report is asked for only at home, so a visit doesn't request one.
        if (_away) {
            ctrl<XuanJingCtrl>().reqFriendList();
        } else {
            exchange.reqTradeReport();
        }
    }

    void initEventFunc() override {
        ExchangeModel& stall = model<ExchangeModel>();
        // The slot that comes with the event is ignored, and the whole stall is drawn again.
        addModelEvent(stall.EVENT_GET_EXCHANGE_SUC, [this](const std::optional<StallSlot>&) { drawStall(); });
        addModelEvent(stall.EVENT_ADD_NEW_LOG, [this](const TradeLogApplied& applied) { addLog(applied); });
        addModelEvent(stall.EVENT_OFFLINE_REPORT, [this] { showReport(); });
        refreshOn(model<RoleModel>().EVENT_RES_INFO_CHANGED);
        for (const Shelf shelf : {Shelf::sell, Shelf::buy}) {
            for (int index = 1; index <= ExchangeConst::kSlots; ++index) {
                Widget& cell = widget(cellName(shelf, index));
                onClick(cell, [this, shelf, index] { tapCell(shelf, index); });
                onClick(cell, "pnlGoods", [this, shelf, index] { tapGoods(shelf, index); });
            }
        }
        // Opening the full log also moves the waiting lines into the strip, so imgNext stops
        // calling for lines the player has gone to read.
        onClick("listLog", [this] {
            viewMgr().showUI(pop_exchange_log);
            flushQueue();
        });
        onClick("imgNext", [this] { nextQueued(); });
        onClick("imgUpon", [this] { child<ListView>("listLog").jumpToTop(); });
    }

    // The balance.
    void redraw() override {
        text("txtRes").setString(countText(model<BagModel>().getGoodsCountById(ResType::XUANJING)));
    }

    void drawStall() {
        // Until the stall has been fetched there is nothing to draw, and the timer isn't started
        // either.
        if (!model<ExchangeModel>().getExchangeInfo()) return;
        for (const Shelf shelf : {Shelf::sell, Shelf::buy}) {
            for (int index = 1; index <= ExchangeConst::kSlots; ++index) drawCell(shelf, index);
        }
        ListView& list = child<ListView>("listLog");
        list.removeAllItems();
        // The waiting lines are dropped along with the shown ones, as the strip is filled anew
        // from the model's log.
        _queue.clear();
        stopPulse();
        for (const TradeLog& entry : model<ExchangeModel>().getExchangeLog()) appendLine(entry);
        widget("txtEmpty").setVisible(model<ExchangeModel>().getExchangeLog().empty());
        list.jumpToBottom();
        // The times are drawn once directly, so they don't stay blank until the timer's first
        // tick.
        drawTimes();
        timerRepeats(1, "stallTimes", [this] { drawTimes(); });
    }

    void drawCell(Shelf shelf, int index) {
        Widget& cell = widget(cellName(shelf, index));
        const StallSlot slot = model<ExchangeModel>().slotAt(shelf, index);
        // A slot is empty when it has no goods id or holds the default one.
        const bool filled = slot.goodsId.has() && *slot.goodsId != GoodsId{};
        const auto& systems = shelf == Shelf::sell ? ExchangeConst::kSellSystems : ExchangeConst::kBuySystems;
        const SystemId system = systems.at(static_cast<size_t>(index - 1));
        // The opening is always the viewer's own, on a friend's stall too.
        const bool open = model<OpenModel>().systemIsOpen(system);
        // Exactly one of these four shows: the goods if filled, else the lock if not opened, else
        // the add sign at home or the note of an empty slot on a visit.
        widget(cell, "pnlGoods").setVisible(filled);
        widget(cell, "pnlAdd").setVisible(!filled && open && !_away);
        widget(cell, "imgNotShelf").setVisible(!filled && open && _away);
        widget(cell, "pnlUnlock").setVisible(!filled && !open);
        // The two stamps lie over filled slots whose count is 0, or missing, which reads as 0:
        // sold out on the sell shelf, fully bought on the other.
        widget(cell, "imgSoldOut").setVisible(filled && shelf == Shelf::sell && slot.count.orElse(0) == 0);
        widget(cell, "imgBuyFull").setVisible(filled && shelf == Shelf::buy && slot.count.orElse(0) == 0);
        if (!filled) {
            if (!open) {
                text(cell, "txtUnlock")
                    .setString(fillText("角色$1级解锁", OpenModel::getSystemOpenLv(system).value_or(0)));
            }
            return;
        }
        const GoodsId goodsId = *slot.goodsId;
        child<ItemCell>(cell, "cellGoods").updateData({.goodsId = goodsId, .amount = slot.count.orElse(0)});
        Text& name = text(cell, "txtName");
        name.setString(getGoodsName(goodsId));
        name.setTextColor(getColorByGoodsId(goodsId));
        image(cell, "imgPrice").loadTexture(iconMgr::getGoodsSmallIconPath(ResType::XUANJING));
        // Goods without a price show 0.
        const std::optional<GoodsAmount> price = ExchangeModel::constPrice(goodsId);
        text(cell, "txtPrice").setString(countText(price ? price->amount : 0));
        text(cell, "txtOwn").setString("拥有:" + countText(model<BagModel>().getGoodsCountById(goodsId)));
    }

    void drawTimes() {
        const std::int64_t now = serverTime().getTime();
        for (const Shelf shelf : {Shelf::sell, Shelf::buy}) {
            for (int index = 1; index <= ExchangeConst::kSlots; ++index) {
                // The slots are read from the model at every tick, so a changed slot gets its new
                // time without a redraw of the stall. One without an end time shows none.
                const StallSlot slot = model<ExchangeModel>().slotAt(shelf, index);
                Text& time = text(widget(cellName(shelf, index)), "txtTime");
                time.setVisible(slot.expireTime.has());
                if (slot.expireTime.has()) time.setString(countdownText(*slot.expireTime - now));
            }
        }
    }

    void tapCell(Shelf shelf, int index) {
        if (_away) return;
        // The exchange window receives the shelf and slot and opens its goods picker for them. On
        // a visit the tap does nothing, since the slots belong to the friend.
        viewMgr().updateData(sys_exchange_main.name, GoodsSele{.type = shelf, .index = index});
    }

    // At home the goods lead to the picker like the cell around them. On a visit they open the
    // trade popup, or a tip when the count is 0 or missing, on either shelf.
    void tapGoods(Shelf shelf, int index) {
        if (!_away) return tapCell(shelf, index);
        const StallSlot slot = model<ExchangeModel>().slotAt(shelf, index);
        if (slot.count.orElse(0) <= 0) return viewMgr().showTip("该商品已全部售罄 ");
        viewMgr().showUI(pop_exchange_goods, {.info = slot, .type = shelf, .index = index});
    }

    void appendLine(const TradeLog& entry) {
        ListView& list = child<ListView>("listLog");
        // No wider than the list, which would cut a line's ends on a narrow screen.
        const float room = list.getContentSize().width - kLineMargin;
        // A list 600 wide gives lines of 584, one 700 wide keeps them at 590. A width of 16 or
        // less leaves no room, and 590 is used.
        list.pushBackCustomItem(std::make_unique<HTMLLabel>(
            RichTextParams{.text = ExchangeModel::createLogText(entry, kTimeColor),
                           .textWidth = room > 0 ? std::min(kExchangeLineWidth, room) : kExchangeLineWidth,
                           .fontSize = 20,
                           .color = Color::hex(0xF3EAD3)}));
    }

    void addLog(const TradeLogApplied& applied) {
        ListView& list = child<ListView>("listLog");
        widget("txtEmpty").setVisible(false);
        // As long as all lines fit, a new one is appended and seen at once. Once they are taller
        // than the list, it waits in the queue, so the strip doesn't jump.
        if (list.getInnerContainerSize().height > list.getContentSize().height) {
            _queue.push_back(applied.entry);
            pulse();
        } else {
            appendLine(applied.entry);
            list.jumpToBottom();
        }
        // Type 2 redraws a sell slot, any other or a missing type a buy slot. An entry that
        // changed no slot leaves the shelves alone.
        if (applied.shopGoode)
            drawCell(applied.entry.type.orElse(0) == 2 ? Shelf::sell : Shelf::buy,
                     static_cast<int>(applied.shopGoode->index.orElse(1)));
    }

    void pulse() {
        Widget& next = widget("imgNext");
        // A visible arrow is already pulsing; a second endless action on it would disturb the
        // first.
        if (next.isVisible()) return;
        next.setVisible(true);
        next.runAction(
            act::repeatForever(act::sequence(act::scaleTo(0.5, 1.2F), act::scaleTo(1, 0.8F), act::scaleTo(0.5, 1.0F))));
    }

    void stopPulse() {
        Widget& next = widget("imgNext");
        next.stopAllActions();
        // The pulse may be stopped anywhere between 0.8 and 1.2 of the size, so the scale is put
        // back for the next time.
        next.setScale(1);
        next.setVisible(false);
    }

    void flushQueue() {
        // The queue is emptied from its front, which keeps the lines in the order they arrived.
        for (const TradeLog& entry : _queue) appendLine(entry);
        _queue.clear();
        stopPulse();
        child<ListView>("listLog").jumpToBottom();
    }

    void nextQueued() {
        // One tap brings one line: with three waiting, the third tap takes the last and hides the
        // arrow. With none waiting the tap just goes to the bottom.
        if (!_queue.empty()) {
            appendLine(_queue.front());
            _queue.pop_front();
        }
        if (_queue.empty()) stopPulse();
        child<ListView>("listLog").jumpToBottom();
    }

    // The first report of a role comes between two short stories; the variable is set before they play.
    void showReport() {
        if (variables().getUserVar("guideOfflineReport").isNull()) {
            variables().setUserVar("guideOfflineReport", 1);
            // Each window opens the next as it closes: the first story the report, the report the
            // last story. The callbacks capture nothing, so the chain goes on even if the stall
            // has been closed meanwhile.
            viewMgr().showUI(pop_story_view, {.storyId = kFirstStory, .onClosed = [] {
                                                  viewMgr().showUI(pop_offline_report, {.cb = [] {
                                                                       viewMgr().showUI(pop_story_view,
                                                                                        {.storyId = kLastStory});
                                                                   }});
                                              }});
            return;
        }
        viewMgr().showUI(pop_offline_report, {});
    }

    // Read once when the view is built and then trusted for every tap and drawing.
    bool _away = false;
    std::deque<TradeLog> _queue;
};

}  // namespace

VIEW_CLASS(unit_exchange, UnitExchange, {.desc = "交易所摊位", .wtype = VC::UNIT})

}  // namespace cloudstep
