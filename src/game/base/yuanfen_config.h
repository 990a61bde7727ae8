// The tables of fates.
#pragma once

#include <string>
#include <vector>

#include "game/base/goods.h"
#include "runtime/config.h"

namespace cloudstep {

struct FateRow {
    static constexpr auto table = "fate_conf";

    int id = 0;
    std::string name;
    int type = 0;  // 2: be fielded with the disciples; else wear the item
    std::vector<GoodsId> fateItem;
    std::vector<AttrPair> fateAttr;
    std::string gotDesc;  // each with one %s for the names
    std::string notGetDesc;

    void read(RowReader& r) {
        r("id", id);
        r("name", name);
        r("type", type);
        r("fateItem", fateItem);
        r("fateAttr", fateAttr);
        r("gotDesc", gotDesc);
        r("notGetDesc", notGetDesc);
    }

    bool needsCompany() const { return type == 2; }
};

struct FateLevelRow {
    static constexpr auto table = "fate_level_conf";

    int id = 0;
    std::vector<AttrPair> addAttrs;

    void read(RowReader& r) {
        r("level", id);
        r("addAttrs", addAttrs);
    }
};

}  // namespace cloudstep
