// The client's copy of every play counter, and the questions that feature windows ask of them.
// A counter without a row reads as all zero; asking for its row or its prices throws.
#pragma once

#include <map>
#include <set>
#include <string_view>

#include "game/stores/number/number_config.h"
#include "pb/number.h"
#include "runtime/model_base.h"

namespace cloudstep {

using NumberInfo = M_Number::NumberInfo;

class NumberModel : public ModelBase {
public:
    // Gives the counter as the server has just pushed it.
    Event<NumberInfo> EVENT_CHANGE_NUMBER;

    void init();
    // As the load is sent: the counts of an earlier attempt to enter belong to another login and are forgotten.
    void startLoad();
    // Leaves the counters that a push has brought since the load was sent, being newer than the reply. A reply
    // that was lost and sent again after midnight would else undo the new day's counts.
    void saveNumberData(const M_Number::NumberList& list);
    void changeNumberData(const NumberInfo& info);

    // Null for a counter without a row.
    const NumberInfo* getNumberInfoByType(NumberType type) const;
    const NumberInfo* getNumberInfoById(NumberType type) const { return getNumberInfoByType(type); }
    static const NumberRow& getNumberCfgById(NumberType type);

    // The tries at hand, free and bought.
    Amount getCurCountByType(NumberType type) const;
    Amount getMaxNumber(NumberType type) const { return infoOf(type).maxNumber; }
    Amount getMaxCountByType(NumberType type) const { return getMaxNumber(type); }
    // When the last timed grant was made; 0 while none is counting down.
    std::int64_t getlastIntervalTimer(NumberType type) const { return infoOf(type).lastIntervalTime; }

    // The purchases made this period, and those allowed.
    Amount getCanBuyNumber(NumberType type) const { return infoOf(type).canBuyNumber; }
    static Amount getMaxBuyNumber(NumberType type);
    Amount getBuyCost(NumberType type) const { return getBuyNumberConsum(type, 1); }
    Amount getBuyNumberConsum(NumberType type, Amount number) const;
    // How many of the purchases that are left the role's yuanbao pay for.
    Amount getConsumCanBuyNumber(NumberType type) const;

    bool isBuyingUsedUp(NumberType type) const;

private:
    const NumberInfo& infoOf(NumberType type) const;

    std::map<NumberType, NumberInfo> _numbers;
    std::set<NumberType> _pushedSinceLoad;
};

}  // namespace cloudstep
