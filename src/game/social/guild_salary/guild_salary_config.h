// The alliance salary's steps.
#pragma once

#include <cstdint>

#include "runtime/config.h"

namespace cloudstep {

// A step of the salary, from `score` points on: `defaultNum` yuanbao there, and `minUnitreward` more for each
// `minUnit` points beyond.
struct GuildSalaryRow {
    static constexpr auto table = "guild_salary_conf";

    int id = 0;
    std::int64_t score = 0;
    double defaultNum = 0;
    std::int64_t minUnit = 0;
    double minUnitreward = 0;

    void read(RowReader& r) {
        r("id", id);
        r("score", score);
        r("defaultNum", defaultNum);
        r("minUnit", minUnit);
        r("minUnitreward", minUnitreward);
    }
};

}  // namespace cloudstep
