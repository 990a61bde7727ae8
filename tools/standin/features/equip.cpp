// Strengthening, refining and starring up equipment.
#include <algorithm>

#include "game/inventory/equip/equip_model.h"
#include "game/inventory/equip/equip_rules.h"
#include "pb/equip.h"
#include "pb/errors/equip.h"
#include "pb/errors/yjzs.h"
#include "platform/random.h"
#include "standin/feature.h"
#include "standin/features/aide.h"
#include "standin/features/bag.h"
#include "standin/features/growth.h"
#include "standin/features/lineup.h"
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
    // Only the one-key form asks for its system to be open; a plain strengthening passes without
    // this check.
    if (order.streMax) requireOpen(player, "btn_keyStrong", "sys_equip_strong_main");
    Item& piece = equipOf(player, order.itemId);
    EquipData& data = piece.equipData;
    const std::int64_t cap = strengthenCap(levelOf(player));
    // A round adds at least one level, so from level zero or above the cap is also enough rounds
    // to reach it, and streMax needs no count of its own. A missing count means one.
    const std::int64_t times = order.streMax ? cap : order.times.orElse(1);
    require(times > 0, SystemError::argument);
    require(data.level < cap, EquipError::maxLevel);
    // Reads the level through the reference at each call, so the price follows the level as the
    // loop raises it.
    const auto price = [&data] { return EquipModel::getEquipStreCostOnce(data.quality, data.level); };
    // The first round must be affordable or the request is refused. Later rounds that cannot be
    // paid for merely end the loop.
    requireGoods(player, {{ResType::SILBER, price()}});

    EquipData reply{.trueTimes = 0, .critCount = 0, .critCount2 = 0};
    Amount spent = 0;
    // The silver is taken only after the loop, so the running total is held against the untouched
    // purse. With 250 silver and prices of 100, 120 and 140, two rounds run: 100 + 120 = 220 fits,
    // 360 does not.
    while (reply.trueTimes < times && data.level < cap && spent + price() <= countOf(player, ResType::SILBER)) {
        spent += price();
        // A lucky roll is cut to the room below the cap, and the counters go by the cut value: a
        // triple two levels below counts as a double, and one level below as no crit.
        const std::int64_t levels = std::min<std::int64_t>(rollLevels(), cap - data.level);
        data.level += levels;
        ++reply.trueTimes;
        if (levels > 1) ++(levels == 2 ? reply.critCount : reply.critCount2);
    }
    data.totalConsume += spent;
    // The loop has kept the total within the silver held, which matters because the level is
    // already raised by now.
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
    // Merging first turns a material listed twice into one entry, so the check, the payment and
    // the experience all work on the same totals.
    const GoodsAmounts fed = mergeGoods(toAmounts(feeding.goodsList));
    for (const GoodsAmount& goods : fed) {
        require(goods.amount > 0 && std::ranges::count(materials, goods.goodsId) > 0, SystemError::argument);
    }
    // Paid before the record is touched, so a refused payment leaves the experience as it was.
    spend(player, fed);

    for (const GoodsAmount& goods : fed) data.refineExp += goods.amount * config<GoodsRow>().at(goods.goodsId).param1;
    const auto needed = [&data] { return EquipModel::getEquipRefineExp(data.quality, data.refineLv); };
    // One feeding may cross several levels, and needed() is read anew for each. With 250
    // experience and needs of 100 and then 120, two levels are gained and 30 stays towards the
    // third. At the top level the surplus simply stays in refineExp.
    while (data.refineLv < EquipConst::REFINE_MAX_LEVEL && data.refineExp >= needed()) {
        data.refineExp -= needed();
        ++data.refineLv;
    }
    equipChanged(player, piece);
    // Counts once for a feeding, however many materials went in or levels came out.
    countTask(player, "refineEquip");
    return {.refineLv = data.refineLv, .refineExp = data.refineExp, .refineAttrs = data.refineAttrs};
}

