// The wishing pool's tables: its levels with what each needs and gives, the disciples a wish may name, and the words a
// friend may wish the owner when blessing the pool.
#pragma once

#include <optional>
#include <string>

#include "game/base/goods.h"
#include "runtime/config.h"

namespace cloudstep {

struct BlessConfRow {
    static constexpr auto table = "bless_conf";

    int id = 0;
    std::string name;

    void read(RowReader& r) {
        r("id", id);
        r("name", name);
    }
};

struct WishpoolLevelRow {
    static constexpr auto table = "wishpool_level_conf";

    int id = 0;  // The pool's level.
    // To rise from this level; none on the top level.
    std::optional<std::int64_t> needExp;
    GoodsAmounts upReward;
    GoodsAmounts fubaoRewardShow;

    void read(RowReader& r) {
        r("level", id);
        r("needExp", needExp);
        r.optional("upReward", upReward);
        r.optional("fubaoRewardShow", fubaoRewardShow);
    }
};

// A disciple that a wish may name.
struct WishDiscipleRow {
    static constexpr auto table = "wish_disciple";

    int id = 0;
    GoodsId discipleId;

    void read(RowReader& r) {
        r("id", id);
        r("discipleId", discipleId);
    }
};

}  // namespace cloudstep
