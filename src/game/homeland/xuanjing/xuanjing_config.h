// The homeland's tables: its levels, the places of thieves and relics on the map, thieves' looks, relics and the goods
// of the homeland bag.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/base/goods.h"
#include "game/base/goods/bag_const.h"
#include "game/base/number_const.h"
#include "runtime/config.h"

namespace cloudstep {

// From which role level on the god farm's two shares hold, in ten-thousandths.
struct HomelandLevelRow {
    static constexpr auto table = "homeland_level";

    int id = 0;
    int level = 0;
    std::vector<std::int64_t> godFarmCollect;

    void read(RowReader& r) {
        r("id", id);
        r("level", level);
        r("godFarmCollect", godFarmCollect);
    }
};

// A place on the homeland map where a thief or a relic may stand: x, y.
struct RefreshPosRow {
    static constexpr auto table = "refresh_pos_conf";

    int id = 0;
    std::vector<double> thiefPos;
    std::vector<double> relicPos;
    std::string gaineDesc;  // what a figure says over a relic's finds, as markup of the table's own
    int gaine = 0;          // that figure's portrait

    void read(RowReader& r) {
        r("id", id);
        r("thiefPos", thiefPos);
        r("relicPos", relicPos);
        r.optional("gaineDesc", gaineDesc);
        r.optional("gaine", gaine);
    }
};

struct ThiefQualityRow {
    static constexpr auto table = "thief_quality_conf";

    int quality = 0;
    std::string icon;
    int model = 0;

    void read(RowReader& r) {
        r("id", quality);
        r("icon", icon);
        r("model", model);
    }
};

// The thieves of a homeland level: by quality 2 to 5, the monster group fought and the drops shown.
struct ThiefConfRow {
    static constexpr auto table = "thief_conf";
    static constexpr int kMostQuality = 5;

    int level = 0;
    std::array<int, kMostQuality + 1> monsterGroup{};
    std::array<GoodsAmounts, kMostQuality + 1> showDrop{};

    void read(RowReader& r) {
        r("id", level);
        for (int quality = 2; quality <= kMostQuality; ++quality) {
            r.optional("monsterGroup" + std::to_string(quality), monsterGroup[static_cast<size_t>(quality)]);
            r.optional("showDrop" + std::to_string(quality), showDrop[static_cast<size_t>(quality)]);
        }
    }
};

// A homeland play with its daily uses; those with a `keeperIndex` the steward can do in one go.
struct HomelandTimesRow {
    static constexpr auto table = "homeland_times";

    int id = 0;
    int openLv = 0;
    std::optional<int> keeperIndex;
    NumberType numberId{};
    std::string timesTitle;
    std::string timesDesc;
    std::string timesName;
    std::string buttonDesc;
    std::string timesIcon;

    void read(RowReader& r) {
        r("id", id);
        r("openLv", openLv);
        r("keeperIndex", keeperIndex);
        r("numberId", numberId);
        r("timesTitle", timesTitle);
        r("timesDesc", timesDesc);
        r("timesName", timesName);
        r("buttonDesc", buttonDesc);
        r("timesIcon", timesIcon);
    }
};

// A relic: the effect that shows it on the map, and what a pick yields from which homeland level on.
struct HomelandRelicRow {
    static constexpr auto table = "homeland_relic_conf";

    int id = 0;
    int modelId = 0;
    std::string name;
    std::vector<std::vector<std::int64_t>> pickReward;

    void read(RowReader& r) {
        r("id", id);
        r("modelId", modelId);
        r.optional("name", name);
        r("pickReward", pickReward);
    }
};

// Goods of the homeland bag, as the homeland ranks and groups them.
struct HomelandGoodsRow {
    static constexpr auto table = "goods_homeland";

    GoodsId id;
    std::string name;
    GoodsType goodsType{};
    int subType = 0;
    int quality = 1;
    GoodsId param2;
    int sort = 1;

    void read(RowReader& r) {
        r("goodsId", id);
        r("name", name);
        r("goodsType", goodsType);
        r.optional("subType", subType);
        r.optional("quality", quality);
        r.optional("param2", param2);
        r.optional("sort", sort);
    }
};

// A recipe book that composes the pill recipe named in `param2` from the clues of `param1`.
struct CompoundRow {
    static constexpr auto table = "compound_config";

