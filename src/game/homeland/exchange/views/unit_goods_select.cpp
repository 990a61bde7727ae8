// The goods picker of an own slot: four tabs of goods, for sale those the player holds, for an order those the stall
// may list, five to a row, marked where the goods already stands on that shelf.
#include <charconv>

#include "game/base/goods/goods_info.h"
#include "game/base/guide.h"
#include "game/common/item/item_cell.h"
#include "game/homeland/exchange/exchange_windows.h"
#include "ui/components/list_of.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// Shows one tab of goods at a time and hands the tapped goods, with the shelf type and index the
// view was opened for, to pop_exchange_shelf. A tab press leads to chooseTab, which builds that
// tab's list on first use, keeps it in _cache and gives it to the grid, whose cells are drawn by
// fill. Both the lists and the cells depend on _chosen, and the cells on _guideGoods too, so these
// must be set before chooseTab runs.
constexpr int kGoodsSelectTabs = 4;
constexpr int kGoodsSelectPerRow = 5;
constexpr int kGuideTab = 4;

// A name wrapped at five characters a line.
std::string wrapped(const std::string& name) {
    std::string out;
    int inLine = 0;
    for (size_t at = 0; at < name.size();) {
        const auto lead = static_cast<unsigned char>(name[at]);
        // The lead byte of a UTF-8 character tells its length, so a break cannot fall inside a
        // well-formed one: 'A' takes one byte, a common Chinese character three.
        const size_t width = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The break goes in before the sixth character rather than after the fifth, so a name of
        // exactly five gets none, while eleven become lines of 5, 5 and 1.
        if (inLine == 5) {
            out += '\n';
            inLine = 0;
        }
        out += name.substr(at, width);
        at += width;
        ++inLine;
    }
    return out;
}

class UnitGoodsSelect : public View<GoodsSele> {
    void initWidget() override {
        _chosen = args();
        _grid.createGrid(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlItemList"), .interval = 10},
                         "pnlItem", kGoodsSelectPerRow,
                         [this](Widget& slot, const GoodsAmount& goods, int) { fill(slot, goods); });
        int first = 1;
        if (guide().getIsInGuide()) {
            const std::string tag = guide().currentStepTag();
            std::int64_t id = 0;
            // A tag that does not begin with a number leaves id at 0.
            std::from_chars(tag.data(), tag.data() + tag.size(), id);
            _guideGoods = GoodsId(id);
            first = kGuideTab;
        }
        chooseTab(first);
    }

    void initEventFunc() override {
        for (int tab = 1; tab <= kGoodsSelectTabs; ++tab)
            onClick(fmt::format("btnType{}", tab), [this, tab] { chooseTab(tab); });
        onUpdate<GoodsSele>([this](const GoodsSele& chosen) {
            _chosen = chosen;
            // The lists were built for the previous shelf type and the holdings of that moment, so
            // they must go before chooseTab draws again.
            _cache.fill(std::nullopt);
            chooseTab(1);
        });
    }

    void chooseTab(int tab) {
        _tab = tab;
        for (int each = 1; each <= kGoodsSelectTabs; ++each) {
            Button& button = this->button(fmt::format("btnType{}", each));
            button.setEnabled(each != tab);
            button.setBright(each != tab);
            text(button, fmt::format("txtType{}", each)).setFontSize(each == tab ? 26 : 22);
        }
        std::optional<GoodsAmounts>& cached = _cache.at(static_cast<size_t>(tab - 1));
        // An empty optional means not built yet, while an empty list is a finished result, so a
        // tab without goods is not looked up again.
        if (!cached) {
            if (_chosen.type == Shelf::sell) {
                cached = ExchangeModel::getExchangeGoode(tab);
            } else {
                cached.emplace();
                // An order does not depend on what is held, hence the amount 0.
                for (const TradePriceRow* row : ExchangeModel::getSortConfByType(tab)) cached->push_back({row->id, 0});
            }
        }
        _grid.set(*cached);
        widget("txtEmpty").setVisible(cached->empty());
    }

    void fill(Widget& slot, const GoodsAmount& goods) {
        child<ItemCell>(slot, "cellItem").updateData({.goodsId = goods.goodsId, .amount = goods.amount});
        text(slot, "txtItemName").setString(wrapped(getGoodsName(goods.goodsId)));
        widget(slot, "imgItemSeleBox").setVisible(model<ExchangeModel>().checkShelf(goods.goodsId, _chosen.type));
        // The guide finds its goods' cell by this name; a reused slot takes its usual name back.
        Node* tapNode = slot.findByName("pnlTap");
        // A slot that last showed the guide's goods still carries the other name.
        if (!tapNode) tapNode = slot.findByName("btnGuideTag");
        auto& tap = dynamic_cast<Widget&>(*tapNode);
        tap.setName(goods.goodsId == _guideGoods ? "btnGuideTag" : "pnlTap");
        onClick(tap, [this, id = goods.goodsId] {
            viewMgr().showUI(pop_exchange_shelf, {.type = _chosen.type, .goodsId = id, .index = _chosen.index});
        });
    }

    GoodsSele _chosen;
    int _tab = 1;
    GoodsId _guideGoods;
    std::array<std::optional<GoodsAmounts>, kGoodsSelectTabs> _cache;
    ListOf<GoodsAmount> _grid;
};

}  // namespace

VIEW_CLASS(unit_goods_select, UnitGoodsSelect, {.desc = "选择商品", .wtype = VC::UNIT})

}  // namespace cloudstep
