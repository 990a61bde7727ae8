// The Penglai realm's windows.
#pragma once

#include <optional>

#include "game/base/goods.h"
#include "game/challenges/penglai/penglaixianyu_const.h"
#include "game/challenges/penglai/penglaixianyu_model.h"
#include "platform/lifetime.h"
#include "ui/window.h"

namespace cloudstep {

// The way into the realm's modes, its shop and its ranking.
inline constexpr Window<> sys_penglaixianyu{"sys_penglaixianyu"};
// Goods for 阅历, and the realm's reward tasks.
inline constexpr Window<> sys_penglaixianyu_shop{"sys_penglaixianyu_shop"};
// The realm's score ranking and the rewards of its places.
inline constexpr Window<> pop_penglai_rank{"pop_penglai_rank"};

// The island: four gates of ten points, taken along their links.
inline constexpr Window<> sys_jiaomiejinaodao{"sys_jiaomiejinaodao"};

struct IslandEnemyArgs {
    std::int64_t chapter = 0;
    std::int64_t surplusCount = 0;
    M_Ebi::Point point;
    std::vector<M_Ebi::EnemyDisciple> gridlist;
};
inline constexpr Window<IslandEnemyArgs> pop_jinaodao_enemy{"pop_jinaodao_enemy"};

struct IslandGateRewardArgs {
    GoodsAmounts rewardLst;
    bool isGetReward = false;
    bool isAccess = false;
    M_Ebi::Place place;
};
inline constexpr Window<IslandGateRewardArgs> pop_jinaodao_reward{"pop_jinaodao_reward"};

struct IslandClearanceArgs {
    IslandClearance clearance;
    std::int64_t getToChapter = 0;
};
inline constexpr Window<IslandClearanceArgs> pop_jinaodao_tongguan{"pop_jinaodao_tongguan"};

// How far the server runs a series of island fights from a point.
inline constexpr Window<M_Ebi::Place> pop_lianchuang_tips{"pop_lianchuang_tips"};

// An enemy disciple beside the lineup editor of the grid and the island.
struct ModeEnemy {
    GoodsId confId;
    std::int64_t quality = 0;
    std::int64_t fightPoint = 0;
    std::string nickname;  // In place of the disciple's name.
    std::string iconPath;  // In place of its head.
};
struct ModeEmbattleArgs {
    std::vector<ModeEnemy> enemyData;
};
inline constexpr Window<ModeEmbattleArgs> pop_baigujiguandong_embattle{"pop_baigujiguandong_embattle"};
// The same editor while the aid's place is not yet shown.
inline constexpr Window<ModeEmbattleArgs> pop_baigujiguandong_embattle_noyuan{"pop_baigujiguandong_embattle_noyuan"};

// The grid: four columns of enemies, stones and chests, fought cell by cell.
inline constexpr Window<> sys_baigujiguandong{"sys_baigujiguandong"};

// A grid enemy, as the screen completed the server's record of it.
struct GridEnemyArgs {
    M_BaiGuDong::RoleInfo data;
    std::int64_t colum = 0;
    std::int64_t rowId = 0;
    int model = 0;   // The figure of its lead disciple.
    int type = 1;    // The colour of its cell, 1 to 3.
    Callback<> cbk;  // Runs after tries have been bought.
};
inline constexpr Window<GridEnemyArgs> pop_baigujiguandong_enemy{"pop_baigujiguandong_enemy"};

struct GridStoneArgs {
    std::int64_t score = 0;
};
inline constexpr Window<GridStoneArgs> pop_baigujiguandong_stone{"pop_baigujiguandong_stone"};

// A chest's goods: a preview of what its type holds, or an opened chest with what it gave.
struct GridBoxArgs {
    bool isOpen = false;
    int type = 5;
    std::optional<GoodsAmounts> goodsList;
    Callback<> cbk;  // An opened chest: runs once the reward list that follows it closes.
};
inline constexpr Window<GridBoxArgs> pop_baigujiguandong_box{"pop_baigujiguandong_box"};

// The grade and rewards of a cleared grid or palace.
struct LevelPassArgs {
    enum GameType { grid = 1, palace = 2 };
    GameType gameType = grid;
    GoodsAmounts evaluatRewars;
    std::int64_t evaluat = 0;
    std::int64_t boxCount = 0;  // Chests opened on the grid, or the palace's fights.
};
inline constexpr Window<LevelPassArgs> pop_baigujiguandong_levelpass{"pop_baigujiguandong_levelpass"};

// The realm's parts of the shared result windows.
struct PenglaiResultArgs {
    PenglaixianyuConst::ChallengeSettlementType type = PenglaixianyuConst::JMJAD;
};
inline constexpr Window<PenglaiResultArgs> unit_penglaixianyu_win{"unit_penglaixianyu_win"};
inline constexpr Window<PenglaiResultArgs> unit_penglaixianyu_fail{"unit_penglaixianyu_fail"};

}  // namespace cloudstep
