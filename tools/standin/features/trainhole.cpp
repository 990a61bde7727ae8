// The train hole: a retreat starts on floor 1 for a try or a retreat goods, rushes up to floor 5 for yuanbao with
// a chance of falling back with a smaller share, and collecting pays the floor's xiuwei. Each retreat and rush
// gathers comprehension, whose rewards are claimed in order.
#include "standin/features/trainhole.h"

#include "game/roster/stars/stars_model.h"
#include "pb/errors/homeland.h"
#include "pb/errors/system.h"
#include "pb/trainhole.h"
#include "platform/random.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "standin/features/number.h"

namespace cloudstep::standin {
namespace {

using namespace StarsConst;

constexpr Amount kRetreatInsight = 20;
constexpr Amount kRushInsight = 10;
// The chance of a rush to floors 2 to 5.
constexpr std::array kRushChance{0.9, 0.75, 0.6, 0.45};

struct TrainHoleState {
    TrainHoleRecord record{.stage = 0, .wxValue = 0, .wxAwardId = 0};
    std::optional<bool> fixed;
};

TrainHoleState& stateOfTrainhole(Player& player) {
    return player.state<TrainHoleState>();
}

Amount rowAmount(int floor, GoodsAmounts TrainHoleRewardRow::*list) {
    return firstOf(config<TrainHoleRewardRow>().at(floor).*list).amount;
}

void biGuan(Player& player) {
    TrainHoleRecord& record = stateOfTrainhole(player).record;
    require(record.stage == 0, HomelandError::canNotBiGuan);
    if (triesLeft(player, kRetreatTries) > 0) {
        useTries(player, kRetreatTries);
    } else {
        spend(player, {{kRetreatGoods, 1}});
    }
    record.stage = 1;
    record.wxValue += kRetreatInsight;
}

bool chongGuan(Player& player) {
    TrainHoleState& state = stateOfTrainhole(player);
    TrainHoleRecord& record = state.record;
    require(record.stage >= 1, HomelandError::canNotChongGuan);
    require(record.stage < kTopFloor, HomelandError::canNotChongGuan);
    const int next = static_cast<int>(record.stage) + 1;
    spend(player, {{ResType::YUANBAO, rowAmount(next, &TrainHoleRewardRow::needResource)}});
    record.wxValue += kRushInsight;
    const bool succeeded = state.fixed.value_or(rng().chance(kRushChance[static_cast<std::size_t>(next - 2)]));
    if (succeeded) {
        record.stage = next;
    } else {
        grant(player, {{ResType::XIUWEI, rowAmount(next, &TrainHoleRewardRow::loseReward)}});
        record.stage = 0;
    }
    return succeeded;
}

void shouGuan(Player& player) {
    TrainHoleRecord& record = stateOfTrainhole(player).record;
    require(record.stage >= 1, HomelandError::notInTrain);
    grant(player, {{ResType::XIUWEI, rowAmount(static_cast<int>(record.stage), &TrainHoleRewardRow::successReward)}});
    record.stage = 0;
}

void claimTrainhole(Player& player, std::int64_t index) {
    TrainHoleRecord& record = stateOfTrainhole(player).record;
    require(index == record.wxAwardId + 1, SystemError::argument);
    const TrainHoleTaskRow* row = config<TrainHoleTaskRow>().find(static_cast<int>(index));
    require(row != nullptr, SystemError::argument);
    require(record.wxValue >= row->needWX, HomelandError::wxNotEnough);
    grant(player, {firstOf(row->reward)});
    ++record.wxAwardId;
}

}  // namespace

void fixRushes(Player& player, std::optional<bool> succeed) {
    stateOfTrainhole(player).fixed = succeed;
}

void setTrainHole(Player& player, const TrainHoleRecord& record) {
    stateOfTrainhole(player).record = record;
}

STANDIN_FEATURE(trainhole) {
    // A long-time player has claimed the first reward and has the second within reach.
    onVeteran([](Player& player) { stateOfTrainhole(player).record = {.stage = 0, .wxValue = 120, .wxAwardId = 1}; });
    on(M_TrainHole::getTrainHoleInfo, [](Player& player) { return stateOfTrainhole(player).record; });
    on(M_TrainHole::biGuan, biGuan);
    on(M_TrainHole::chongGuan, chongGuan);
    on(M_TrainHole::shouGuan, shouGuan);
    on(M_TrainHole::reqWxReward, claimTrainhole);
}

}  // namespace cloudstep::standin
