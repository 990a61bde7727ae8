/*
 * Keeps one saved record per play and one growing log per tab, and answers the windows' questions
 * from them. Scheme replies replace records, while a run's reply is joined, has its error codes
 * adjusted, is logged and then changes the records of the plays it names. Each of the two updates
 * fires its event once, after all its rows are stored, so listeners read a finished state.
 */
#include "game/aide/assistant/aide_model.h"

#include <algorithm>

#include "game/aide/assistant/aide_const.h"
#include "game/base/goods/goods_info.h"
#include "game/stores/open/open_config.h"
#include "game/stores/role/role_model.h"
#include "pb/errors/game.h"
#include "pb/errors/guild.h"
#include "pb/errors/trave.h"
#include "pb/errors/yjzs.h"
#include "runtime/log.h"

namespace cloudstep {
namespace {

// A system without a row, or without an opening level, counts as closed. A role exactly at the
// level passes.
bool opensBy(SystemId system, int level) {
    const SystemOpenRow* row = config<SystemOpenRow>().find(system);
    return row && row->openLv && *row->openLv <= level;
}

bool bringsGoods(const M_Role::XZSRow& row) {
    return row.goodsList.has() && !row.goodsList->empty();
}

// The elements-trial rows of a reply become one, at the place of the first.
std::vector<M_Role::XZSRow> joinTrialRows(const std::vector<M_Role::XZSRow>& rows) {
    // Rows A, trial with 1 success, B, trial with 2 successes become A, trial with 3, B. The goods
    // are appended, and the first trial row's other fields, its error code among them, stand for
    // all.
    std::vector<M_Role::XZSRow> joined;
    std::optional<size_t> first;
    for (const M_Role::XZSRow& row : rows) {
        if (row.id != aideId(AideType::Xinggong)) {
            joined.push_back(row);
        } else if (!first) {
            // An index is kept and not a pointer, because later push_backs can move the rows.
            first = joined.size();
            joined.push_back(row);
        } else {
            M_Role::XZSRow& into = joined[*first];
            into.succeedTimes = *into.succeedTimes + *row.succeedTimes;
            if (bringsGoods(row)) {
                auto& goods = into.goodsList.edit();
                goods.insert(goods.end(), row.goodsList->begin(), row.goodsList->end());
            }
        }
    }
    return joined;
}

}  // namespace

std::vector<const AideRow*> AideModel::getConfs(int tab) {
    const int level = model<RoleModel>().getLv();
    return config<AideRow>().where([&](const AideRow& row) {
        return row.type == tab && row.id != aideId(AideType::XGShengji) && opensBy(row.systemType, level);
    });
}

void AideModel::updateScheme(const M_Role::SchemeData& data) {
    // Plays that the data does not name keep their records, so one saved record and a full list
    // can both come through here.
    for (const AideScheme& record : data.list) _schemeData[record.id] = record;
    EVENT_UPDATE_SCHEME.fire();
}

AideScheme AideModel::getScheme(int playId) const {
    const auto found = _schemeData.find(playId);
    return found == _schemeData.end() ? AideScheme{} : found->second;
}

void AideModel::adjustErrorCode(M_Role::XZSRow& row) {
    const int play = static_cast<int>(*row.id);
    const ErrorCode code = static_cast<ErrorCode>(*row.errorCode);
    const auto is = [&](AideType type, ErrorCode received) { return play == aideId(type) && code == received; };
    // Several plays receive the same general code, so the play and the code together choose a
    // specific one. For example, energyNotEnough becomes energyNotEnough1 for Zhengtu and
    // energyNotEnough2 for Liezhuan. Other pairs keep the code they came with.
    std::optional<ErrorCode> becomes;
    if (is(AideType::DMRenwu, GuildError::notJoinedGuild)) {
        becomes = YJZSError::notJoinedGuildTask;
    } else if (play == aideId(AideType::DMRenwu) && !bringsGoods(row)) {
        // This branch ignores the received code, so even a 0 without goods turns into a failure.
        // The guild test must come first, or a row without goods would lose its more exact reason.
        becomes = YJZSError::notGuildTaskReward;
    } else if (is(AideType::DMJuanxian, GuildError::notJoinedGuild)) {
        becomes = YJZSError::notJoinedGuildContri;
    } else if (is(AideType::Zhengtu, GameError::energyNotEnough)) {
        becomes = YJZSError::energyNotEnough1;
    } else if (is(AideType::Doufa, GameError::resourceNotEnough)) {
        becomes = YJZSError::yuanQiEnough1;
    } else if (is(AideType::RSShezhi, GameError::yuanQiEnough)) {
        becomes = YJZSError::yuanQiEnough2;
    } else if (is(AideType::RSShezhi, TraveError::notAllTravel)) {
        becomes = YJZSError::notAllTravel;
    } else if (is(AideType::Liezhuan, GameError::energyNotEnough)) {
        becomes = YJZSError::energyNotEnough2;
    }
    if (becomes) row.errorCode = *becomes;
}

void AideModel::addLog(const M_Role::XZSData& reply, int tab) {
    std::vector<AideLogRow>& log = _aideLog[tab];
    // Each row is a copy, so adjusting its code leaves the reply as it was.
    for (M_Role::XZSRow row : joinTrialRows(reply.list)) {
        const int play = static_cast<int>(*row.id);
        if (!config<AideRow>().has(play)) {
            log4ui.warn("aide: the run of tab {} names play {}, which has no row; skipped", tab, play);
            continue;
        }
        // The code is adjusted before anything reads it, so the log, the play's hook and the
        // completion test below agree.
        adjustErrorCode(row);
        AideLogRow logged{
            .id = play, .sudId = static_cast<int>(*row.sudId), .errorCode = static_cast<ErrorCode>(*row.errorCode)};
        if (row.succeedTimes.has()) logged.succeedTimes = *row.succeedTimes;
        if (bringsGoods(row)) {
            // On an event row the ids are event kinds, which must not be merged or sorted as
            // goods.
            logged.goods = AideConst::isEventRow(play, logged.sudId)
                               ? toAmounts(*row.goodsList)
                               : sortGoodsByQuality(mergeGoods(toAmounts(*row.goodsList)));
        }
        if (const AidePlay* registered = aidePlays().find(play); registered && registered->afterRun) {
            registered->afterRun(row);
        }
        // One success is enough even beside a failure code, and code 0 is enough without a count.
        // A play without a record gets one here that holds only this flag.
        if (logged.succeedTimes.value_or(0) > 0 || logged.errorCode == 0) _schemeData[play].complete = true;
        // The goods waiting on the record are dropped after every logged row, whatever its
        // outcome.
        if (const auto record = _schemeData.find(play); record != _schemeData.end()) record->second.goodsList.unset();
        log.push_back(std::move(logged));
    }
    EVENT_EXECUTE_SCHEME.fire();
}

bool AideModel::checkExecute(int tab) const {
    for (const AideRow* row : getConfs(tab)) {
        const auto record = _schemeData.find(row->id);
        if (record == _schemeData.end() || record->second.blank() || !record->second.open) continue;
        const AidePlay* registered = aidePlays().find(row->id);
        // A play that registers no count of tries is taken as able to run. One such play that is
        // switched on settles the answer.
        if (!registered || !registered->tries || registered->tries().left()) return true;
    }
    return false;
}

AidePreview AideModel::getAwardExecution(int playId) const {
    const AidePlay* registered = aidePlays().find(playId);
    if (!registered || !registered->preview || playId == aideId(AideType::XGShengji)) return {};
    // The preview works on a copy of the record, an empty one if the play has none, so it cannot
    // change the stored state.
    AidePreview preview = registered->preview(getScheme(playId));
    if (!preview.awards.empty()) preview.awards = sortGoodsByQuality(mergeGoods(preview.awards));
    return preview;
}

void AideModel::setXiuxing(const std::vector<M_Role::TravelPlan>& plan) {
    const auto record = _schemeData.find(aideId(AideType::RSShezhi));
    // Without a record for the travel play the plan is not kept here.
    if (record != _schemeData.end()) record->second.travelList = plan;
}

const std::vector<AideLogRow>& AideModel::getAideLog(int tab) const {
    // A tab never run shares this empty list, so reading a log adds no entry to the map.
    static const std::vector<AideLogRow> none;
    const auto found = _aideLog.find(tab);
    return found == _aideLog.end() ? none : found->second;
}

void AideModel::markLogShown(int tab) {
    for (AideLogRow& row : _aideLog[tab]) row.isNew = false;
}

AideScheme switchedScheme(const AideModel& aide, int playId) {
    if (!aide.hasScheme(playId)) return {.id = playId, .open = true, .times = 1, .flag = false, .extraData = 0};
    AideScheme flipped = aide.getScheme(playId);
    // A record that addLog created has no id of its own, so it is written before sending.
    flipped.id = playId;
    flipped.open = !flipped.open;
    return flipped;
}

bool isSchemeOn(const AideScheme& record) {
    // getScheme gives a blank record for an unknown play, which counts as off.
    return !record.blank() && record.open;
}

}  // namespace cloudstep
