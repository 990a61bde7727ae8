// The fragment raids' tables: the prices of re-randomising a daofa, the groups a daofa may be re-randomised in,
// and the chances shown for robbing a fragment.
#pragma once

#include <array>
#include <vector>

#include "game/base/goods.h"
#include "runtime/config.h"

namespace cloudstep {

inline constexpr int kRerandomQualities = 5;

// One re-random step, from 1; the number of rows is the number of re-randoms a pending daofa allows.
struct DaofaRandomRow {
    static constexpr auto table = "daofa_random";

    std::array<GoodsAmount, kRerandomQualities> consume;  // By the daofa's quality, from 1.

    void read(RowReader& r) {
        for (int quality = 1; quality <= kRerandomQualities; ++quality) {
            r("consume" + std::to_string(quality), consume[quality - 1]);
        }
    }
};

struct RandomGroupRow {
    static constexpr auto table = "random_group_conf";

    int id = 0;
    std::vector<GoodsId> goodsId;

    void read(RowReader& r) {
        r("id", id);
        r("goodsId", goodsId);
    }
};

struct LootLackChapterRow {
    static constexpr auto table = "loot_lack_chapter";

    int quality = 0;
    int slot = 0;
    int npcShowWeight = 0;
    int playerShowWeight = 0;

    void read(RowReader& r) {
        r("quality", quality);
        r("slot", slot);
        r("npcShowWeight", npcShowWeight);
        r("playerShowWeight", playerShowWeight);
    }
};

}  // namespace cloudstep
