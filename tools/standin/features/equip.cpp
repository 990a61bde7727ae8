// Strengthening, refining and starring up equipment.
#include <algorithm>

#include "game/inventory/equip/equip_model.h"
#include "game/inventory/equip/equip_rules.h"
#include "pb/equip.h"
#include "pb/errors/equip.h"
#include "platform/random.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "standin/features/growth.h"
#include "standin/features/role.h"
#include "standin/features/task.h"

namespace cloudstep::standin {
namespace {

constexpr double kCritChance = 0.15;
constexpr double kTripleShare = 0.25;

Item& equipOf(Player& player, ItemId itemId) {
    return itemOf(player, itemId, &Item::equipData, SystemError::argument);
}

int rollLevels() {
    if (!rng().chance(kCritChance)) return 1;
    return rng().chance(kTripleShare) ? 3 : 2;
}

// Stops early, with what it has, at the cap or when the silver runs out.
EquipData strengthen(Player& player, const M_Equip::StrengthenRequest& order) {
    if (order.streMax) requireOpen(player, "btn_keyStrong", "sys_equip_strong_main");
    Item& piece = equipOf(player, order.itemId);
    EquipData& data = piece.equipData;
    const std::int64_t cap = strengthenCap(levelOf(player));
    const std::int64_t times = order.streMax ? cap : order.times.orElse(1);
    require(times > 0, SystemError::argument);
    require(data.level < cap, EquipError::maxLevel);
    const auto price = [&data] { return EquipModel::getEquipStreCostOnce(data.quality, data.level); };
    requireGoods(player, {{ResType::SILBER, price()}});

    EquipData reply{.trueTimes = 0, .critCount = 0, .critCount2 = 0};
    Amount spent = 0;
    while (reply.trueTimes < times && data.level < cap && spent + price() <= countOf(player, ResType::SILBER)) {
        spent += price();
        const std::int64_t levels = std::min<std::int64_t>(rollLevels(), cap - data.level);
        data.level += levels;
        ++reply.trueTimes;
        if (levels > 1) ++(levels == 2 ? reply.critCount : reply.critCount2);
    }
    data.totalConsume += spent;
    spend(player, {{ResType::SILBER, spent}});
    equipChanged(player, piece);
    countTask(player, "strengthenEquip", reply.trueTimes);
    reply.merge({.level = data.level, .streAttrs = data.streAttrs, .totalConsume = data.totalConsume});
    return reply;
}

EquipData refine(Player& player, const M_Equip::RefineRequest& feeding) {
    requireOpen(player, "btnCZ2", "sys_equip_main");
    Item& piece = equipOf(player, feeding.itemId);
    EquipData& data = piece.equipData;
    require(data.refineLv < EquipConst::REFINE_MAX_LEVEL, EquipError::refineMaxeLevel);
    const std::vector<GoodsId> materials = EquipModel::getRefineMaterials();
    const GoodsAmounts fed = mergeGoods(toAmounts(feeding.goodsList));
    for (const GoodsAmount& goods : fed) {
        require(goods.amount > 0 && std::ranges::count(materials, goods.goodsId) > 0, SystemError::argument);
    }
    spend(player, fed);

    for (const GoodsAmount& goods : fed) data.refineExp += goods.amount * config<GoodsRow>().at(goods.goodsId).param1;
    const auto needed = [&data] { return EquipModel::getEquipRefineExp(data.quality, data.refineLv); };
    while (data.refineLv < EquipConst::REFINE_MAX_LEVEL && data.refineExp >= needed()) {
        data.refineExp -= needed();
        ++data.refineLv;
    }
    equipChanged(player, piece);
    return {.refineLv = data.refineLv, .refineExp = data.refineExp, .refineAttrs = data.refineAttrs};
}

EquipData upStar(Player& player, const M_Equip::UpStarRequest& order) {
    requireOpen(player, "btnCZ3", "sys_equip_main");
    Item& piece = equipOf(player, order.itemId);
    require(starRowOf(piece, 1), EquipError::starMaxLevel);
    require(order.starLv > piece.equipData.starLv, SystemError::argument);
    GoodsAmounts costs;
    for (int step = 0; step < order.starLv - piece.equipData.starLv; ++step) {
        require(starRowOf(piece, step + 1), EquipError::starMaxLevel);
        const EquipUpStarRow& row = *starRowOf(piece, step);
        for (const GoodsAmounts* part : {&row.upgradeCost, &row.propsCost1, &row.propsCost2}) {
            costs.insert(costs.end(), part->begin(), part->end());
        }
    }
    spend(player, mergeGoods(costs));
    piece.equipData.starLv = order.starLv;
    equipChanged(player, piece);
    return {.starLv = piece.equipData.starLv, .starAttrs = piece.equipData.starAttrs};
}

}  // namespace

STANDIN_FEATURE(equip) {
    on(M_Equip::strengthen, strengthen);
    on(M_Equip::refine, refine);
    on(M_Equip::upStar, upStar);
}

}  // namespace cloudstep::standin
