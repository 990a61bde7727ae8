// The table of join paintings.
#pragma once

#include <string>

#include "game/base/ids.h"
#include "runtime/config.h"

namespace cloudstep {

// The images are named within res/csbimages/join_painting/. A painting of one disciple has no second id, name or text.
struct JoinPaintingRow {
    static constexpr auto table = "join_painting";

    int id = 0;
    GoodsId goodsId1;
    GoodsId goodsId2;
    std::string zhaoshi1;
    std::string zhaoshi2;
    std::string mingzi1;
    std::string mingzi2;
    std::string des1;
    std::string des2;

    void read(RowReader& r) {
        r("id", id);
        r("goodsId1", goodsId1);
        r.optional("goodsId2", goodsId2);
        r("zhaoshi1", zhaoshi1);
        r("zhaoshi2", zhaoshi2);
        r("mingzi1", mingzi1);
        r.optional("mingzi2", mingzi2);
        r("des1", des1);
        r.optional("des2", des2);
    }
};

}  // namespace cloudstep
