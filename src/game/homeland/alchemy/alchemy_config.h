// The alchemy's tables: the homeland goods as the furnace reads them, the recipes' materials and clues, and the
// reward of each slag bowl.
#pragma once

#include <string>
#include <vector>

#include "game/base/goods.h"
#include "runtime/config.h"

namespace cloudstep {

// A goods of the homeland bag: for a herb its kind (1 to 3) in `subType`; for a recipe clue its text and its atlas.
struct AlchemyGoodsRow {
    static constexpr auto table = "goods_homeland";

    GoodsId id;
    std::string name;
    int quality = 1;
    int subType = 0;
    std::string desc;
    std::string DFdesc;
    GoodsId param2;

    void read(RowReader& r) {
        r("goodsId", id);
        r("name", name);
        r.optional("quality", quality);
        r.optional("subType", subType);
        r.optional("desc", desc);
        r.optional("DFdesc", DFdesc);
        r.optional("param2", param2);
    }
};

// A pill recipe's materials (`param3`, which may name the recipe itself), or a recipe atlas's clues (`param1`) and
// the recipe it yields (`param2`).
struct AlchemyCompoundRow {
    static constexpr auto table = "compound_config";

    GoodsId id;
    std::vector<GoodsAmount> param1;
    GoodsId param2;
    std::vector<GoodsAmount> param3;

    void read(RowReader& r) {
        r("id", id);
        r.optional("param1", param1);
        r.optional("param2", param2);
        r.optional("param3", param3);
    }
};

// What a full slag bowl is exchanged for, by bowl 1 to 3.
struct AlchemyLoseRewardRow {
    static constexpr auto table = "alchemy_lose_reward";

    int id = 0;
    int rewardDrop = 0;

    void read(RowReader& r) {
        r("id", id);
        r("rewardDrop", rewardDrop);
    }
};

}  // namespace cloudstep
