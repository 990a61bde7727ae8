// The card box: the cards held, by class, the newly drawn ones first with their mark; a set card opens its set and a
// loose card its description.
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/common/bars/tab_bar.h"
#include "game/common/item/goods_name.h"
#include "game/common/item/item_cell.h"
#include "game/common/item/item_windows.h"
#include "game/homeland/card/card_cell.h"
#include "game/homeland/card/card_ctrl.h"
#include "game/homeland/card/card_windows.h"
#include "game/stores/bag/bag_model.h"
#include "ui/components/list_of.h"
#include "ui/view.h"
#include "ui/view_mgr.h"

namespace cloudstep {
namespace {

// Shows the cards held in a grid of four to a row and leads on to melting and compounding, closing
// itself behind either. A tab hands its number to chooseClass, which reads that class from the
// model and sets the list; fillCard then draws each record and gives its cell the tap handler.
constexpr int kCardWarehousePerRow = 4;

class PopCardWarehouse : public View<> {
    void initWidget() override {
        _cards.createGrid(*this, {.parent = &widget("pnlList"), .cell = &widget("pnlRow"), .interval = 30}, "pnlCard",
                          kCardWarehousePerRow,
                          [this](Widget& slot, const CardRecord& record, int) { fillCard(slot, record); });
        std::vector<std::string> captions(CardConst::BtnList.begin(), CardConst::BtnList.end());
        child<TabBar>("nodeTopBar").setTabs(captions, guard([this](int tab) { chooseClass(tab); }), 1);
    }

    void initEventFunc() override {
        onClick("btnMelting", [this] {
            viewMgr().showUI(sys_card_melting);
            close();
        });
        onClick("btnComposite", [this] {
            viewMgr().showUI(sys_card_composite);
            close();
        });
    }

    // Each press reads the box again; the first list after a draw shows the new marks and clears them.
    void chooseClass(int cardClass) {
        std::vector<CardRecord> cards = model<CardModel>().getBagGoodsListByType(cardClass, true);
        // Emptiness is read before the next line moves the vector away, after which its contents
        // can no longer be relied on.
        widget("txtEmpty").setVisible(cards.empty());
        _cards.set(std::move(cards));
    }

    void fillCard(Widget& slot, const CardRecord& record) {
        const GoodsId goodsId = *record.item->goodsId;
        ItemCell& cell = slot.get<ItemCell>("cell");
        cell.updateData({.goodsId = goodsId, .amount = record.item->count.orElse(0)});
        // The handler keeps only the goods id and looks up the config rows at the tap, so it does
        // not hold on to the record.
        cell.setTouchHandler(guard([goodsId] {
            const GoodsRow* row = config<GoodsRow>().find(goodsId);
            // The set window opens only if the card has a goods row, that row names a set and the
            // set has a compound row; failing any of these the description opens. The last check
            // matters because the set window takes its cards and time from that same row.
            if (row && row->cardSet && config<CardCompoundRow>().find(row->cardSet)) {
                viewMgr().showUI(pop_card_group, {.setId = row->cardSet});
            } else {
                viewMgr().showUI(pop_item_des_tip, {.goodsId = goodsId});
            }
        }));
        auto& name = slot.get<Text>("txtName");
        showGoodsName(name, goodsId);
        fitCardName(name);
        // The mark is set for old cards as well as new ones, so a slot filled again with an old
        // card does not keep the mark of the one before.
        slot.get("imgNew").setVisible(record.newCard);
    }

    ListOf<CardRecord> _cards;
};

}  // namespace

VIEW_CLASS(pop_card_warehouse, PopCardWarehouse, {.desc = "卡箱", .wtype = VC::POPUP})

}  // namespace cloudstep