// Raises a piece straight to the star asked for, charging for all the steps between in one
// payment.
EquipData upStar(Player& player, const M_Equip::UpStarRequest& order) {
    requireOpen(player, "btnCZ3", "sys_equip_main");
    Item& piece = equipOf(player, order.itemId);
    require(starRowOf(piece, 1), EquipError::starMaxLevel);
    require(order.starLv > piece.equipData.starLv, SystemError::argument);
    GoodsAmounts costs;
    // The offsets count from the piece's present star, so starLv must stay unchanged until the
    // costs are gathered. From star 2 to star 5 the steps are 0, 1 and 2: they charge the rows of
    // stars 2, 3 and 4, and require those of 3, 4 and 5 to exist.
    for (int step = 0; step < order.starLv - piece.equipData.starLv; ++step) {
        require(starRowOf(piece, step + 1), EquipError::starMaxLevel);
        const EquipUpStarRow& row = *starRowOf(piece, step);
        for (const GoodsAmounts* part : {&row.upgradeCost, &row.propsCost1, &row.propsCost2}) {
            costs.insert(costs.end(), part->begin(), part->end());
        }
    }
    // Several steps may ask for the same goods, so they are merged into one sum before paying.
    spend(player, mergeGoods(costs));
    piece.equipData.starLv = order.starLv;
    equipChanged(player, piece);
    return {.starLv = piece.equipData.starLv, .starAttrs = piece.equipData.starAttrs};
}

// The pieces that the assistant may work on, those worn first.
std::vector<Item*> piecesOf(Player& player) {
    std::vector<Item*> pieces = itemsIn(player, BagType::EQUIP);
    // The stable form keeps the bag's order within both groups, so repeated searches choose the
    // same piece while nothing changes. Only the pointers move.
    std::ranges::stable_partition(pieces, [&](const Item* piece) { return isInLineup(player, piece->itemId); });
    return pieces;
}

// The first piece below the cap whose next level the silver pays for.
Item* toStrengthen(Player& player) {
    const std::int64_t cap = strengthenCap(levelOf(player));
    for (Item* piece : piecesOf(player)) {
        const EquipData& data = piece->equipData;
        // These are the conditions strengthen itself sets for a single round, so a piece found
        // here is one it will take.
        if (data.level < cap &&
            EquipModel::getEquipStreCostOnce(data.quality, data.level) <= countOf(player, ResType::SILBER)) {
            return piece;
        }
    }
    return nullptr;
}

// One of the cheapest refining material held, for the first piece that can still be refined.
std::optional<M_Equip::RefineRequest> toRefine(Player& player) {
    const std::vector<GoodsId> materials = EquipModel::getRefineMaterials();
    // Takes the first material held, so the choice of the cheapest rests on the order of the list.
    const auto material = std::ranges::find_if(materials, [&](GoodsId kind) { return countOf(player, kind) > 0; });
    if (material == materials.end()) return std::nullopt;
    for (Item* piece : piecesOf(player)) {
        if (piece->equipData.refineLv < EquipConst::REFINE_MAX_LEVEL) {
            return M_Equip::RefineRequest{.itemId = piece->itemId, .goodsList = toGoods({{*material, 1}})};
        }
    }
    return std::nullopt;
}

void addAidePlays() {
    // The search runs once to answer canAct and again in act, which uses the result without a null
    // check. So act must follow a canAct that said yes, with nothing changed in between.
    addAideDailyTask(
        AideType::ZBQianghua,
        {.condIds = {405001, 405002},
         .notMet = YJZSError::notEquipQiangHua,
         .canAct = [](Player& player) { return toStrengthen(player) != nullptr; },
         .act = [](Player& player) { strengthen(player, {.itemId = toStrengthen(player)->itemId, .times = 1}); }});
    addAideDailyTask(AideType::ZBJinglian, {.condIds = {415001, 415002},
                                            .notMet = YJZSError::notEquipRefin,
                                            .canAct = [](Player& player) { return toRefine(player).has_value(); },
                                            .act = [](Player& player) { refine(player, *toRefine(player)); }});
}

}  // namespace

STANDIN_FEATURE(equip) {
    addAidePlays();
    on(M_Equip::strengthen, strengthen);
    on(M_Equip::refine, refine);
    on(M_Equip::upStar, upStar);
}

}  // namespace cloudstep::standin
