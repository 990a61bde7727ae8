// The disciple draw: a quality by fixed odds, then any disciple of that quality.
#include "game/roster/sougod/sougod_config.h"
#include "game/roster/sougod/sougod_const.h"
#include "pb/searchgod.h"
#include "platform/random.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "standin/features/number.h"
#include "standin/features/task.h"

namespace cloudstep::standin {
namespace {

// Every role's first draw, so that a novice gains a fighter worth placing.
constexpr GoodsId kFirstDisciple{340002};
// This is the fifth and last entry of both odds tables, and the quality that a pity draw gives
// without a roll.
constexpr int kSougodOrange = 5;
// In percent, by quality.
constexpr std::array kLowOdds{20, 40, 32, 8, 0};
constexpr std::array kHighOdds{0, 0, 70, 24, 6};

struct SougodDrawState {
    std::map<SOUGODID, std::int64_t> counts;
};

// Takes the shares off the roll in turn and raises the quality while something is left, so the
// answer is the entry in which the roll runs out. With the low odds, 60 leaves 40 and then 0,
// which gives quality 2, while 61 reaches quality 3. A share of 0 is passed over: with the high
// odds even a roll of 1 comes to quality 3. This needs each table to sum to 100.
int rollQuality(SOUGODID kind) {
    int roll = rng().between(1, 100);
    int quality = 0;
    for (const int share : kind == SOUGODID::ONE ? kLowOdds : kHighOdds) {
        if (roll > 0) ++quality;
        roll -= share;
    }
    return quality;
}

GoodsId anyDisciple(int quality) {
    // Leaders are disciples by type too, so they have to be kept out by id.
    const auto leaders = commonConfig<std::vector<GoodsId>>("leadingIds");
    std::vector<GoodsId> pool;
    for (const GoodsRow& row : config<GoodsRow>()) {
        const bool isLeader = std::count(leaders.begin(), leaders.end(), row.id) > 0;
        if (row.goodsType == GoodsType::DISCIPLE && row.quality == quality && !isLeader) pool.push_back(row.id);
    }
    return rng().pick(pool);
}

GoodsId drawOneSougod(SougodDrawState& state, SOUGODID kind) {
    const bool first = state.counts[SOUGODID::ONE] + state.counts[SOUGODID::TEN] == 0;
    // The count rises before the fixed first disciple is returned, so that draw also counts
    // towards the pity draws.
    const std::int64_t count = ++state.counts[kind];
    if (first) return kFirstDisciple;
    return anyDisciple(kind == SOUGODID::TEN && count % SougodConst::kPityDraws == 0 ? kSougodOrange
                                                                                     : rollQuality(kind));
}

M_Searchgod::SearchResult searchGod(Player& player, const M_Searchgod::SearchRequest& request) {
    const SearchGodRow* row = config<SearchGodRow>().find(*request.searchType);
    require(row && request.searchTimes > 0, SystemError::argument);
    // This is about how many are drawn, not about the kind: the row found by `searchType` sets the
    // odds and the price, and either kind can be drawn once or ten times.
    const bool tenDraw = request.searchTimes != SougodConst::kSingleDraw;
    // Free tries pay for single draws only; a ten-draw is always paid for in goods.
    if (!tenDraw && triesLeft(player, row->freeNumberId) > 0) {
        useTries(player, row->freeNumberId);
    } else {
        spend(player, {row->costOf(tenDraw, [&](GoodsId goodsId) { return countOf(player, goodsId); })});
    }

    const int draws = tenDraw ? 10 : 1;
    M_Searchgod::SearchResult result;
    for (int draw = 0; draw < draws; ++draw) {
        result.list.push_back(drawOneSougod(player.state<SougodDrawState>(), row->id));
        grantItem(player, result.list.back());
    }
    grant(player, timesGoods({row->getGoods}, draws));
    countTask(player, "drawDisciple", draws);
    return result;
}

}  // namespace

STANDIN_FEATURE(sougod) {
    on(M_Searchgod::reqSearchgodInfo, [](Player& player) {
        auto& counts = player.state<SougodDrawState>().counts;
        M_Searchgod::SearchgodInfo info;
        // A kind not drawn yet is counted as 0, since the map makes the entry when it is read.
        for (const SearchGodRow& row : config<SearchGodRow>()) info.countData.push_back(counts[row.id]);
        return info;
    });
    on(M_Searchgod::searchGod, searchGod);
    onVeteran([](Player& player) {
        // With counts above zero, the veteran's next draw is no longer the fixed first disciple.
        player.state<SougodDrawState>().counts = {{SOUGODID::ONE, 11}, {SOUGODID::TEN, 13}};
    });
}

}  // namespace cloudstep::standin
