/*
 * Prices and names the resources a player can recover. recoverPriceList() builds the price of each
 * recovery in turn, and nextRecoverPrice() picks one by the number already paid for.
 * recoverTitle() and recoverSource() turn the same row into its display name and its reward key.
 */
#include "game/activities/welfare/recover_rules.h"

#include <fmt/format.h>
#include "game/base/guild_config.h"
#include "game/base/shop/shop_config.h"
#include "game/base/trial_config.h"
#include "game/base/vip_config.h"

namespace cloudstep {
namespace {

// Recovery k continues the day's purchases: of a limit of L, the last `times` of them.
std::vector<Amount> mallPrices(const MallRow& mall, std::int64_t times, int vipLevel) {
    // Without a purchase limit the recoveries themselves are the limit, so pricing starts at 0. A
    // VIP privilege, where the goods have one, replaces the limit.
    Amount limit = mall.buyCount.value_or(times);
    if (mall.vipPrivil) {
        if (const VipRow* vip = config<VipRow>().find(vipLevel)) limit = vip->privilege(*mall.vipPrivil);
    }
    std::vector<Amount> prices;
    // With a limit of 5 and 2 recoveries, the prices are those at 3 and 4. If there are more
    // recoveries than the limit, the early ones are held at 0.
    for (std::int64_t k = 1; k <= times; ++k)
        prices.push_back(mall.priceAt(std::max<Amount>(0, limit - times + k - 1)));
    return prices;
}

}  // namespace

std::vector<Amount> recoverPriceList(const M_ResourceRecover::RecoverRow& row, int vipLevel) {
    // The row's own prices win over the configured ones. If no source fits, the list stays empty.
    if (!row.price.empty()) return {row.price.begin(), row.price.end()};
    if (row.recoverType == SpecialResTypeConst::Mall) {
        if (const MallRow* mall = config<MallRow>().find(static_cast<int>(row.extra))) {
            return mallPrices(*mall, row.times, vipLevel);
        }
    }
    std::vector<Amount> prices;
    if (row.recoverType == SpecialResTypeConst::LMDJ) {
        for (const GuildContributeRow& donation : config<GuildContributeRow>()) prices.push_back(donation.costNum + 5);
    }
    return prices;
}

Amount nextRecoverPrice(const std::vector<Amount>& prices, std::int64_t costTimes) {
    if (prices.empty()) return 0;
    // Past the end the last price goes on: with three prices, 5 paid recoveries still give the
    // third. An empty list has returned 0 above, as the clamp needs at least one entry.
    const auto index = static_cast<std::size_t>(std::clamp<std::int64_t>(costTimes, 0, std::ssize(prices) - 1));
    return prices[index];
}

std::string recoverTitle(const M_ResourceRecover::RecoverRow& row) {
    const ResourceRecoverRow* kind = config<ResourceRecoverRow>().find(static_cast<int>(row.recoverType));
    if (!kind) return {};
    if (kind->title.find("%s") == std::string::npos) return kind->title;
    std::string name;
    if (row.recoverType == SpecialResTypeConst::Mall) {
        if (const MallRow* mall = config<MallRow>().find(static_cast<int>(row.extra))) name = mall->name;
    } else if (row.recoverType == SpecialResTypeConst::SFXG) {
        if (const ElementsTrialRow* trial = config<ElementsTrialRow>().find(static_cast<int>(row.extra))) {
            name = trial->name;
        }
    } else {
        // Other types have no name to put in, so the title is returned with its marker.
        return kind->title;
    }
    // One marker, filled once: the name is never read as a title.
    const std::size_t marker = kind->title.find("%s");
    return kind->title.substr(0, marker) + name + kind->title.substr(marker + 2);
}

std::string recoverSource(const M_ResourceRecover::RecoverRow& row) {
    // Both numbers are padded to two digits: type 3 with extra 7 ends in 0307, and without an
    // extra in 0300.
    return fmt::format("unit_find_back_reward_{:02}{:02}", *row.recoverType, row.extra.has() ? *row.extra : 0);
}

}  // namespace cloudstep
