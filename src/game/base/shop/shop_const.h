// The ids of the shops that features keep, and the two malls.
#pragma once

namespace cloudstep {

// The first is paid in yuanbao, the second in jade.
enum class MallType { none, mall, jade };

// The tabs of the market hall.
enum class HallTab { draw = 1, soulHall, mall, jadeMall };

namespace ShopTyped {
enum : int {
    XIAHUN = 1,  // A row of refresh_shop_conf.
    // Rows of mall_conf: the tokens of exploration, of the board duel and of the three-lineup battle.
    TANSUOFU = 13,
    TIC_LING = 22,
    SANZHENRONG = 23,
    // Role shops.
    LUNJIAN = 1000,  // arena
    LUNJIAN_AWARD = 2000,
    QINGYI = 3000,  // homeland friendship
    QINGYI_AWARD = 4000,
    XUEZHANBING = 5100,  // ten-formations tower
    XUEZHANYI = 5200,
    XUEZHANJIA = 5300,
    XUEZHAN_AWARD = 5400,
    LMSHOP_ONE = 6400,  // alliance
    LMSHOP_XIAMING = 6500,
    LMSHOP_XIANGOU = 6600,
    YUELI_SHOP = 7100,  // Penglai
    YUELI_AWARD = 7200,
    ZEIWEI_JIA = 8100,  // Ziwei palace
    ZEIWEI_YI = 8200,
    XIANGE_ONE = 9100,  // god grids
    XIANGE_TWO = 9200,
    XIANGE_THREE = 9300,
    FUMAN = 10000,  // activities, whose goods are in act_shop_conf
    LIMIT_DISCOUNT = 11000,
    SZR_SHOP = 12100,  // three-lineup battle
    SZR_SHOP_AWARD = 12200,
    TIC_SHOP = 13100,  // board duel
};
}

}  // namespace cloudstep
