// What the daofa windows work out from the records and tables.
#pragma once

#include <optional>
#include <set>
#include <vector>

#include "game/stores/bag/bag_model.h"

namespace cloudstep {

// The bag screen's filters, from 1; the last lets every quality through.
inline constexpr int kAllQualities = 5;
std::optional<std::vector<int>> qualitiesOfFilter(int filter);

// At the top level, or where its quality rises no further.
bool isDunwuComplete(const Item& daofa);
// One level below the top, how many of the materials are enough to reach it; at any other level, all.
size_t materialsWorthEating(const Item& daofa, const Items& materials);

// Those of dunwu, then those of jingyan.
std::vector<AttrPair> allAttrsOf(const DaofaData& data);

// For a slot: the best first, and within a quality those that complete a fate. The guide's own daofa may lead.
Items daofaCandidates(bool unwornOnly, const std::set<GoodsId>& fateGoods, bool startingOneFirst);

}  // namespace cloudstep