    int id = 0;
    std::vector<GoodsAmount> param1;
    GoodsId param2;

    void read(RowReader& r) {
        r("id", id);
        r.optional("param1", param1);
        r.optional("param2", param2);
    }
};

// The question a visited disciple asks: two markers filled by the second and third answers; an absent answer hides
// its button.
struct VisitDiscRow {
    static constexpr auto table = "visit_disc_conf";

    GoodsId id;
    std::string question;
    std::array<std::string, 3> answers;

    void read(RowReader& r) {
        r("id", id);
        r("question", question);
        r("answer1", answers[0]);
        r.optional("answer2", answers[1]);
        r.optional("answer3", answers[2]);
    }
};

// The experience that fills the friendship bar at a friendship level; the top level has none.
struct FriendshipLevelRow {
    static constexpr auto table = "friendship_level";

    int level = 0;
    std::optional<std::int64_t> needExp;

    void read(RowReader& r) {
        r("id", level);
        r("needExp", needExp);
    }
};

// How a homeland task looks in the friendship shop: its icon under res/csbimages/main_icon/.
struct HomelandTaskLookRow {
    static constexpr auto table = "task_condition_conf";

    int id = 0;
    std::string icon;

    void read(RowReader& r) {
        r("id", id);
        r.optional("icon", icon);
    }
};

// Fairy training at one role level: what one guidance adds, and the training's rate (experience per interval).
struct TrainExpRow {
    static constexpr auto table = "train_exp";

    int level = 0;
    std::int64_t beDirectExp = 0;
    int expInterval = 0;
    std::int64_t getExp = 0;

    void read(RowReader& r) {
        r("id", level);
        r("beDirectExp", beDirectExp);
        r("expInterval", expInterval);
        r("getExp", getExp);
    }
};

// A disciple that may be transmigrated, and its group: a disciple becomes another of its own group.
struct TransmigratDiscipleRow {
    static constexpr auto table = "transmigrat_disciple";

    GoodsId id;
    int groupId = 0;
    GoodsId discipleId;

    void read(RowReader& r) {
        r("id", id);
        r("groupId", groupId);
        r("discipleId", discipleId);
    }
};

// Which column of the cost table a group pays from.
struct TransmigratGroupRow {
    static constexpr auto table = "transmigrat_group";

    int id = 0;
    std::string costRead;

    void read(RowReader& r) {
        r("id", id);
        r("costRead", costRead);
    }
};

// A part of a transmigration's price, in file order: type 1 always counts, 2 at a break-through level, 3 at a recast
// level, 4 at a meridian level. Each other column is a group's price: two goods and their amounts.
struct TransmigratCostRow {
    static constexpr auto table = "transmigrat_cost";

    int costType = 0;
    int level = 0;
    std::map<std::string, GoodsAmounts, std::less<>> costs;

    void read(RowReader& r) {
        r("costType", costType);
        r.optional("level", level);
        for (const Json& cell : r.json()) {
            if (cell.key() == "costType" || cell.key() == "level") continue;
            costs[cell.key()] = decode<GoodsAmounts>(cell);
        }
    }
};

// What hurrying the transmigration of that number costs.
struct TransmigratTimeRow {
    static constexpr auto table = "transmigrat_time";

    int id = 0;
    GoodsAmount speedUpCost;

    void read(RowReader& r) {
        r("id", id);
        r("speedUpCost", speedUpCost);
    }
};

// A divine fate level: the bonus it adds to a disciple's active fates, and what the step from it to the next costs.
// Row n holds level n - 1; the last row's level is the highest.
struct HxlFateRow {
    static constexpr auto table = "hxl_fate";

    int id = 0;
    int fateLV = 0;
    std::int64_t percentAdd = 0;  // hundredths of a percent, on each active percentage attribute
    std::int64_t valueAdd = 0;    // ten-thousandths of a flat attribute
    GoodsAmounts itemCost;
    std::optional<GoodsAmount> resourceCost;

    void read(RowReader& r) {
        r("id", id);
        r("fateLV", fateLV);
        r("percentAdd", percentAdd);
        r.optional("valueAdd", valueAdd);
        r("itemCost", itemCost);
        r("resourceCost", resourceCost);
    }
};

}  // namespace cloudstep
