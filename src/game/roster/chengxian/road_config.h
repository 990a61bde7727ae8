// The tables of the road to immortality: its stages, and the demonstrations of the theurgies.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/base/goods.h"
#include "runtime/config.h"

namespace cloudstep {

// The three kinds of stage: the theurgy's first qishi, a layer of a unique skill, and goods.
enum class RoadType { theurgy = 1, uniqueSkill = 2, item = 3 };

// A unique skill and one of its layers, 1 to 3.
struct SkillLayer {
    int skillId = 0;
    int layer = 0;

    bool operator==(const SkillLayer&) const = default;
    void read(RowReader& r) {
        r("skillId", skillId);
        r("layer", layer);
    }
};

struct RoadStageRow {
    static constexpr auto table = "cxzl_config";

    int id = 0;
    int type = 0;
    int sort = 0;
    std::vector<int> tasks;  // Either one completes the stage.
    std::int64_t rewardQS = 0;
    std::optional<GoodsAmount> rewardItem;
    std::optional<SkillLayer> activeWG1;  // For each sex.
    std::optional<SkillLayer> activeWG2;

    void read(RowReader& r) {
        r("id", id);
        r("type", type);
        r("sort", sort);
        r("tasks", tasks);
        r.optional("rewardQS", rewardQS);
        r("rewardItem", rewardItem);
        r("activeWG1", activeWG1);
        r("activeWG2", activeWG2);
    }
};

struct TheurgyRow {
    static constexpr auto table = "zmjx_config";

    int id = 0;  // The ultimate skill.
    std::int64_t maxQS = 0;
    std::string fake_report;
    std::string guide_report;

    void read(RowReader& r) {
        r("id", id);
        r.optional("maxQS", maxQS);
        r.optional("fake_report", fake_report);
        r.optional("guide_report", guide_report);
    }
};

}  // namespace cloudstep
