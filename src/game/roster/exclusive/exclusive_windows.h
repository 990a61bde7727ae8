// The bag of exclusive equipment, and the forge's pages and popups. The forge itself, the details and the one-key
// popup are in disciple_windows.h, since the disciple controller talks to them.
#pragma once

#include <vector>

#include "game/base/windows/disciple_windows.h"
#include "game/roster/exclusive/exclusive_rules.h"
#include "platform/lifetime.h"

namespace cloudstep {

inline constexpr Window<> sys_exclusive_equip{"sys_exclusive_equip"};
// To the forge: lock the paging and play the quench effect ("playcl"), or the recast effect ("playcz").
struct PlayQuench {};
struct PlayRecast {
    Callback<> onEnd;
};
// To the forge ("qiling"): the rewards of a won challenge have been seen.
struct QilingAwakened {};

// The forge's lower pages: quench, recast, and what stands in for both while the piece is locked.
inline constexpr Window<ForgeEntry> unit_exclusive_cl{"unit_exclusive_cl"};
inline constexpr Window<ForgeEntry> unit_exclusive_cz{"unit_exclusive_cz"};
inline constexpr Window<ForgeEntry> unit_exclusive_lock{"unit_exclusive_lock"};

struct StoneChoiceArgs {
    std::vector<GoodsId> countList;  // The stones already in the slots.
    Amount hasExe = 0;               // The experience that completes the level.
};
inline constexpr Window<StoneChoiceArgs> pop_cl_goods_select{"pop_cl_goods_select"};

inline constexpr Window<DiscipleData> pop_hardening_tips{"pop_hardening_tips"};

inline constexpr Window<RecastResult> pop_recast_success{"pop_recast_success"};

}  // namespace cloudstep
