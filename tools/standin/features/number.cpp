/*
 * Keeps a player's play counters, refills them daily and pushes what changes. A counter is reached
 * through counterOfNumber, which starts its new period when the day has moved on and sees that a
 * timer waits for the next midnight. Changes end in announceNumber, which lets awaitGrant start a
 * countdown and then pushes the counter. A countdown that ends adds its try through addTries and
 * so comes round to announceNumber again.
 */
#include "standin/features/number.h"

#include <set>

#include "game/activities/recharge/recharge_config.h"
#include "pb/errors/number.h"
#include "pb/number.h"
#include "runtime/server_time.h"
#include "standin/feature.h"
#include "standin/features/bag.h"
#include "standin/features/role.h"

namespace cloudstep::standin {
namespace {

struct Counter {
    M_Number::NumberInfo info;
    std::int64_t day = 0;
    // True while a countdown runs, so that a counter has one timer at a time.
    bool grantIsDue = false;
};

struct NumberState {
    std::map<NumberType, Counter> counters;
    // The day whose tries the counters hold. It moves on only as the new day's counts are pushed, so that no answer
    // tells of a new day that the client has not been told of.
    std::int64_t day = 0;
    bool awaitsNewDay = false;
};

struct ResetCounters {
    std::set<NumberType> types;
};

void announceNumber(Player& player, NumberType type);

// The client reads the counters only as it enters the game, so those of a new period are pushed as the day begins:
// at its first millisecond, not a whole second late.
void awaitNewDay(Player& player) {
    NumberState& state = player.state<NumberState>();
    if (state.day == 0) state.day = today();
    if (std::exchange(state.awaitsNewDay, true)) return;
    // Seconds to the next midnight, with their fraction: at 23:59:58.250 the timer is set to 1.75.
    const std::int64_t dayBeginsMs = (today() + kSecondsPerDay) * 1000;
    player.after(static_cast<double>(dayBeginsMs - serverTime().getMilliTime()) / 1000, [](Player& player) {
        NumberState& state = player.state<NumberState>();
        // Both fields change before the pushes: the new day makes counterOfNumber refill each
        // counter, and the cleared flag lets the first of those calls set the timer for the
        // following midnight.
        state.awaitsNewDay = false;
        state.day = today();
        std::vector<NumberType> types;
        for (const auto& [type, counter] : state.counters) types.push_back(type);
        for (const NumberType type : types) announceNumber(player, type);
    });
}

// Each day starts a new period.
Counter& counterOfNumber(Player& player, NumberType type) {
    const NumberRow* row = config<NumberRow>().find(type);
    require(row, SystemError::argument);
    awaitNewDay(player);
    NumberState& state = player.state<NumberState>();
    Counter& counter = state.counters[type];
    // A counter just created has day 0, so it is filled here as well. The refill does not name
    // buyNumber, and a running countdown keeps its grantIsDue, so its grant counts towards the new
    // period.
    if (std::exchange(counter.day, state.day) != state.day) {
        counter.info.merge({.numberType = type,
                            .freeNumber = row->resetNumber,
                            .canBuyNumber = 0,
                            .maxNumber = std::max(row->maxDefaultNumber, row->resetNumber),
                            .intervalSend = 0});
    }
    return counter;
}

// Starts the countdown to a timed grant when the counter has room for one.
void awaitGrant(Player& player, NumberType type) {
    const NumberRow& row = config<NumberRow>().at(type);
    Counter& counter = counterOfNumber(player, type);
    M_Number::NumberInfo& info = counter.info;
    // A maxIntervalSend of 0 sets no limit to the timed grants of a period.
    const bool grantsLeft = row.maxIntervalSend == 0 || info.intervalSend < row.maxIntervalSend;
    if (counter.grantIsDue || row.intervalTimeSend.empty() || !grantsLeft || info.freeNumber >= info.maxNumber) return;
    counter.grantIsDue = true;
    info.lastIntervalTime = now();
    player.after(static_cast<double>(row.intervalTimeSend.front()), [type](Player& player) {
        Counter& due = counterOfNumber(player, type);
        // Cleared before addTries, whose announcement calls awaitGrant: with the flag still set,
        // no further countdown would start. A counter filled up in the meantime gets 0 tries, but
        // the grant is counted and pushed.
        due.grantIsDue = false;
        due.info.lastIntervalTime = 0;
        ++due.info.intervalSend;
        addTries(player, type, due.info.freeNumber < due.info.maxNumber ? 1 : 0);
    });
}

void announceNumber(Player& player, NumberType type) {
    // Comes before the push, so that the pushed counter carries the start of a new countdown.
    awaitGrant(player, type);
    player.push(M_Number::notifyNumber, counterOfNumber(player, type).info);
}

Amount purchasesAllowed(Player& player, const NumberRow& row) {
    if (!row.buyNumPrivil) return row.maxBuyNumber;
    return row.maxBuyNumber + config<VipRow>().at(vipLevelOf(player)).privilege(*row.buyNumPrivil);
}

}  // namespace

Amount triesLeft(Player& player, NumberType type) {
    const M_Number::NumberInfo& info = counterOfNumber(player, type).info;
    return info.freeNumber + info.buyNumber;
}

void useTries(Player& player, NumberType type, Amount count) {
    require(count > 0 && triesLeft(player, type) >= count, NumberError::noFreeNumber);
    M_Number::NumberInfo& info = counterOfNumber(player, type).info;
    // With 2 free and 3 bought tries, a use of 4 takes both free ones and 2 bought ones, leaving
    // 1.
    const Amount free = std::min(*info.freeNumber, count);
    info.freeNumber -= free;
    info.buyNumber -= count - free;
    announceNumber(player, type);
}

void buysResets(NumberType type) {
    service<ResetCounters>().types.insert(type);
}

void addTries(Player& player, NumberType type, Amount count) {
    // Not capped at maxNumber; a counter at or above it just starts no countdown.
    counterOfNumber(player, type).info.freeNumber += count;
    announceNumber(player, type);
}

STANDIN_FEATURE(number) {
    on(M_Number::getNumberInfo, [](Player& player) {
        M_Number::NumberList list;
        for (const NumberRow& row : config<NumberRow>()) {
            awaitGrant(player, row.id);
            list.numberInfo.push_back(counterOfNumber(player, row.id).info);
        }
        return list;
    });
    on(M_Number::buyNumber, [](Player& player, const auto& purchase) {
        M_Number::NumberInfo& info = counterOfNumber(player, purchase.numberType).info;
        const NumberRow& row = config<NumberRow>().at(*purchase.numberType);
        require(purchase.amount > 0, SystemError::argument);
        // canBuyNumber counts what was bought in this period: with 5 allowed and 2 bought, 3 more
        // pass and 4 are refused.
        require(purchase.amount <= purchasesAllowed(player, row) - info.canBuyNumber, NumberError::noBuyNumber);
        // Priced from the purchases already made, so it must come before canBuyNumber grows.
        spend(player, {{ResType::YUANBAO, row.priceOf(info.canBuyNumber, purchase.amount)}});
        info.canBuyNumber += purchase.amount;
        if (service<ResetCounters>().types.contains(row.id)) {
            // Set, not added: with a resetNumber of 5 and 2 free tries left, buyNumber becomes 3,
            // which makes 5 at hand again.
            info.buyNumber = std::max<Amount>(0, row.resetNumber - info.freeNumber);
        } else {
            info.buyNumber += purchase.amount;
        }
        announceNumber(player, row.id);
    });
}

}  // namespace cloudstep::standin
