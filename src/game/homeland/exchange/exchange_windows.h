// The exchange's windows: the trade building's screen with the stall and its goods picker, and the stall's popups.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/base/goods.h"
#include "game/homeland/exchange/exchange_model.h"
#include "ui/window.h"

namespace cloudstep {

// The tab shown first; at home 1 is the trade run and 2 the stall, while visiting the stall is the only tab.
struct ExchangeMainArgs {
    int index = 1;
    // The trade run even while the treasure map is held, as the treasure board sends a player without keys there.
    bool toRun = false;
};
inline constexpr Window<ExchangeMainArgs> sys_exchange_main{"sys_exchange_main"};
inline constexpr Window<> unit_exchange{"unit_exchange"};
inline constexpr Window<> unit_paoshang{"unit_paoshang"};
// The expedition treasure's board, which a collected end item leads to; its purchase rows and tasks; a goods list.
inline constexpr Window<> sys_expedition_treasure_main{"sys_expedition_treasure_main"};
inline constexpr Window<> pop_expedition_treasure_sign{"pop_expedition_treasure_sign"};
struct TreasurePreviewArgs {
    std::vector<TreasureGoods> goodsList;
    std::string titleStr;
    std::string tipsStr;
};
inline constexpr Window<TreasurePreviewArgs> pop_expedition_treasure_boxpreview{"pop_expedition_treasure_boxpreview"};
// Sent to the purchase popup after a purchase or a claim: it reads everything again.
struct TreasureSignRefresh {};
struct PaoshangGoodArgs {
    int id = 2;
    GoodsId goodsId;
};
inline constexpr Window<PaoshangGoodArgs> pop_paoshang_good{"pop_paoshang_good"};
inline constexpr Window<> pop_paoshang_log{"pop_paoshang_log"};
// The picker of the goods for an own slot; sent to the screen to show it, and to the picker to point it elsewhere.
struct GoodsSele {
    Shelf type = Shelf::sell;
    int index = 1;
};
inline constexpr Window<GoodsSele> unit_goods_select{"unit_goods_select"};

struct ExchangeShelfArgs {
    Shelf type = Shelf::sell;
    GoodsId goodsId;
    int index = 1;
};
inline constexpr Window<ExchangeShelfArgs> pop_exchange_shelf{"pop_exchange_shelf"};
// A trade with a friend's slot: "sell" buys from the friend's sell shelf, "buy" sells into an order.
struct ExchangeGoodsArgs {
    StallSlot info;
    Shelf type = Shelf::sell;
    int index = 1;
};
inline constexpr Window<ExchangeGoodsArgs> pop_exchange_goods{"pop_exchange_goods"};
struct ExchangeTipArgs {
    std::string title;
    std::string text;  // Rich text.
    Shelf type = Shelf::sell;
    Callback<> func;
    // The amount popup that opened it, closed with it on confirming.
    std::string view;
};
inline constexpr Window<ExchangeTipArgs> pop_exchange_tip{"pop_exchange_tip"};
inline constexpr Window<> pop_exchange_log{"pop_exchange_log"};
struct OfflineReportArgs {
    Callback<> cb;  // Runs when the report closes.
};
inline constexpr Window<OfflineReportArgs> pop_offline_report{"pop_offline_report"};

}  // namespace cloudstep
