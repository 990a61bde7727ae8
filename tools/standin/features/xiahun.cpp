// The soul shop: seven entries drawn at random, each sold once.
#include "game/inventory/xiahun/xiahun_model.h"
#include "pb/errors/shop.h"
#include "pb/errors/system.h"
#include "platform/random.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "standin/features/number.h"
#include "standin/features/task.h"

namespace cloudstep::standin {
namespace {

// Keeps one list of entries per player, drawn when it is first asked for and kept until a refresh.
// A refresh takes its payment, empties the list and lets sellList draw again. Buying marks an
// entry as used up but leaves it in place, so slot numbers hold between refreshes and a sold-out
// shop does not refill itself.
constexpr size_t kEntries = 7;
constexpr int kFeaturedPercent = 80;

struct SoulShop {
    std::vector<SellEntry> entries;
};

// The first entry is cheaper than usual, and the last two are paid in yuanbao.
std::vector<SellEntry> drawEntries() {
    // A copy of the config rows, since drawn rows are removed from it below.
    std::vector<RefreshGoodsRow> pool(config<RefreshGoodsRow>().begin(), config<RefreshGoodsRow>().end());
    std::vector<SellEntry> entries;
    while (entries.size() < kEntries && !pool.empty()) {
        // The row is copied out because the erase below would leave a reference into the pool
        // invalid. Erasing by id keeps a row from being drawn twice; with fewer than seven rows
        // the list is just shorter.
        const RefreshGoodsRow row = rng().pick(pool);
        std::erase_if(pool, [&](const RefreshGoodsRow& other) { return other.id == row.id; });
        // The size is read before the entry is added: sizes 0 to 4 give sellType 2, and sizes 5
        // and 6, the sixth and seventh entries, give 1.
        const int sellType = entries.size() + 2 < kEntries ? 2 : 1;
        entries.push_back({.goodsId = row.goodsId, .count = row.count, .sellType = sellType, .canBuyCount = 1});
    }
    if (!entries.empty()) entries.front().discount = kFeaturedPercent;
    return entries;
}

M_RefreshShop::SellList sellList(Player& player) {
    std::vector<SellEntry>& entries = player.state<SoulShop>().entries;
    // An empty list means nothing has been drawn yet or a refresh has just cleared it.
    if (entries.empty()) entries = drawEntries();
    return {.sellList = entries};
}

M_RefreshShop::SellList refreshXiahun(Player& player) {
    if (triesLeft(player, XiahunModel::getFreeNumberId()) > 0) {
        useTries(player, XiahunModel::getFreeNumberId());
    } else {
        const GoodsAmount token = XiahunModel::getFirstConsume();
        // The first currency is used if the player holds enough of it to pay in full; otherwise
        // the whole price is in the second. The two are never mixed.
        const GoodsAmount cost = countOf(player, token.goodsId) >= token.amount ? token : XiahunModel::getSecConsume();
        // Checked before useTries, so a player who cannot pay does not lose a paid try.
        requireGoods(player, {cost});
        useTries(player, XiahunModel::getConsumeNumberId());
        spend(player, {cost});
    }
    // Clearing is what makes the sellList call below draw a new list.
    player.state<SoulShop>().entries.clear();
    countTask(player, "refreshSoulHall");
    return sellList(player);
}

void buyXiahun(Player& player, std::int64_t slot) {
    std::vector<SellEntry>& entries = player.state<SoulShop>().entries;
    // Slots count from 1. This handler does not draw entries, so before the list has first been
    // asked for it is empty and every slot is refused.
    require(slot >= 1 && std::cmp_less_equal(slot, entries.size()), SystemError::argument);
    SellEntry& entry = entries[static_cast<size_t>(slot - 1)];
    require(entry.canBuyCount > 0, ShopError::hadExchanged);
    // Paid before the count drops and the goods are given. An entry starts with a canBuyCount of
    // 1, so a second purchase stops at the check above.
    spend(player, {XiahunModel::priceOf(entry).value()});
    --entry.canBuyCount;
    grant(player, {{entry.goodsId, entry.count}});
}

}  // namespace

STANDIN_FEATURE(xiahun) {
    on(M_RefreshShop::getSellGoodsList, sellList);
    on(M_RefreshShop::refresh, refreshXiahun);
    on(M_RefreshShop::buyGoods, buyXiahun);
}

}  // namespace cloudstep::standin
