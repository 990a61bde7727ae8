// Travel cultivation: chapters that open with the role's level, guard levels beaten in order, a disciple sent along
// a cleared chapter for some hours at a price an hour, a log written ahead for the whole travel, the push at its
// end, claims one by one or all at once, and the one-key plan kept and sent out.
#include <algorithm>
#include <map>
#include <vector>

#include "game/base/battle_const.h"
#include "game/base/goods/bag_config.h"
#include "game/base/res_type.h"
#include "game/base/vip_config.h"
#include "game/challenges/xiuxing/xiuxing_config.h"
#include "game/challenges/xiuxing/xiuxing_const.h"
#include "pb/errors/trave.h"
#include "pb/travel.h"
#include "runtime/config.h"
#include "standin/feature.h"
#include "standin/features/aide.h"
#include "standin/features/bag.h"
#include "standin/features/battle.h"
#include "standin/features/role.h"

namespace cloudstep::standin {
namespace {

constexpr std::int64_t kHour = 3600;
// A travel's first line comes forty minutes in, and one more each hour.
constexpr std::int64_t kFirstLine = 2400;
// Text ids run from 1 to this number and repeat in a cycle.
constexpr int kTexts = 5;

// The state moves from Stated1 (locked) to Stated2 (guards to beat), Stated3 (cleared and free),
// Stated4 (disciple on the road) and Stated5 (back, goods unclaimed). A claim returns it to
// Stated3. The traveller, end time and lines have meaning only in Stated4 and Stated5.
struct Chapter {
    std::int64_t state = XiuXingConst::Stated1;
    ItemId itemId;
    GoodsId goodsId;
    std::int64_t endTime = 0;
    // Level ids in the order they were beaten, so the size is also the index of the next guard in
    // the chapter row's levelId.
    std::vector<std::int64_t> beaten;
    // Written in full at departure, with times still to come; the claim pays out exactly the goods
    // listed here.
    std::vector<M_Travel::LogLine> lines;
};

// References into the map stay valid when other chapters are inserted, which lets the functions
// below hold a Chapter& while they call helpers that look chapters up again.
struct TravelState {
    std::map<int, Chapter> chapters;
    std::vector<M_Travel::PlanEntry> plan;
};

TravelState& stateOfTravel(Player& player) {
    return player.state<TravelState>();
}

// Chapters open as the role reaches their levels.
void openChapters(Player& player) {
    TravelState& state = stateOfTravel(player);
    for (const TravelChapterRow& row : config<TravelChapterRow>()) {
        // The lookup creates a missing entry, so locked chapters are listed for the client as
        // well. A chapter past Stated1 is left alone.
        Chapter& chapter = state.chapters[row.id];
        if (chapter.state == XiuXingConst::Stated1 && levelOf(player) >= row.openLv)
            chapter.state = XiuXingConst::Stated2;
    }
}

// Some callers want only the check: it rejects an unknown id before a map lookup would create a
// chapter for it.
const TravelChapterRow& chapterRow(std::int64_t chapterId) {
    const TravelChapterRow* row = config<TravelChapterRow>().find(static_cast<int>(chapterId));
    require(row != nullptr, TraveError::chapterError);
    return *row;
}

M_Travel::Record chapterRecord(int chapterId, const Chapter& chapter) {
    M_Travel::Record record{.chapterId = chapterId, .state = chapter.state};
    if (!chapter.beaten.empty()) record.gameLevel = chapter.beaten;
    // Elsewhere the travel fields stay unset, so the client gets no traveller or end time for a
    // chapter at rest.
    if (chapter.state == XiuXingConst::Stated4 || chapter.state == XiuXingConst::Stated5) {
        record.itemId = chapter.itemId;
        record.goodsId = chapter.goodsId;
        record.endTime = chapter.endTime;
    }
    return record;
}

// Sends the chapters as they stand at the moment of the call, so it has to come after the state
// change it reports.
void pushChapters(Player& player, const std::vector<int>& chapterIds) {
    M_Travel::Info push;
    for (const int chapterId : chapterIds)
        push.travelData.edit().push_back(chapterRecord(chapterId, stateOfTravel(player).chapters[chapterId]));
    player.push(M_Travel::synData, push);
}

M_Travel::Info infoOfTravel(Player& player) {
    openChapters(player);
    M_Travel::Info info;
    for (const auto& [chapterId, chapter] : stateOfTravel(player).chapters)
        info.travelData.edit().push_back(chapterRecord(chapterId, chapter));
    return info;
}

M_Travel::ChapterLog logOf(Player& player, std::int64_t chapterId) {
    chapterRow(chapterId);
    const Chapter& chapter = stateOfTravel(player).chapters[static_cast<int>(chapterId)];
    M_Travel::ChapterLog log{.chapterId = chapterId};
    // The comparison counts on Stated4 and Stated5 ranking above the other states. A chapter with
    // no travel answers with its id alone.
    if (chapter.state < XiuXingConst::Stated4) return log;
    log.itemId = chapter.itemId;
    log.goodsId = chapter.goodsId;
    log.endTime = chapter.endTime;
    log.textList = chapter.lines;
    return log;
}

// The guards grow with the chapter, and stay below a lineup of its level.
M_Travel::Fight challengeTravel(Player& player, std::int64_t levelId) {
    const TravelLevelRow* level = config<TravelLevelRow>().find(static_cast<int>(levelId));
    require(level != nullptr, SystemError::argument);
    openChapters(player);
    Chapter& chapter = stateOfTravel(player).chapters[level->chapterId];
    require(chapter.state != XiuXingConst::Stated1, TraveError::notEnoughLevel);
    // A chapter already cleared, travelling or waiting for its claim is refused here too. What
    // passes is in Stated2 and still has a guard left, which keeps the index below within the row.
    require(std::ranges::count(chapter.beaten, levelId) == 0 && chapter.state == XiuXingConst::Stated2,
            TraveError::levelPass);
    const TravelChapterRow& row = chapterRow(level->chapterId);
    // With two guards beaten, only the third id in the row, at index 2, is accepted.
    require(row.levelId.at(chapter.beaten.size()) == levelId, TraveError::needLevelNotPass);
    // Integer division drops the last two digits of the icon: 1234 becomes 1201. This is the
    // fallback when no disciple goods carry the same icon.
    reportmaker::Fighter guard{.type = UNIT_CONF_TYPE::DISCIPLE, .confId = level->icon / 100 * 100 + 1};
    if (const GoodsRow* disciple = config<GoodsRow>().findIf(
            [&](const GoodsRow& goods) { return goods.goodsType == GoodsType::DISCIPLE && goods.icon == level->icon; }))
        guard.confId = static_cast<int>(disciple->id.value());
    guard.level = row.openLv;
    // A chapter that opens at level 10 gives its guards 160 attack and 1000 hp.
    guard.attack = 60 + 10 * row.openLv;
    guard.hp = 400 + 60 * row.openLv;
    const reportmaker::Outcome outcome = fightMonsters(player, {guard});
    M_Travel::Fight reply{.report = recordOf(outcome), .ret = retOf(outcome)};
    // A lost fight leaves the chapter untouched, so the same guard can be tried again.
    if (!outcome.won) return reply;
    chapter.beaten.push_back(levelId);
    reply.rewards = grant(player, getDropGoods(level->drops));
    // Only the last guard changes the chapter's state, so only that win pushes the chapter;
    // earlier wins are answered by the reply alone.
    if (chapter.beaten.size() == row.levelId.size()) {
        chapter.state = XiuXingConst::Stated3;
        pushChapters(player, {level->chapterId});
    }
    return reply;
}

// Gives the lowest VIP level asked for a way: 0 when it names no privilege, otherwise the id of
// the first row in table order that has the privilege, or 1 when no row has it.
int wayOpensAt(const TravelWayRow& way) {
    if (!way.vipIdx) return 0;
    for (const VipRow& row : config<VipRow>()) {
        if (row.privileges.contains(*way.vipIdx)) return row.id;
    }
    return 1;
}

// Fails with notDisciple for a missing item, an item without disciple data, or the leading
// disciple. An unset isLeading counts as not leading.
Item& travellerOf(Player& player, ItemId itemId) {
    Item* item = findItem(player, itemId);
    require(item && item->discipleData.has() && !item->discipleData->isLeading.orElse(false), TraveError::notDisciple);
    return *item;
}

// A disciple who is back stays busy until the goods are claimed. The state is checked along with
// the id because the id alone does not show a travel.
bool isBusy(Player& player, ItemId itemId) {
    return std::ranges::any_of(stateOfTravel(player).chapters, [itemId](const auto& entry) {
        const Chapter& chapter = entry.second;
        return chapter.itemId == itemId &&
               (chapter.state == XiuXingConst::Stated4 || chapter.state == XiuXingConst::Stated5);
    });
}

// Checks the way, the hours and the VIP level as well as giving the price, so savePlan calls it
// just to validate. At 100 an hour, 8 hours cost 800.
GoodsAmount costOfTravel(Player& player, std::int64_t way, std::int64_t hours) {
    const TravelWayRow* row = config<TravelWayRow>().find(static_cast<int>(way));
    require(row != nullptr, SystemError::argument);
    require(hours == 4 || hours == 8 || hours == 12, SystemError::argument);
    require(vipLevelOf(player) >= wayOpensAt(*row), TraveError::vipLvnotNotEnough);
    return {row->cost.goodsId, row->cost.amount * hours};
}

// A line an hour, each bringing the disciple's pieces or one of the chapter's goods, more of them on a dearer way.
std::vector<M_Travel::LogLine> writeLogTravel(const TravelChapterRow& row, GoodsId disciple, std::int64_t start,
                                              std::int64_t hours, std::int64_t way) {
    const GoodsRow* goods = config<GoodsRow>().find(disciple);
    std::vector<GoodsId> yields;
    if (goods && goods->soulId) yields.push_back(goods->soulId);
    yields.insert(yields.end(), row.soulgoods.begin(), row.soulgoods.end());
    // Silver closes the list and is there for every chapter, so the list is never empty and the
    // modulo below has a divisor.
    yields.push_back(ResType::SILBER);
    std::vector<M_Travel::LogLine> lines;
    for (std::int64_t hour = 0; hour < hours; ++hour) {
        // The hours walk through the yields in turn. With pieces, two chapter goods and silver,
        // hours 0 to 3 bring one of each and hour 4 brings pieces again.
        const GoodsId got = yields[static_cast<size_t>(hour) % yields.size()];
        // Silver comes as 2000 times the way; other goods as 1 on even hours and 2 on odd ones,
        // times the way. On way 2 that is 4000 silver, or 2 and 4 of the rest.
        const Amount count = (got == ResType::SILBER ? 2000 : 1 + hour % 2) * way;
        // The last line of a 4-hour travel falls at 2400 + 3 * 3600 = 13200 seconds, before the
        // end at 14400. For chapter 3, hour 0 takes text 4 and hour 2 wraps round to text 1.
        lines.push_back({.time = start + kFirstLine + hour * kHour,
                         .textId = 1 + (hour + row.id) % kTexts,
                         .goodsList = std::vector<Goods>{{.goodsId = got, .count = count}}});
    }
    return lines;
}

void comeBack(Player& player, int chapterId, std::int64_t endTime) {
    Chapter& chapter = stateOfTravel(player).chapters[chapterId];
    // Timers are not cancelled, so each carries the end time it was set for. One that finds
    // another state or another end time belongs to a travel that was moved or is over, and does
    // nothing.
    if (chapter.state != XiuXingConst::Stated4 || chapter.endTime != endTime) return;
    chapter.state = XiuXingConst::Stated5;
    pushChapters(player, {chapterId});
}

// Neither checks nor charges, and does not push: callers validate and spend beforehand, and tell
// the client afterwards.
void setOff(Player& player, int chapterId, const Item& traveller, std::int64_t hours, std::int64_t way) {
    Chapter& chapter = stateOfTravel(player).chapters[chapterId];
    chapter.state = XiuXingConst::Stated4;
    chapter.itemId = *traveller.itemId;
    chapter.goodsId = *traveller.goodsId;
    chapter.endTime = now() + hours * kHour;
    chapter.lines = writeLogTravel(chapterRow(chapterId), chapter.goodsId, now(), hours, way);
    // Copied for the timer, which must compare against the end time of this departure and not
    // whatever the chapter holds later.
    const std::int64_t endTime = chapter.endTime;
    player.after(static_cast<double>(hours * kHour),
                 [chapterId, endTime](Player& owner) { comeBack(owner, chapterId, endTime); });
}

M_Travel::Started travel(Player& player, const M_Travel::Send& send) {
    chapterRow(send.chapterId);
    const int chapterId = static_cast<int>(*send.chapterId);
    Chapter& chapter = stateOfTravel(player).chapters[chapterId];
    // Both states would fail the next check as well; testing them first gives a travelling or
    // unclaimed chapter its own error.
    require(chapter.state != XiuXingConst::Stated4 && chapter.state != XiuXingConst::Stated5, TraveError::chapterError);
    require(chapter.state == XiuXingConst::Stated3, TraveError::levelNotPass);
    const Item& traveller = travellerOf(player, send.itemId);
    require(!isBusy(player, send.itemId), TraveError::discNotTravel);
    // Everything about the request is checked before spend, so a refused one costs nothing.
    const GoodsAmount cost = costOfTravel(player, send.travelLv, send.time);
    spend(player, {cost});
    setOff(player, chapterId, traveller, send.time, send.travelLv);
    // setOff has written through the same chapter, so the reply already shows Stated4 and the new
    // log, and no push is needed.
    return {.chapterId = chapterId,
            .state = chapter.state,
            .itemId = chapter.itemId,
            .goodsId = chapter.goodsId,
            .endTime = chapter.endTime,
            .gameLevel = chapter.beaten,
            .textList = chapter.lines};
}

GoodsAmounts takeGoods(Chapter& chapter) {
    GoodsAmounts goods;
    for (const M_Travel::LogLine& line : chapter.lines) {
        for (const Goods& each : *line.goodsList) goods.push_back({each.goodsId, each.count});
    }
    // Resets the traveller, end time and lines but keeps the beaten guards, leaving the chapter
    // free to travel again. The goods have to be gathered before this, as it drops the lines.
    chapter = {.state = XiuXingConst::Stated3, .beaten = chapter.beaten};
    return mergeGoods(goods);
}

M_Travel::Claimed claimTravel(Player& player, std::int64_t chapterId) {
    chapterRow(chapterId);
    Chapter& chapter = stateOfTravel(player).chapters[static_cast<int>(chapterId)];
    require(chapter.state == XiuXingConst::Stated5, TraveError::notReward);
    M_Travel::Claimed reply{.goodsList = grant(player, takeGoods(chapter))};
    // By now takeGoods has reset the chapter, so the client sees it free.
    pushChapters(player, {static_cast<int>(chapterId)});
    return reply;
}

M_Travel::Claimed claimAllTravel(Player& player) {
    GoodsAmounts goods;
    std::vector<int> claimed;
    for (auto& [chapterId, chapter] : stateOfTravel(player).chapters) {
        if (chapter.state != XiuXingConst::Stated5) continue;
        const GoodsAmounts some = takeGoods(chapter);
        goods.insert(goods.end(), some.begin(), some.end());
        claimed.push_back(chapterId);
    }
    // Only returned chapters are altered in the loop, so when this fails nothing has changed.
    require(!claimed.empty(), TraveError::notReward);
    M_Travel::Claimed reply{.goodsList = grant(player, mergeGoods(goods))};
    pushChapters(player, claimed);
    return reply;
}

void savePlan(Player& player, const M_Travel::Plan& plan) {
    // The new plan is built aside and replaces the old one only when every entry has passed; one
    // bad entry leaves the kept plan as it was.
    std::vector<M_Travel::PlanEntry> kept;
    std::vector<ItemId> travellers;
    for (const M_Travel::PlanEntry& entry : *plan.travelList) {
        chapterRow(entry.chapterId);
        // A chapter whose disciple is still out may be planned as well; sendPlan skips it until it
        // is free.
        require(stateOfTravel(player).chapters[static_cast<int>(*entry.chapterId)].state >= XiuXingConst::Stated3,
                TraveError::levelNotPass);
        const Item& traveller = travellerOf(player, entry.itemId);
        require(std::ranges::count(travellers, *entry.itemId) == 0, TraveError::notSchene);
        // The price is thrown away; the call is here for its checks on way, hours and VIP level.
        costOfTravel(player, entry.travelLv, entry.time);
        travellers.push_back(*entry.itemId);
        M_Travel::PlanEntry saved = entry;
        saved.goodsId = *traveller.goodsId;
        kept.push_back(saved);
    }
    stateOfTravel(player).plan = std::move(kept);
}

M_Travel::Plan planOf(Player& player) {
    M_Travel::Plan plan;
    // Each entry is a copy, so the chapter's current state goes into the reply and not into the
    // kept plan.
    for (M_Travel::PlanEntry entry : stateOfTravel(player).plan) {
        entry.state = stateOfTravel(player).chapters[static_cast<int>(*entry.chapterId)].state;
        plan.travelList.edit().push_back(entry);
    }
    return plan;
}

// Every planned chapter that is free sends its disciple; the whole cost is asked for first. Gives how many went.
Amount sendPlan(Player& player) {
    TravelState& state = stateOfTravel(player);
    require(!state.plan.empty(), TraveError::notUseSchene);
    std::vector<const M_Travel::PlanEntry*> ready;
    GoodsAmounts cost;
    for (const M_Travel::PlanEntry& entry : state.plan) {
        if (state.chapters[static_cast<int>(*entry.chapterId)].state != XiuXingConst::Stated3) continue;
        // The disciple may have left the bag or gone travelling since the plan was saved. Two
        // entries cannot claim the same disciple, because savePlan refuses a repeat.
        if (!findItem(player, entry.itemId) || isBusy(player, entry.itemId)) continue;
        // Pointers into the plan hold because nothing below alters it.
        ready.push_back(&entry);
        cost.push_back(costOfTravel(player, entry.travelLv, entry.time));
    }
    require(!ready.empty(), TraveError::notAllTravel);
    // One payment covers all departures and comes before the first of them, so no chapter sets off
    // unpaid.
    spend(player, mergeGoods(cost));
    std::vector<int> sent;
    for (const M_Travel::PlanEntry* entry : ready) {
        const int chapterId = static_cast<int>(*entry->chapterId);
        setOff(player, chapterId, travellerOf(player, entry->itemId), entry->time, entry->travelLv);
        sent.push_back(chapterId);
    }
    pushChapters(player, sent);
    return std::ssize(sent);
}

// A veteran has a chapter back with its goods, one on the road, one free, one half fought and one still locked.
void seedVeteranTravel(Player& player) {
    // Has to come first: it opens the chapters the role's level reaches, and chapter 4 below
    // relies on that for its state.
    openChapters(player);
    TravelState& state = stateOfTravel(player);
    std::vector<const Item*> disciples;
    for (const Item* item : itemsIn(player, BagType::DISCIPLE)) {
        if (!item->discipleData->isLeading.orElse(false)) disciples.push_back(item);
    }
    for (const int chapterId : {1, 2, 3}) {
        Chapter& chapter = state.chapters[chapterId];
        const std::vector<int>& guards = chapterRow(chapterId).levelId;
        chapter.beaten.assign(guards.begin(), guards.end());
        chapter.state = XiuXingConst::Stated3;
    }
    state.chapters[4].beaten = {chapterRow(4).levelId.front()};
    // Without two disciples to send, the chapters stay as set above, with no travel and no plan.
    if (disciples.size() < 2) return;
    // Best quality first; disciples of equal quality keep their bag order.
    std::ranges::stable_sort(disciples, std::greater{},
                             [](const Item* item) { return config<GoodsRow>().at(*item->goodsId).quality; });
    const Item& back = *disciples[0];
    setOff(player, 1, back, 8, 2);
    Chapter& first = state.chapters[1];
    // The return is set by hand. The timer from setOff still fires, but finds another end time and
    // leaves the chapter alone.
    first.state = XiuXingConst::Stated5;
    first.endTime = now() - kHour;
    // setOff put the end 8 hours ahead and it now lies 1 hour back, so the lines move by the same
    // 9 hours.
    for (M_Travel::LogLine& line : first.lines) line.time = *line.time - 9 * kHour;
    const Item& away = *disciples[1];
    setOff(player, 2, away, 8, 1);
    Chapter& second = state.chapters[2];
    // Three hours on the road already.
    const std::int64_t shift = 3 * kHour;
    // The end is now 5 hours away, and the first three lines, at 40, 100 and 160 minutes, already
    // lie in the past.
    second.endTime -= shift;
    for (M_Travel::LogLine& line : second.lines) line.time = *line.time - shift;
    const std::int64_t endTime = second.endTime;
    // The timer from setOff carries the unshifted end time and would be ignored by comeBack, so
    // the moved travel needs its own.
    player.after(static_cast<double>(endTime - now()), [endTime](Player& owner) { comeBack(owner, 2, endTime); });
    // A plan that sends a third disciple along the free chapter.
    if (disciples.size() < 3) return;
    const Item& planned = *disciples[2];
    state.plan.push_back(
        {.chapterId = 3, .itemId = *planned.itemId, .time = 4, .travelLv = 1, .goodsId = *planned.goodsId});
}

}  // namespace

STANDIN_FEATURE(travel) {
    on(M_Travel::getTravelInfo, infoOfTravel);
    on(M_Travel::getChapterInfo, logOf);
    on(M_Travel::challenge, challengeTravel);
    on(M_Travel::travel, travel);
    on(M_Travel::reqReward, claimTravel);
    on(M_Travel::getSchene, planOf);
    on(M_Travel::setSchene, savePlan);
    on(M_Travel::allReward, claimAllTravel);
    // The count is dropped here; the client learns of the departures from the push in sendPlan.
    on(M_Travel::allTravel, [](Player& player) { sendPlan(player); });
    addAidePlay(AideType::RSShezhi, [](Player& player, const M_Role::Scheme&) {
        return aideRows(AideType::RSShezhi, sendPlan(player), {});
    });
    // Copies the kept plan into the aide's record and reports whether there was anything to copy.
    addAideRecordFill(AideType::RSShezhi, [](Player& player, M_Role::Scheme& record) {
        std::vector<M_Role::TravelPlan> plan;
        for (const M_Travel::PlanEntry& entry : stateOfTravel(player).plan)
            plan.push_back({.chapterId = entry.chapterId,
                            .itemId = *entry.itemId,
                            .time = entry.time,
                            .travelLv = entry.travelLv});
        record.travelList = plan;
        return !plan.empty();
    });
    // Shares the claim with the allReward request, so with nothing to collect it fails with
    // notReward in the same way.
    addAidePlay(AideType::RSJiangli, [](Player& player, const M_Role::Scheme&) {
        const M_Travel::Claimed claimed = claimAllTravel(player);
        return aideRows(AideType::RSJiangli, 1, toAmounts(*claimed.goodsList));
    });
    // The seeding picks its travellers from disciples already in the bag, so it depends on the bag
    // being filled before it runs.
    onVeteran(seedVeteranTravel, kUsualOrder + 10);
}

}  // namespace cloudstep::standin
