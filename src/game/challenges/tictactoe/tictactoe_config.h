// The board duel's tables: its settings, the weekly achievements with the level they raise, and the career goals.
#pragma once

#include <string>
#include <vector>

#include "game/base/goods.h"
#include "game/base/number_const.h"
#include "runtime/config.h"

namespace cloudstep {

struct TictactoeConfRow {
    static constexpr auto table = "tictactoe_conf";

    int id = 0;
    NumberType timesId{};  // The play counter of the tries.

    void read(RowReader& r) {
        r("id", id);
        r("timesId", timesId);
    }
};

// A tier of a weekly achievement.
struct TictactoeAchiveRow {
    static constexpr auto table = "tictactoe_achive";

    int id = 0;
    int type = 1;     // 1 or 2.
    Amount para = 0;  // The wins it needs.
    std::string title;
    std::string desc;  // $1 the coefficient, $2 the wins.
    GoodsAmounts reward;

    void read(RowReader& r) {
        r("id", id);
        r("type", type);
        r("para", para);
        r("title", title);
        r("desc", desc);
        r("reward", reward);
    }
};

// Row L + 1 is achievement level L.
struct TictactoeAchiveLvRow {
    static constexpr auto table = "tictactoe_achive_lv";

    int id = 0;
    Amount para = 10000;  // The coefficient times 10000.
    Amount needExp = 0;   // To the next level.

    void read(RowReader& r) {
        r("id", id);
        r("para", para);
        r("needExp", needExp);
    }
};

struct TictactoeCareerRow {
    static constexpr auto table = "tictactoe_career";

    int id = 0;
    int type = 1;
    std::string title;
    std::vector<Amount> para;  // A count, or the days and the count.
    std::string desc;          // $1 the progress.
    GoodsAmounts reward;

    void read(RowReader& r) {
        r("id", id);
        r("type", type);
        r("title", title);
        r("para", para);
        r("desc", desc);
        r("reward", reward);
    }
};

}  // namespace cloudstep
