// The card forge: draws from the card pool for xuanjing, melting cards into yuanhuo for silver, the one compound slot
// with its timer, its speed-up for yuanbao and its collect, the stove levels, and the card shop with its purchases
// left per entry.
#include <algorithm>
#include <set>
#include <vector>

#include "game/homeland/card/card_config.h"
#include "pb/card.h"
#include "pb/errors/game.h"
#include "pb/errors/homeland.h"
#include "pb/errors/shop.h"
#include "pb/errors/system.h"
#include "platform/random.h"
#include "runtime/config.h"
#include "standin/feature.h"
#include "standin/features/bag.h"

namespace cloudstep::standin {
namespace {

// Bounds the cards of all entries of one melt together, while kMeltSlots bounds the number of
// entries.
constexpr Amount kMeltLimit = 99;
constexpr size_t kMeltSlots = 5;
constexpr GoodsId kYuanhuo{100046};
constexpr GoodsId kCardStoveStone{127000};

// One player's forge. A job keeps the only slot from compound until getCard, also after its time
// is up.
struct Forge {
    std::int64_t stoveLv = 0;
    std::optional<M_Card::Job> job;
    // Starts at 1, so a job's idx is never 0, the value that the handlers read for a missing one.
    std::int64_t nextIdx = 1;
    std::vector<M_Card::SellEntry> shop;
    bool stocked = false;
};

// Every access to the forge goes through here, because the first one fills the shop. The flag
// makes that happen once, so later calls keep the purchase counts that buyGoods has lowered.
Forge& forgeOf(Player& player) {
    Forge& forge = player.state<Forge>();
    if (!forge.stocked) {
        forge.stocked = true;
        forge.shop = {{.goodsId = kCardStoveStone, .count = 5, .sellType = 3, .canBuyCount = 3},
                      {.goodsId = GoodsId{127001}, .count = 1, .sellType = 3, .canBuyCount = 2},
                      {.goodsId = GoodsId{129114}, .count = 1, .sellType = 4, .canBuyCount = 1},
                      {.goodsId = GoodsId{129203}, .count = 1, .sellType = 4, .canBuyCount = 2},
                      {.goodsId = GoodsId{100045}, .count = 10, .sellType = 1, .canBuyCount = 5}};
    }
    return forge;
}

M_Card::ForgeData dataOfCard(Forge& forge) {
    M_Card::ForgeData data{.stoveLv = forge.stoveLv};
    // The list is set only while there is a job; without one the field stays unset.
    if (forge.job) data.compoundList = std::vector<M_Card::Job>{*forge.job};
    return data;
}

// The better cards come more rarely.
GoodsId drawOneCard() {
    std::vector<GoodsId> pool;
    for (const GoodsCardRow& row : config<GoodsCardRow>()) {
        // The number of times the card goes into the pool. Quality 1 goes in six times and quality
        // 5 twice; from quality 6 up it stays at one, so that no card becomes impossible to draw.
        const int weight = std::max(1, 7 - row.quality);
        for (int i = 0; i < weight; ++i) pool.push_back(row.id);
    }
    require(!pool.empty(), SystemError::unknown);
    return rng().pick(pool);
}

// A share of the compound time in ten-thousandths, where 10000 is the full time. A level without a
// row gets the full time.
int stoveEffect(std::int64_t level) {
    for (const StoveLevelRow& row : config<StoveLevelRow>()) {
        if (row.level == level) return row.effect;
    }
    return 10000;
}

// Matches the level column. Null means that there is no such level, by which stoveLvUp recognises
// the top of the table.
const StoveLevelRow* stoveRow(std::int64_t level) {
    for (const StoveLevelRow& row : config<StoveLevelRow>()) {
        if (row.level == level) return &row;
    }
    return nullptr;
}

// A card of quality q melts into q yuanhuo, and every ten cards into a stove stone besides.
M_Card::RefineResult melt(Player& player, const std::vector<M_Card::MeltEntry>& entries) {
    require(!entries.empty() && entries.size() <= kMeltSlots, SystemError::argument);
    // Sums over all entries: 4 cards of quality 3 and 2 of quality 5 make a total of 6 and 22
    // yuanhuo. The first loop only checks and adds up, and nothing is paid or taken until every
    // entry has passed.
    Amount total = 0;
    Amount yuanhuo = 0;
    std::set<ItemId> named;
    for (const M_Card::MeltEntry& entry : entries) {
        // Each record once: two entries of one record would each pass the count check.
        require(named.insert(entry.itemId.orElse(ItemId{})).second, SystemError::argument);
        const Amount count = entry.count.orElse(0);
        require(count > 0, SystemError::argument);
        Item& item = itemOf(player, entry.itemId.orElse(ItemId{}));
        // The goods id that the client names has to match the record, so an entry that points at
        // another item is refused before anything is melted.
        require(item.goodsId.orElse(GoodsId{}) == entry.goodsId.orElse(GoodsId{}), SystemError::argument);
        require(item.count.orElse(0) >= count, GameError::goodsNotEnough);
        const GoodsRow* row = config<GoodsRow>().find(*item.goodsId);
        require(row && row->storePlace == BagType::CARD, SystemError::argument);
        total += count;
        yuanhuo += row->quality * count;
    }
    require(total <= kMeltLimit, SystemError::argument);
    const CardRefineRow* cost = config<CardRefineRow>().find(1);
    // Index 1 is the goods id, and the other two values multiply with the number of cards: 2 and 3
    // there cost 60 for 10 cards. Without the row, or with a shorter list, melting is free.
    if (cost && cost->resource.size() >= 3) {
        spend(player, {{GoodsId{cost->resource[1]}, cost->resource[0] * cost->resource[2] * total}});
    }
    // Runs after the price is paid and before the yield is granted. The fields can be read
    // directly here, as the loop above has checked the counts.
    for (const M_Card::MeltEntry& entry : entries) takeItem(player, *entry.itemId, *entry.count);
    M_Card::RefineResult result;
    result.goodsList = grant(player, {{kYuanhuo, yuanhuo}});
    // Whole tens of the total across entries count: 9 cards give no stone, 19 give one and 99 give
    // nine.
    if (total >= 10) result.extraList = grant(player, {{kCardStoveStone, total / 10}});
    return result;
}

}  // namespace

STANDIN_FEATURE(card) {
    on(M_Card::getCompoundData, [](Player& player) { return dataOfCard(forgeOf(player)); });
    on(M_Card::searchCard, [](Player& player, std::int64_t count) {
        require(count == 1 || count == 5, SystemError::argument);
        const SearchCardRow& costs = config<SearchCardRow>().at(1);
        spend(player, {count == 1 ? costs.oneCost : costs.tenCost});
        M_Card::DrawResult result;
        std::vector<Goods> drawn;
        // Each draw is independent, so a card may come up twice; it is then listed twice, since
        // the reply keeps one entry for each draw.
        for (std::int64_t i = 0; i < count; ++i) {
            const GoodsId card = drawOneCard();
            grant(player, {{card, 1}});
            drawn.push_back({.goodsId = card, .count = 1});
        }
        result.goodsList = drawn;
        return result;
    });
    on(M_Card::refine,
       [](Player& player, const M_Card::Refine& body) { return melt(player, body.refineList.orElse({})); });
    on(M_Card::compound, [](Player& player, const M_Card::Compound& body) {
        Forge& forge = forgeOf(player);
        // A finished job still blocks the slot until it is collected; starting a new one over it
        // would lose its cards.
        require(!forge.job, HomelandError::compTimeEnough);
        const CardCompoundRow* set = config<CardCompoundRow>().find(body.compoundId.orElse(GoodsId{}));
        require(set && !set->items.empty(), SystemError::argument);
        const Amount count = body.count.orElse(0);
        require(count > 0, SystemError::argument);
        // Both the resource and each card of the set are multiplied by the count, then charged in
        // a single spend. Three sets take three of each card.
        GoodsAmounts cost{{set->resource.goodsId, set->resource.amount * count}};
        for (const GoodsId card : set->items) cost.push_back({card, count});
        spend(player, cost);
        // The stove's effect is fixed at the start, so a later stove level does not shorten a
        // running job. A time of 60 with count 3 and effect 9000 takes 162 seconds.
        forge.job = M_Card::Job{.idx = forge.nextIdx++,
                                .compoundId = set->id,
                                .count = count,
                                .endTime = now() + set->time * count * stoveEffect(forge.stoveLv) / 10000};
        return *forge.job;
    });
    on(M_Card::compoundSpeed, [](Player& player, std::int64_t idx) {
        Forge& forge = forgeOf(player);
        require(forge.job && forge.job->idx.orElse(0) == idx, SystemError::illegalOperation);
        const std::int64_t left = forge.job->endTime.orElse(0) - now();
        // Refuses a job that is already done, and so also a second speed-up, as the first sets the
        // end to 0.
        require(left > 0, SystemError::illegalOperation);
        const auto price = commonConfig<GoodsAmount>("compoundSpeedCost", GoodsAmount{});
        // At least 1, as it divides the time left.
        const std::int64_t unit = std::max<std::int64_t>(commonConfig<std::int64_t>("compoundSpeedTime", 60), 1);
        // Every unit begun is charged in full: 61 seconds left with a unit of 60 cost two units,
        // and 60 seconds cost one.
        spend(player, {{price.goodsId, price.amount * ((left + unit - 1) / unit)}});
        // An end of 0 lies in the past for getCard. The job stays in the slot, and its cards are
        // still to be collected.
        forge.job->endTime = 0;
    });
    on(M_Card::getCard, [](Player& player, std::int64_t idx) {
        Forge& forge = forgeOf(player);
        require(forge.job && forge.job->idx.orElse(0) == idx, SystemError::illegalOperation);
        require(forge.job->endTime.orElse(0) <= now(), SystemError::illegalOperation);
        // Copied before the slot is cleared, as the grant below still needs the set and the count.
        const M_Card::Job job = *forge.job;
        forge.job.reset();
        grant(player, {{*job.compoundId, job.count.orElse(1)}});
    });
    on(M_Card::stoveLvUp, [](Player& player) {
        Forge& forge = forgeOf(player);
        const StoveLevelRow* row = stoveRow(forge.stoveLv);
        // The price stands in the row of the current level, but the next level has to exist too.
        // On the last level this refuses, even though that level has a row.
        require(row && stoveRow(forge.stoveLv + 1), HomelandError::stoveMaxLevel);
        spend(player, row->needItem);
        ++forge.stoveLv;
    });
    on(M_Card::getSellGoodsList, [](Player& player) { return M_Card::SellList{.sellList = forgeOf(player).shop}; });
    on(M_Card::buyGoods, [](Player& player, std::int64_t position) {
        Forge& forge = forgeOf(player);
        require(position >= 1 && position <= static_cast<std::int64_t>(forge.shop.size()), SystemError::argument);
        // A reference into the stored shop, so that lowering the count below lasts. Positions
        // count from 1.
        M_Card::SellEntry& entry = forge.shop[static_cast<size_t>(position - 1)];
        require(entry.canBuyCount.orElse(0) > 0, ShopError::todayCantBuy);
        const CardSellRow* price = config<CardSellRow>().find(*entry.goodsId);
        const std::int64_t type = entry.sellType.orElse(0);
        require(price && type >= 1 && type <= 4, SystemError::argument);
        const GoodsAmount& piece = price->sellType[static_cast<size_t>(type - 1)];
        // The price is for one piece and the entry sells a bundle: a piece price of 20 and a
        // bundle of 5 cost 100. The purchases left go down by one for the bundle, not by five.
        spend(player, {{piece.goodsId, piece.amount * entry.count.orElse(1)}});
        entry.canBuyCount = *entry.canBuyCount - 1;
        grant(player, {{*entry.goodsId, entry.count.orElse(1)}});
    });
    // The veteran holds two whole sets of one disciple, part of another, some loose cards, a few card packs, and what
    // draws and the stove cost.
    onVeteran([](Player& player) {
        grant(player, {{GoodsId{129101}, 2},
                       {GoodsId{129102}, 3},
                       {GoodsId{129103}, 2},
                       {GoodsId{129111}, 1},
                       {GoodsId{129201}, 1},
                       {GoodsId{129202}, 1},
                       {GoodsId{129203}, 1},
                       {GoodsId{129121}, 12},
                       {GoodsId{129122}, 4},
                       {GoodsId{129221}, 6},
                       {GoodsId{129321}, 3},
                       {GoodsId{129401}, 30},
                       {GoodsId{129402}, 7},
                       {GoodsId{100045}, 300},
                       {kYuanhuo, 150},
                       {GoodsId{127001}, 2},
                       {GoodsId{127002}, 1},
                       {GoodsId{127004}, 3},
                       {kCardStoveStone, 8}});
    });
}

}  // namespace cloudstep::standin
