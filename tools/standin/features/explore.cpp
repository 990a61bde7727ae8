// The homeland exploration: each throw takes an attempt and finds, in turn, an event, ordinary goods with a thief
// following them home, or a rare find; a one-key exploration spends every attempt at once. Events last two hours and
// each is played to its end: the merchant's goods sell out, the land and the spring run dry, a robber beaten is gone.
// Today's gains and a log of what was found are kept.
#include <algorithm>
#include <map>

#include "game/base/number_const.h"
#include "game/base/res_type.h"
#include "game/homeland/explore/explore_config.h"
#include "pb/errors/homeland.h"
#include "pb/errors/number.h"
#include "pb/errors/system.h"
#include "pb/explore.h"
#include "platform/random.h"
#include "runtime/config.h"
#include "standin/feature.h"
#include "standin/features/aide.h"
#include "standin/features/bag.h"
#include "standin/features/battle.h"
#include "standin/features/explore.h"
#include "standin/features/homeland.h"
#include "standin/features/number.h"

namespace cloudstep::standin {
namespace {

// Using one of these adds one explore attempt. They come from the merchant's third offer, from the
// shop at 20 YUANBAO each, and as three in a veteran's starting grant.
constexpr GoodsId kToken{101016};
// In seconds, added to now() when an event is made: 7200 is the two hours an event can be played.
constexpr std::int64_t kExploreLasts = 7200;
constexpr int kNormalLog = 1;
constexpr int kEventLog = 3;

// The kinds that throws meet, in turn.
constexpr std::array kMetKinds{2, 1, 7, 3, 8, 4, 5, 9, 6};

// One player's exploration. The handlers work on references into events, so anything that appends
// to or erases from that vector ends the use of such a reference.
struct Exploration {
    // Expired events may still sit here until infoOfExplore clears them, so look an event up
    // through eventOf, which checks the time as well.
    std::vector<M_Explore::Event> events;
    // The id for the next event. makeEvent moves it on first and then derives some event details
    // from the new value.
    std::int64_t nextId = 1;
    // Counts the player's throws across calls. It alone decides what the next throw finds, so a
    // one-key run carries on where single throws stopped.
    int throws = 0;
    // Holds one entry for each goods id, as addGain merges repeated finds.
    GoodsAmounts gains;
    std::vector<M_Explore::LogEntry> logs;
};

Exploration& explorationOf(Player& player) {
    return player.state<Exploration>();
}

// Only keeps the tally; the goods themselves are given by grant. A find of 1500 of 100001 followed
// by a harvest of 800 leaves one entry of 2300.
void addGain(Exploration& state, const GoodsAmount& pair) {
    const auto held = std::ranges::find(state.gains, pair.goodsId, &GoodsAmount::goodsId);
    if (held != state.gains.end()) {
        held->amount += pair.amount;
    } else {
        state.gains.push_back(pair);
    }
}

// Builds the event but does not store it: the caller must push it into state.events, or eventOf
// will not find it. What count and confId mean depends on the kind, and the handler of that kind
// reads them accordingly.
M_Explore::Event makeEvent(Exploration& state, int kind) {
    M_Explore::Event event{
        .eventId = state.nextId++, .eventType = kind, .expireTime = now() + kExploreLasts, .count = 0, .confId = 0};
    // The robber's number, 1 to 3, which fightRobber looks up in its row. nextId has already moved
    // on here: event 1 sees nextId 2 and gets robber 3, event 2 gets robber 1, event 3 gets robber
    // 2.
    if (kind == 1) event.count = 1 + state.nextId % 3;
    // takeInDisciple uses this as the key of its config row.
    if (kind == 3) event.confId = 340012;
    // The bouts left; drinkBout takes one off for each bout, draws included.
    if (kind == 8) event.count = 3;
    // For the forge, count is the number of free tries and buyNum the one-based place of the next
    // price once those are used up. confId stays 0, the starting stage.
    if (kind == 9) {
        event.count = 4;
        event.buyNum = 1;
    }
    // The key of the figure to guess, changing from one event id to the next: event 1 sees nextId
    // 2 and takes 350008, event 2 sees 3 and takes 340011.
    if (kind == 4) event.confId = state.nextId % 2 == 0 ? 350008 : 340011;
    // The price buys the whole count once, so 80 pays for 5 of 131002. The canBuyCount values
    // allow 1 + 2 + 1 = 4 purchases before the merchant leaves. The client names an offer by its
    // one-based place, so the order matters.
    if (kind == 2) {
        event.sellGoodsList = std::vector<M_Explore::SellGoods>{
            {.goodsId = GoodsId(131002), .count = 5, .price = 80, .discount = 8, .canBuyCount = 1},
            {.goodsId = GoodsId(100045), .count = 20, .price = 120, .discount = 10, .canBuyCount = 2},
            {.goodsId = kToken, .count = 1, .price = 30, .discount = 5, .canBuyCount = 1},
        };
    }
    return event;
}

// One throw's find: the throws cycle through an event, ordinary goods that a thief follows, and a rare find.
M_Explore::Outcome throwOnceExplore(Player& player, Exploration& state, bool& thief) {
    // The turn comes from the count before this throw, while the kind below is worked out from the
    // count after it.
    const int turn = state.throws++ % 3;
    M_Explore::Outcome outcome;
    // A throw fills at most one of the two rewards, yet aideExplore reads both of every outcome,
    // so both are set up here.
    outcome.normalReward.edit();
    outcome.specialReward.edit();
    if (turn == 0) {
        // Only every third throw gets here. The first makes throws 1, and 1 / 3 = 0 picks kind 2;
        // the fourth makes it 4, and 4 / 3 = 1 picks kind 1. After 27 throws the nine kinds start
        // over.
        const int kind = kMetKinds[static_cast<std::size_t>(state.throws / 3) % kMetKinds.size()];
        M_Explore::Event event = makeEvent(state, kind);
        state.events.push_back(event);
        // The reply gets its own copy; later play changes the stored event, not this one.
        outcome.newEvent = event;
        state.logs.push_back({.time = now(), .type = kEventLog, .param = kind});
        return outcome;
    }
    GoodsAmounts found;
    if (turn == 1) {
        found = {{GoodsId(100001), 1500}, {GoodsId(132001), 3}};
        // The flag is set and not cleared, so several such throws in one call still amount to one
        // thief.
        thief = true;
        outcome.normalReward = grant(player, found);
        state.logs.push_back({.time = now(), .type = kNormalLog, .goods = toGoods(found)});
    } else {
        found = {{GoodsId(100045), 5}};
        outcome.specialReward = grant(player, found);
        state.logs.push_back({.time = now(), .type = kNormalLog, .goods = toGoods(found)});
    }
    // Both kinds of goods find count towards the gains; an event throw has returned before this,
    // since it brings no goods by itself.
    for (const GoodsAmount& pair : found) addGain(state, pair);
    return outcome;
}

// Serves both the single throw and the one-key run, and the assistant through aideExplore. The
// attempts are checked and used up before the first throw changes any state.
M_Explore::Explored explore(Player& player, const M_Explore::Start& start) {
    Exploration& state = explorationOf(player);
    const Amount attempts = triesLeft(player, NumberType::NUM_XJ_TS);
    require(attempts > 0, NumberError::noFreeNumber);
    // A request without oneKey counts as a single throw; with it set and 5 attempts left, all 5
    // are thrown.
    const Amount throws = start.oneKey.orElse(false) ? attempts : 1;
    useTries(player, NumberType::NUM_XJ_TS, throws);
    M_Explore::Explored reply;
    reply.list.edit();
    reply.thiefs.edit();
    bool thief = false;
    for (Amount k = 0; k < throws; ++k) reply.list.edit().push_back(throwOnceExplore(player, state, thief));
    // One thief for the whole call: six throws starting on an event turn include two finds of
    // ordinary goods, but addThief runs once.
    if (thief) reply.thiefs.edit().push_back(addThief(player));
    return reply;
}

// The assistant throws every attempt of the day: what the throws found, what they met by chance, and the events met,
// each kind with its count.
std::vector<M_Role::XZSRow> aideExplore(Player& player, const M_Role::Scheme&) {
    // explore refuses when no attempts are left, so from here on there is at least one outcome.
    const M_Explore::Explored explored = explore(player, {.oneKey = true});
    GoodsAmounts found;
    GoodsAmounts rare;
    // Keyed by event kind and sorted, so the row below lists the kinds in rising order.
    std::map<std::int64_t, Amount> events;
    for (const M_Explore::Outcome& outcome : *explored.list) {
        for (const GoodsAmount& goods : toAmounts(*outcome.normalReward)) found.push_back(goods);
        for (const GoodsAmount& goods : toAmounts(*outcome.specialReward)) rare.push_back(goods);
        if (outcome.newEvent.has()) ++events[*outcome.newEvent->eventType];
    }
    const Amount throws = std::ssize(*explored.list);
    std::vector<M_Role::XZSRow> rows = aideRows(AideType::XJTansuo, throws, found, 1);
    // Only the first row of aideRows is taken for the rare finds, and none is added when there
    // were none.
    if (!rare.empty()) rows.push_back(aideRows(AideType::XJTansuo, throws, rare, 2).front());
    if (!events.empty()) {
        M_Role::XZSRow met{.id = aideId(AideType::XJTansuo), .sudId = 3, .succeedTimes = throws};
        // In this row goodsId carries the event kind, not an item: two meetings of kind 7 appear
        // as id 7 with count 2.
        for (const auto& [kind, count] : events) met.goodsList.push_back({.goodsId = GoodsId(kind), .count = count});
        rows.push_back(met);
    }
    return rows;
}

M_Explore::Info infoOfExplore(Player& player) {
    Exploration& state = explorationOf(player);
    // This is where expired events are dropped. An event whose expireTime equals now() is already
    // over, which matches the strict comparison in eventOf.
    std::erase_if(state.events, [](const M_Explore::Event& event) { return *event.expireTime <= now(); });
    M_Explore::Info info{.meetEvents = state.events, .presentGains = toGoods(state.gains)};
    info.thiefs.edit();
    return info;
}

// An expired event is refused just like an unknown id, even if it has not been cleared yet. The
// reference points into state.events and holds only until that vector grows or finish erases from
// it.
M_Explore::Event& eventOf(Exploration& state, std::int64_t eventId) {
    const auto found = std::ranges::find_if(
        state.events, [eventId](const auto& event) { return *event.eventId == eventId && *event.expireTime > now(); });
    require(found != state.events.end(), HomelandError::exploreEventNotExist);
    return *found;
}

// The event is played out: it leaves, and the client hears so.
void finish(Player& player, Exploration& state, std::int64_t eventId) {
    // After this erase the caller's event reference must not be used. The id is taken by value, so
    // it is still good for the push even when the caller read it from the erased event.
    std::erase_if(state.events, [eventId](const auto& event) { return *event.eventId == eventId; });
    player.push(M_Explore::onRemoveEvent, eventId);
}

// A list too short for the index gives 0, which the merchant, the drinking bout and the coins
// refuse because their choices start at 1.
std::int64_t paramOf(const M_Explore::Operate& request, std::size_t index = 0) {
    return index < request.params->size() ? (*request.params)[index] : 0;
}

M_Explore::Operated buyFromMerchant(Player& player, Exploration& state, M_Explore::Event& event,
                                    const M_Explore::Operate& request) {
    std::vector<M_Explore::SellGoods>& goods = event.sellGoodsList.edit();
    const std::int64_t position = paramOf(request);
    // Positions are one-based: with three offers, 1 to 3 pass and 3 reads goods[2]. The check has
    // to come before the index is used.
    require(position >= 1 && position <= static_cast<std::int64_t>(goods.size()), SystemError::argument);
    M_Explore::SellGoods& offer = goods[static_cast<std::size_t>(position - 1)];
    require(offer.canBuyCount.orElse(0) > 0, SystemError::illegalOperation);
    // Payment comes before the stock falls and the goods are granted, so a refusal inside spend
    // would leave the offer as it was.
    spend(player, {{ResType::YUANBAO, *offer.price}});
    offer.canBuyCount = *offer.canBuyCount - 1;
    const GoodsAmounts bought{{*offer.goodsId, *offer.count}};
    M_Explore::Operated reply{.eventId = *event.eventId, .ret = 2, .rewardList = grant(player, bought)};
    // Looks at the whole list, so the merchant stays while a single purchase of one offer is left.
    // The reply is already built, because finish removes the event it reads from.
    const bool soldOut = std::ranges::all_of(goods, [](const auto& one) { return one.canBuyCount.orElse(0) == 0; });
    if (soldOut) finish(player, state, *event.eventId);
    return reply;
}

// Each call is one harvest, and count holds those already made. The number allowed is the number
// of ExploreEvent6Row rows, so changing that table changes how long the land lasts.
M_Explore::Operated harvestExplore(Player& player, Exploration& state, M_Explore::Event& event) {
    const auto all = static_cast<std::int64_t>(config<ExploreEvent6Row>().size());
    require(event.count.orElse(0) < all, SystemError::illegalOperation);
    event.count = event.count.orElse(0) + 1;
    // Uses the raised count: the first harvest gives 4 of 132001, the second 8, the third 12, each
    // with a flat 800 of 100001.
    const GoodsAmounts reaped{{GoodsId(132001), 4 * *event.count}, {GoodsId(100001), 800}};
    M_Explore::Operated reply{.eventId = *event.eventId, .ret = 2, .rewardList = grant(player, reaped)};
    for (const GoodsAmount& pair : reaped) addGain(state, pair);
    if (*event.count >= all) finish(player, state, *event.eventId);
    return reply;
}

// The robber of the event's number, at the player's homeland level; a win drives it off.
M_Explore::Operated fightRobber(Player& player, Exploration& state, M_Explore::Event& event) {
    // Keeps the row lookup within levels 1 to 10: a homeland at level 14 meets the robbers of
    // level 10.
    const int level = std::clamp(homelandLevelOf(player), 1, 10);
    const ExploreEvent1Row& row = config<ExploreEvent1Row>().at(level);
    const ExploreRobber* robber = row.robber(event.count.orElse(1));
    require(robber != nullptr, HomelandError::exploreEventNotExist);
    const reportmaker::Outcome outcome =
        fightMonsters(player, {monster(100005, 8 * *event.count), monster(100006, 8 * *event.count)});
    M_Explore::Operated reply{.eventId = *event.eventId, .ret = retOf(outcome), .report = recordOf(outcome)};
    reply.rewardList.edit();
    // After a loss nothing is granted and the event stays, so the player can fight the same robber
    // again until it expires.
    if (outcome.won) {
        reply.rewardList = grant(player, robber->showDrop);
        for (const GoodsAmount& pair : robber->showDrop) addGain(state, pair);
        finish(player, state, *event.eventId);
    }
    return reply;
}

// The spring's next draw: the first is free, the others cost their row's price.
M_Explore::Operated drawWater(Player& player, Exploration& state, M_Explore::Event& event) {
    const std::int64_t taken = event.count.orElse(0);
    const auto all = static_cast<std::int64_t>(config<ExploreEvent7Row>().size());
    require(taken < all, SystemError::illegalOperation);
    // Rows are numbered from 1 while taken starts at 0, so the first draw reads row 1.
    const ExploreEvent7Row& row = config<ExploreEvent7Row>().at(static_cast<int>(taken + 1));
    // A row without needResource makes its draw free; the price lives in the config alone.
    if (row.needResource) spend(player, {*row.needResource});
    event.count = taken + 1;
    // Grows by one with each draw: 2, then 3, then 4.
    const GoodsAmounts water{{GoodsId(100045), 2 + taken}};
    M_Explore::Operated reply{.eventId = *event.eventId, .ret = 2, .rewardList = grant(player, water)};
    for (const GoodsAmount& pair : water) addGain(state, pair);
    if (*event.count >= all) finish(player, state, *event.eventId);
    return reply;
}

M_Explore::Operated takeInDisciple(Player& player, Exploration& state, M_Explore::Event& event) {
    const ExploreEvent3Row* row = config<ExploreEvent3Row>().find(static_cast<int>(event.confId.orElse(0)));
    require(row != nullptr, HomelandError::exploreEventNotExist);
    // The row's own cost is used when it has one, else 1980 YUANBAO. It is paid before the item
    // with the row's id is granted.
    spend(player, {row->needSource.value_or(GoodsAmount{ResType::YUANBAO, 1980})});
    grantItem(player, GoodsId(row->id));
    // Copied out because the reply is built after finish has erased the event.
    const std::int64_t eventId = *event.eventId;
    finish(player, state, eventId);
    return {.eventId = eventId, .ret = 2};
}

// A bout of finger-guessing: the stranger throws at random; a win pays more than a loss, a draw nothing.
M_Explore::Operated drinkBout(Player& player, Exploration& state, M_Explore::Event& event, std::int64_t hand) {
    require(hand >= 1 && hand <= 3, SystemError::argument);
    require(event.count.orElse(0) > 0, SystemError::illegalOperation);
    // The result itself is drawn, so hand only has to be valid: 1 is a draw, 2 a win for 3000, 3 a
    // loss that still pays 1000.
    const int outcome = rng().between(1, 3);
    event.count = *event.count - 1;
    // params tells the client how many bouts remain, already counting this one.
    M_Explore::Operated reply{.eventId = *event.eventId, .ret = outcome, .params = std::vector{*event.count}};
    reply.rewardList.edit();
    if (outcome != 1) {
        const GoodsAmounts won{{GoodsId(100001), outcome == 2 ? 3000 : 1000}};
        reply.rewardList = grant(player, won);
        for (const GoodsAmount& pair : won) addGain(state, pair);
    }
    if (*event.count == 0) finish(player, state, *event.eventId);
    return reply;
}

// A guess of who the figure is: right or wrong, the event is over; a right guess pays.
M_Explore::Operated guessPerson(Player& player, Exploration& state, M_Explore::Event& event, std::int64_t guessed) {
    const ExploreEvent4Row* row = config<ExploreEvent4Row>().find(static_cast<int>(event.confId.orElse(0)));
    require(row != nullptr, HomelandError::exploreEventNotExist);
    // The guess is compared with the id of the row found under the event's confId; a request
    // without a guess compares as 0.
    const bool right = guessed == row->id;
    M_Explore::Operated reply{.eventId = *event.eventId, .ret = right ? 2 : 3};
    reply.rewardList.edit();
    if (right) {
        const GoodsAmounts won{{GoodsId(100045), 10}, {GoodsId(100001), 5000}};
        reply.rewardList = grant(player, won);
        for (const GoodsAmount& pair : won) addGain(state, pair);
    }
    finish(player, state, *event.eventId);
    return reply;
}

// A cast of the coins: a right guess doubles the stake (the first makes it the table's), a wrong one halves it; a
// stop pays it out and ends the event.
M_Explore::Operated divine(Player& player, Exploration& state, M_Explore::Event& event, std::int64_t choice) {
    // 1 and 2 are guesses and 3 is the stop.
    require(choice >= 1 && choice <= 3, SystemError::argument);
    const GoodsAmount base = config<ExploreEvent5Row>().at(1).winReward;
    // count holds the stake, and 0 means nothing is at stake yet. Nothing is granted until the
    // player stops, so a stake left in an event that expires is not paid.
    const std::int64_t stake = event.count.orElse(0);
    if (choice == 3) {
        // Stopping with an empty stake is refused and leaves the event open for another guess.
        require(stake > 0, SystemError::illegalOperation);
        const GoodsAmounts won{{base.goodsId, stake}};
        M_Explore::Operated reply{.eventId = *event.eventId, .ret = 3, .rewardList = grant(player, won)};
        for (const GoodsAmount& pair : won) addGain(state, pair);
        finish(player, state, *event.eventId);
        return reply;
    }
    const bool right = rng().between(0, 1) == 1;
    // With a table amount of 100, right, right, wrong, wrong gives 100, 200, 100, 50. Halving
    // rounds down, so a stake of 1 falls to 0 and the next right guess starts from the table's
    // amount again.
    event.count = right ? (stake == 0 ? base.amount : 2 * stake) : stake / 2;
    return {.eventId = *event.eventId, .ret = right ? 2 : 1, .params = std::vector{*event.count}};
}

// A forging try: free while tries are left, else bought at the next price. A success lights the next level, a
// failure takes the highest away; the fourth level finishes the sword and the event.
M_Explore::Operated forge(Player& player, Exploration& state, M_Explore::Event& event) {
    // confId holds the levels lit so far, 0 to 4, rather than a config key as in other kinds.
    const std::int64_t stage = event.confId.orElse(0);
    require(stage < 4, SystemError::illegalOperation);
    if (event.count.orElse(0) > 0) {
        event.count = *event.count - 1;
    } else {
        const std::int64_t purchase = event.buyNum.orElse(1);
        const auto prices = decode<GoodsAmounts>(configValue("common_config", "forgebuyCost"));
        require(!prices.empty(), SystemError::illegalOperation);
        // Purchase 1 takes the first price, and past the end the last one repeats: with three
        // prices, purchase 5 gives min(5, 3) - 1 = 2. An empty list would wrap below zero, hence
        // the check before it.
        const std::size_t at = std::min<std::size_t>(static_cast<std::size_t>(purchase), prices.size()) - 1;
        spend(player, {{ResType::YUANBAO, prices[at].amount}});
        // Moves on only once the price is paid, so a refused payment does not raise the next one.
        event.buyNum = purchase + 1;
    }
    // A draw of 0 fails and the others succeed.
    const bool won = rng().between(0, 2) > 0;
    // A failure at level 2 goes back to 1, and at 0 it stays 0. Four successes in a row finish the
    // sword on the four free tries.
    event.confId = won ? stage + 1 : std::max<std::int64_t>(stage - 1, 0);
    const GoodsAmounts sparks{{GoodsId(100001), won ? 2000 : 500}};
    M_Explore::Operated reply{.eventId = *event.eventId, .ret = won ? 2 : 1, .rewardList = grant(player, sparks)};
    for (const GoodsAmount& pair : sparks) addGain(state, pair);
    if (*event.confId >= 4) {
        // params is set only on the try that completes the sword, and before finish removes the
        // event.
        reply.params = std::vector<std::int64_t>{1};
        finish(player, state, *event.eventId);
    }
    return reply;
}

// The way in for every move on a met event: eventOf finds it, and its kind picks the handler,
// which may end it through finish. A new kind needs a case here besides its details in makeEvent
// and a place in kMetKinds.
M_Explore::Operated operateExplore(Player& player, const M_Explore::Operate& request) {
    Exploration& state = explorationOf(player);
    M_Explore::Event& event = eventOf(state, *request.eventId);
    switch (*event.eventType) {
        case 2: return buyFromMerchant(player, state, event, request);
        case 6: return harvestExplore(player, state, event);
        case 1: return fightRobber(player, state, event);
        case 7: return drawWater(player, state, event);
        case 3: return takeInDisciple(player, state, event);
        case 8: return drinkBout(player, state, event, paramOf(request));
        case 4: return guessPerson(player, state, event, paramOf(request));
        case 5: return divine(player, state, event, paramOf(request));
        case 9: return forge(player, state, event);
        default: refuse(SystemError::notImplement);
    }
}

}  // namespace

// Uses no attempt, writes no log and leaves the throw count alone, so the order of later throws is
// not disturbed. The event returned is a copy of the stored one.
M_Explore::Event meetExploreEvent(Player& player, int kind) {
    Exploration& state = explorationOf(player);
    M_Explore::Event event = makeEvent(state, kind);
    state.events.push_back(event);
    return event;
}

STANDIN_FEATURE(explore) {
    onUseGoods(kToken, [](Player& player, Amount count) { addTries(player, NumberType::NUM_XJ_TS, count); });
    // A veteran starts with a merchant and a land to harvest already met, and three tokens,
    // without any throw being counted.
    onVeteran([](Player& player) {
        Exploration& state = explorationOf(player);
        state.events.push_back(makeEvent(state, 2));
        state.events.push_back(makeEvent(state, 6));
        grant(player, {{kToken, 3}});
    });
    on(M_Explore::startExplore, explore);
    addAidePlay(AideType::XJTansuo, aideExplore);
    on(M_Explore::reqExploreInfo, infoOfExplore);
    on(M_Explore::reqOperate, operateExplore);
    on(M_Explore::reqLogs, [](Player& player) { return M_Explore::Logs{.list = explorationOf(player).logs}; });
    on(M_Explore::buyExploreGoods, [](Player& player, std::int64_t times) {
        // The bound is checked before the price is worked out: 99 tokens cost 1980 YUANBAO.
        require(times >= 1 && times <= 99, SystemError::argument);
        spend(player, {{ResType::YUANBAO, 20 * times}});
        grant(player, {{kToken, times}});
    });
}

}  // namespace cloudstep::standin
