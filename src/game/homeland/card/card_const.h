// The card forge's constants, and the goods of it that other features name.
#pragma once

#include <array>
#include <string_view>

#include "game/base/ids.h"

namespace cloudstep::CardConst {

// The tab texts of the four card classes, in class order.
inline constexpr std::array<std::string_view, 4> BtnList{"道友", "丹方", "特殊", "其他"};

enum TYPE { DAOYOU = 1, DANFANG = 2, TESHU = 3, QITA = 4 };

// The compound slot: empty, working, or done and waiting to be collected.
enum class STATUS { NOT_COM = 0, COM_ING = 1, COM_SUC = 2 };

// One factor per stove level from 1; the other levels have none.
inline constexpr std::array LV_EFFECT{0.9, 0.85, 0.8, 0.75, 0.7, 0.65, 0.6, 0.55, 0.5, 0.45};

// By quality from 1: a card's background and its frame.
inline constexpr std::array<std::string_view, 6> CardBg1{
    "res/csbimages/card/lk_0035.png", "res/csbimages/card/lk_0033.png", "res/csbimages/card/lk_0031.png",
    "res/csbimages/card/lk_0029.png", "res/csbimages/card/lk_0027.png", "res/csbimages/card/lk_0025.png"};
inline constexpr std::array<std::string_view, 6> CardBg2{
    "res/csbimages/card/lk_0036.png", "res/csbimages/card/lk_0034.png", "res/csbimages/card/lk_0032.png",
    "res/csbimages/card/lk_0030.png", "res/csbimages/card/lk_0028.png", "res/csbimages/card/lk_0026.png"};
// By position from 1: the badge of a card's place in its set.
inline constexpr std::array<std::string_view, 6> CardIndex{
    "res/csbimages/card/lk_0037.png", "res/csbimages/card/lk_0038.png", "res/csbimages/card/lk_0039.png",
    "res/csbimages/card/lk_0040.png", "res/csbimages/card/lk_0041.png", "res/csbimages/card/lk_0042.png"};
inline constexpr std::string_view kEmptyCardBg = "res/csbimages/card/lk_0021.png";

inline constexpr std::array CARD_BOX_LIST{GoodsId{127001}, GoodsId{127002}, GoodsId{127003}, GoodsId{127004},
                                          GoodsId{127005}, GoodsId{127006}, GoodsId{127007}, GoodsId{127008}};

// The stove stone and xuanjing, which a stove level-up costs; a short draw opens the ways to get xuanjing.
inline constexpr GoodsId kStoveStone{127000};
inline constexpr GoodsId kXuanjing{100045};

}  // namespace cloudstep::CardConst
