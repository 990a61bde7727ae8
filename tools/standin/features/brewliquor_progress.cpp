// Each disciple's drinking: the levels of those who have drunk, what one has drunk, a swap of two disciples' whole
// progress for the price of common_config's liquorSwop, and a reset that costs by affinity level and gives the
// liquors back.
#include <algorithm>

#include "game/base/goods/bag_config.h"
#include "game/base/goods/bag_const.h"
#include "game/base/res_type.h"
#include "game/homeland/brewery/brewery_config.h"
#include "pb/errors/homeland.h"
#include "pb/errors/system.h"
#include "runtime/config.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "standin/features/brewliquor.h"
#include "standin/features/lineup.h"

namespace cloudstep::standin {
namespace {

// Progress is keyed by the disciple's goods id, not by the item, so the lineup hook has to turn a
// grid's item into its goods id before it can look here. An entry may exist with nothing in it,
// because the swap and the reset index the map directly. Readers therefore ask started() rather
// than trusting that a key is there.
struct Drinking {
    std::map<GoodsId, DrinkingProgress> progress;
};

bool owns(Player& player, GoodsId goodsId) {
    if (leaderOf(player).goodsId == goodsId) return true;
    const std::vector<Item*> disciples = itemsIn(player, BagType::DISCIPLE);
    return std::ranges::any_of(disciples, [goodsId](const Item* item) { return item->goodsId == goodsId; });
}

std::vector<M_BrewLiquor::Liquor> listOfBrewliquorProgress(const std::map<GoodsId, Amount>& counts) {
    std::vector<M_BrewLiquor::Liquor> list;
    for (const auto& [goodsId, count] : counts) list.push_back({.goodsId = goodsId, .count = count});
    return list;
}

// The config value is a pair, goods id and then amount: {5, 20} means twenty of goods 5. With
// fewer than two numbers the price is empty and the swap passes nothing to spend.
GoodsAmounts swopPrice() {
    const auto price = commonConfig<std::vector<std::int64_t>>("liquorSwop");
    if (price.size() < 2) return {};
    return {{GoodsId(price[0]), price[1]}};
}

// Looks one row ahead: a disciple at affinity level 3 pays the two needs of row 4 added together.
// When there is no such row the price is 0, and the reset then skips the payment.
Amount resetPriceBrewliquorProgress(int affinityLevel) {
    const VintageResetRow* row = config<VintageResetRow>().find(affinityLevel + 1);
    return row ? row->affinityNeed + row->vintageNeed : 0;
}

M_BrewLiquor::AffinityList levelsOfBrewliquorProgress(Player& player) {
    M_BrewLiquor::AffinityList reply;
    for (const auto& [goodsId, drunk] : drinkingOf(player)) {
        if (!drunk.started()) continue;
        reply.affinityLevelList.push_back(
            {.discipleId = goodsId, .affinityLevel = drunk.affinityLevel, .capacityLevel = drunk.capacityLevel});
    }
    // Touched even when nobody has drunk, so that the field is set and the reply carries an empty
    // list.
    reply.affinityLevelList.edit();
    return reply;
}

// The veteran has let three of the lineup drink, one of them long and well.
void seedVeteranBrewliquorProgress(Player& player) {
    std::map<GoodsId, DrinkingProgress>& progress = drinkingOf(player);
    progress[GoodsId{350025}] = {.affinityExp = 40,
                                 .affinityLevel = 3,
                                 .tipsy = 20,
                                 .addAttrs = {{.attrType = 101, .attrValue = 180}, {.attrType = 1, .attrValue = 12}},
                                 .capacityLevel = 2,
                                 .capacityExp = 30,
                                 .drunk = {{GoodsId{134003}, 6}, {GoodsId{134011}, 3}, {GoodsId{134022}, 1}}};
    progress[GoodsId{360003}] = {.affinityExp = 15,
                                 .affinityLevel = 1,
                                 .addAttrs = {{.attrType = 101, .attrValue = 60}},
                                 .capacityLevel = 1,
                                 .drunk = {{GoodsId{134001}, 4}}};
    // No levels and no added attributes yet, so this one shows as drinking but gives the lineup
    // nothing.
    progress[GoodsId{350013}] = {.affinityExp = 20, .drunk = {{GoodsId{134001}, 2}}};
}

}  // namespace

// Gives the stored map itself, so callers change the progress in place. References to its entries
// stay valid while other keys are inserted, which the swap relies on.
std::map<GoodsId, DrinkingProgress>& drinkingOf(Player& player) {
    return player.state<Drinking>().progress;
}

STANDIN_FEATURE(brewliquor_progress) {
    on(M_BrewLiquor::getAffinityList, levelsOfBrewliquorProgress);
    on(M_BrewLiquor::getDrinksInfo, [](Player& player, GoodsId goodsId) {
        // Uses find so that merely asking about a disciple does not create an entry.
        const auto found = drinkingOf(player).find(goodsId);
        if (found == drinkingOf(player).end()) return M_BrewLiquor::LiquorList{};
        return M_BrewLiquor::LiquorList{.liquorList = listOfBrewliquorProgress(found->second.drunk)};
    });
    on(M_BrewLiquor::drinkingLiquorSwop, [](Player& player, const M_BrewLiquor::Swop& swop) {
        const GoodsId one = swop.discipleId.orElse(GoodsId{});
        const GoodsId other = swop.swopDiscipleId.orElse(GoodsId{});
        // A missing id becomes GoodsId{}, so a request with neither id is refused here as well.
        require(one != other, SystemError::argument);
        require(owns(player, one) && owns(player, other), HomelandError::swopNoDisciple);
        std::map<GoodsId, DrinkingProgress>& progress = drinkingOf(player);
        // One drinker is enough: the other side gets an empty entry by being indexed, and the swap
        // then moves the whole progress across to it.
        require(progress[one].started() || progress[other].started(), HomelandError::swopNotDrunk);
        spend(player, swopPrice());
        // Comes after the checks and the payment, so a refused swap moves nothing.
        std::swap(progress[one], progress[other]);
        // The grid gains below are read from addAttrs, so the lineup must be worked out again once
        // the records have changed places.
        refreshLineup(player);
    });
    on(M_BrewLiquor::drinkingLiquorReset, [](Player& player, GoodsId goodsId) {
        require(owns(player, goodsId), HomelandError::swopNoDisciple);
        DrinkingProgress& drunk = drinkingOf(player)[goodsId];
        require(drunk.started(), HomelandError::notSwop);
        if (const Amount price = resetPriceBrewliquorProgress(drunk.affinityLevel); price > 0)
            spend(player, {{ResType::YUANBAO, price}});
        // Every liquor drunk is returned in its full count. The list has to be built before the
        // record is cleared.
        GoodsAmounts back;
        for (const auto& [liquor, count] : drunk.drunk) back.push_back({liquor, count});
        grant(player, back);
        // Copied out before the next line empties the record; built afterwards, the reply would
        // list no liquors.
        M_BrewLiquor::LiquorList reply{.liquorList = listOfBrewliquorProgress(drunk.drunk)};
        drunk = {};
        refreshLineup(player);
        return reply;
    });
    onVeteran(seedVeteranBrewliquorProgress);
    // What affinity has added goes to the disciple while it stands in the lineup.
    onGridGains([](Player& player, const LineupGrid& grid) {
        AttrSums gains;
        const Item* disciple = findItem(player, grid.discItemId);
        // A grid without a disciple ends up at end() too, so it leaves by the same way as a
        // disciple with no entry, with no gains.
        const auto found = disciple ? drinkingOf(player).find(disciple->goodsId) : drinkingOf(player).end();
        if (found == drinkingOf(player).end()) return gains;
        for (const M_BrewLiquor::Attr& attr : found->second.addAttrs)
            gains[static_cast<int>(*attr.attrType)] += *attr.attrValue;
        return gains;
    });
}

}  // namespace cloudstep::standin
