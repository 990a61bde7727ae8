// Where a purchase or a gain comes from. Purchase requests carry it as `source`; the comments give the menu path.
#pragma once

namespace cloudstep {

enum class LogSource {
    AUCTION = 1,            // 拍卖行
    REFRESH_SHOP = 2,       // 集市-万魂殿
    SHOP_1 = 3,             // 历练-斗法-声望商店
    SEARCH_GOD = 4,         // 集市-搜神
    MALL = 5,               // 集市-商城
    SHOP_3 = 6,             // 历练-十绝阵-装备兑换
    EXPLORE_EVENT_7 = 7,    // 玄境-圣泉神水
    EXPLORE_EVENT_2 = 8,    // 玄境-三界走商
    EXPLORE_EVENT_3 = 9,    // 玄境-慕名而来
    EXPLORE_EVENT_9 = 10,   // 玄境-焚火铸剑
    BUY_EXPLORE = 11,       // 玄境-探索-购买次数
    WISHING = 12,           // 玄境-观音殿-购买请愿符
    KILL_THIEF = 13,        // 玄境-悬赏通告-购买次数
    GUILD_CONTRI = 14,      // 道盟-道盟捐献
    GUARD_CITY = 15,        // 道盟-守卫西岐-购买次数
    ZWG_SEARCH = 16,        // 历练-紫微宫-探寻信物
    ZWG_REFRESH = 17,       // 历练-紫微宫-刷新
    QING_LONG_GUAN = 18,    // 历练-蓬莱仙域-勇闯碧游宫
    BAI_GU_DONG = 19,       // 历练-蓬莱仙域-白骨机关洞
    TRAVEL = 20,            // 征途-入世修行
    LEVEL_GAME_RESET = 21,  // 征途-副本重置
    DISCIPLE_TRAIN = 22,    // 阵容-洗髓-精心洗髓
    DISC_RECIRTH = 23,      // 回收-道友重生
    EQUIP_RECIRTH = 24,     // 回收-装备重生
    DAOFA_RECIRTH = 25,     // 回收-道法重生
    EX_CHIP_RECIRTH = 26,   // 回收-专属碎片炼化
    EX_EQUIP_RECIRTH = 27,  // 回收-专属装备炼化
    RUNE_RECIRTH = 28,      // 回收-符纹重生
    ACT_10013 = 29,         // 专题活动-限时折扣
    ACT_20003 = 30,         // 专题活动-7天乐
    ACT_20004 = 31,         // 专题活动-半月庆典
    ACT_10005 = 32,         // 日常活动-vip礼包
    ACT_10008 = 33,         // vip福利-每周礼包
    ACT_10011 = 34,         // 日常活动-吃鸡
    ACT_10010 = 35,         // 日常活动-封神之路
    SHOP_DISCOUNT = 37,     // 专题活动-折扣贩售
    ACT_20010 = 38,         // 专题活动-洛伽山脉
    ACT_20013 = 39,         // 专题活动-福满天下
    ACT_20015 = 40,         // 专题活动-东海秘宝
    ACT_20014 = 41,         // 专题活动-财神宝藏
    TRAIN_HOLE = 42,        // 玄境-摘星楼
    RECOVER = 45,           // 资源找回消耗
    RECOVER_GET = 46,       // 资源找回获得
    MOBILE_SHOP_BUY = 47,   // 玄境-跑商-购买通商碟
    DEVIL_BUY_TIMES = 48,   // 征途-妖魔入侵-购买次数
    JZQ_BUY_TIMES = 49,     // 历练-棋局对弈-购买令牌
};

}  // namespace cloudstep
