// The skill shows that the game knows, which a new show of the editor is made for.
#pragma once

#include <string>

#include "runtime/config.h"

namespace cloudstep::battle_edit {

struct SkillShowIdRow {
    static constexpr auto table = "skill_showid_conf";

    int skillShowId = 0;
    std::string name;

    void read(RowReader& r) {
        r("skillShowId", skillShowId);
        r("name", name);
    }
};

}  // namespace cloudstep::battle_edit
