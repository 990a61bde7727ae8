// What the own stall traded while the player was away: the goods sold with what they earned and the tax on it, and
// the goods the orders bought.
#include "game/base/goods/goods_icons.h"
#include "game/base/guide.h"
#include "game/base/res_type.h"
#include "game/common/item/item_cell.h"
#include "game/homeland/exchange/exchange_windows.h"
#include "runtime/text_format.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Both panels hold this many item cells, named pnlItem1 to pnlItem3, which is why drawCells counts
// from 1.
constexpr int kOfflineReportCells = 3;

class PopOfflineReport : public View<OfflineReportArgs> {
    void initWidget() override {
        const std::optional<TradeReport> report = model<ExchangeModel>().getOfflineReport();
        // Without a report both lists are empty, so the popup still opens, with 0 earned and no
        // cells shown.
        const std::vector<Goods> sold = report ? *report->sellList : std::vector<Goods>{};
        const std::vector<Goods> bought = report ? *report->wantBuyList : std::vector<Goods>{};
        for (const char* icon : {"imgIcon1", "imgIcon2"}) {
            image(icon).loadTexture(iconMgr::getGoodsSmallIconPath(ResType::XUANJING));
        }
        widget("pnlSell").setVisible(!sold.empty());
        // The orders' panel also stands in when nothing was sold, so at least one of the two
        // panels is visible even for an empty report.
        widget("pnlBuy").setVisible(sold.empty() || !bought.empty());
        drawCells(widget("pnlSell"), sold, "+");
        drawCells(widget("pnlBuy"), bought, "-");
        // Every sold goods counts, not only the three shown.
        const Amount earned = reportEarned(sold);
        text("lblObtainNum").setString(numberText(earned));
        text("lblTaxNum").setString(numberText(tradeTax(earned, tradeTallage())));
        guide().checkHasGuide();
    }

    // The counter moves on only for goods that have an id, so a record without one leaves no gap:
    // A, no id, B fills cells 1 and 2, and the loop at the end hides cell 3. Goods without a price
    // show 0 after the sign.
    void drawCells(Widget& panel, const std::vector<Goods>& list, std::string_view sign) {
        int cell = 0;
        for (const Goods& goods : list) {
            if (cell == kOfflineReportCells) break;
            if (!goods.goodsId.has()) continue;
            Widget& slot = widget(panel, fmt::format("pnlItem{}", ++cell));
            slot.setVisible(true);
            child<ItemCell>(slot, "cellItem").updateData({.goodsId = *goods.goodsId, .amount = goods.count.orElse(0)});
            const std::optional<GoodsAmount> price = ExchangeModel::constPrice(*goods.goodsId, goods.count.orElse(0));
            text(slot, "lblAmount").setString(std::string(sign) + numberText(price ? price->amount : 0));
        }
        for (int rest = cell + 1; rest <= kOfflineReportCells; ++rest)
            widget(panel, fmt::format("pnlItem{}", rest)).setVisible(false);
    }

    // The callback is optional and runs as the popup goes away. The stall uses it to play the
    // second story after a role's first report.
    void destroy() override {
        if (args().cb) args().cb();
    }
};

}  // namespace

VIEW_CLASS(pop_offline_report, PopOfflineReport, {.desc = "离线交易", .wtype = VC::POPUP, .close = true})

}  // namespace cloudstep
