// The chores that the exit-retention popups remind the player of.
#pragma once

#include <string>

#include "game/base/ids.h"
#include "runtime/config.h"

namespace cloudstep {

struct ChoreRow {
    static constexpr auto table = "wly_config";
    static constexpr int kDailyGoods = 2;

    int id = 0;
    int statisticType = 0;
    std::string title;
    std::string desc;  // Rich-text markup.
    FunctionId jump;

    void read(RowReader& r) {
        r("id", id);
        r("statisticType", statisticType);
        r("title", title);
        r("desc", desc);
        r.optional("jump", jump);
    }
};

}  // namespace cloudstep
