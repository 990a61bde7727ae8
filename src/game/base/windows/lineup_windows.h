// The lineup's windows, and the updates that its controller sends them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/base/lineup_const.h"
#include "platform/lifetime.h"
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

// The disciple at a place: its details, page by page, and all its attributes.
struct LineupPlaceArgs {
    LineupPlace index{1};
};
inline constexpr Window<LineupPlaceArgs> pop_lineup_details{"pop_lineup_details"};
inline constexpr Window<LineupPlaceArgs> pop_lineup_role{"pop_lineup_role"};

// Any kind of disciple. With `itemId` it is one that the role owns, shown with its attributes and ways to raise it.
struct LineupTipsArgs {
    GoodsId goodsId = {};  // By default that of `itemId`.
    ItemId itemId = {};
    std::string confName = {};  // Another player's leader has that player's name and quality.
    int confQuality = 0;
};
inline constexpr Window<LineupTipsArgs> pop_lineup_tips{"pop_lineup_tips"};

// The disciple in a fate slot.
struct FateTipsArgs {
    FateSlot YFindex;
    ItemId itemId;
};
inline constexpr Window<FateTipsArgs> pop_lineup_yuanfen_tips{"pop_lineup_yuanfen_tips"};

// Announces the combined skill that the disciple just placed has completed.
struct CombineArgs {
    GoodsId goodsId;
};
inline constexpr Window<CombineArgs> pop_lineup_combine{"pop_lineup_combine"};

// An opponent beside the battle order: a disciple (`confId`), or else a monster (`model` and `nickname`).
struct EnemyPreview {
    int index = 0;  // Its seat, 1 to 7. When the first entry has none, all stand in list order.
    GoodsId confId = {};
    int model = 0;
    std::string nickname = {};
    int quality = 0;
    std::optional<std::int64_t> fightPoint = {};
    std::optional<int> monsterLv = {};
};

struct EmbattleArgs {
    std::vector<EnemyPreview> enemyData = {};
    std::optional<int> enemyMaxIndex = {};  // The seats beyond it are grey.
    std::string plrName = {};               // The opposing player, whose leader goes by this name.
    bool myLevel = false;                   // The role's rows show levels in place of power.
    std::optional<int> atlasNum1 = {};      // With both: "atlasNum1 versus atlasNum2".
    std::optional<int> atlasNum2 = {};
    Callback<> callBack = {};  // The fight button.
    Callback<> closeFn = {};   // Either close button.
};
inline constexpr Window<EmbattleArgs> pop_argue_embattle{"pop_argue_embattle"};
// To the arena screen ("battle"): the fight button was pressed.
struct EmbattleConfirmed {};

inline constexpr Window<> pop_lineup_embattle{"pop_lineup_embattle"};

}  // namespace cloudstep
