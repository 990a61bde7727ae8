// The table of the god treasures: each kind's holes and pictures.
#pragma once

#include <string>

#include "runtime/config.h"

namespace cloudstep {

struct GodTreasureRow {
    static constexpr auto table = "god_treasure_conf";

    int tId = 0;
    int holeNum = 3;       // 3, 4 or 5; it names the kind too
    int icon = 1;          // the award picture, 1 to 3
    int treasuretype = 1;  // the box picture, 1 or 2

    void read(RowReader& r) {
        r("tId", tId);
        r("holeNum", holeNum);
        r("icon", icon);
        r("treasuretype", treasuretype);
    }
};

}  // namespace cloudstep
