// The tables of the god grids: levels, quality steps, devouring and the star elements.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/base/goods.h"
#include "runtime/config.h"

namespace cloudstep {

inline constexpr int kGodGrids = 7;
inline constexpr int kGodGridQualities = 6;

struct GodGridRow {
    static constexpr auto table = "xiange_config";

    int id = 0;
    std::string name;
    std::string desc;

    void read(RowReader& r) {
        r("id", id);
        r("name", name);
        r("desc", desc);
    }
};

struct GodGridLevelRow {
    static constexpr auto table = "xiange_lv";

    int id = 0;  // The level.
    Amount needexp = 0;
    int needlevel = 0;
    // By grid quality, from 1: attack, defence and HP first.
    std::array<std::vector<AttrPair>, kGodGridQualities> attrs;

    void read(RowReader& r) {
        r("lv", id);
        r.optional("needexp", needexp);
        r.optional("needlevel", needlevel);
        for (int quality = 1; quality <= kGodGridQualities; ++quality) {
            r("AddAttribute" + std::to_string(quality), attrs[quality - 1]);
        }
    }
};

struct GodGridBreakRow {
    static constexpr auto table = "xiange_breakup";

    int id = 0;  // The step.
    std::optional<int> qualityChange;
    std::int64_t addLvAttrs = 0;  // ten-thousandths
    std::vector<AttrPair> unlockAddAttrs;
    std::array<GoodsAmounts, kGodGrids> goodsCost;  // By grid, from 1: the cost of the next step.
    std::optional<GoodsAmount> resCost;

    void read(RowReader& r) {
        r("beakLv", id);
        r("qualityChange", qualityChange);
        r.optional("addLvAttrs", addLvAttrs);
        r("unlockAddAttrs", unlockAddAttrs);
        for (int grid = 1; grid <= kGodGrids; ++grid) r("goodsCost" + std::to_string(grid), goodsCost[grid - 1]);
        r("resCost", resCost);
    }
};

struct GodGridFuyuanRow {
    static constexpr auto table = "xiange_fuyuan";

    int id = 0;  // The devour level.
    Amount needexp = 0;

    void read(RowReader& r) {
        r("id", id);
        r.optional("needexp", needexp);
    }
};

struct GodGridShiyuanRow {
    static constexpr auto table = "xiange_shiyuan";

    int id = 0;                               // The devour level.
    std::int64_t addRate = 0;                 // ten-thousandths
    std::optional<GoodsAmount> needResource;  // per devour exp point

    void read(RowReader& r) {
        r("id", id);
        r.optional("addRate", addRate);
        r("needResource", needResource);
    }
};

struct XianyuanRow {
    static constexpr auto table = "goods_xianyuan";

    GoodsId id;
    GoodsId goodsId;    // whose icon shows it
    std::string desc;   // the base chance written as "15%几率"
    std::string desc2;  // the base chance, as "0.15"

    void read(RowReader& r) {
        r("id", id);
        r("goodsId", goodsId);
        r("desc", desc);
        r("desc2", desc2);
    }
};

struct XianyuanSearchRow {
    static constexpr auto table = "xianyuan_extra_conf";

    int id = 0;  // 1: one search, 2: ten.
    int freeNumberId = 0;
    GoodsAmount oneCost;

    void read(RowReader& r) {
        r("id", id);
        r.optional("freeNumberId", freeNumberId);
        r("oneCost", oneCost);
    }
};

}  // namespace cloudstep
