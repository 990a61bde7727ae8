// The kinds of bag and of goods.
#pragma once

#include <array>
#include <string_view>

#include "game/base/ids.h"

namespace cloudstep {

enum class BagType {
    ROLE = 0,  // resources, kept by the role model
    BAG = 1,
    ACT = 2,
    DISCIPLE = 3,
    SOUL = 4,
    EQUIP = 5,
    EQUIP_CHIP = 6,
    DAOFA = 7,
    LACK_CHAPTER = 8,  // kept by the fragment raids
    HOMELAND = 9,
    EXCLUSIVE_EQUIP = 10,
    EXCLUSIVE_EQUIP_CHIP = 11,
    ZWG_XINWU = 12,  // kept by the Ziwei palace
    RUNES = 13,
    GOD_GRID = 14,
    CARD = 15,
    GHOST = 16,
};

enum class GoodsType {
    RES = 1,
    EQUIP = 2,
    DISCIPLE = 3,
    DAOFA = 4,
    RUNES = 5,
    DISCIPLE_SOUL = 6,
    EQUIP_CHIP = 7,
    USE = 8,      // boxes and packs; see UseSubType
    CONSUME = 9,  // materials; see ConsumeSubType
    DAOFAEXP = 10,
    LACKCHAPTER = 11,
    SEED = 12,
    PILLSTUFF = 13,
    WINE = 14,
    ZHOUFANG = 15,
    WINESTUFF = 16,
    PILLDETAILS = 17,
    WISHDISK = 18,
    EXCLUSIVE_EQUIP = 19,
    EXCLUSIVE_EQUIP_CHIP = 20,
    ZWG_XINWU = 21,
    CHARGE_CARD = 22,
    XINFA = 23,
    XIANYUAN = 24,
    CARD = 25,
    GHOST = 26,
    UPGRADE = 28,  // spent on one chosen target; see FastUseType
};

namespace ConsumeSubType {
enum : int { DISEXPERIENCE = 1, EQUIP, CIRCULATES, KONGFUCQ, EQUIPQL, PILL, GODNAME, CHIPCOALESCE };
}

namespace UseSubType {
enum : int {
    pack = 1,       // gives `param2` of the goods `param1`
    randomBox = 2,  // gives one entry of the drop list `param1`
    forSale = 3,
    choiceBox = 4,  // gives the chosen one of `options`
};
}

// The sub type of an UPGRADE goods: what it raises.
enum class FastUseType { exp = 1, meridian, equipQH, equipSX, equipZS, daofa };

// What the equipment screens list.
enum class EquipSelection { SEL_EQUIP = 1, SEL_CHIP, EXT_SEL_EQUIP, EXT_SEL_CHIP };

namespace BagConst {

// The bags that the item store loads at login.
inline constexpr std::array kLoadedBags{BagType::BAG,
                                        BagType::ACT,
                                        BagType::DISCIPLE,
                                        BagType::SOUL,
                                        BagType::EQUIP,
                                        BagType::EQUIP_CHIP,
                                        BagType::DAOFA,
                                        BagType::HOMELAND,
                                        BagType::EXCLUSIVE_EQUIP,
                                        BagType::EXCLUSIVE_EQUIP_CHIP,
                                        BagType::RUNES,
                                        BagType::GOD_GRID,
                                        BagType::CARD,
                                        BagType::GHOST};

// The bags in which every piece is a record of its own.
inline constexpr std::array BagTypeNoPack{BagType::DISCIPLE, BagType::EQUIP, BagType::DAOFA, BagType::EXCLUSIVE_EQUIP};

constexpr bool stacks(BagType bag) {
    for (const BagType single : BagTypeNoPack) {
        if (bag == single) return false;
    }
    return true;
}

// The grounds of a choice box's options: chosen and not in one row, chosen and not in two columns.
inline constexpr std::array<std::string_view, 4> ChoosePrizeCellImg{
    "res/csbimages/bag/beibao_0001.png", "res/csbimages/common/lunjian-0029.png", "res/csbimages/bag/beibao_0003.png",
    "res/csbimages/bag/beibao_0004.png"};

// Shown when a level-up item has no target.
constexpr std::string_view FastUseTip(FastUseType kind) {
    switch (kind) {
        case FastUseType::exp: return "暂无合适的道友可升级";
        case FastUseType::meridian: return "暂无合适的道友可提升";
        case FastUseType::equipQH: return "暂无合适的装备可强化";
        case FastUseType::equipSX: return "暂无合适的装备可升星";
        case FastUseType::equipZS: return "暂无合适的专属装备可淬炼";
        case FastUseType::daofa: return "暂无合适的道法可顿悟";
    }
    return {};
}

// What the exit popup warns that a leaving player forgoes.
inline constexpr std::array WillLoseGoodsId{GoodsId{100004}, GoodsId{100008}, GoodsId{100002},
                                            GoodsId{100001}, GoodsId{100014}, GoodsId{100012}};

}  // namespace BagConst

}  // namespace cloudstep
