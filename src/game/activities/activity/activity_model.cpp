/*
 * Keeps the role's daily and limited activities, their configuration and a few side stores, and
 * tells listeners when these change. Replies and pushes enter through the update methods, which
 * first write the maps and then call fireAct, so a listener that reads the model back finds the
 * new state. State and configuration arrive separately and are held apart: some open tests read
 * the state, others only the configured end time. The hub lists, the god road and the drops are
 * worked out afresh at each call from these maps, the tables and the server time.
 */
#include "game/activities/activity/activity_model.h"

#include <algorithm>

#include "game/activities/activity/activity_text.h"
#include "game/base/disciple/disciple_pictures.h"
#include "game/base/goods/bag_config.h"
#include "game/base/goods/goods_info.h"
#include "game/stores/role/role_model.h"
#include "platform/fault.h"
#include "runtime/log.h"
#include "runtime/server_time.h"

namespace cloudstep {
namespace {

using namespace ActivityConst;

constexpr int kFirstRecharge = 10001;
constexpr int kSecondRecharge = 10015;
constexpr int kActivityModelShare = 10012;
constexpr int kLoginYuanbao = 10003;
constexpr int kActivityModelGodRoad = 10010;
constexpr int kFumanActivity = 20013;
// Left out of the daily hub while listing.noRecharge() holds; the list below does the same for the
// limited hub.
constexpr int kNoRechargeDaily[]{10001, 10006, 10007, 10015};
constexpr int kNoRechargeLimit[]{20024, 20025};
constexpr std::int64_t kFumanLastDay = 86400;

// A position past the end reads as the fallback, so a row whose extraData is empty has an end time
// of 0.
std::int64_t at(const std::vector<std::int64_t>& list, std::size_t position, std::int64_t fallback = 0) {
    return position < list.size() ? list[position] : fallback;
}

template <class T>
const T* findIn(const std::map<int, T>& map, int key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

}  // namespace

// Events exist from the start for the ids of both lists and no others. Each sits behind its own
// pointer and is never removed here, so a reference handed out by EVENT_ACT stays good while the
// model lives.
ActivityModel::ActivityModel() {
    for (const ActCode& entry : DailyIds) _events[{ActKind::Daily, entry.actId}] = std::make_unique<ActEvents>();
    for (const ActCode& entry : LimitIds) _events[{ActKind::Limit, entry.actId}] = std::make_unique<ActEvents>();
}

ActivityModel::~ActivityModel() = default;

Event<ActivityState>& ActivityModel::EVENT_ACT(ActEventKey key) {
    const auto found = _events.find(key);
    // Asking for an event of an unlisted id is a caller's mistake and ends in fail. fireAct only
    // logs such an id, since there it can come from the server.
    if (found == _events.end()) fail("no activity event for id {}", key.actId);
    return found->second->pages;
}

Event<ActivityState>& ActivityModel::redDotEvent(ActEventKey key) {
    const auto found = _events.find(key);
    if (found == _events.end()) fail("no activity event for id {}", key.actId);
    return found->second->redDots;
}

// With pagesToo false only the badge rules run again. Callers use that when data holds just the
// id, with no pushed state for a page to read.
void ActivityModel::fireAct(ActEventKey key, const ActivityState& data, bool pagesToo) {
    const auto found = _events.find(key);
    if (found == _events.end()) return printDebug("activity {} is known to no list; its event is dropped", key.actId);
    ActEvents& events = *found->second;
    events.redDots.fire(data);
    if (pagesToo) events.pages.fire(data);
}

void ActivityModel::updateActsData(const M_Activity::Acts& reply) {
    // The reply replaces everything: an activity it lacks is gone afterwards. That is why the
    // events below go to every listed id and not only to the ids in the reply.
    _daily.clear();
    _limit.clear();
    for (const auto& [actId, state] : *reply.dailyActs) _daily[static_cast<int>(actId)] = state;
    for (const auto& [actId, state] : *reply.limitTimeActs) _limit[static_cast<int>(actId)] = state;
    // The red dots look again at every activity; pages hear of their own pushes.
    for (const ActCode& entry : LimitIds) fireAct({ActKind::Limit, entry.actId}, {.actId = entry.actId}, false);
    for (const ActCode& entry : DailyIds) fireAct({ActKind::Daily, entry.actId}, {.actId = entry.actId}, false);
}

void ActivityModel::updateDailyData(const ActivityState& pushed) {
    const int actId = static_cast<int>(pushed.actId);
    // An activity not yet held is stored whole. For a known one only the fields that were sent are
    // taken over, so a push with extraData alone leaves the rows as they were.
    auto [stored, isNew] = _daily.try_emplace(actId, pushed);
    if (!isNew) {
        ActivityState& state = stored->second;
        // The daily rows are replaced as a set, while updateLimitData merges them. With rows 1 and
        // 2 stored and a push of row 2, a daily activity keeps only row 2, a limited one keeps row
        // 1 and the new row 2.
        if (pushed.subList.has()) state.subList = pushed.subList;
        if (pushed.extraData.has()) state.extraData = pushed.extraData;
        if (pushed.goodsList.has()) state.goodsList = pushed.goodsList;
    }
    fireAct({ActKind::Daily, actId}, pushed);
}

void ActivityModel::updateLimitData(const ActivityState& pushed) {
    // A push without an id would otherwise be filed under a default key.
    if (!pushed.actId.has()) return;
    const int actId = static_cast<int>(pushed.actId);
    auto [stored, isNew] = _limit.try_emplace(actId, pushed);
    if (!isNew) {
        ActivityState& state = stored->second;
        for (const auto& [subId, sub] : *pushed.subList) state.subList.edit()[subId] = sub;
        if (pushed.extraData.has()) state.extraData = pushed.extraData;
        if (pushed.goodsList.has()) state.goodsList = pushed.goodsList;
    }
    fireAct({ActKind::Limit, actId}, pushed);
}

// The push does not say which kind it is for, so the maps decide, limited first. An id held in
// neither is logged and dropped: this path never creates an activity. Daily rows are merged one by
// one here, unlike in updateDailyData.
void ActivityModel::updateActsSub(const ActivityState& pushed) {
    const int actId = static_cast<int>(pushed.actId);
    if (_limit.contains(actId)) return updateLimitData(pushed);
    const auto stored = _daily.find(actId);
    if (stored == _daily.end()) return printDebug("synSubData {} 没更新到数据!!!", actId);
    ActivityState& state = stored->second;
    if (pushed.extraData.has()) state.extraData = pushed.extraData;
    for (const auto& [subId, sub] : *pushed.subList) {
        auto& rows = state.subList.edit();
        const auto old = rows.find(subId);
        // The comparison must come before the row is overwritten below. A row seen for the first
        // time is not noted, only a known one whose complete value changes. The note holds the new
        // value and stays until clearNewOpenTab.
        if (isSmsd(actId) && old != rows.end() && old->second.complete != sub.complete) {
            _smsdNew[actId][static_cast<int>(subId)] = *sub.complete;
        }
        rows[subId] = sub;
    }
    fireAct({ActKind::Daily, actId}, pushed);
}

// Flag 1 begins the listed activities and flag 2 ends them. Any other flag changes no record, yet
// EVENT_LIMIT_MAIN still fires.
void ActivityModel::updateLimitState(std::int64_t flag, const std::map<std::int64_t, ActivityState>& list) {
    for (const auto& [actId, state] : list) {
        const int id = static_cast<int>(actId);
        if (flag == 1) {
            _limit[id] = state;
        } else if (flag == 2) {
            _limit.erase(id);
            // IsLimtOpenActivity goes by the configured end time alone, so erasing the state would
            // not close the activity. The configured rows stay.
            if (const auto record = _conf.find(id); record != _conf.end()) record->second.eTime.reset();
        }
    }
    // An event that begins or ends reruns its red-dot rule, which then lights or puts out its badges.
    if (flag == 1 || flag == 2) {
        // A second pass, so that a rule which looks at several activities finds the whole list
        // applied already.
        for (const auto& entry : list) {
            const int id = static_cast<int>(entry.first);
            if (const std::optional<ActKind> kind = kindOf(id)) fireAct({*kind, id}, {.actId = id}, false);
        }
    }
    EVENT_LIMIT_MAIN.fire();
}

void ActivityModel::updateActsConf(const std::map<std::int64_t, M_Activity::ConfRecord>& list) {
    for (const auto& [key, sent] : list) {
        const int actId = static_cast<int>(key);
        // Each record is built from nothing and replaces the old one whole; it is not merged with
        // what was held.
        ActivityConfRecord record;
        if (sent.bTime.has()) record.bTime = *sent.bTime;
        if (sent.eTime.has()) record.eTime = *sent.eTime;
        if (sent.data.has()) {
            const ActTextResult parsed = readActText(*sent.data);
            if (parsed.table) {
                record.data = std::make_shared<const ActRows>(readActRows(*parsed.table, actId));
            } else {
                // Text that cannot be read leaves data null, so getActConfigById turns to the
                // local table, while the times from the same record still count.
                printErr("updateActsConf load failed: {}", parsed.error);
            }
        }
        const ActivityConfRecord* old = findIn(_conf, actId);
        // This has to be settled before the assignment below, which overwrites what old points to.
        // Rows that arrive count as a change without being compared; a time counts only if it was
        // sent and differs. A repeat of the same end time without rows therefore fires nothing.
        const bool changed = !old || record.data || (sent.bTime.has() && old->bTime != record.bTime) ||
                             (sent.eTime.has() && old->eTime != record.eTime);
        _conf[actId] = std::move(record);
        if (!changed) continue;
        if (const std::optional<ActKind> kind = kindOf(actId)) fireAct({*kind, actId}, {.actId = actId}, false);
        EVENT_RED_ACTS_CONF.fire(actId);
    }
}

// Only announces the id; the records stay. cleardAilyData is the one that erases.
void ActivityModel::clearActivity(int actId) {
    EVENT_CLEAR_ACTIVITY.fire(actId);
}

void ActivityModel::cleardAilyData(int actId) {
    // The erase comes first, so the badge rule runs against a model without the activity.
    // EVENT_SHOUCHONG_CLEAR fires for whatever id was given, even if nothing was held.
    const bool held = _daily.erase(actId) > 0;
    if (held && kindOf(actId) == ActKind::Daily) fireAct({ActKind::Daily, actId}, {.actId = actId}, false);
    EVENT_SHOUCHONG_CLEAR.fire();
}

// Stores nothing: the claim only passes through to the listeners.
void ActivityModel::setReOperateCall(const ActivityClaim& claim) {
    EVENT_GET_REWARD.fire(claim);
}

// The pointer leads into the map and dies with its entry, at the latest when updateActsData clears
// the map. Fetch it again after an update and do not keep it.
const ActivityState* ActivityModel::getDailyDataById(int actId) const {
    return findIn(_daily, actId);
}

const ActivityState* ActivityModel::getLimitDataById(int actId) const {
    return findIn(_limit, actId);
}

const ActivityConfRecord* ActivityModel::getConfRecord(int actId) const {
    return findIn(_conf, actId);
}

ActConfView ActivityModel::getActConfigById(int actId) const {
    const ActivityConfRecord* record = getConfRecord(actId);
    // Without a record the view has local rows, no times and isRecord false. With a record that
    // has no rows, the local rows are joined with the server's times.
    if (!record) return {.data = localActRows(actId)};
    return {.data = record->data ? record->data : localActRows(actId),
            .isRecord = true,
            .bTime = record->bTime,
            .eTime = record->eTime};
}

bool ActivityModel::IsDailyOpenActivity(int actId) const {
    const ActivityState* state = getDailyDataById(actId);
    return state && !state->blank();
}

bool ActivityModel::IsLimtOpenActivity(int actId) const {
    const ActivityConfRecord* record = getConfRecord(actId);
    // The end second itself still counts: with eTime 1000 the activity is open at 1000 and closed
    // at 1001. Without an end time it is closed. Whether a state is held plays no part.
    return record && record->eTime && serverTime().getTime() <= *record->eTime;
}

bool ActivityModel::isOpenBigpacks(int actId) const {
    const ActivityState* state = getLimitDataById(actId);
    return state && !state->blank();
}

bool ActivityModel::isOpenSmsd() const {
    const std::int64_t now = serverTime().getTime();
    for (const auto& [actId, tab] : SmsdList) {
        const ActivityState* state = getDailyDataById(actId);
        if (!state) continue;
        for (const auto& [subId, sub] : *state->subList) {
            const std::int64_t endTime = at(sub.extraData, 0);
            // An end time of 0, or none, counts as open even for a finished row. Otherwise the row
            // must be unfinished and its end still ahead: {500} at time 400 is open only while
            // finish is false.
            if (endTime == 0 || (!sub.finish && now < endTime)) return true;
        }
    }
    return false;
}

bool ActivityModel::isHaveShouChong() const {
    // Asks the hub list and not the map, so the answer is also false when the listing switches or
    // the order table keep the activity out.
    return std::ranges::count(getDailyActLs(), kFirstRecharge) > 0;
}

bool ActivityModel::isOpenSecondFlush() const {
    const ActivityState* state = getDailyDataById(kSecondRecharge);
    if (!state || state->extraData.size() < 2) return false;
    // Both conditions must hold: {1, 5} is open, {2, 5} and {1, 0} are not.
    return state->extraData[1] > 0 && state->extraData[0] < 2;
}

bool ActivityModel::IsVisibleFuManReward(int actId) const {
    if (!IsLimtOpenActivity(actId)) return false;
    // The test above has shown that the record and its end time exist. The reward goes a day
    // before the end: with eTime 200000 it is last visible at 113599.
    return serverTime().getTime() < *getConfRecord(actId)->eTime - kFumanLastDay;
}

std::vector<int> ActivityModel::getDailyActLs() const {
    const auto& order = config<ActDailyConfRow>();
    std::vector<int> listed;
    for (const auto& [actId, state] : _daily) {
        // This also guards the sort below, whose order.at needs a row for every listed id.
        if (!order.has(actId)) continue;
        if (actId == kActivityModelShare && !listing.isIos()) continue;
        // Together with the line above, the share activity shows only on iOS outside review, while
        // the login one is hidden only on iOS during review.
        if (listing.isIos() && listing.inReview() && (actId == kActivityModelShare || actId == kLoginYuanbao)) continue;
        if (listing.noRecharge() && std::ranges::count(kNoRechargeDaily, actId) > 0) continue;
        listed.push_back(actId);
    }
    // The map runs by rising id and the sort is stable, so activities with the same index stay in
    // id order.
    std::ranges::stable_sort(listed, {}, [&order](int actId) { return order.at(actId).index; });
    return listed;
}

std::vector<int> ActivityModel::getLimitActLs() const {
    const auto& order = config<ActLimitConfRow>();
    std::vector<int> listed;
    for (const auto& [actId, state] : _limit) {
        if (listing.noRecharge() && std::ranges::count(kNoRechargeLimit, actId) > 0) continue;
        listed.push_back(actId);
    }
    // An activity that the order table lacks comes last.
    const auto place = [&order](int actId) {
        const ActLimitConfRow* row = order.find(actId);
        return row && row->index ? *row->index : std::numeric_limits<int>::max();
    };
    std::ranges::stable_sort(listed, {}, place);
    return listed;
}

std::vector<int> ActivityModel::getLimitActsBeside() const {
    std::vector<int> listed = getLimitActLs();
    // Removes the activities for which LimitRes gives null; the tab order of the rest is kept.
    std::erase_if(listed, [](int actId) { return LimitRes(actId) == nullptr; });
    return listed;
}

bool ActivityModel::isGetReward(int subId, const std::map<std::int64_t, ActivitySubState>& subList) {
    const auto found = subList.find(subId);
    return found != subList.end() && found->second.finish;
}

// Only a lookup, despite its name, and only among the limited activities. Null means that either
// the activity or the row is not held.
const ActivitySubState* ActivityModel::setSubData(int actId, int subId) const {
    const ActivityState* state = getLimitDataById(actId);
    if (!state) return nullptr;
    const auto found = state->subList.find(subId);
    return found == state->subList.end() ? nullptr : &found->second;
}

std::string ActivityModel::getMainIcon(std::optional<std::int64_t> iconId) {
    constexpr std::int64_t kDefault = 6509;
    return actIconPath("res/csbimages/main_icon/", iconId ? ActValue(Json(*iconId)) : ActValue(), kDefault);
}

std::string ActivityModel::getDiscipleIcon(GoodsId goodsId) {
    return getIconById(goodsId, MODEL_ICON_TYPE::PAINTING);
}

std::vector<int> ActivityModel::getFirstFlushSceneId() {
    return commonConfig<std::vector<int>>("firstFlushSceneId");
}

GoodsId ActivityModel::getYinLingGoodsId() {
    return commonConfig<GoodsId>("yinLingGoodsId");
}

GoodsId ActivityModel::getJinLingGoodsId() {
    return commonConfig<GoodsId>("jinLingGoodsId");
}

std::string ActivityModel::getFuManDes() {
    return commonConfig<std::string>("fuManDes");
}

// Sorts the held rows into running pages and others, then adds a preview of pages that the role's
// level does not reach yet. Held rows without a configuration row are skipped.
GodRoadData ActivityModel::getGodRoadData() const {
    GodRoadData road;
    const ActConfView conf = getActConfigById(kActivityModelGodRoad);
    const auto isPage = [](const ActivityConfRow& row) {
        return row.number("type") == static_cast<int>(FSZL_SUB_TYPE::PAGE);
    };
    const std::int64_t now = serverTime().getTime();
    if (const ActivityState* state = getDailyDataById(kActivityModelGodRoad)) {
        for (const auto& [subId, sub] : *state->subList) {
            const ActivityConfRow* row = conf.row(static_cast<int>(subId));
            if (!row) continue;
            // The first extraData value is the page's end time. A page whose end has passed goes
            // to others, along with the rows that are not pages.
            if (isPage(*row) && now < at(sub.extraData, 0)) {
                road.pages.push_back(sub);
            } else {
                road.others[static_cast<int>(subId)] = sub;
            }
        }
    }
    std::vector<const ActivityConfRow*> locked;
    const int level = model<RoleModel>().getLv();
    for (const auto& [subId, row] : conf.rows()) {
        if (isPage(row) && row.number("levelLimit") > level) locked.push_back(&row);
    }
    std::ranges::stable_sort(locked, {}, [](const ActivityConfRow* row) { return row->number("levelLimit"); });
    // Two locked pages are previewed when none is running, otherwise one, and never more than
    // there are. At level 30 with pages locked until 60, 40 and 50, the preview is 40 and 50, or
    // just 40 beside a running page.
    const std::size_t shown = std::min<std::size_t>(road.pages.empty() ? 2 : 1, locked.size());
    for (std::size_t i = 0; i < shown; ++i) road.pages.push_back({.subId = locked[i]->id, .extraData = {0}});
    // The previews were appended at the end; this puts them in their place by subId among the
    // running pages.
    std::ranges::stable_sort(road.pages, {}, [](const ActivitySubState& page) { return *page.subId; });
    return road;
}

GoodsAmounts ActivityModel::getActivityDrops(ExtraDropType dropType) const {
    if (!IsVisibleFuManReward(kFumanActivity)) return {};
    const ActConfView conf = getActConfigById(kFumanActivity);
    const ActivityConfRow* general = conf.row(-1);
    // Row -1 holds the activity's general settings, here the lowest level that gets drops. It may
    // be the server's row, and without a levelLimit there are no drops.
    if (!general || !general->has("levelLimit") || general->number("levelLimit") > model<RoleModel>().getLv()) {
        return {};
    }
    // The drop id is read from the local table even when the server sent rows of its own. Type 3,
    // for example, reads exDrop_3, and a value that is not a number gives no drops.
    const auto local = localActRows(kFumanActivity);
    const auto row = local->find(-1);
    if (row == local->end()) return {};
    const ActValue& dropId = row->second[fmt::format("exDrop_{}", static_cast<int>(dropType))];
    if (!dropId.isNumber()) return {};
    return getDropGoods(static_cast<int>(dropId.number()));
}

void ActivityModel::setActBuyNum(const M_Activity::BuyNum& reply) {
    // A reply may carry just one of the counts; the other keeps its last value. Listeners get the
    // reply itself, not the merged record.
    if (reply.totalBuyNum.has()) _buyNum.totalBuyNum = reply.totalBuyNum;
    if (reply.roleBuyNum.has()) _buyNum.roleBuyNum = reply.roleBuyNum;
    EVENT_UPDATE_BUY_NUM.fire(reply);
}

void ActivityModel::setShareBackData(int subId) {
    if (const auto state = _daily.find(kActivityModelShare); state != _daily.end()) {
        auto& rows = state->second.subList.edit();
        // Set and not added to, so sharing again leaves it at 1. The event below fires even when
        // the row is not held.
        if (const auto row = rows.find(subId); row != rows.end()) row->second.joinTimes = 1;
    }
    fireAct({ActKind::Daily, kActivityModelShare}, {.actId = kActivityModelShare});
}

void ActivityModel::setCSBZLog(std::vector<M_Activity::LogRow> all, std::vector<M_Activity::LogRow> own) {
    const auto precious = [](const std::vector<M_Activity::LogRow>& rows) {
        std::vector<CsbzLogLine> lines;
        for (const M_Activity::LogRow& row : rows) {
            for (const Goods& goods : row.goodsList) {
                const GoodsRow* conf = getGoodsCfgById(goods.goodsId);
                // Goods of quality 4 and up pass; 3 and below, and goods without a configuration
                // row, are dropped. A log row with several precious goods gives a line for each,
                // and the quality stored in the line is the log row's own.
                if (!conf || conf->quality <= 3) continue;
                lines.push_back({.goodList = {goods.goodsId, goods.count},
                                 .cTime = row.cTime,
                                 .nickname = row.nickname,
                                 .quality = static_cast<int>(row.quality)});
            }
        }
        return lines;
    };
    // Position 0 holds everyone's finds and position 1 the role's own, both in the order the rows
    // came.
    _csbzLog = {precious(all), precious(own)};
    EVENT_GET_CSBZ_LOG.fire(20014);
}

void ActivityModel::setResourceRecoverData(const M_ResourceRecover::RecoverLists& reply) {
    _recover = reply;
    EVENT_UPDATE_RES_RECOVER.fire();
}

namespace {

// Works on a copy, so the stored lists keep the server's order. Rows with times left come first,
// then by recoverType: type 1 with 2 of 2 used, type 5 with 1 of 3 and type 2 with 0 of 1 come out
// as 2, 5, 1.
std::vector<M_ResourceRecover::RecoverRow> recoverOrder(std::vector<M_ResourceRecover::RecoverRow> rows) {
    std::ranges::stable_sort(rows, {}, [](const M_ResourceRecover::RecoverRow& row) {
        return std::pair(row.times - row.costTimes > 0 ? 0 : 1, *row.recoverType);
    });
    return rows;
}

}  // namespace

std::vector<M_ResourceRecover::RecoverRow> ActivityModel::getRRDataYeaterday() const {
    return recoverOrder(_recover.lastRecoverList);
}

std::vector<M_ResourceRecover::RecoverRow> ActivityModel::getRRDataYeaterdayBefore() const {
    return recoverOrder(_recover.byRecoverList);
}

}  // namespace cloudstep
