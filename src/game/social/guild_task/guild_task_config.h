// The tables of the alliance's hall tasks: each task's name, jump and box thresholds, and the boxes' rewards by the
// alliance's level.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/base/goods.h"
#include "game/base/ids.h"
#include "runtime/config.h"

namespace cloudstep {

inline constexpr int kTaskBoxes = 5;

struct GuildTaskRow {
    static constexpr auto table = "guild_task_conf";

    int id = 0;
    std::string taskName;
    std::optional<FunctionId> jumpId;
    // Box i's threshold in hundredths of a percent of the task's target; a box without one is not there.
    std::array<std::optional<std::int64_t>, kTaskBoxes> prog;

    void read(RowReader& r) {
        r("id", id);
        r("taskName", taskName);
        r("jumpId", jumpId);
        for (int box = 1; box <= kTaskBoxes; ++box) r("prog" + std::to_string(box), prog[box - 1]);
    }
};

// The boxes' rewards for an alliance of the row's level, the same for every hall.
struct GuildTaskRewardRow {
    static constexpr auto table = "guild_task_reward";

    int id = 0;  // The alliance's level.
    std::array<GoodsAmounts, kTaskBoxes> taskReward;

    void read(RowReader& r) {
        r("id", id);
        for (int box = 1; box <= kTaskBoxes; ++box) r("taskReward" + std::to_string(box), taskReward[box - 1]);
    }
};

}  // namespace cloudstep
