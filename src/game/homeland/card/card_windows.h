// The card forge's windows.
#pragma once

#include <vector>

#include "game/base/goods.h"
#include "game/homeland/card/melt_bench.h"
#include "ui/window.h"

namespace cloudstep {

inline constexpr Window<> sys_card_main{"sys_card_main"};

struct CardDrawArgs {
    std::vector<GoodsAmount> goodsList;  // in the draw's order, one per card
};
inline constexpr Window<CardDrawArgs> pop_card_draw{"pop_card_draw"};
// To sys_card_main: the draw popup began to show a draw, or was closed.
struct CardDrawing {
    bool shown = false;
};

inline constexpr Window<> pop_card_preview{"pop_card_preview"};

inline constexpr Window<> sys_card_composite{"sys_card_composite"};

// The pieces of a card set's product chosen to compound; the chooser hands them to the compound screen.
struct CompoundChoice {
    GoodsId compoundId;
    Amount count = 0;
};
// A card set, by the goods id of its product.
struct CardSetArgs {
    GoodsId setId;
};
inline constexpr Window<CardSetArgs> pop_card_upamount_2{"pop_card_upamount_2"};
inline constexpr Window<CardSetArgs> pop_card_group{"pop_card_group"};
inline constexpr Window<GoodsAmount> pop_card_shou_get{"pop_card_shou_get"};

inline constexpr Window<> pop_card_furnace_upgrade{"pop_card_furnace_upgrade"};
inline constexpr Window<> pop_card_stoveup_tip{"pop_card_stoveup_tip"};

inline constexpr Window<> sys_card_melting{"sys_card_melting"};
inline constexpr Window<MeltPick> pop_card_upamount_1{"pop_card_upamount_1"};
// The chooser's answer to the melting screen: the card and amount for a slot.
struct MeltChoice {
    MeltCard card;
    int index = 0;
};

inline constexpr Window<> pop_card_warehouse{"pop_card_warehouse"};
inline constexpr Window<> pop_card_shop{"pop_card_shop"};

}  // namespace cloudstep
