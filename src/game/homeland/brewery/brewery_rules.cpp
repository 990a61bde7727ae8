/*
 * Sorts and filters brewery lists, mostly through tuple keys in which the smaller comes first: a
 * flag is negated to put its holders in front, a number to put the larger in front. The combine
 * functions form a chain: combineOrder arranges a category, combineState judges it by its first
 * liquor alone, and combineTab picks a tab from the three states. levelsByDisciple builds the
 * lookup that swopCandidates reads. dropBelowPurple and sortStandings change the list they are
 * given; the others return their result.
 */
#include "game/homeland/brewery/brewery_rules.h"

#include <algorithm>
#include <tuple>

#include "game/base/goods/bag_config.h"
#include "game/homeland/brewery/brewery_config.h"
#include "game/roster/disciple/disciple_model.h"
#include "game/stores/lineup/lineup_model.h"
#include "runtime/config.h"

namespace cloudstep {

std::vector<M_Relation::Friend> guestOrder(std::vector<M_Relation::Friend> friends, const BrewliquorModel& brewery) {
    const auto key = [&brewery](const M_Relation::Friend& entry) {
        const bool online = entry.onlineStatus.orElse(0) == 1;
        const std::int64_t roleId = entry.roleId->value();
        // The online by role id, the offline by the latest logout first.
        const std::int64_t within = online ? roleId : -entry.lastLogoutTime.orElse(0);
        // Logout times 500 and 900 become -500 and -900, so the later one, 900, leads. The online
        // flag stands before them, so role ids and logout times are never compared with each
        // other.
        return std::tuple(!brewery.isEntertainMy(*entry.roleId), !online, within, roleId);
    };
    std::ranges::stable_sort(friends, [&key](const auto& a, const auto& b) { return key(a) < key(b); });
    return friends;
}

AffinityLevels levelsByDisciple(const std::vector<AffinityLevelEntry>& list) {
    AffinityLevels levels;
    // emplace keeps the first entry when a disciple appears twice.
    for (const AffinityLevelEntry& entry : list) levels.emplace(entry.discipleId, entry);
    return levels;
}

namespace {

// Goods without a row count as quality 0, which puts them below the purple limit of 4.
int qualityOfBreweryRules(GoodsId goodsId) {
    const GoodsRow* row = config<GoodsRow>().find(goodsId);
    return row ? row->quality : 0;
}

}  // namespace

std::vector<SwopCandidate> swopCandidates(const SortedDisciples& sorted, const AffinityLevels& levels,
                                          const std::set<GoodsId>& chosen) {
    const LineupModel& lineup = model<LineupModel>();
    std::vector<SwopCandidate> candidates;
    std::set<GoodsId> met;
    for (size_t index = 0; index < sorted.list.size(); ++index) {
        const Item& record = *sorted.list[index];
        const auto level = levels.find(record.goodsId);
        // Several copies of a disciple yield one candidate, from the earliest copy, whose place
        // decides the lineup flags.
        if (chosen.contains(record.goodsId) || met.contains(record.goodsId)) continue;
        // Below quality 4, only a disciple with a level entry is offered.
        if (qualityOfBreweryRules(record.goodsId) < 4 && level == levels.end()) continue;
        met.insert(record.goodsId);
        // Places count from 1 and the two lengths are cumulative: with lineupLen 5 and lineupYFLen
        // 8, places 1 to 5 are isLineup, 6 to 8 isYF, and 9 onwards neither.
        const size_t place = index + 1;
        candidates.push_back({.goodsId = record.goodsId,
                              .affinityLevel = level == levels.end() ? 0 : level->second.affinityLevel,
                              .capacityLevel = level == levels.end() ? 0 : level->second.capacityLevel,
                              .isLineup = place <= sorted.lineupLen,
                              .isYz = lineup.getDiscipleIsYuanFormItemId(record.itemId),
                              .isYF = place > sorted.lineupLen && place <= sorted.lineupYFLen,
                              .sort = static_cast<int>(place)});
    }
    // The higher level; the lineup, then the fate lineup; the lineup by its order, the others by quality.
    const auto key = [](const SwopCandidate& entry) {
        // Quality is levelled to 0 inside the lineup so that, at equal affinity, the place decides
        // there.
        const int quality = entry.isLineup ? 0 : qualityOfBreweryRules(entry.goodsId);
        return std::tuple(-entry.affinityLevel, !entry.isLineup, !entry.isYF, -quality, entry.sort);
    };
    std::ranges::stable_sort(candidates, [&key](const auto& a, const auto& b) { return key(a) < key(b); });
    return candidates;
}

void dropBelowPurple(std::vector<SwopCandidate>& candidates) {
    // This also removes those that swopCandidates kept for their progress alone.
    std::erase_if(candidates, [](const SwopCandidate& entry) { return qualityOfBreweryRules(entry.goodsId) < 4; });
}

void sortStandings(std::vector<AffinityStanding>& standings) {
    const auto key = [](const AffinityStanding& entry) {
        // One key slot serves both measures; has_value() is compared before it, so a level never
        // meets a quality.
        const int within = entry.level ? -*entry.level : -entry.quality;
        return std::tuple(!entry.inLineup, !entry.owned, !entry.level.has_value(), within, entry.goodsId.value());
    };
    std::ranges::stable_sort(standings, [&key](const auto& a, const auto& b) { return key(a) < key(b); });
}

std::vector<StoreEntry> combineOrder(std::vector<StoreEntry> liquors) {
    std::vector<StoreEntry> tail;
    // Walking backwards keeps the indexes still to be visited valid after an erase.
    for (size_t at = liquors.size(); at-- > 0;) {
        const VintageUpQualityRow* row = config<VintageUpQualityRow>().find(liquors[at].goodsId);
        // A liquor without a combine row stays where it is, like one with enough.
        if (!row || liquors[at].count >= row->needNum) continue;
        tail.push_back(liquors[at]);
        liquors.erase(liquors.begin() + static_cast<std::ptrdiff_t>(at));
    }
    // The backward walk collected them in reverse; this restores the incoming order for the stable
    // sort.
    std::ranges::reverse(tail);
    std::ranges::stable_sort(tail, [](const StoreEntry& a, const StoreEntry& b) {
        return std::tuple(qualityOfBreweryRules(a.goodsId), a.goodsId.value()) <
               std::tuple(qualityOfBreweryRules(b.goodsId), b.goodsId.value());
    });
    // Those left in front keep the order they came in; only the moved ones are sorted here.
    liquors.insert(liquors.end(), tail.begin(), tail.end());
    return liquors;
}

CombineState combineState(const std::vector<StoreEntry>& ordered) {
    if (ordered.empty()) return CombineState::none;
    const VintageUpQualityRow* row = config<VintageUpQualityRow>().find(ordered.front().goodsId);
    if (!row) return CombineState::none;
    // After combineOrder, a short liquor in front means that the whole list is short.
    return ordered.front().count >= row->needNum ? CombineState::ready : CombineState::short_;
}

int combineTab(const std::array<CombineState, 3>& states, int given) {
    const int first = std::clamp(given, 1, 3);
    // All three tabs are tried for ready before any is tried for short_. Given 3, the tabs are
    // visited as 3, 1, 2, so a ready tab 2 wins over a short tab 3.
    for (const CombineState wanted : {CombineState::ready, CombineState::short_}) {
        for (int step = 0; step < 3; ++step) {
            const int tab = (first - 1 + step) % 3 + 1;
            if (states[static_cast<size_t>(tab - 1)] == wanted) return tab;
        }
    }
    return first;
}

Amount resetPrice(int affinityLevel) {
    // Rows start one above the level: level 0 reads row 1. The price is the sum of both parts.
    const VintageResetRow* row = config<VintageResetRow>().find(affinityLevel + 1);
    return row ? row->affinityNeed + row->vintageNeed : 0;
}

std::set<GoodsId> ownedDisciples(const SortedDisciples& sorted) {
    std::set<GoodsId> owned;
    for (const Item* record : sorted.list) owned.insert(record->goodsId);
    return owned;
}

std::vector<GoodsId> catalogueDisciples(const std::vector<int>& qualities) {
    const auto leaders = commonConfig<std::vector<GoodsId>>("leadingIds");
    std::vector<GoodsId> found;
    // The result is grouped in the order of the qualities passed in, with table order inside each
    // group.
    for (const int quality : qualities) {
        for (const GoodsRow& row : config<GoodsRow>()) {
            if (row.goodsType != GoodsType::DISCIPLE || row.quality != quality) continue;
            if (std::ranges::count(leaders, row.id) == 0) found.push_back(row.id);
        }
    }
    return found;
}

}  // namespace cloudstep
