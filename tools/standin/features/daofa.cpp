// Dunwu and jingyan. A one-key dunwu eats the poorest materials first.
#include <algorithm>
#include <set>

#include "game/inventory/daofa/daofa_model.h"
#include "game/inventory/daofa/daofa_rules.h"
#include "pb/errors/daofa.h"
#include "pb/errors/yjzs.h"
#include "standin/feature.h"
#include "standin/features/aide.h"
#include "standin/features/bag.h"
#include "standin/features/growth.h"
#include "standin/features/lineup.h"
#include "standin/features/role.h"
#include "standin/features/task.h"

namespace cloudstep::standin {
namespace {

// The row supplies quality, goodsType and canEat, which the rules below read beside the item's own
// daofaData.
const GoodsRow& rowOfDaofa(const Item& item) {
    return config<GoodsRow>().at(item.goodsId);
}

Item& daofaOf(Player& player, ItemId itemId) {
    return itemOf(player, itemId, &Item::daofaData, DaoFaError::notItemType);
}

// The eater is told apart by address, so the item passed must be the one in the bag, not a copy.
// Items of type DAOFAEXP are food at any refineLv; other daofa need canEat and a refineLv of 1, so
// a refined one is not eaten.
bool isFood(Player& player, const Item& item, const Item& eater) {
    if (&item == &eater || isInLineup(player, item.itemId)) return false;
    return rowOfDaofa(item).goodsType == GoodsType::DAOFAEXP ||
           (item.daofaData.refineLv == 1 && rowOfDaofa(item).canEat);
}

// Starts from minus the stored streExp, so the result is what is still missing. With steps costing
// 100 and 150 and 30 stored, two levels need 220. With 130 stored, one level gives -30, which
// becomes 0.
Amount expForLevels(const Item& daofa, std::int64_t levels) {
    Amount exp = -daofa.daofaData.streExp;
    for (std::int64_t step = 0; step < levels; ++step) {
        exp += DaofaModel::getDaofaStreExp(rowOfDaofa(daofa).quality, daofa.daofaData.level + step);
    }
    return std::max<Amount>(exp, 0);
}

M_DaoFa::StreInfo quote(const Item& daofa, std::int64_t wanted) {
    // Cuts the wish to the levels left: at level 8 of 10, a wish for 5 becomes 2. std::clamp needs
    // the upper bound not to be below 0, so the level must not exceed the maximum.
    const auto levels = std::clamp<std::int64_t>(wanted, 0, DaofaModel::getDaofaDunwuMaxLev() - daofa.daofaData.level);
    return {.level = levels, .exp = expForLevels(daofa, levels)};
}

// Both request paths end here with food they have already checked through isFood; this method does
// not check it again.
DaofaData eat(Player& player, Item& daofa, const std::vector<ItemId>& food, Amount silver) {
    require(!isDunwuComplete(daofa), DaoFaError::maxLevel);
    require(!food.empty(), DaoFaError::itemNumNot);
    spend(player, {{ResType::SILBER, silver}});
    DaofaData& data = daofa.daofaData;
    for (const ItemId itemId : food) {
        // The material's worth has to be read before takeItem removes it.
        data.streExp += DaofaModel::materialExp(itemOf(player, itemId));
        takeItem(player, itemId);
    }
    const std::int64_t levelBefore = data.level;
    // A result of 0 means the stored exp covers the next step, so the subtraction cannot go below
    // zero. With 260 stored and steps of 100 and 150, two levels are gained and 10 remain. At the
    // top level the loop stops and the rest stays stored.
    while (!isDunwuComplete(daofa) && expForLevels(daofa, 1) == 0) {
        data.streExp -= DaofaModel::getDaofaStreExp(rowOfDaofa(daofa).quality, data.level);
        ++data.level;
    }
    daofaChanged(player, daofa);
    countTask(player, "dunwuDaofa");
    // The level and streAttrs are sent only when the level has moved; otherwise the new streExp is
    // enough.
    if (data.level == levelBefore) return {.streExp = data.streExp};
    return {.level = data.level, .streExp = data.streExp, .streAttrs = data.streAttrs};
}

DaofaData reqItemsStre(Player& player, const M_DaoFa::ItemsRequest& order) {
    requireOpen(player, "btnCZ1", "sys_daofa_main");
    Item& daofa = daofaOf(player, order.itemId);
    std::set<ItemId> seen;
    Amount exp = 0;
    for (const ItemId itemId : order.deductList) {
        const Item& material = itemOf(player, itemId);
        // The set refuses an id listed twice, which would otherwise add the same item's exp to the
        // price twice.
        require(seen.insert(itemId).second && isFood(player, material, daofa), DaoFaError::notItemType);
        exp += DaofaModel::materialExp(material);
    }
    return eat(player, daofa, order.deductList, exp);
}

// Silver is paid for the quoted exp, not for the food's full worth. For a price of 220, materials
// of 50, 100 and 100 are eaten; the 30 left over go into streExp at no charge. A price of 0 picks
// no food, and eat refuses the empty list.
DaofaData reqOneKeyStre(Player& player, const M_DaoFa::OneKeyRequest& order) {
    requireOpen(player, "btn_key", "sys_daofa_strong_main");
    Item& daofa = daofaOf(player, order.itemId);
    const Amount price = quote(daofa, order.times).exp;
    std::vector<Item*> held = itemsIn(player, BagType::DAOFA);
    // The stable sort keeps materials of equal worth in the order the bag gave them.
    std::ranges::stable_sort(held, {}, [](const Item* item) { return DaofaModel::materialExp(*item); });
    std::vector<ItemId> food;
    Amount missing = price;
    for (const Item* material : held) {
        if (missing <= 0 || !isFood(player, *material, daofa)) continue;
        food.push_back(material->itemId);
        missing -= DaofaModel::materialExp(*material);
    }
    require(missing <= 0, DaoFaError::itemNumNot);
    return eat(player, daofa, food, price);
}

DaofaData daoFaRefine(Player& player, ItemId itemId) {
    requireOpen(player, "btnCZ2", "sys_daofa_main");
    Item& daofa = daofaOf(player, itemId);
    DaofaData& data = daofa.daofaData;
    require(data.refineLv < DaofaModel::getMaxRefineLv(), DaoFaError::maxLevel);
    // The cost is that of the step from the present refineLv, so it must be looked up before the
    // level is raised.
    const JingyanCost cost = DaofaModel::getDaofaRfnCostCfg(rowOfDaofa(daofa).quality, data.refineLv);
    spend(player, {cost.material, cost.silver});
    ++data.refineLv;
    daofaChanged(player, daofa);
    return {.refineLv = data.refineLv, .refineAttrs = data.refineAttrs};
}

// The poorest material held, fed to the first worn daofa still short of its top dunwu level, when the silver pays.
std::optional<M_DaoFa::ItemsRequest> toDunwu(Player& player) {
    std::vector<Item*> held = itemsIn(player, BagType::DAOFA);
    std::ranges::stable_sort(held, {}, [](const Item* item) { return DaofaModel::materialExp(*item); });
    for (const Item* daofa : held) {
        if (!isInLineup(player, daofa->itemId) || isDunwuComplete(*daofa)) continue;
        // The same sorted list serves for eaters and food, so the first food found is also the
        // cheapest. If the silver cannot pay for it, no later one is affordable either, and the
        // search goes on with the next worn daofa.
        for (const Item* material : held) {
            if (!isFood(player, *material, *daofa)) continue;
            if (DaofaModel::materialExp(*material) > countOf(player, ResType::SILBER)) break;
            return M_DaoFa::ItemsRequest{.itemId = daofa->itemId, .deductList = std::vector<ItemId>{*material->itemId}};
        }
    }
    return std::nullopt;
}

}  // namespace

STANDIN_FEATURE(daofa) {
    // The act dereferences the order from toDunwu without a test, so it may run only while canAct
    // holds.
    addAideDailyTask(AideType::Dunwu, {.condIds = {409001, 409002},
                                       .notMet = YJZSError::notdaofaTask,
                                       .canAct = [](Player& player) { return toDunwu(player).has_value(); },
                                       .act = [](Player& player) { reqItemsStre(player, *toDunwu(player)); }});
    on(M_DaoFa::getStreInfo, [](Player& player, const M_DaoFa::OneKeyRequest& asked) {
        // The first question names no number; with `flag` the player has lowered it to none.
        return quote(daofaOf(player, asked.itemId), asked.times == 0 && !asked.flag.has() ? 1 : *asked.times);
    });
    on(M_DaoFa::reqOneKeyStre, reqOneKeyStre);
    on(M_DaoFa::reqItemsStre, reqItemsStre);
    on(M_DaoFa::daoFaRefine, daoFaRefine);
}

}  // namespace cloudstep::standin
