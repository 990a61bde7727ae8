/*
 * Indexes the star rows by group, then star level, for findStarRow. It keeps pointers into the
 * loaded table, not copies, so the index must not outlive that table.
 */
#include "game/base/equip_config.h"

#include <map>

#include "platform/services.h"

namespace cloudstep {
namespace {

// The up-star rows by group and star level.
struct StarRows {
    StarRows() {
        // If two rows share a group and level, the later one wins.
        for (const EquipUpStarRow& row : config<EquipUpStarRow>()) groups[row.groupId][row.starLv] = &row;
    }

    std::map<int, std::map<std::int64_t, const EquipUpStarRow*>> groups;
};

}  // namespace

const EquipUpStarRow* findStarRow(std::int64_t starLv, int groupId) {
    const auto& groups = service<StarRows>().groups;
    const auto group = groups.find(groupId);
    return group != groups.end() && group->second.contains(starLv) ? group->second.at(starLv) : nullptr;
}

}  // namespace cloudstep
