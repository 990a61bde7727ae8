// The alchemy's constants: what the reels show for each result group, which flash each plate goods plays, and the
// images of the bowls, the lights, the reel symbols and the tips.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "game/base/goods.h"

namespace cloudstep::AlchemyConst {

inline constexpr int kReels = 3;
inline constexpr int kPlateSlots = 12;
inline constexpr int kBowls = 3;
inline constexpr int kHerbSlots = 3;
inline constexpr int kMostTimes = 100;
inline constexpr int kFullBowl = 100;
inline constexpr std::string_view kShortHerbs = "药材不足，请上仙添加药材！";

// The symbols 1 to 3 on which reels 1, 2 and 3 stop, for result groups -1 and 1 to 10; nothing for any other.
std::optional<std::array<int, kReels>> AlchemyGroupId(int group);
// The symbol that the group shows at least twice; none for group 10 (and for an unknown group).
std::optional<int> EffectTurnplateID(int group);
// The flash group (1 to 6) of a plate goods; 1 for goods in no group.
int EffectTurnpDial(GoodsId goodsId);

// Bowl 1 to 3, partly filled or full.
std::string BowlImagePath(int bowl, bool full);
// By herb kind 1 to 3.
std::string DialLightImagePath(int kind);
std::string FruitsLightImagePath(int kind);
// By reel symbol 1 to 3.
std::string DialMiddleItemImagePath(int symbol);
// Tip 1 to 3.
std::string TipsImagePath(int tip);
inline constexpr std::string_view PopGoodsImagePath = "res/csbimages/common/xjldf_0048.png";

}  // namespace cloudstep::AlchemyConst
