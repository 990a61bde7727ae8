// The homeland's trade run: an ordinary run for resources or a treasure run that also spends its item, each run of
// the day dearer; the server fixes the run's end and a timeline of events, each revealing goods on its second; the
// goods are collected once the run is back, and a short cooldown follows. Finished runs are kept in the run log.
#include "standin/features/trade_run.h"

#include <algorithm>

#include "game/homeland/exchange/exchange_config.h"
#include "pb/errors/game.h"
#include "pb/errors/homeland.h"
#include "pb/homeland.h"
#include "platform/random.h"
#include "runtime/config.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "standin/features/role.h"
#include "standin/features/task.h"

namespace cloudstep::standin {
namespace {

constexpr std::int64_t kEventGap = 80;
constexpr int kEvents = 6;
constexpr std::int64_t kTradeRunCooldown = 300;
constexpr size_t kKeptRecords = 20;

struct RunState {
    std::int64_t day = 0;
    std::int64_t times = 0;
    std::int64_t cdTime = 0;
    int kind = 0;
    std::optional<std::int64_t> endTime;
    std::vector<M_Homeland::RunText> timeline;
    std::vector<M_Homeland::RunRecord> records;
};

RunState& runOf(Player& player) {
    RunState& run = player.state<RunState>();
    if (run.day != today()) {
        run.day = today();
        run.times = 0;
    }
    return run;
}

M_Homeland::MobileShop recordOfTradeRun(RunState& run) {
    M_Homeland::MobileShop record{.textList = run.timeline, .times = run.times, .records = run.records};
    record.textList.edit();
    record.records.edit();
    record.dailyReward.edit();
    if (run.cdTime > now()) record.cdTime = run.cdTime;
    if (run.endTime) record.endTime = *run.endTime;
    return record;
}

// What the events of a run may bring: ordinary runs trade in the homeland's goods, treasure runs dig up rarer ones.
std::vector<M_Homeland::RunText> planRun(int kind, std::int64_t startTradeRun) {
    const GoodsAmounts ordinary{{GoodsId(132001), 6},
                                {GoodsId(132002), 3},
                                {GoodsId(100045), 40},
                                {GoodsId(134001), 1},
                                {GoodsId(100001), 30000}};
    const GoodsAmounts treasure{
        {GoodsId(101062), 1}, {GoodsId(100044), 1}, {GoodsId(100045), 80}, {GoodsId(135001), 1}, {GoodsId(132003), 2}};
    const GoodsAmounts& pool = kind == 2 ? treasure : ordinary;
    std::vector<M_Homeland::RunText> timeline;
    for (int event = 0; event < kEvents; ++event) {
        GoodsAmount goods = pool[static_cast<size_t>(rng().between(0, static_cast<int>(pool.size()) - 1))];
        int textId = kind == 2 ? rng().between(4, 5) : rng().between(1, 2);
        // Now and then bandits take some silver on an ordinary run.
        if (kind == 1 && event == 3) {
            textId = 3;
            goods = {GoodsId(100001), -5000};
        }
        // A treasure run always comes home with the map to the expedition treasure.
        if (kind == 2 && event == kEvents - 1) {
            textId = 4;
            goods = {GoodsId(101071), 1};
        }
        timeline.push_back({.time = startTradeRun + kEventGap * (event + 1),
                            .textId = textId,
                            .goodsList = std::vector<Goods>{{.goodsId = goods.goodsId, .count = goods.amount}}});
    }
    return timeline;
}

M_Homeland::MobileShop startTradeRun(Player& player, const M_Homeland::RunStart& order) {
    RunState& run = runOf(player);
    const RunshopRow* row = config<RunshopRow>().find(static_cast<int>(order.id.orElse(0)));
    require(row != nullptr && !row->cost.empty(), SystemError::argument);
    require(!run.endTime && run.cdTime <= now(), GameError::isInCoolDown);
    const std::vector<std::int64_t>& cost =
        row->cost[std::min<size_t>(static_cast<size_t>(run.times), row->cost.size() - 1)];
    GoodsAmounts price{{GoodsId(cost.at(1)), cost.at(2)}};
    if (row->itemTB) {
        const Amount items = std::max<Amount>(1, order.num.orElse(1));
        require(countOf(player, *row->itemTB) >= items, HomelandError::tbLingEnough);
        price.push_back({*row->itemTB, items});
    }
    spend(player, price);
    countTask(player, "tradeRun");
    if (row->id == 2) countTask(player, "treasureRun");
    ++run.times;
    run.kind = row->id;
    run.timeline = planRun(row->id, now());
    run.endTime = now() + kEventGap * (kEvents + 1);
    // The next start waits a while after this run's end.
    run.cdTime = *run.endTime + kTradeRunCooldown;
    return recordOfTradeRun(run);
}

void collectTradeRun(Player& player) {
    RunState& run = runOf(player);
    require(run.endTime && *run.endTime < now(), HomelandError::notMobileShop);
    std::vector<Goods> gained;
    for (const M_Homeland::RunText& entry : run.timeline) {
        gained.insert(gained.end(), entry.goodsList->begin(), entry.goodsList->end());
    }
    GoodsAmounts summed;
    for (const Goods& goods : gained) {
        const auto same = std::ranges::find(summed, *goods.goodsId, &GoodsAmount::goodsId);
        if (same != summed.end()) {
            same->amount += *goods.count;
        } else {
            summed.push_back({*goods.goodsId, *goods.count});
        }
    }
    GoodsAmounts granted;
    for (const GoodsAmount& goods : summed) {
        if (goods.amount > 0) granted.push_back(goods);
    }
    grant(player, granted);
    run.records.push_back({.confId = run.kind, .goodsList = toGoods(granted), .time = *run.endTime});
    if (run.records.size() > kKeptRecords) run.records.erase(run.records.begin());
    run.timeline.clear();
    run.endTime.reset();
}

// A veteran's caravan is half way on an ordinary run, and has come back from three before.
void seedVeteranTradeRun(Player& player) {
    RunState& run = runOf(player);
    run.times = 1;
    run.kind = 1;
    const std::int64_t started = now() - kEventGap * 3 - 20;
    run.timeline = planRun(1, started);
    run.endTime = started + kEventGap * (kEvents + 1);
    run.cdTime = *run.endTime + kTradeRunCooldown;
    const std::int64_t day = 86400;
    run.records = {
        {.confId = 1,
         .goodsList =
             std::vector<Goods>{{.goodsId = GoodsId(132001), .count = 12}, {.goodsId = GoodsId(100045), .count = 80}},
         .time = now() - 20 * day},
        {.confId = 2,
         .goodsList =
             std::vector<Goods>{{.goodsId = GoodsId(101062), .count = 1}, {.goodsId = GoodsId(100044), .count = 2}},
         .time = now() - 3 * day + 600},
        {.confId = 1, .goodsList = std::vector<Goods>{{.goodsId = GoodsId(132002), .count = 6}}, .time = now() - 1800}};
    grant(player, {{GoodsId(101070), 5}, {GoodsId(100044), 3}});
}

}  // namespace

void restCaravan(Player& player) {
    RunState& run = runOf(player);
    run.timeline.clear();
    run.endTime.reset();
    run.cdTime = 0;
}

void moveRunEnd(Player& player, std::int64_t endTime) {
    RunState& run = runOf(player);
    if (!run.endTime) return;
    run.endTime = endTime;
    for (M_Homeland::RunText& entry : run.timeline) entry.time = std::min(*entry.time, endTime);
    player.push(M_Homeland::onMobileShopTime, endTime);
}

STANDIN_FEATURE(trade_run) {
    onVeteran(seedVeteranTradeRun);
    on(M_Homeland::getMobileShopData, [](Player& player) { return recordOfTradeRun(runOf(player)); });
    on(M_Homeland::startExecute, startTradeRun);
    on(M_Homeland::getMobileShopReward, collectTradeRun);
}

}  // namespace cloudstep::standin
