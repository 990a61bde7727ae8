// What the top bar shows over which window. Both tables are folders, so a feature adds its own amounts and layouts
// in a file of its own.
#pragma once

#include <string>
#include <vector>

#include "game/base/goods.h"
#include "runtime/config.h"

namespace cloudstep {

// A kind of slot with an icon and an amount. The names and levels are the layout's own.
struct TopSlotRow {
    static constexpr auto table = "top_slot_conf";

    std::string id;
    int number = 0;  // Names its widgets: imgType3, txtType3.
    GoodsId goodsId;
    std::string icon;  // For an amount that is no goods.
    bool tenThousands = false;

    void read(RowReader& r) {
        r("id", id);
        r("number", number);
        r.optional("goodsId", goodsId);
        r.optional("icon", icon);
        r.optional("tenThousands", tenThousands);
    }
};

struct TopLayoutRow {
    static constexpr auto table = "top_layout_conf";

    std::string id;
    std::vector<std::string> slots;
    std::vector<int> separators;
    std::vector<std::string> windows;

    void read(RowReader& r) {
        r("id", id);
        r("slots", slots);
        r("separators", separators);
        r("windows", windows);
    }
};

namespace WinTopConst {

// The first layout that lists the window, or else the usual one.
const TopLayoutRow& topConfig(std::string_view window);
// An amount as its slot writes it.
std::string formatStr(const TopSlotRow& slot, Amount amount);

}  // namespace WinTopConst

}  // namespace cloudstep
