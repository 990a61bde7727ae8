// The fairy lotus's own windows; those the homeland opens are in the homeland's fairy_windows.h.
#pragma once

#include <optional>
#include <vector>

#include "game/base/goods.h"
#include "game/roster/yuanfen/yuanfen_model.h"
#include "pb/homeland.h"
#include "pb/nelumbo.h"
#include "ui/window.h"

namespace cloudstep {

// The tab shown first: 1 training, 2 lotus nurture, 3 divine fate (of `itemId`, when given).
struct FairyMainArgs {
    int index = 1;
    ItemId itemId;
};
inline constexpr Window<FairyMainArgs> sys_fairy_main{"sys_fairy_main"};
inline constexpr Window<> unit_fairy_xiulian{"unit_fairy_xiulian"};
inline constexpr Window<> unit_fairy_yunyu{"unit_fairy_yunyu"};
struct FairyNineArgs {
    ItemId itemId;
};
inline constexpr Window<FairyNineArgs> unit_fairy_nine{"unit_fairy_nine"};
// The fates of a disciple at its divine fate level.
struct NineFateArgs {
    std::vector<ListedFate> data;
    std::int64_t level = 0;
    ItemId itemId;
};
inline constexpr Window<NineFateArgs> pop_nine_fate{"pop_nine_fate"};
// Lotus nurture: the ripe lotuses to choose among, the lotuses (by `idx`) a disciple is to eat, and a lotus found in
// battle when none waits to be shown.
struct FairyUseLianArgs {
    std::vector<M_Nelumbo::Nelumbo> data;
};
inline constexpr Window<FairyUseLianArgs> sys_fairy_uselian{"sys_fairy_uselian"};
struct FairyChooseArgs {
    std::vector<std::int64_t> data;
};
inline constexpr Window<FairyChooseArgs> sys_fairy_choose{"sys_fairy_choose"};
struct FairyIntoArgs {
    std::optional<M_Nelumbo::Breed> data;
};
inline constexpr Window<FairyIntoArgs> pop_fairy_into{"pop_fairy_into"};
// Sent to the fairy lotus, which hands it to its tab: the slots are to be read again.
struct FairySlotsChanged {};

struct FairyDiscipleArgs {
    int index = 1;
};
inline constexpr Window<FairyDiscipleArgs> sys_fairy_disciple{"sys_fairy_disciple"};

inline constexpr Window<> pop_fairy_dianbo{"pop_fairy_dianbo"};
inline constexpr Window<> pop_fairy_invite{"pop_fairy_invite"};

// A guidance given in a friend's lotus: the slot guided, the friend, and the goods it brought.
struct FairyPointArgs {
    M_Homeland::TrainSlot idxData;
    M_Homeland::FriendHomeland friendData;
    GoodsAmounts info;
};
inline constexpr Window<FairyPointArgs> pop_fairy_point{"pop_fairy_point"};

}  // namespace cloudstep
