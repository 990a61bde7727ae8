// The tables of tasks, their conditions and the daily point boxes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/base/goods.h"
#include "game/base/task_const.h"
#include "runtime/config.h"

namespace cloudstep {

struct TaskRow {
    static constexpr auto table = "tasks_conf";

    int id = 0;
    int condId = 0;
    TaskType category{};  // For the stand-in, like the next.
    int after = 0;        // The task that must be claimed before this one is offered.
    int icon = 0;         // res/csbimages/main_icon/<icon>.png; 0 for none
    int guildlv = 0;      // the alliance level a salary task needs to show
    int minLv = 0;        // For the stand-in: the role levels a daily task is offered at, 0 for no bound.
    int maxLv = 0;

    void read(RowReader& r) {
        r("id", id);
        r("condId", condId);
        r.optional("category", category);
        r.optional("after", after);
        r.optional("icon", icon);
        r.optional("guildlv", guildlv);
        r.optional("minLv", minLv);
        r.optional("maxLv", maxLv);
    }
};

struct TaskConditionRow {
    static constexpr auto table = "task_condition_conf";

    int id = 0;
    std::string title;
    std::string desc;
    GoodsAmounts reward;
    std::optional<std::int64_t> param1;  // The count to reach.
    FunctionId jumpId;
    int dailyPoint = 0;
    std::string counter;  // What the stand-in counts.
    std::int64_t salaryPoint = 0;

    void read(RowReader& r) {
        r("id", id);
        r.optional("title", title);
        r.optional("desc", desc);
        r("reward", reward);
        r("param1", param1);
        r.optional("jumpId", jumpId);
        r.optional("dailyPoint", dailyPoint);
        r.optional("counter", counter);
        r.optional("salaryPoint", salaryPoint);
    }
};

struct DailyBoxRow {
    static constexpr auto table = "daily_task_achieve";

    int id = 0;
    int needPoint = 0;
    GoodsAmounts rewards;

    void read(RowReader& r) {
        r("id", id);
        r("needPoint", needPoint);
        r("rewards", rewards);
    }
};

}  // namespace cloudstep
