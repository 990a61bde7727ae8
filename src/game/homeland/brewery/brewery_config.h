// The brewery's tables: what each material and water is, the liquor that a combine yields, the affinity, capacity
// and tipsy thresholds, and the price of a reset.
#pragma once

#include <optional>
#include <string>

#include "game/base/goods.h"
#include "runtime/config.h"

namespace cloudstep {

// The words under a chosen material or water.
struct VintageConfigRow {
    static constexpr auto table = "vintage_config";

    GoodsId id;
    std::string desc;

    void read(RowReader& r) {
        r("id", id);
        r.optional("desc", desc);
    }
};

// A combine of `needNum` of this liquor yields one `upGoodsId`.
struct VintageUpQualityRow {
    static constexpr auto table = "vintage_up_quality";

    GoodsId id;
    Amount needNum = 0;
    GoodsId upGoodsId;

    void read(RowReader& r) {
        r("id", id);
        r("needNum", needNum);
        r("upGoodsId", upGoodsId);
    }
};

// The affinity experience that fills a level; none at the top level.
struct VintageAffinityRow {
    static constexpr auto table = "vintage_affinity";

    int id = 0;
    std::optional<std::int64_t> needExp;

    void read(RowReader& r) {
        r("id", id);
        r("needExp", needExp);
    }
};

// A capacity rank: its name, the experience that fills it (none at the top) and its bonus in hundredths of a percent.
struct VintageCapacityRow {
    static constexpr auto table = "vintage_capacity";

    int id = 0;
    int level = 0;
    std::string name;
    std::optional<std::int64_t> needExp;
    std::int64_t addAttr = 0;

    void read(RowReader& r) {
        r("id", id);
        r("level", level);
        r("name", name);
        r("needExp", needExp);
        r.optional("addAttr", addAttr);
    }
};

// The price of a reset, by affinity level + 1.
struct VintageResetRow {
    static constexpr auto table = "vintage_reset_config";

    int id = 0;
    Amount affinityNeed = 0;
    Amount vintageNeed = 0;

    void read(RowReader& r) {
        r("id", id);
        r.optional("affinityNeed", affinityNeed);
        r.optional("vintageNeed", vintageNeed);
    }
};

// The tipsy value from which each state holds.
struct TipsyConfigRow {
    static constexpr auto table = "tipsy_config";

    int id = 0;
    std::int64_t needExp = 0;

    void read(RowReader& r) {
        r("id", id);
        r("needExp", needExp);
    }
};

}  // namespace cloudstep
