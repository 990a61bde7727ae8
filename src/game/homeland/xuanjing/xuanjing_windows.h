// The homeland's windows.
#pragma once

#include <functional>

#include "game/base/goods.h"
#include "game/base/windows/bag_windows.h"
#include "game/homeland/xuanjing/homeland_kind.h"
#include "pb/homeland.h"
#include "ui/window.h"

namespace cloudstep {

// Opened on an invitation: the inviting friend, whose homeland the screen goes on to.
struct XuanJingArgs {
    HomelandKind openType = HomelandKind::none;
    RoleId roleId;
};
inline constexpr Window<XuanJingArgs> sys_xuanjing{"sys_xuanjing"};
inline constexpr Window<> unit_xuanjing_map{"unit_xuanjing_map"};
inline constexpr Window<> unit_xuanjing_friend{"unit_xuanjing_friend"};
// What the guide tells the homeland screen: the next stage of the homeland's opening, its buildings' titles to fade
// out, or the current step's tag to act on again.
enum class XuanJingGuide { beginGuideEffect, readyGuideEff, xianjingGuide };
// Sent by the window that embeds the friend sidebar: it reads its list again and slides in, or out when it is in.
struct FriendSidebarShow {};
// To sys_xuanjing: bring the strongest thief into sight.
struct ThiefSought {};

struct WantedArgs {
    std::int64_t thiefId = 0;
    int quality = 2;
    // After a won fight.
    std::function<void()> cbk;
};
inline constexpr Window<WantedArgs> pop_wanted{"pop_wanted"};
inline constexpr Window<M_Homeland::FriendEvent> pop_friend_event{"pop_friend_event"};
// What may be done with a friend of the sidebar: their lineup, a visit, a private chat.
struct FriendCardArgs {
    M_Homeland::FriendHomeland friendRecord;
    // After a visit was asked for.
    Callback<> cbk;
};
inline constexpr Window<FriendCardArgs> pop_firend_details_catalog{"pop_firend_details_catalog"};
inline constexpr Window<> unit_wanted_win{"unit_wanted_win"};

// The play list: page 1 the uses left today, page 2 the steward's one-key runs.
struct WanFaArgs {
    int page = 1;
};
inline constexpr Window<WanFaArgs> pop_xuanjing_wanfa{"pop_xuanjing_wanfa"};
struct StewardArgs {
    GoodsAmounts goods;
};
inline constexpr Window<StewardArgs> pop_xuanjing_steward{"pop_xuanjing_steward"};
inline constexpr Window<> pop_xuanjing_choose_thief{"pop_xuanjing_choose_thief"};
inline constexpr Window<> pop_xuanjing_storehouse{"pop_xuanjing_storehouse"};
inline constexpr Window<> pop_xuanjing_guest{"pop_xuanjing_guest"};
inline constexpr Window<> pop_xuanjing_open_preview{"pop_xuanjing_open_preview"};
inline constexpr Window<> pop_xuanjing_lvup{"pop_xuanjing_lvup"};
// The goods found at a relic, with a figure's saying.
struct RelicFindArgs {
    int confId = 0;
    GoodsAmounts goodsList;
};
inline constexpr Window<RelicFindArgs> pop_xuanjing_relic{"pop_xuanjing_relic"};
struct HomelandUpgradeArgs {
    int oldLv = 0;
    int nowLv = 0;
};
inline constexpr Window<HomelandUpgradeArgs> pop_xuanjing_upgrade{"pop_xuanjing_upgrade"};
inline constexpr Window<> pop_xuanjing_qyshop{"pop_xuanjing_qyshop"};
// A thief came with the harvest: go and fight it.
inline constexpr Window<> pop_xuanjing_daozei_tips{"pop_xuanjing_daozei_tips"};

}  // namespace cloudstep
