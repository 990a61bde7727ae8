// The elite collection: a reward row's progress is the share of its disciples that the player has ever held.
#include <algorithm>
#include <set>

#include "game/roster/elites/elites_config.h"
#include "pb/errors/sjjy.h"
#include "pb/errors/system.h"
#include "pb/sjjy.h"
#include "standin/feature.h"
#include "standin/features/bag.h"

namespace cloudstep::standin {
namespace {

// The collected set takes in goods ids and loses none in this feature, while claimed holds reward
// row ids and guards against paying a row twice.
struct ElitesState {
    std::set<GoodsId> collected;
    std::set<int> claimed;
};

// Joins what was ever collected with what is in the bag now, so a disciple in either place counts
// once.
std::set<GoodsId> heldDisciples(Player& player) {
    std::set<GoodsId> held = player.state<ElitesState>().collected;
    for (const Item* disciple : itemsIn(player, BagType::DISCIPLE)) held.insert(disciple->goodsId);
    return held;
}

M_SJJY::Reward recordOfElites(Player& player, const SjjyRewardRow& row) {
    const std::set<GoodsId> held = heldDisciples(player);
    int asked = 0;
    int found = 0;
    for (const auto& group : row.combine) {
        for (const GoodsId goodsId : group) {
            ++asked;
            found += held.contains(goodsId) ? 1 : 0;
        }
    }
    // The division rounds down: 2 of 3 gives 66, and 100 is reached only when nothing is missing.
    // A row that asks for no disciple counts as full, which also avoids dividing by zero.
    return {.id = row.id,
            .finish = player.state<ElitesState>().claimed.contains(row.id),
            .progress = asked == 0 ? 100 : found * 100 / asked};
}

M_SJJY::CombineInfo combineInfo(Player& player) {
    M_SJJY::CombineInfo info;
    const std::set<GoodsId> held = heldDisciples(player);
    std::set<GoodsId> elites;
    for (const SjjyRewardRow& row : config<SjjyRewardRow>()) {
        info.rewardsInfo.push_back(recordOfElites(player, row));
        for (const auto& group : row.combine) elites.insert(group.begin(), group.end());
    }
    // Collected disciples that no reward row asks for are left out of the list; the veteran's seed
    // enters the set without that check.
    for (const GoodsId goodsId : player.state<ElitesState>().collected) {
        if (elites.contains(goodsId)) info.discipleInfo.push_back(goodsId);
    }
    return info;
}

M_SJJY::Reward getRewards(Player& player, std::int64_t rewardId) {
    const SjjyRewardRow* row = config<SjjyRewardRow>().find(static_cast<int>(rewardId));
    require(row != nullptr, SystemError::argument);
    M_SJJY::Reward record = recordOfElites(player, *row);
    require(!record.finish, SJJYError::hadFinish);
    require(record.progress >= 100, SJJYError::notFinish);
    // Marked before the grant, so a record of this row built while the goods arrive already shows
    // it as claimed.
    player.state<ElitesState>().claimed.insert(row->id);
    grant(player, row->rewardItem);
    // The record was made before the claim, so its finish has to be set by hand for the reply.
    record.finish = true;
    return record;
}

bool asksFor(const SjjyRewardRow& row, GoodsId goodsId) {
    return std::ranges::any_of(row.combine,
                               [goodsId](const auto& group) { return std::ranges::count(group, goodsId); });
}

// An elite disciple that comes into the bag for the first time counts from then on, even once it is given up, and the
// client hears it with the rows it moves on.
void collectElites(Player& player, GoodsId goodsId) {
    std::set<GoodsId>& collected = player.state<ElitesState>().collected;
    if (collected.contains(goodsId)) return;
    std::vector<const SjjyRewardRow*> moved;
    for (const SjjyRewardRow& row : config<SjjyRewardRow>()) {
        if (asksFor(row, goodsId)) moved.push_back(&row);
    }
    // A disciple that no row asks for is neither remembered nor pushed.
    if (moved.empty()) return;
    // Must come before the records are built, so that their progress rests on a set that already
    // holds the new disciple.
    collected.insert(goodsId);
    M_SJJY::CombineInfo push;
    push.discipleInfo.push_back(goodsId);
    for (const SjjyRewardRow* row : moved) push.rewardsInfo.push_back(recordOfElites(player, *row));
    player.push(M_SJJY::onSynData, push);
}

}  // namespace

STANDIN_FEATURE(elites) {
    onItemGained(collectElites);
    on(M_SJJY::getCombineInfo, combineInfo);
    on(M_SJJY::getRewards, getRewards);
    // What the veteran once held and gave up still counts.
    onVeteran([](Player& player) {
        // Written straight into the set, past collectElites, so no push goes out; the client
        // learns of them through getCombineInfo.
        for (const int goodsId : {350025, 350026, 350018, 350034, 350032, 350011}) {
            player.state<ElitesState>().collected.insert(GoodsId(goodsId));
        }
    });
}

}  // namespace cloudstep::standin
