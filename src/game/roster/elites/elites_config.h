// The tabs and reward rows of the elite collection.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/base/goods.h"
#include "runtime/config.h"

namespace cloudstep {

struct SjjyConfigRow {
    static constexpr auto table = "sjjy_config";

    int id = 0;
    std::string name;

    void read(RowReader& r) {
        r("id", id);
        r("name", name);
    }
};

struct SjjyRewardRow {
    static constexpr auto table = "sjjy_reward";

    int id = 0;
    int beType = 0;  // The tab.
    std::string title;
    std::string desc;
    std::string name;  // "<br/>" breaks its line.
    // The groups of disciples that the row asks for; the first is always there.
    std::array<std::vector<GoodsId>, 3> combine;
    GoodsAmounts rewardItem;

    void read(RowReader& r) {
        r("id", id);
        r("beType", beType);
        r("title", title);
        r("desc", desc);
        r("name", name);
        r("combine1", combine[0]);
        r.optional("combine2", combine[1]);
        r.optional("combine3", combine[2]);
        r("rewardItem", rewardItem);
    }
};

namespace ElitesConst {

// The action of the opening effect of a tab, by its id; the fourth has none.
inline std::string_view Effect(int tabId) {
    switch (tabId) {
        case 1: return "effect_2";
        case 2: return "effect_3";
        case 3: return "effect_1";
        default: return {};
    }
}

}  // namespace ElitesConst

}  // namespace cloudstep
