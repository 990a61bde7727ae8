/*
 * Keeps what the server reports about travel and answers the windows' questions from it and from
 * the config tables. Records tell each chapter's state, while logs hold the lines and goods of a
 * journey; the two arrive separately, so a record may exist without its log. Setters store first
 * and fire their event afterwards, so listeners read the new state. Entries naming a chapter
 * without a row are logged and skipped. The choices being edited live beside this data and are
 * changed by the select and pick methods.
 */
#include "game/challenges/xiuxing/xiuxing_model.h"

#include <algorithm>

#include "game/activities/recharge/recharge_model.h"
#include "game/homeland/wish/wish_model.h"
#include "game/stores/bag/bag_model.h"
#include "game/stores/role/role_model.h"
#include "runtime/log.h"

namespace cloudstep {
namespace {

// A disciple counts as away both while travelling and after returning, until the chapter's state
// moves on from there.
bool isBusy(std::int64_t state) {
    return state == XiuXingConst::Stated4 || state == XiuXingConst::Stated5;
}

bool hasChapter(std::int64_t chapterId) {
    return config<TravelChapterRow>().has(static_cast<int>(chapterId));
}

// Copies only the optional fields that the reply carries; the others keep the record's defaults.
M_Travel::Record recordOfStart(const M_Travel::Started& started) {
    M_Travel::Record record{.chapterId = started.chapterId, .state = started.state};
    if (started.itemId.has()) record.itemId = *started.itemId;
    if (started.goodsId.has()) record.goodsId = *started.goodsId;
    if (started.endTime.has()) record.endTime = *started.endTime;
    if (started.gameLevel.has()) record.gameLevel = *started.gameLevel;
    return record;
}

}  // namespace

// Replaces the chapter's whole record, without merging fields. The result tells callers whether
// the record was kept, so that no log is requested for an unknown chapter.
bool XiuXingModel::takeRecord(const M_Travel::Record& record) {
    if (!hasChapter(*record.chapterId)) {
        logw("travel: chapter {} has no row; its record is left out", *record.chapterId);
        return false;
    }
    _records[static_cast<int>(*record.chapterId)] = record;
    return true;
}

std::vector<int> XiuXingModel::setTravelInfo(const M_Travel::Info& info) {
    // This is the full picture, so a chapter that the reply no longer lists loses its record.
    // setSynData below doesn't clear and leaves unlisted chapters as they were.
    _records.clear();
    std::vector<int> returned;
    for (const M_Travel::Record& record : *info.travelData) {
        if (takeRecord(record) && *record.state == XiuXingConst::Stated5)
            returned.push_back(static_cast<int>(*record.chapterId));
    }
    EVENT_SET_TRAVEL_INFO.fire();
    return returned;
}

std::vector<int> XiuXingModel::setSynData(const M_Travel::Info& push) {
    std::vector<int> returned;
    for (const M_Travel::Record& record : *push.travelData) {
        if (takeRecord(record) && *record.state == XiuXingConst::Stated5)
            returned.push_back(static_cast<int>(*record.chapterId));
    }
    // Fired once after the whole push, not once per record.
    EVENT_STATE_CHANGE.fire();
    return returned;
}

void XiuXingModel::setChapterData(const M_Travel::ChapterLog& log) {
    // A log that names no chapter can't be filed and is dropped without a message.
    if (!log.chapterId.has()) return;
    if (!hasChapter(*log.chapterId)) {
        logw("travel: a log of chapter {}, which has no row, is left out", *log.chapterId);
        return;
    }
    const int chapterId = static_cast<int>(*log.chapterId);
    _logs[chapterId] = log;
    EVENT_CHAPTER_DATA.fire(chapterId);
}

void XiuXingModel::setTravelData(const M_Travel::Started& started) {
    if (!hasChapter(*started.chapterId)) {
        logw("travel: a travel of chapter {}, which has no row, is left out", *started.chapterId);
        return;
    }
    const int chapterId = static_cast<int>(*started.chapterId);
    // The reply to a start holds both the log and the record. Both are written before the event,
    // so a listener doesn't find a travelling chapter with the log of an earlier journey.
    M_Travel::ChapterLog log{.chapterId = started.chapterId, .textList = started.textList};
    if (started.itemId.has()) log.itemId = *started.itemId;
    if (started.goodsId.has()) log.goodsId = *started.goodsId;
    if (started.endTime.has()) log.endTime = *started.endTime;
    _logs[chapterId] = log;
    _records[chapterId] = recordOfStart(started);
    EVENT_STATE_CHANGE.fire();
}

void XiuXingModel::setOnChallenge(int levelId) {
    const TravelLevelRow* level = levelConf(levelId);
    if (!level) {
        logw("travel: guard level {} has no row", levelId);
        return;
    }
    // Creates the record if the chapter has none yet. The state is not touched here, so clearing
    // the last guard doesn't by itself open the chapter for travel.
    M_Travel::Record& record = _records[level->chapterId];
    record.chapterId = level->chapterId;
    // A level is listed once, because getLevelId takes the length of this list as the number of
    // guards beaten. With guards 11, 12 and 13, listing 11 twice would make 13 the next one and
    // skip 12.
    if (std::ranges::count(*record.gameLevel, levelId) == 0) record.gameLevel.edit().push_back(levelId);
    EVENT_CHANGE_SUCCESS.fire(levelId);
}

void XiuXingModel::reqRewardSuc(std::optional<int> chapterId) {
    // Dropping every log fires no event; only the claim of a single chapter is announced.
    if (!chapterId) return _logs.clear();
    _logs.erase(*chapterId);
    EVENT_CHAPTER_CLAIMED.fire(*chapterId);
}

void XiuXingModel::setScheneData(const M_Travel::Plan& plan) {
    // Only the plan is emptied. The one-key choices of chapters that the new plan leaves out stay
    // as they were.
    _plan.clear();
    for (const M_Travel::PlanEntry& entry : *plan.travelList) {
        const TravelChapterRow* row = getChapterConf(static_cast<int>(*entry.chapterId));
        if (!row || !config<TravelWayRow>().has(static_cast<int>(*entry.travelLv))) {
            logw("travel: a plan entry of chapter {} and way {}, which no row has, is left out", *entry.chapterId,
                 *entry.travelLv);
            continue;
        }
        _plan.push_back(entry);
        // The plan keeps hours while the windows edit choices, so they are converted here: an
        // entry of way 2 for 8 hours becomes way 2, time 2. Hours other than 4 or 8 become choice
        // 3.
        _oneKey[row->idx] = {.way = static_cast<int>(*entry.travelLv), .time = XiuXingConst::choiceOf(*entry.time)};
    }
    EVENT_GET_SAVE.fire();
}

const M_Travel::Record* XiuXingModel::recordOf(int chapterId) const {
    const auto found = _records.find(chapterId);
    return found == _records.end() ? nullptr : &found->second;
}

const M_Travel::ChapterLog* XiuXingModel::logOf(int chapterId) const {
    const auto found = _logs.find(chapterId);
    return found == _logs.end() ? nullptr : &found->second;
}

std::optional<std::int64_t> XiuXingModel::getState(int chapterId) const {
    const M_Travel::Record* record = recordOf(chapterId);
    // None means that there is no record, which differs from the locked state, whose value is 0.
    if (!record) return {};
    return *record->state;
}

// Reads the record; getTravelDiscipleId asks the same of the log, and the two can differ while
// only one of them has arrived.
ItemId XiuXingModel::getTraveDisId(int chapterId) const {
    const M_Travel::Record* record = recordOf(chapterId);
    return record ? *record->itemId : ItemId();
}

GoodsId XiuXingModel::getTraGoodsId(int chapterId) const {
    const M_Travel::Record* record = recordOf(chapterId);
    return record ? *record->goodsId : GoodsId();
}

std::optional<std::int64_t> XiuXingModel::getEndTime(int chapterId) const {
    const M_Travel::Record* record = recordOf(chapterId);
    // A record without an end time gives none, so that callers don't mistake it for a time of 0.
    if (!record || !record->endTime.has()) return {};
    return *record->endTime;
}

ItemId XiuXingModel::getTravelDiscipleId(int chapterId) const {
    const M_Travel::ChapterLog* log = logOf(chapterId);
    return log ? *log->itemId : ItemId();
}

GoodsId XiuXingModel::getTravelGoodsId(int chapterId) const {
    const M_Travel::ChapterLog* log = logOf(chapterId);
    return log ? *log->goodsId : GoodsId();
}

// Asks the bag first and falls back on the recorded id when there is no item or the bag gives no
// id for it.
GoodsId XiuXingModel::discipleGoodsOf(ItemId itemId, GoodsId recorded) {
    if (itemId) {
        if (const GoodsId held = model<BagModel>().getDiscipleGoodsIdByItemId(itemId)) return held;
    }
    return recorded;
}

std::vector<M_Travel::LogLine> XiuXingModel::getTextList(int chapterId) const {
    const M_Travel::ChapterLog* log = logOf(chapterId);
    if (!log) return {};
    // Sorts a copy and leaves the stored log in its order. The stable sort keeps lines of equal
    // time in the order they were received.
    std::vector<M_Travel::LogLine> lines = *log->textList;
    std::ranges::stable_sort(lines, {}, [](const M_Travel::LogLine& line) { return *line.time; });
    return lines;
}

bool XiuXingModel::isRefreshLog(int chapterId, std::int64_t since, std::int64_t now) const {
    const M_Travel::ChapterLog* log = logOf(chapterId);
    if (!log) return false;
    // The start is excluded and the end included, so calls that pass the last `now` as the next
    // `since` see each moment once. With lines at 100 and 160, the span from 100 to 160 finds only
    // the second.
    return std::ranges::any_of(*log->textList,
                               [&](const M_Travel::LogLine& line) { return *line.time > since && *line.time <= now; });
}

std::string XiuXingModel::getLogDes(int textId) {
    const TravelTextRow* row = config<TravelTextRow>().find(textId);
    return row ? row->textId : std::string();
}

int XiuXingModel::getChapterNum() {
    return static_cast<int>(config<TravelChapterRow>().size());
}

const TravelChapterRow* XiuXingModel::getChapterConf(int index) {
    // Searches by idx, while most other lookups here go by id; this works for both only as long as
    // the two are equal in the table.
    return config<TravelChapterRow>().findIf([index](const TravelChapterRow& row) { return row.idx == index; });
}

const TravelLevelRow* XiuXingModel::levelConf(int levelId) {
    return config<TravelLevelRow>().find(levelId);
}

std::vector<int> XiuXingModel::getSucChapter() const {
    std::vector<int> cleared;
    for (const auto& [chapterId, record] : _records) {
        // Cleared, travelling and returned chapters all count, as their states lie above the
        // fighting one. The ids come out ascending, since the records are kept in a map.
        if (*record.state > XiuXingConst::Stated2) cleared.push_back(chapterId);
    }
    return cleared;
}

std::optional<int> XiuXingModel::getLevelId(int chapterId) const {
    const TravelChapterRow* row = config<TravelChapterRow>().find(chapterId);
    if (!row || row->levelId.empty()) return {};
    const M_Travel::Record* record = recordOf(chapterId);
    const size_t beaten = record ? record->gameLevel->size() : 0;
    // The number of beaten guards is the index of the next one. With guards 11, 12 and 13, one
    // beaten gives 12; after all three the index is past the end and the first guard, 11, is given
    // again. No record counts as none beaten.
    return beaten < row->levelId.size() ? row->levelId[beaten] : row->levelId.front();
}

bool XiuXingModel::isPassLevelId(int chapterId, int levelId) const {
    const M_Travel::Record* record = recordOf(chapterId);
    return record && std::ranges::count(*record->gameLevel, levelId) > 0;
}

namespace {

// Reads one column of a chapter's row by member pointer; a missing row gives the empty value of
// that column's type, such as 0 or an empty list.
template <class Field>
Field ofChapter(int chapterId, Field TravelChapterRow::*field) {
    const TravelChapterRow* row = config<TravelChapterRow>().find(chapterId);
    return row ? row->*field : Field{};
}

// The same for guard levels.
template <class Field>
Field ofLevel(int levelId, Field TravelLevelRow::*field) {
    const TravelLevelRow* row = config<TravelLevelRow>().find(levelId);
    return row ? row->*field : Field{};
}

}  // namespace

int XiuXingModel::getNameId(int chapterId) {
    return ofChapter(chapterId, &TravelChapterRow::nameId);
}

int XiuXingModel::getChapterIcon(int chapterId) {
    return ofChapter(chapterId, &TravelChapterRow::chapterIcon);
}

std::string XiuXingModel::getChapterName(int chapterId) {
    return ofChapter(chapterId, &TravelChapterRow::name);
}

std::string XiuXingModel::getChapterDes(int chapterId) {
    return ofChapter(chapterId, &TravelChapterRow::des);
}

std::vector<GoodsId> XiuXingModel::getSouldisciple(int chapterId) {
    return ofChapter(chapterId, &TravelChapterRow::souldisciple);
}

std::vector<GoodsId> XiuXingModel::getSoulgoods(int chapterId) {
    return ofChapter(chapterId, &TravelChapterRow::soulgoods);
}

int XiuXingModel::getDropsId(int levelId) {
    return ofLevel(levelId, &TravelLevelRow::drops);
}

std::string XiuXingModel::getLevelDes(int levelId) {
    return ofLevel(levelId, &TravelLevelRow::levelDes);
}

int XiuXingModel::getGain(int levelId) {
    return ofLevel(levelId, &TravelLevelRow::gaine);
}

int XiuXingModel::getLevelIcon(int levelId) {
    return ofLevel(levelId, &TravelLevelRow::icon);
}

// Doesn't go through ofLevel, because a missing row must give quality 1, the column's own default,
// and not 0.
int XiuXingModel::getLevelQuality(int levelId) {
    const TravelLevelRow* row = config<TravelLevelRow>().find(levelId);
    return row ? row->quality : 1;
}

// Disciples come first, then the other goods; an id present in both lists appears twice.
std::vector<GoodsId> XiuXingModel::getDropsGood(int chapterId) {
    std::vector<GoodsId> goods = getSouldisciple(chapterId);
    const std::vector<GoodsId> others = getSoulgoods(chapterId);
    goods.insert(goods.end(), others.begin(), others.end());
    return goods;
}

GoodsAmount XiuXingModel::getConsum(int way) {
    const TravelWayRow* row = config<TravelWayRow>().find(way);
    return row ? row->cost : GoodsAmount{};
}

VipGate XiuXingModel::getVipOpenDes(int way) {
    const TravelWayRow* row = config<TravelWayRow>().find(way);
    // A way without a row or a VIP column is open to everyone and carries no level.
    if (!row || !row->vipIdx) return {};
    const int level = RechargeModel::getXiuxingOpenVip(*row->vipIdx);
    // The required level itself is enough: a gate of 5 is open at VIP 5 and closed at 4.
    return {.open = level <= model<RoleModel>().getVipLv(), .vipLevel = level};
}

GoodsAmounts XiuXingModel::getXiuxingAwards() const {
    // Adds up equal goods over all lines and chapters: 3 and 2 of the same id become one entry of
    // 5.
    std::map<GoodsId, Amount> sums;
    for (const auto& [chapterId, record] : _records) {
        if (*record.state != XiuXingConst::Stated5) continue;
        const M_Travel::ChapterLog* log = logOf(chapterId);
        // The log of a returned chapter is fetched separately, so until it arrives the chapter
        // adds nothing to the sum.
        if (!log) continue;
        for (const M_Travel::LogLine& line : *log->textList) {
            for (const Goods& goods : *line.goodsList) sums[*goods.goodsId] += *goods.count;
        }
    }
    GoodsAmounts merged;
    for (const auto& [goodsId, count] : sums) merged.push_back({goodsId, count});
    // By id already; the quality then leads.
    const BagModel& bag = model<BagModel>();
    // Puts the highest quality first. Stability matters: goods of equal quality keep the id order
    // that the map gave them.
    std::ranges::stable_sort(merged, std::greater{},
                             [&bag](const GoodsAmount& goods) { return bag.getGoodsQuality(goods.goodsId); });
    return merged;
}

// Tells whether everything is back and something can be claimed. Chapters are walked by their
// place in the list: states returned, cleared, locked give true, while returned followed by
// travelling gives false.
bool XiuXingModel::isOenKeyReward() const {
    bool returned = false;
    for (int place = 1; place <= getChapterNum(); ++place) {
        const TravelChapterRow* row = getChapterConf(place);
        const std::optional<std::int64_t> state = row ? getState(row->id) : std::nullopt;
        // The first chapter that is locked or has no row or record ends the walk, so chapters
        // after it have no say.
        if (!state || *state == XiuXingConst::Stated1) break;
        if (*state == XiuXingConst::Stated4) return false;
        returned = returned || *state == XiuXingConst::Stated5;
    }
    return returned;
}

bool XiuXingModel::isInXiuXing(GoodsId goodsId) const {
    const auto names = [goodsId](ItemId itemId, GoodsId recorded) {
        // The recorded id decides if there is one; only without it is the item looked up in the
        // bag. This is the reverse of the preference in discipleGoodsOf.
        return recorded ? recorded == goodsId : discipleGoodsOf(itemId, {}) == goodsId;
    };
    for (const auto& [chapterId, record] : _records) {
        if (isBusy(*record.state) && names(*record.itemId, *record.goodsId)) return true;
    }
    // The saved plan is checked as well, but only its entries marked as travelling; one that is
    // merely planned doesn't make its disciple busy.
    return std::ranges::any_of(_plan, [&](const M_Travel::PlanEntry& entry) {
        return *entry.state == XiuXingConst::Stated4 && names(*entry.itemId, *entry.goodsId);
    });
}

std::vector<const Item*> XiuXingModel::getDiscipleList() const {
    std::vector<const Item*> list;
    for (const Item* item : model<WishModel>().getDiscipleList(false)) {
        const GoodsId goodsId = *item->goodsId;
        // Leaves out disciples already picked in the windows as well as those away, so one
        // disciple can't be offered for two chapters at once.
        if (std::ranges::count(_picked, goodsId) > 0 || isInXiuXing(goodsId)) continue;
        list.push_back(item);
    }
    return list;
}

std::map<int, ItemId> XiuXingModel::getSchenDiscipleList() const {
    std::map<int, ItemId> planned;
    // If the plan names a chapter twice, the later entry wins.
    for (const M_Travel::PlanEntry& entry : _plan) planned[static_cast<int>(*entry.chapterId)] = *entry.itemId;
    return planned;
}

// The chapter matters only for one-key choices; a single travel has one shared choice. A chapter's
// first one-key choice creates its entry, with the time at its default of 1.
void XiuXingModel::setSelectWay(int way, bool isOneKey, int chapterId) {
    (isOneKey ? _oneKey[chapterId] : _single).way = way;
    EVENT_SELECT_WAY.fire();
}

int XiuXingModel::getSelectWay(bool isOneKey, int chapterId) const {
    if (!isOneKey) return _single.way;
    const auto found = _oneKey.find(chapterId);
    // Looks up without creating an entry, and gives the same 1 that a new entry would hold.
    return found == _oneKey.end() ? 1 : found->second.way;
}

void XiuXingModel::setSelectTime(int choice, bool isOneKey, int chapterId) {
    (isOneKey ? _oneKey[chapterId] : _single).time = choice;
    // Shares its event with the way, so a listener to that event has to read both values again.
    EVENT_SELECT_WAY.fire();
}

int XiuXingModel::getSelectTime(bool isOneKey, int chapterId) const {
    if (!isOneKey) return _single.time;
    const auto found = _oneKey.find(chapterId);
    return found == _oneKey.end() ? 1 : found->second.time;
}

void XiuXingModel::cancelGood(GoodsId goodsId) {
    // Removes one occurrence, and setSaveGood doesn't check for duplicates, so an id picked twice
    // must be cancelled twice. An id that wasn't picked changes nothing.
    if (const auto found = std::ranges::find(_picked, goodsId); found != _picked.end()) _picked.erase(found);
}

}  // namespace cloudstep
