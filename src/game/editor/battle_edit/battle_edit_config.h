// The skill shows that the game knows, which a new show of the editor is made for.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/config.h"

namespace cloudstep::battle_edit {

struct SkillShowIdRow {
    static constexpr auto table = "skill_showid_conf";

    int id = 0;  // The skill-show id.
    int skillShowId = 0;
    std::string name;

    void read(RowReader& r) {
        r("skillShowId", id);
        skillShowId = id;
        r("name", name);
    }
};

}  // namespace cloudstep::battle_edit

namespace cloudstep::battle_edit {

// The skill shows that the table knows and the store lacks, by ascending id, cut into ranges that hold more than
// 40 ids and end on a multiple of 10, but for the last.
inline std::vector<std::vector<int>> newShowRanges(const std::vector<int>& known, const std::vector<int>& held) {
    std::vector<int> candidates;
    for (const int id : known) {
        if (std::find(held.begin(), held.end(), id) == held.end()) candidates.push_back(id);
    }
    std::sort(candidates.begin(), candidates.end());
    std::vector<std::vector<int>> ranges(1);
    for (const int id : candidates) {
        ranges.back().push_back(id);
        if (ranges.back().size() > 40 && id % 10 == 0) ranges.emplace_back();
    }
    if (ranges.back().empty()) ranges.pop_back();
    return ranges;
}

}  // namespace cloudstep::battle_edit
