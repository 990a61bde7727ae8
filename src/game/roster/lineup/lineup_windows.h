// The lineup's windows, and the updates that its controller sends them.
#pragma once

#include <string_view>

#include "game/roster/lineup/lineup_const.h"
#include "ui/window.h"

namespace cloudstep {

struct LineupArgs {
    bool isRunes = false;
};
inline constexpr Window<LineupArgs> sys_lineup{"sys_lineup"};

// The disciple picker fills a fate slot when one is given, else the grid at `index`.
struct LineupAddArgs {
    LineupPlace index;
    FateSlot fateSlot;
};
inline constexpr Window<LineupAddArgs> pop_lineup_add{"pop_lineup_add"};

// The windows that edit the battle order.
inline constexpr std::array<std::string_view, 3> embattleEditors{
    "pop_lineup_embattle", "pop_yongchuangbiyougong_embattle", "pop_argue_embattle"};

// To the lineup and fate screens: the whole record has arrived ("init"); the order has changed ("swapOrder").
struct LineupLoaded {};
struct LineupReordered {};
// To the lineup screen: a disciple was placed at getNewChoose() ("active").
struct LineupActivated {};
// To the editors: who stands where has changed ("shangzhen"); a xinfa was started or stopped.
struct LineupMembersChanged {};
struct LineupXinFaChanged {};

}  // namespace cloudstep
