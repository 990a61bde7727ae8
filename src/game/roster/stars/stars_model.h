// The train hole: the last record the server sent, and the amounts that the screen counts up from.
#pragma once

#include <optional>

#include "game/base/number_const.h"
#include "game/roster/stars/stars_config.h"
#include "pb/trainhole.h"
#include "runtime/model_base.h"

namespace cloudstep {

using TrainHoleRecord = M_TrainHole::TrainHole;

namespace StarsConst {
inline constexpr int kTopFloor = 5;
inline constexpr NumberType kRetreatTries = NumberType::NUM_XJ_ZXL;
inline constexpr GoodsId kRetreatGoods{112004};
}  // namespace StarsConst

class StarsModel : public ModelBase {
public:
    Event<TrainHoleRecord> EVENT_SET_STARS;
    // The screen draws its panels anew: a record asked for by one of its buttons has arrived.
    Event<> EVENT_STARS_INIT;

    void setStarsData(const TrainHoleRecord& record);
    const std::optional<TrainHoleRecord>& getStarsData() const { return _record; }
    static const TrainHoleTaskRow* getTrainholeConfByIndex(int index) { return config<TrainHoleTaskRow>().find(index); }
    static const TrainHoleRewardRow* getTrainRewardConfByIndex(int floor) {
        return config<TrainHoleRewardRow>().find(floor);
    }
    static int taskCount() { return static_cast<int>(config<TrainHoleTaskRow>().size()); }

    void setFailReward(Amount amount) { _failReward = amount; }
    std::optional<Amount> getFailReward() const { return _failReward; }
    void setSaveData(Amount amount) { _stageAmount = amount; }
    std::optional<Amount> getSaveData() const { return _stageAmount; }
    void setSaveData2(Amount amount) { _xiuweiTotal = amount; }
    std::optional<Amount> getSaveData2() const { return _xiuweiTotal; }

private:
    std::optional<TrainHoleRecord> _record;
    std::optional<Amount> _failReward;
    std::optional<Amount> _stageAmount;
    std::optional<Amount> _xiuweiTotal;
};

}  // namespace cloudstep
