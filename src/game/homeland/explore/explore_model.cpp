/*
 * Keeps the exploration's state and tells listeners of changes through events. A throw enters by
 * setExplored, which books its events and gains, then either keeps the whole reply for a one-key
 * throw or raises flags and stores rewards for the walk. The walk reads and lowers those flags
 * through the setters, and getNewNeedShowGoods gathers what it is to show. The order in which
 * events fire relative to the data changes matters, as listeners may read the model straight away.
 */
#include "game/homeland/explore/explore_model.h"

#include <algorithm>
#include <string>

#include "game/homeland/explore/explore_const.h"
#include "runtime/log.h"

namespace cloudstep {

void addGoods(GoodsAmounts& list, const GoodsAmount& pair) {
    // A linear search keeps the order of first gain, which a map would lose. Adding 5 of A to A 3,
    // B 1 gives A 8, B 1.
    const auto held = std::ranges::find(list, pair.goodsId, &GoodsAmount::goodsId);
    if (held != list.end()) {
        held->amount += pair.amount;
    } else {
        list.push_back(pair);
    }
}

OneKeySummary summarise(const M_Explore::Explored& reply) {
    OneKeySummary summary;
    for (const M_Explore::Outcome& outcome : *reply.list) {
        for (const GoodsAmount& pair : toAmounts(*outcome.normalReward)) addGoods(summary.normal, pair);
        for (const GoodsAmount& pair : toAmounts(*outcome.specialReward)) addGoods(summary.special, pair);
        // Kinds that admit would refuse are skipped here too, so the summary counts the same
        // events as the board. The gains of such an outcome are already added.
        if (!outcome.newEvent.has() || !TanSuoConst::incidentOf(outcome.newEvent->eventType.orElse(0))) continue;
        const auto kind = std::ranges::find_if(summary.events, [&](const OneKeySummary::Met& met) {
            return *met.first.eventType == *outcome.newEvent->eventType;
        });
        if (kind != summary.events.end()) {
            ++kind->count;
        } else {
            // Kinds 1, 6, 1 give two entries: kind 1 with its first event and count 2, then kind 6
            // with count 1.
            summary.events.push_back({.first = *outcome.newEvent, .count = 1});
        }
    }
    return summary;
}

GoodsAmounts sortDayGains(GoodsAmounts gains, const std::map<GoodsId, GoodsAmount>& fresh) {
    // With B fresh, A 9, B 2, C 5 become B, A, C. Equal amounts keep their order because the sort
    // is stable.
    std::ranges::stable_sort(gains, [&fresh](const GoodsAmount& a, const GoodsAmount& b) {
        const bool aNew = fresh.contains(a.goodsId);
        const bool bNew = fresh.contains(b.goodsId);
        if (aNew != bNew) return aNew;
        return a.amount > b.amount;
    });
    return gains;
}

Amount forgingPrice(std::int64_t number) {
    const auto prices = decode<GoodsAmounts>(configValue("common_config", "forgebuyCost"));
    // Also protects the clamp below, whose result is undefined when its upper bound is under its
    // lower one.
    if (prices.empty()) return 0;
    const auto at =
        static_cast<std::size_t>(std::clamp<std::int64_t>(number, 1, static_cast<std::int64_t>(prices.size())));
    return prices[at - 1].amount;
}

void ExploreEvent1Row::read(RowReader& r) {
    r("id", id);
    for (int number = 1; number <= kMostRobbers; ++number) {
        const std::string suffix = std::to_string(number);
        std::optional<std::string> name;
        r.optional("monsterName" + suffix, name);
        ExploreRobber robber;
        r.optional("monsterQuality" + suffix, robber.monsterQuality);
        r.optional("monsterModel" + suffix, robber.monsterModel);
        r.optional("showDrop" + suffix, robber.showDrop);
        if (!name) {
            // An empty slot holds the place of a missing robber, so that number - 1 stays the
            // right index. With names 1 and 3 alone, robber(2) is null and robber(3) is still the
            // third.
            robbers.emplace_back();
            continue;
        }
        robber.monsterName = *name;
        robbers.emplace_back(std::move(robber));
    }
}

const ExploreRobber* ExploreEvent1Row::robber(std::int64_t number) const {
    if (number < 1 || number > static_cast<std::int64_t>(robbers.size())) return nullptr;
    const auto& found = robbers[static_cast<std::size_t>(number - 1)];
    return found ? &*found : nullptr;
}

// Every path that adds to _events asks this first, so a stored event has a kind that incidentOf
// knows. A missing type counts as 0 and is refused.
bool TanSuoModel::admit(const ExploreEvent& record) const {
    if (TanSuoConst::incidentOf(record.eventType.orElse(0))) return true;
    log4ui.warn("exploration event {} of unknown kind {} left out", *record.eventId, *record.eventType);
    return false;
}

void TanSuoModel::setAllLst(const M_Explore::Info& reply) {
    _events.clear();
    for (const ExploreEvent& record : *reply.meetEvents) {
        if (admit(record)) _events.push_back(record);
    }
    // An empty list keeps the gains already held; emptying them is clearDayReward's work.
    if (!reply.presentGains->empty()) _dayReward = mergeGoods(toAmounts(*reply.presentGains));
    EVENT_NUM_INFO_CHANGED.fire(_chosen);
}

void TanSuoModel::addEventLst(const ExploreEvent& record) {
    if (!admit(record)) return;
    _events.push_back(record);
    EVENT_LUYU_ADD.fire();
}

void TanSuoModel::delEventLst(std::int64_t eventId) {
    // Searches from the back, so if an id stands twice the later entry goes.
    const auto found = std::find_if(_events.rbegin(), _events.rend(),
                                    [eventId](const ExploreEvent& one) { return *one.eventId == eventId; });
    if (found != _events.rend()) {
        const std::int64_t kind = *found->eventType;
        // Fires before the erase, so listeners can still look the event up by its id.
        if (kind == TanSuoConst::merchant || kind == TanSuoConst::divination) EVENT_CONCLUDE.fire(eventId);
        // A reverse iterator's base() points one past its element, hence the step with next before
        // erasing.
        _events.erase(std::next(found).base());
        EVENT_LUYU_DELE.fire();
    }
    // Fires even for an id that was not in the list.
    EVENT_DEL_ID.fire(eventId);
}

const std::vector<ExploreEvent>& TanSuoModel::getEventLst() {
    // Sorts the stored list itself, which is why the method is not const. Sorting on each call
    // picks up events viewed since the last one. The caller gets a reference to that list, so
    // adding or removing events while looping over it breaks the loop.
    std::ranges::stable_sort(_events, [this](const ExploreEvent& a, const ExploreEvent& b) {
        const bool aNew = getRedMap(*a.eventId);
        const bool bNew = getRedMap(*b.eventId);
        if (aNew != bNew) return aNew;
        return *a.eventId > *b.eventId;
    });
    return _events;
}

const ExploreEvent* TanSuoModel::getEventFromId(std::int64_t eventId) const {
    const auto found =
        std::ranges::find_if(_events, [eventId](const ExploreEvent& one) { return *one.eventId == eventId; });
    // The pointer leads into _events; use it at once, as a later add, removal or sort can leave it
    // dangling or on another event.
    return found == _events.end() ? nullptr : &*found;
}

void TanSuoModel::setJiuLeftNum(std::int64_t eventId, std::int64_t count) {
    for (ExploreEvent& record : _events) {
        if (*record.eventId == eventId) record.count = count;
    }
}

void TanSuoModel::setEventLstRed(std::int64_t eventId) {
    // Only ids on the board are remembered, and a reload does not clear them, so a viewed event
    // stays viewed after setAllLst.
    if (getEventFromId(eventId)) _viewed.insert(eventId);
    EVENT_LUYU_CHANGED.fire();
}

void TanSuoModel::addDayReward(const GoodsAmount& pair) {
    addGoods(_dayReward, pair);
}

void TanSuoModel::clearDayReward() {
    _dayReward.clear();
}

void TanSuoModel::setCaiQuanData(const ExploreResult& reply) {
    _caiQuan = reply;
    EVENT_CAIQUAN_INFO_CHANGED.fire(reply);
}

std::optional<ExploreResult> TanSuoModel::getCaiQuanData() const {
    // The kept result may belong to an event opened earlier; comparing ids keeps it off another
    // event's page.
    if (!_caiQuan || _caiQuan->blank() || *_caiQuan->eventId != _chosen) return std::nullopt;
    return _caiQuan;
}

void TanSuoModel::setRobbersRewardData(std::optional<std::string> name, std::optional<int> quality) {
    // A null argument leaves its field as it was, so name and quality can be set apart.
    if (name) _robbers.monsterName = std::move(*name);
    if (quality) _robbers.monsterQuality = *quality;
}

void TanSuoModel::setRobbersRewardListData(const GoodsAmounts& rewardList, std::int64_t eventId) {
    _robbers.rewardList = rewardList;
    _robbers.eventId = eventId;
}

bool TanSuoModel::setExplored(const M_Explore::Explored& reply, bool oneKey) {
    GoodsAmounts normal;
    GoodsAmounts special;
    std::optional<ExploreEvent> met;
    for (const M_Explore::Outcome& outcome : *reply.list) {
        if (outcome.newEvent.has() && admit(*outcome.newEvent)) {
            _events.push_back(*outcome.newEvent);
            EVENT_LUYU_ADD.fire();
            met = *outcome.newEvent;
        }
        for (const GoodsAmount& pair : toAmounts(*outcome.normalReward)) {
            // Today's gains are merged per goods, while the lists for the walk keep the pairs as
            // they came.
            addGoods(_dayReward, pair);
            normal.push_back(pair);
        }
        for (const GoodsAmount& pair : toAmounts(*outcome.specialReward)) {
            addGoods(_dayReward, pair);
            special.push_back(pair);
        }
    }
    const bool thieves = !reply.thiefs->empty();
    // Listeners find the new events and today's gains in place here, but the walk flags still as
    // they were before this throw.
    EVENT_EXPLORED.fire();
    if (oneKey) {
        // Replaces any earlier one-key reply and leaves the walk flags alone. The false answer
        // holds the thieves back until the caller hands them over.
        _oneKey = OneKeyResult{.reply = reply, .hasThieves = thieves};
        return false;
    }
    // Flags are only raised here and never lowered, so one the walk has not yet cleared carries
    // over to the next throw.
    if (met) _road.event = true;
    if (!special.empty()) _road.specialReward = true;
    if (thieves) _road.thief = true;
    if (met) {
        // Set before the event fires, so its listeners can read the flags and the new kind.
        _newEventType = static_cast<int>(*met->eventType);
        EVENT_MET_EVENT.fire(*met->eventId);
        return false;
    }
    // Ordinary gains go to the walk only when no special ones came; today's gains hold both either
    // way. The ordinary flag is raised even when the list is empty.
    if (!special.empty()) {
        setSpecialRewards(special);
    } else {
        _road.normalReward = true;
        _normalRewards = normal;
    }
    return thieves;
}

void TanSuoModel::setSpecialRewards(std::optional<GoodsAmounts> rewards) {
    // Two copies, so that setCopySpecialRewardsNull can drop one and leave the other. The plain
    // copy must come before the move, which empties the argument's list.
    _specialRewards = rewards;
    _specialCopy = std::move(rewards);
}

std::map<GoodsId, GoodsAmount> TanSuoModel::getNewNeedShowGoods() {
    // The result is built afresh from the ordinary rewards and the special copy, while _newGoods
    // takes the special original and keeps growing over throws until setNewGoodsNull. Once the
    // copy is dropped, special goods are no longer returned but still enter the new goods map.
    std::map<GoodsId, GoodsAmount> shown;
    for (const GoodsAmount& pair : _normalRewards.value_or(GoodsAmounts{})) shown[pair.goodsId] = pair;
    for (const GoodsAmount& pair : _specialCopy.value_or(GoodsAmounts{})) shown[pair.goodsId] = pair;
    for (const GoodsAmount& pair : _normalRewards.value_or(GoodsAmounts{})) _newGoods[pair.goodsId] = pair;
    for (const GoodsAmount& pair : _specialRewards.value_or(GoodsAmounts{})) _newGoods[pair.goodsId] = pair;
    return shown;
}

const ExploreRobber* TanSuoModel::getExploreThiefConf(int level, std::int64_t number) {
    const ExploreEvent1Row* row = config<ExploreEvent1Row>().find(level);
    // Null both for a level without a row and for a robber number that the row lacks.
    return row ? row->robber(number) : nullptr;
}

const ExploreEvent4Row* TanSuoModel::getEventConfInfo(std::int64_t id) {
    return config<ExploreEvent4Row>().find(static_cast<int>(id));
}

}  // namespace cloudstep
