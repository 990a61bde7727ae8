/*
 * Connects the card forge to the game: its controller, the request for the forge record during the
 * load, its badges, and the functions that draw card goods for the reward popups.
 */
#include <memory>

#include "game/base/enter_game.h"
#include "game/common/item/item_taps.h"
#include "game/homeland/card/card_cell.h"
#include "game/homeland/card/card_ctrl.h"
#include "game/homeland/card/card_reddots.h"

namespace cloudstep {

void installCard() {
    registerCtrl<CardCtrl>("card");
    addLoad({.name = "card", .rank = 380}, [] { ctrl<CardCtrl>().getCompoundData(); });
    installCardRedDots();
    // The reward popups show the card bag's goods as whole cards.
    CardLooks& looks = service<CardLooks>();
    looks.indexImage = [](GoodsId goodsId) { return cardIndexImage(goodsId); };
    looks.makeCell = [](const GoodsAmount& goods) -> std::unique_ptr<Widget> {
        auto cell = std::make_unique<UnitCardCell>();
        cell->updateGoods(goods.goodsId);
        // A single card gets an empty text, so numbers show from 2 up.
        cell->setAmount(goods.amount > 1 ? std::to_string(goods.amount) : std::string());
        return cell;
    };
}

}  // namespace cloudstep
