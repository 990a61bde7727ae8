// The card catalogue: every card there is, by class, set cards first; a tap tells what a card is.
#include "game/common/bars/tab_bar.h"
#include "game/common/item/goods_name.h"
#include "game/common/item/item_cell.h"
#include "game/homeland/card/card_cell.h"
#include "game/homeland/card/card_model.h"
#include "game/homeland/card/card_windows.h"
#include "ui/components/list_of.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Fills a grid of four cards to a row with one class of the catalogue at a time. A tab passes its
// number to chooseClass, which hands that class's rows to the list, and the list has fillCard draw
// each slot.
constexpr int kCardPreviewPerRow = 4;

class PopCardPreview : public View<> {
    void initWidget() override {
        _cards.createGrid(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlRow"), .interval = 15}, "pnlCard",
                          kCardPreviewPerRow,
                          [this](Widget& slot, const GoodsCardRow& card, int) { fillCard(slot, card); });
        // The tabs come after createGrid, because their callback sets the list and needs it ready.
        std::vector<std::string> captions(CardConst::BtnList.begin(), CardConst::BtnList.end());
        child<TabBar>("nodeTopBar").setTabs(captions, guard([this](int tab) { chooseClass(tab); }), 1);
    }

    void chooseClass(int cardClass) {
        // Choosing the class already shown leaves the list as it is. _class starts at 0 and the
        // first tab is 1, so the first choice of tab 1 still gets through and fills the list.
        if (cardClass == _class) return;
        _class = cardClass;
        _cards.set(cardCatalogue(cardClass));
    }

    void fillCard(Widget& slot, const GoodsCardRow& card) {
        // A count of 0 shows no number.
        slot.get<ItemCell>("cell").updateData({.goodsId = card.id, .amount = card.count});
        auto& name = slot.get<Text>("txtName");
        showGoodsName(name, card.id);
        fitCardName(name);
    }

    ListOf<GoodsCardRow> _cards;
    int _class = 0;
};

}  // namespace

VIEW_CLASS(pop_card_preview, PopCardPreview, {.desc = "卡片图鉴", .wtype = VC::POPUP})

}  // namespace cloudstep
