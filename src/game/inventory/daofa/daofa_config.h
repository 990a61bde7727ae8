// The tables of daofa. What a kind of daofa gives is in its GoodsRow.
#pragma once

#include <optional>

#include "game/base/by_quality.h"
#include "game/base/goods.h"
#include "runtime/config.h"

namespace cloudstep {

// By dunwu level, from 1 to the top.
struct DaofaLevelRow {
    static constexpr auto table = "daofa_under_consume";

    int id = 0;
    ByQuality<std::optional<std::int64_t>> exp;  // to the next level

    void read(RowReader& r) {
        r("id", id);
        exp.read(r, "exp_");
    }
};

// By jingyan stage, from 1 to the top: the costs of the next.
struct DaofaRefineRow {
    static constexpr auto table = "daofa_refine_conf";

    int id = 0;
    ByQuality<GoodsAmounts> consum;
    ByQuality<GoodsAmounts> resource;

    void read(RowReader& r) {
        r("id", id);
        consum.read(r, "consum_");
        resource.read(r, "resource_");
    }
};

}  // namespace cloudstep
