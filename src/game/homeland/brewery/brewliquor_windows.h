// The brewery's windows.
#pragma once

#include <optional>
#include <vector>

#include "game/base/ids.h"
#include "pb/relation.h"
#include "platform/lifetime.h"
#include "ui/window.h"

namespace cloudstep {

inline constexpr Window<> sys_makebrew{"sys_makebrew"};

struct MakeUseArgs {
    // The brew count chooser: the chosen material and water, and what hears the count.
    std::vector<GoodsId> goodsList;
    Callback<int> callBack;
    // The liquor combine instead.
    bool isCompound = false;
};
inline constexpr Window<MakeUseArgs> pop_make_use{"pop_make_use"};

// A disciple's liquor capacity, by the disciple's goods id.
struct CapacityArgs {
    GoodsId goodsId;
};
inline constexpr Window<CapacityArgs> pop_niangjiu_capacity{"pop_niangjiu_capacity"};

// The banquets: one held for a friend, and the feasts that friends invite the player to.
inline constexpr Window<> sys_niangjiu_banquet{"sys_niangjiu_banquet"};

// A disciple that the progress swap offers.
struct SwopCandidate {
    GoodsId goodsId;
    int affinityLevel = 0;
    int capacityLevel = 0;
    bool isLineup = false;
    bool isYz = false;  // The aid.
    bool isYF = false;  // In the fate lineup.
    int sort = 0;       // Its place in the sorted disciple list, from 1.
};

// What the picker chose: a friend's row (from 1) or a disciple; nothing when it was closed without a choice.
struct SelectChoice {
    int row = 0;
    GoodsId goodsId;
};

// The friend picker of the banquet, or the disciple picker of the progress swap.
struct SelectArgs {
    bool isLiquorSwop = false;
    std::vector<M_Relation::Friend> friends;
    std::vector<SwopCandidate> disciples;
    Callback<std::optional<SelectChoice>> callback;
};
inline constexpr Window<SelectArgs> sys_niangjiu_select{"sys_niangjiu_select"};

// The drinking screen's popups: every disciple's affinity, a swap of two disciples' drinking, and a reset of one's.
inline constexpr Window<> pop_niangjiu_god_list{"pop_niangjiu_god_list"};
inline constexpr Window<> pop_niangjiu_liquorswop{"pop_niangjiu_liquorswop"};
inline constexpr Window<> pop_niangjiu_reset{"pop_niangjiu_reset"};

}  // namespace cloudstep
