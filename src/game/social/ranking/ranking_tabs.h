// The sixteen tabs of the ranking board, four to a group: what each asks for and how it is captioned.
#pragma once

#include <optional>
#include <string_view>

#include "game/social/rank/rank_const.h"

namespace cloudstep {

enum class RankRequestKind { rank, contest, none };

struct RankTab {
    std::string_view label;
    RankRequestKind kind = RankRequestKind::rank;
    RankType type{};
    std::string_view caption;
};

inline constexpr int kRankGroups = 4;
inline constexpr int kTabsPerGroup = 4;

// By tab number, (group - 1) * 4 + position.
const RankTab& rankTab(int tab);
// The gating widget of a group, and of a tab within its group.
std::string groupButton(int group);
std::string tabButton(int group, int position);
bool isAllianceTab(int tab);

}  // namespace cloudstep
