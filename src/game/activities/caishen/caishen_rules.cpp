/*
 * Turns the caishen treasure's configuration and state into what its windows and red dots use.
 * readCaishenRows sorts the rows by kind and checks them once, so its callers can read a row's
 * required columns without testing again. The state readers and price functions answer missing or
 * out-of-range input with a default or the nearest entry. The remaining functions order the prize
 * pool and build the texts of the log and the ranking.
 */
#include "game/activities/caishen/caishen_rules.h"

#include <algorithm>

#include "game/base/goods/bag_config.h"
#include "game/base/goods/goods_info.h"
#include "game/base/quality.h"
#include "runtime/log.h"
#include "runtime/server_time.h"
#include "ui/components/peer_text.h"

namespace cloudstep {
namespace {

// The store's key ladder: each step's last key and the price of every key up to it.
constexpr std::array<std::pair<int, Amount>, 10> kKeyLadder{
    {{5, 50}, {15, 100}, {30, 150}, {40, 200}, {50, 300}, {70, 400}, {100, 600}, {120, 800}, {150, 1000}, {151, 1500}}};

bool hasRewards(const ActivityConfRow& row) {
    return !row.rewardColumns(6).empty();
}

// The sort is stable, so rows with equal order keep the sequence in which the configuration gave
// them.
void byOrder(std::vector<const ActivityConfRow*>& rows) {
    std::ranges::stable_sort(rows, {}, [](const ActivityConfRow* row) { return row->number("order"); });
}

}  // namespace

std::optional<CSBZ_SUB_TYPE> caishenKind(const ActivityConfRow& row) {
    if (row.id <= 0 || !row["actType"].isNumber()) return std::nullopt;
    const std::int64_t kind = row.number("actType");
    // The range is checked before the cast, which by itself would accept other numbers: an actType
    // of 6 gives none.
    if (kind < 1 || kind > 5) return std::nullopt;
    return static_cast<CSBZ_SUB_TYPE>(kind);
}

GoodsId CaishenRows::keyGoods() const {
    return keyRow ? GoodsId(keyRow->number("reward1")) : GoodsId{};
}

// The result points at rows of the configuration instead of copying them, so it must not outlive
// them.
CaishenRows readCaishenRows(const ActConfView& conf) {
    CaishenRows rows;
    rows.advanceSend = conf.general().number("advanceSend");
    rows.freeTimes = conf.general().number("freeTimes");
    for (const auto& [subId, row] : conf.rows()) {
        const std::optional<CSBZ_SUB_TYPE> kind = caishenKind(row);
        if (!kind) continue;
        switch (*kind) {
            case CSBZ_SUB_TYPE::Key:
                if (row["reward1"].isNumber() && row.number("reward1") > 0) {
                    // A later valid key row replaces an earlier one, unlike the pool below, where
                    // the first counts.
                    rows.keyRow = &row;
                } else {
                    logw("caishen: key row {} names no key goods", subId);
                }
                break;
            case CSBZ_SUB_TYPE::Charge:
                if (row["times"].isNumber() && hasRewards(row)) {
                    rows.charges.push_back(&row);
                } else {
                    logw("caishen: charge row {} lacks its times or rewards", subId);
                }
                break;
            case CSBZ_SUB_TYPE::Exchange:
                // The red dot rule takes the first of params without a check and relies on this
                // test.
                if (row["lvLimit"].isNumber() && !row["params"].numbers().empty()) {
                    rows.exchanges.push_back(&row);
                } else {
                    logw("caishen: exchange row {} lacks its threshold or shop row", subId);
                }
                break;
            case CSBZ_SUB_TYPE::Rank:
                // The ranking reads the first and last place of a band by index, so fewer than two
                // numbers would be read out of range.
                if (row["params"].numbers().size() >= 2 && hasRewards(row)) {
                    rows.ranks.push_back(&row);
                } else {
                    logw("caishen: rank row {} lacks its places or rewards", subId);
                }
                break;
            case CSBZ_SUB_TYPE::Drop:
                // The first drop row with a number names the pool; later ones are ignored.
                if (!rows.poolId && !row["params"].numbers().empty()) {
                    rows.poolId = static_cast<int>(row["params"].numbers().front());
                }
                break;
        }
    }
    if (!rows.poolId) logw("caishen: no drop row names a prize pool");
    byOrder(rows.charges);
    byOrder(rows.exchanges);
    byOrder(rows.ranks);
    return rows;
}

std::int64_t caishenFreeUsed(const ActivityState* state) {
    // The value sits at index 1, so a missing state or a shorter list reads as 0.
    return state && state->extraData.size() > 1 ? state->extraData[1] : 0;
}

std::int64_t caishenTreasure(const ActivityState* state) {
    // Index 2 needs at least three numbers; with fewer the treasure value is 0.
    return state && state->extraData.size() > 2 ? state->extraData[2] : 0;
}

const std::vector<Amount>& caishenKeyPrices() {
    static const std::vector<Amount> prices = [] {
        std::vector<Amount> list;
        // Each resize fills only the places it adds: keys 1 to 5 cost 50, keys 6 to 15 cost 100,
        // and so on to key 151 at 1500. The last keys must ascend, since a smaller one would cut
        // the list short.
        for (const auto& [last, price] : kKeyLadder) list.resize(static_cast<std::size_t>(last), price);
        return list;
    }();
    return prices;
}

Amount caishenKeyPrice(std::int64_t bought) {
    const std::vector<Amount>& prices = caishenKeyPrices();
    // The number of keys already bought is also the index of the next one: after 5 keys, index 5
    // gives 100. After 200 keys the index is held at 150, which gives 1500.
    const auto index = static_cast<std::size_t>(std::clamp<std::int64_t>(bought, 0, std::ssize(prices) - 1));
    return prices[index];
}

ChargeLook chargeLook(std::int64_t recharges, std::int64_t claims, std::int64_t times) {
    // Tested first, so recharges beyond the limit open no further claim: 5 recharges and 3 claims
    // with times 3 are used up.
    if (claims >= times) return ChargeLook::usedUp;
    return recharges > claims ? ChargeLook::claimable : ChargeLook::waiting;
}

GoodsAmounts caishenPool(std::optional<int> poolId) {
    if (!poolId) return {};
    GoodsAmounts goods = getDropGoods(*poolId);
    // Goods of equal quality keep the order of the drop, and goods without a row count as quality
    // 0.
    std::ranges::stable_sort(goods, std::greater{}, [](const GoodsAmount& entry) {
        const GoodsRow* row = getGoodsCfgById(entry.goodsId);
        return row ? row->quality : 0;
    });
    return goods;
}

std::vector<std::vector<GoodsAmount>> poolColumns(const GoodsAmounts& goods) {
    std::vector<std::vector<GoodsAmount>> columns;
    for (std::size_t index = 0; index < goods.size(); ++index) {
        // Each even index opens a column, so back() has one to add to: five goods give columns of
        // 2, 2 and 1.
        if (index % 2 == 0) columns.emplace_back();
        columns.back().push_back(goods[index]);
    }
    return columns;
}

std::string caishenLogTime(std::int64_t time) {
    const Date date = serverTime().getTimeDate(time);
    return fmt::format("[{}-{} {}:{:02}]", date.month, date.day, date.hour, date.min);
}

std::string caishenLogMarkup(const CsbzLogLine& line) {
    const GoodsRow* goods = getGoodsCfgById(line.goodList.goodsId);
    const std::string_view nameColor = QualityNoOutline16Color(line.quality);
    // Goods without a row are coloured as quality 1; the player's name takes its colour from the
    // log line itself.
    const std::string_view goodsColor = QualityNoOutline16Color(goods ? goods->quality : 1);
    return fmt::format(
        "<font size=24 color=#000000>{}</font><font size=24 color={}>{}</font>{}"
        "<font size=24 color={}>{}</font>X{}",
        escapeText(caishenLogTime(line.cTime)), nameColor, escapeText(line.nickname),
        "上仙洪福齐天，使用财神金匙得到了", goodsColor, escapeText(getGoodsName(line.goodList.goodsId)),
        line.goodList.amount);
}

std::string caishenPlaces(std::int64_t first, std::int64_t last) {
    return first == last ? std::to_string(first) : fmt::format("{}~{}", first, last);
}

}  // namespace cloudstep
