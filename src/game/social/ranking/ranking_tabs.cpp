/*
 * Describes the board's tabs by number and builds the widget names that gate them. Groups,
 * positions and tabs count from 1, and a number outside the tables throws.
 */
#include "game/social/ranking/ranking_tabs.h"

#include <array>
#include <string>

#include <fmt/core.h>

namespace cloudstep {

const RankTab& rankTab(int tab) {
    using enum RankType;
    using Kind = RankRequestKind;
    // The order is the tab number: group 3, position 2 is tab 10, the contest entry. The board's
    // drawing code tests these numbers directly, so moving an entry means changing it too.
    static const std::array<RankTab, kRankGroups * kTabsPerGroup> tabs{{
        {"总战力榜", Kind::rank, FIGHTPOINT, "总战力"},
        {"上仙等级", Kind::rank, ROLE_LEVEL, "上仙等级"},
        {"道友战力", Kind::rank, DISC_FIGHTPT, "道友战力"},
        {"上仙战力", Kind::rank, LEADER_FIGHTPT, "上仙战力"},
        {"斗法榜", Kind::rank, RANKED_GAME, "总战力"},
        {"蓬莱仙域", Kind::rank, PLXY_SCORE, "总积分"},
        {"武林大会", Kind::none, {}, "排位"},
        {"武林荣誉", Kind::none, {}, "总积分"},
        {"征途星数", Kind::rank, LEVEL_STARS, "征途星数"},
        {"十绝阵榜", Kind::contest, {}, "闯关"},
        {"守卫西岐", Kind::rank, GUARD_CITY_ROLE, "道义值"},
        {"邪灵入侵", Kind::rank, KLSZ_ROLE, "积分"},
        {"道盟等级", Kind::rank, GUILD_LEVEL, "道盟等级"},
        {"道盟战力", Kind::rank, GUILD_FPT, "道盟战力"},
        {"守卫西岐", Kind::rank, GUARD_CITY_GUILD, "道盟道义"},
        {"邪灵入侵", Kind::rank, KLSZ_GUILD, "道盟积分"},
    }};
    return tabs.at(static_cast<size_t>(tab - 1));
}

std::string groupButton(int group) {
    return fmt::format("btnBangTo{}", group);
}

std::string tabButton(int group, int position) {
    // Group 2, position 3 gives btnDouFa3.
    static constexpr std::array<std::string_view, kRankGroups> prefixes{"btnHaojie", "btnDouFa", "btnDangKou",
                                                                        "btnDaoMeng"};
    return fmt::format("{}{}", prefixes.at(static_cast<size_t>(group - 1)), position);
}

bool isAllianceTab(int tab) {
    // Tabs 13 to 16 are the fourth group, whose rows are drawn from alliance data.
    return tab > 12;
}

}  // namespace cloudstep
