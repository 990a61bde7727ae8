// The VIP levels with their privileges, and the products that the server offers.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/base/goods.h"
#include "game/base/vip_config.h"
#include "runtime/config.h"

namespace cloudstep {

struct VipDescribeRow {
    static constexpr auto table = "vip_describe";

    int id = 0;  // The privilege column.
    std::string content;
    int typed = 0;  // 1: as it stands; 2: filled with a percentage; else filled with the value.

    void read(RowReader& r) {
        r("id", id);
        r("content", content);
        r("typed", typed);
    }
};

// The functions that a VIP level's privilege page shows, by the privileges that unlock them.
struct VipShowRow {
    static constexpr auto table = "vip_showdesc";

    int id = 0;  // The VIP level.
    std::vector<int> showDesc;

    void read(RowReader& r) {
        r("id", id);
        r("showDesc", showDesc);
    }
};

// Something that real money buys. The list comes from the server, as JSON.
struct ChargeProduct {
    int id = 0;
    std::string productId;  // The platform store's.
    std::string name;
    std::string desc;
    double money = 0;   // Yuan.
    Amount diamon = 0;  // Yuanbao.
    int icon = 0;
    GoodsAmounts addition;  // With the first purchase.
    GoodsAmounts getfree;   // With each later one.
    int monthCard = 0;      // The days that a card runs.
    Amount getPerDay = 0;
    std::optional<int> showSort;  // Without it, only activities sell the product.
    std::string extension;        // Set on its copy by an activity that sells it.

    void read(RowReader& r);
};

}  // namespace cloudstep
