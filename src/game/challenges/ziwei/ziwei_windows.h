// The Ziwei palace's windows and what they are opened with.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "pb/zwg.h"
#include "ui/view.h"
#include "ui/window.h"

namespace cloudstep {

inline constexpr Window<> sys_ziwei_main{"sys_ziwei_main"};
inline constexpr Window<> unit_ziwei_monster{"unit_ziwei_monster"};

enum class ZwgTipsKind { BI_CHENG = 1, ZHI_CHENG = 2, REFRESH = 3 };
struct ZwgTipsArgs {
    ZwgTipsKind showType = ZwgTipsKind::BI_CHENG;
    Callback<> callBack;
};
// To sys_ziwei_main: ticks or unticks a refresh option (1 orange, 2 targeted).
struct ZwgOption {
    bool shown = true;
    int index = 1;
};
inline constexpr Window<ZwgTipsArgs> pop_ziwei_refresh_tips{"pop_ziwei_refresh_tips"};

struct ZwgWarningArgs {
    std::string desc;
    Callback<> cb2;
};
inline constexpr Window<ZwgWarningArgs> pop_ziwei_refresh_warning{"pop_ziwei_refresh_warning"};

struct ZwgTargetArgs {
    Callback<int> callBack;  // given the branch
};
inline constexpr Window<ZwgTargetArgs> pop_ziwei_target{"pop_ziwei_target"};

inline constexpr Window<> pop_ziwei_compound{"pop_ziwei_compound"};

struct ZwgTeamArgs {
    bool noTeam = false;
};
inline constexpr Window<ZwgTeamArgs> pop_ziwei_team{"pop_ziwei_team"};

inline constexpr Window<M_ZWG::ListEntry> pop_ziwei_join{"pop_ziwei_join"};
// No team id: the leader's keypad; with one: a joining player's.
struct ZwgPasswordArgs {
    std::optional<std::string> teamUid;
};
inline constexpr Window<ZwgPasswordArgs> pop_ziwei_password{"pop_ziwei_password"};
inline constexpr Window<> pop_ziwei_invite{"pop_ziwei_invite"};

inline constexpr Window<> sys_ziwei_shop{"sys_ziwei_shop"};

}  // namespace cloudstep
