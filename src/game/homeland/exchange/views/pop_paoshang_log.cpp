// The run log: each finished trade run with its kind, when it ended and the goods it brought, the best first.
#include "engine/widgets/list_view.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/homeland/exchange/exchange_ctrl.h"
#include "game/homeland/exchange/exchange_windows.h"
#include "runtime/server_time.h"
#include "runtime/text_format.h"
#include "ui/components/html_label.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// The goods text grows by feeding the text so far back in as the first value of the template,
// which puts ". " before every goods, the first one included. Goods without a config row take the
// colour of quality 1.
std::string recordLinePaoshangLog(const RunRecord& record, std::int64_t now) {
    std::string goods;
    for (const GoodsAmount& one : sortGoodsByQuality(toAmounts(*record.goodsList))) {
        const GoodsRow* row = getGoodsCfgById(one.goodsId);
        goods =
            fillTemplate("%s. <font color=%s size=24>%sx%s</font>", goods,
                         std::string(getQuality16Color(row ? row->quality : 1)), getGoodsName(one.goodsId), one.amount);
    }
    const std::int64_t time = record.time.orElse(0);
    // Kind 2 is worded as a treasure run; another kind, or a record without one, as an ordinary
    // run. Both patterns take the same four values in the same order.
    const std::string_view pattern = record.confId.orElse(1) == 2 ? "[%s%s]商队爬上涉水完成探宝跑商共获得%s"
                                                                  : "[%s%s]商队爬上涉水完成普通跑商共获得%s";
    return fillTemplate(pattern, daysAgoText(time, now), serverTime().getTimeStr("%H:%M:%S", time), goods);
}

class PopPaoshangLog : public View<> {
    // The template is hidden here and serves just for cloning. The lines themselves are drawn by
    // redraw(), which EVENT_RRUN_LOG sets off.
    void initWidget() override {
        _template = &widget("pnlLogItem");
        _template->setVisible(false);
        ctrl<ExchangeCtrl>().getMobileShopData(true);
    }

    void initEventFunc() override { refreshOn(model<ExchangeModel>().EVENT_RRUN_LOG); }

    void redraw() override {
        ListView& list = child<ListView>("listLog");
        // The list is emptied first, since a repeated redraw would otherwise add the records a
        // second time.
        list.removeAllItems();
        // One reading of the clock serves all lines, so their day texts agree with one another.
        const std::int64_t now = serverTime().getTime();
        const std::vector<RunRecord>& records = model<ExchangeModel>().getMobilesRecords();
        widget("txtEmpty").setVisible(records.empty());
        for (const RunRecord& record : records) {
            list.pushBackCustomItem(
                std::make_unique<HTMLLabel>(RichTextParams{.text = recordLinePaoshangLog(record, now),
                                                           .textWidth = list.getContentSize().width,
                                                           .fontSize = 24,
                                                           .color = Color::hex(0x545454),
                                                           .space = 10}));
            // The clone is as hidden as its template and has to be shown. Each record thus adds
            // two items, its line and the gap below it.
            std::unique_ptr<Widget> gap = _template->cloneWidget();
            gap->setVisible(true);
            list.pushBackCustomItem(std::move(gap));
        }
        list.jumpToBottom();
    }

    Weak<Widget> _template;
};

}  // namespace

VIEW_CLASS(pop_paoshang_log, PopPaoshangLog, {.desc = "跑商记录", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
