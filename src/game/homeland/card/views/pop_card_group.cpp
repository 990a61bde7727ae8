// A card set: its product, the set's cards greyed where none is held, and how long one piece takes to compound.
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "game/homeland/card/card_cell.h"
#include "game/homeland/card/card_config.h"
#include "game/homeland/card/card_model.h"
#include "game/homeland/card/card_windows.h"
#include "game/stores/bag/bag_model.h"
#include "runtime/config.h"
#include "runtime/server_time.h"
#include "ui/view.h"

namespace cloudstep {
namespace {

// Draws one card set from args().setId, which is both the goods id of the product and the key of
// the compound row. The product's name, quality and picture need only the id, while the cards and
// the time come from the row. The amounts held are read as the cells are built, and nothing here
// listens for later changes in the bag.
class PopCardGroup : public View<CardSetArgs> {
    void initEventFunc() override {
        onClick("btnClose2", [this] { close(); });
    }

    void initWidget() override {
        const GoodsId product = args().setId;
        const int quality = model<BagModel>().getGoodsQuality(product);
        image("imgQuality").loadTexture(getQualityTag(quality));
        Text& name = text("txtName");
        name.setString(getGoodsName(product));
        name.setTextColor(QualityNoOutlineColor(quality));
        Widget& holder = widget("pnlProduct");
        auto& shown = holder.add<CardProduct>(product);
        shown.setName("product");
        shown.setAnchorPoint(anchor::center);
        shown.setPosition(holder.getContentSize().at(anchor::center));
        const CardCompoundRow* set = config<CardCompoundRow>().find(product);
        // Without a compound row the window still shows the product, with no cards added and the
        // time text left alone.
        if (!set) return;
        for (const GoodsId card : set->items) {
            auto& cell = widget("pnlCards").add<UnitCardCell>();
            cell.setName("card");
            cell.updateGoods(card);
            const Amount held = model<BagModel>().getGoodsCountById(card, BagType::CARD);
            cell.setCardGray(held == 0);
            // The number appears from two up: none held gives a grey card without a number, one a
            // plain card, three a card with "3".
            cell.setAmount(held > 1 ? std::to_string(held) : std::string());
        }
        text("txtTime").setString(countdownText(set->time % 86400));
    }
};

}  // namespace

VIEW_CLASS(pop_card_group, PopCardGroup, {.desc = "卡组", .wtype = VC::POPUP})

}  // namespace cloudstep
