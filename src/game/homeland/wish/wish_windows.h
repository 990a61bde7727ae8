// The Guanyin hall's windows: the hall with its wishing well, and the well's popups.
#pragma once

#include "game/base/goods.h"
#include "ui/window.h"

namespace cloudstep {

// The tab shown first: 1 the wishing well, 2 transmigration.
struct GodMainArgs {
    int index = 1;
};
inline constexpr Window<GodMainArgs> sys_god_main{"sys_god_main"};
inline constexpr Window<> unit_wish_well{"unit_wish_well"};
// Sent to the hall, which hands it to its tab: the disciple chosen in the wish disciple picker.
struct WishPersonChosen {
    GoodsId goodsId;
};

inline constexpr Window<> pop_wish_bless{"pop_wish_bless"};
inline constexpr Window<> pop_wish_log{"pop_wish_log"};
inline constexpr Window<> pop_wish_reward{"pop_wish_reward"};
// The pool rose: `level` is the level it rose from, whose rewards it gave.
struct WishUpgradeArgs {
    int level = 1;
};
inline constexpr Window<WishUpgradeArgs> pop_wish_upgrade{"pop_wish_upgrade"};
inline constexpr Window<> pop_wish_upgrade_preview{"pop_wish_upgrade_preview"};
inline constexpr Window<> sys_wish_disciple{"sys_wish_disciple"};

// Transmigration: the tab, its picker of the disciple before (1) or after (2), and the preview of the two.
inline constexpr Window<> unit_god_change{"unit_god_change"};
struct GodDiscipleArgs {
    int index = 1;
};
inline constexpr Window<GodDiscipleArgs> sys_god_disciple{"sys_god_disciple"};
struct GodPreviewArgs {
    GoodsId leftIndex;
    ItemId leftItemId;
    GoodsId rightIndex;
    ItemId rightItemId;
};
inline constexpr Window<GodPreviewArgs> pop_god_preview{"pop_god_preview"};

}  // namespace cloudstep
