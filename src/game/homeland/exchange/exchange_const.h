// The stall's and the trade run's fixed values: the openings of the shelves' slots, the log's templates, the run's
// states and the dice faces of the treasure board.
#pragma once

#include <array>
#include <string_view>

#include "game/base/ids.h"

namespace cloudstep::ExchangeConst {

inline constexpr std::array<std::string_view, 6> TurntableNumberImagePath{
    "res/csbimages/exchange/mjtb_0010.png", "res/csbimages/exchange/mjtb_0011.png",
    "res/csbimages/exchange/mjtb_0012.png", "res/csbimages/exchange/mjtb_0013.png",
    "res/csbimages/exchange/mjtb_0014.png", "res/csbimages/exchange/mjtb_0015.png"};

inline constexpr int kSlots = 3;

// The opening that unlocks each slot of the sell and want-to-buy shelves.
inline constexpr SystemId sell1{1325}, sell2{1326}, sell3{1327};
inline constexpr SystemId buy1{1328}, buy2{1329}, buy3{1330};
inline constexpr std::array<SystemId, kSlots> kSellSystems{sell1, sell2, sell3};
inline constexpr std::array<SystemId, kSlots> kBuySystems{buy1, buy2, buy3};

// The trade log's lines: 1 an order of the owner's was filled, 2 goods of the owner's were bought.
inline constexpr std::string_view LogText1 =
    "<font color=$1>[$2]</font>成功花$3$4从$5处购买$6个<font color=$7>$8</font>";
inline constexpr std::string_view LogText2 =
    "<font color=$1>[$2]</font>出售的$3个<font color=$4>$5</font>被$6购买,获得$7$8收入";

enum class State { NoExchange = 1, Exchanging = 2, Pickable = 3 };

}  // namespace cloudstep::ExchangeConst
