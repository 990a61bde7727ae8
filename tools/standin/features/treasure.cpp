// The expedition treasure: an 18-cell board walked with dice, each throw spending a box key and opening the cell it
// lands on; coming round to the first cell opens it too, uses up the treasure map and lays a fresh board. Beside it,
// two purchase rows within the VIP level's daily limit, each purchase of the day dearer.
#include <algorithm>
#include <map>

#include "game/base/vip_config.h"
#include "game/homeland/exchange/exchange_config.h"
#include "game/homeland/exchange/exchange_model.h"
#include "pb/errors/game.h"
#include "pb/errors/shop.h"
#include "pb/errors/yjzs.h"
#include "pb/homeland.h"
#include "platform/random.h"
#include "runtime/config.h"
#include "standin/feature.h"
#include "standin/features/aide.h"
#include "standin/features/bag.h"
#include "standin/features/role.h"
#include "standin/features/task.h"

namespace cloudstep::standin {
namespace {

constexpr int kMostThrowsAtOnce = 10;
// The map that a treasure run brings home, used up when the walker comes round.
constexpr GoodsId kTreasureMap{101071};

struct TreasureState {
    std::int64_t day = 0;
    int point = 1;
    int lap = 0;
    std::vector<M_Homeland::TreasureCell> cells;
    GoodsAmounts daily;
    std::map<std::int64_t, Amount> bought;
};

// The ordinary cells trade in the homeland's goods, a different one a cell and a lap; the special cells give theirs.
std::vector<M_Homeland::TreasureCell> layBoard(int lap) {
    const GoodsAmounts pool{{GoodsId(100001), 8000}, {GoodsId(100045), 30}, {GoodsId(132001), 3},
                            {kTreasureKey, 1},       {GoodsId(132002), 2},  {GoodsId(100022), 40}};
    std::vector<M_Homeland::TreasureCell> cells;
    for (int cell = 1; cell <= kTreasureCells; ++cell) {
        const TreasureCellRow* row = config<TreasureCellRow>().find(cell);
        GoodsAmounts goods;
        if (row && !row->showItem.empty()) {
            for (const GoodsId id : row->showItem) goods.push_back({id, 1});
        } else {
            goods.push_back(pool[static_cast<size_t>(cell + lap) % pool.size()]);
        }
        cells.push_back({.confId = cell, .goodsList = toGoods(goods), .finish = false});
    }
    return cells;
}

TreasureState& treasureOfTreasure(Player& player) {
    TreasureState& state = player.state<TreasureState>();
    if (state.cells.empty()) state.cells = layBoard(0);
    if (state.day != today()) {
        state.day = today();
        state.daily.clear();
        state.bought.clear();
    }
    return state;
}

M_Homeland::TreasureBoard boardOf(Player& player) {
    TreasureState& state = treasureOfTreasure(player);
    M_Homeland::TreasureBoard board{.point = state.point, .list = state.cells, .dailyReward = toGoods(state.daily)};
    board.dailyReward.edit();
    board.buyTimes.edit();
    for (const auto& [id, num] : state.bought) board.buyTimes.edit().push_back({.id = id, .num = num});
    return board;
}

// One throw: the dice never carry the walker past the first cell, which it may land on.
GoodsAmounts throwOnceTreasure(Player& player, TreasureState& state, bool& newBoard) {
    spend(player, {{kTreasureKey, 1}});
    const int landing = std::min(state.point + rng().between(1, 6), kTreasureCells + 1);
    const int cell = treasureCellOf(landing);
    M_Homeland::TreasureCell& opened = state.cells[static_cast<size_t>(cell - 1)];
    GoodsAmounts goods;
    if (!*opened.finish) goods = toAmounts(*opened.goodsList);
    opened.finish = true;
    state.point = cell;
    if (cell == 1) {
        state.cells = layBoard(++state.lap);
        newBoard = true;
        if (countOf(player, kTreasureMap) > 0) spend(player, {{kTreasureMap, 1}});
    }
    return goods;
}

M_Homeland::TreasureThrow tanbao(Player& player, bool oneKey) {
    TreasureState& state = treasureOfTreasure(player);
    require(countOf(player, kTreasureKey) > 0, GameError::goodsNotEnough);
    bool newBoard = false;
    GoodsAmounts gained;
    int throws = 0;
    do {
        const GoodsAmounts goods = throwOnceTreasure(player, state, newBoard);
        gained.insert(gained.end(), goods.begin(), goods.end());
        ++throws;
    } while (oneKey && throws < kMostThrowsAtOnce && countOf(player, kTreasureKey) > 0);
    gained = mergeGoods(gained);
    grant(player, gained);
    state.daily.insert(state.daily.end(), gained.begin(), gained.end());
    countTask(player, "tanbao", throws);
    M_Homeland::TreasureThrow reply{.point = state.point, .goodsList = toGoods(gained)};
    reply.goodsList.edit();
    if (newBoard) reply.list = state.cells;
    return reply;
}

M_Homeland::TreasureBought buyTreasure(Player& player, const M_Homeland::TreasureBuy& purchase) {
    const TreasureTaskRow* row = config<TreasureTaskRow>().find(static_cast<int>(purchase.id.orElse(0)));
    const Amount num = purchase.num.orElse(0);
    require(row != nullptr && num > 0, SystemError::argument);
    TreasureState& state = treasureOfTreasure(player);
    Amount& bought = state.bought[row->id];
    require(bought + num <= treasureDailyLimit(*row, vipLevelOf(player)), ShopError::todayCantBuy);
    Amount price = 0;
    for (Amount n = 0; n < num; ++n) price += treasurePriceNow(*row, bought + n);
    spend(player, {{row->recId, price}});
    bought += num;
    return {.list = grant(player, timesGoods(row->reward, num))};
}

// A veteran has been round the board a little: three cells open and the walker on the fifth. It holds no map, which
// the full bag gave it, so that its exchange opens on the trade run until a treasure run brings one.
void seedVeteranTreasure(Player& player) {
    if (const Amount maps = countOf(player, kTreasureMap); maps > 0) spend(player, {{kTreasureMap, maps}});
    TreasureState& state = treasureOfTreasure(player);
    for (const int cell : {2, 3, 5}) state.cells[static_cast<size_t>(cell - 1)].finish = true;
    state.point = 5;
    state.daily = {{GoodsId(100001), 8000}, {GoodsId(132001), 3}};
}

// The assistant's treasure hunt claims every expedition-treasure task that is done and waits.
std::vector<M_Role::XZSRow> aideClaimTasks(Player& player, const M_Role::Scheme&) {
    GoodsAmounts won;
    Amount claimed = 0;
    for (const TaskRow& task : config<TaskRow>()) {
        if (task.category != TaskType::ExpeditionTreasure || !canClaim(player, task)) continue;
        const GoodsAmounts goods = claimForRole(player, task);
        won.insert(won.end(), goods.begin(), goods.end());
        ++claimed;
    }
    require(claimed > 0, YJZSError::tanBaoCantGetReward);
    return aideRows(AideType::Tanbao, claimed, won);
}

}  // namespace

STANDIN_FEATURE(treasure) {
    addAidePlay(AideType::Tanbao, aideClaimTasks);
    onVeteran(seedVeteranTreasure, kUsualOrder + 1);
    on(M_Homeland::getTBData, boardOf);
    on(M_Homeland::tanbao, tanbao);
    on(M_Homeland::TBConversion, buyTreasure);
}

}  // namespace cloudstep::standin
