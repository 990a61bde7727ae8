// The pages of the fate screen, and what they tell it.
#pragma once

#include "game/base/ids.h"
#include "ui/window.h"

namespace cloudstep {

struct FatePageArgs {
    LineupPlace index{1};
};
// The six fate slots and what the fates add up to, for the disciple at a place.
inline constexpr Window<FatePageArgs> unit_yuanfen{"unit_yuanfen"};
// The fates of every member.
inline constexpr Window<FatePageArgs> unit_yuanfen_detail{"unit_yuanfen_detail"};

// A page asks the screen to show the other page, for that place.
struct FateSelectView {
    LineupPlace index{1};
};

struct FateSlotArgs {
    FateSlot index{1};
};
// Takes a fate slot's disciple out, or changes it.
inline constexpr Window<FateSlotArgs> pop_yuanfen_tip{"pop_yuanfen_tip"};

}  // namespace cloudstep
