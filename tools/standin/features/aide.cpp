// The one-key assistant: the records of its plays and the runs of a tab, each play run by its own feature.
#include "standin/features/aide.h"

#include <map>

#include "pb/errors/system.h"
#include "runtime/config.h"
#include "runtime/log.h"
#include "standin/features/role.h"
#include "standin/features/task.h"
#include "standin/registry.h"

namespace cloudstep::standin {
namespace {

// Lists, saves and runs a role's plays. Other features register a run, a pending-goods check or a
// record fill under a play's id, and the three handlers at the end look these up in one service.
// Listing lays pending goods and then fills over a copy of the role's saved records, saving
// overwrites those records, and running walks the config rows of a tab and hands each play its
// record. A run must be registered before its tab is executed, or the play is skipped with a
// warning.
struct AideState {
    std::map<int, M_Role::Scheme> records;
};

struct AidePlaysState {
    std::map<int, AidePlayRun> runs;
    // Asked while listing, under wouldAccept, so an entry must only look and change nothing.
    std::map<int, std::function<GoodsAmounts(Player&)>> pending;
    std::map<int, std::function<bool(Player&, M_Role::Scheme&)>> fills;
};

AidePlaysState& plays() {
    return service<AidePlaysState>();
}

bool playOpen(Player& player, const AideRow& row) {
    return isOpen(player, row.systemType);
}

M_Role::SchemeData schemesOf(Player& player) {
    M_Role::SchemeData reply;
    reply.list.edit();
    // A copy, so the goods and fills shown below never reach the saved records.
    std::map<int, M_Role::Scheme> shown = player.state<AideState>().records;
    for (const auto& [id, pending] : plays().pending) {
        GoodsAmounts goods;
        // A refusal here only means that nothing waits for this play; the rest of the list is
        // still built.
        if (!wouldAccept([&] { goods = pending(player); })) continue;
        if (goods.empty()) continue;
        M_Role::Scheme& record = shown[id];
        record.id = id;
        record.goodsList = toGoods(goods);
    }
    // Runs after the pending goods, so a fill sees them on the record that it is given.
    for (const auto& [id, fill] : plays().fills) {
        const auto stored = shown.find(id);
        M_Role::Scheme record = stored == shown.end() ? M_Role::Scheme{.id = id} : stored->second;
        // A play already shown stays in the list even when its fill answers false; a new record
        // needs a true.
        if (fill(player, record) || stored != shown.end()) shown[id] = record;
    }
    for (const auto& [id, record] : shown) reply.list.push_back(record);
    return reply;
}

void saveSchemes(Player& player, const M_Role::SchemeData& data) {
    // The whole list is checked before the first record is stored, so one bad record leaves the
    // saved ones as they were.
    for (const M_Role::Scheme& record : data.list) {
        require(config<AideRow>().has(*record.id), SystemError::argument);
        require(*record.times >= 0, SystemError::argument);
    }
    for (M_Role::Scheme record : data.list) {
        // Completion and goods are worked out anew on each listing, so what the client sent for
        // them is dropped.
        record.complete = {};
        record.goodsList = {};
        player.state<AideState>().records[*record.id] = record;
    }
}

// Whether the run of its tab takes the play: a play with a switch only while its record is on.
bool takesPart(const AideRow& row, const M_Role::Scheme* record) {
    if (!row.isOpen) return true;
    // A play with a switch and no saved record counts as off.
    return record && *record->open;
}

M_Role::XZSData execute(Player& player, std::int64_t tab) {
    require(tab >= AideTab::Claim && tab <= AideTab::Shop, SystemError::argument);
    M_Role::XZSData reply;
    reply.list.edit();
    AideState& state = player.state<AideState>();
    for (const AideRow& row : config<AideRow>()) {
        if (row.type != tab) continue;
        const auto stored = state.records.find(row.id);
        const M_Role::Scheme* record = stored == state.records.end() ? nullptr : &stored->second;
        if (!takesPart(row, record)) continue;
        if (!playOpen(player, row)) {
            log4misc.warn("aide: play {} is not open to the role, skipped", row.id);
            continue;
        }
        const auto run = plays().runs.find(row.id);
        if (run == plays().runs.end()) {
            log4misc.warn("aide: no feature runs play {}, skipped", row.id);
            continue;
        }
        // A play without a switch may have no saved record; it then runs with its id and one time.
        const M_Role::Scheme given = record ? *record : M_Role::Scheme{.id = row.id, .times = 1};
        try {
            for (M_Role::XZSRow& done : run->second(player, given)) reply.list.push_back(std::move(done));
        } catch (const Refusal& refusal) {
            // Only a Refusal becomes a row; other exceptions leave the loop and end the request.
            reply.list.push_back({.id = row.id, .errorCode = refusal.code, .succeedTimes = 0});
        }
    }
    return reply;
}

}  // namespace

void addAidePlay(AideType play, AidePlayRun run) {
    plays().runs[aideId(play)] = std::move(run);
}

void addAideRecordFill(AideType play, std::function<bool(Player&, M_Role::Scheme& record)> fill) {
    plays().fills[aideId(play)] = std::move(fill);
}

void addAidePending(AideType play, std::function<GoodsAmounts(Player&)> pending) {
    plays().pending[aideId(play)] = std::move(pending);
}

void addAideDailyTask(AideType play, AideDailyTask task) {
    addAidePlay(play, [play, task](Player& player, const M_Role::Scheme&) {
        const TaskRow* daily = dailyTaskOf(player, task.condIds);
        require(daily, task.notMet);
        if (*taskRecordOf(player, *daily).finish) return aideRows(play, 0, {});
        // A task complete but not yet claimed skips the act and goes straight to its claim, so
        // nothing is spent for it again.
        if (!*taskRecordOf(player, *daily).complete) {
            require(task.canAct(player), task.notMet);
            task.act(player);
        }
        // The record is read again because the act may have moved it. If one act was not enough,
        // the play reports one time and no goods.
        if (!*taskRecordOf(player, *daily).complete) return aideRows(play, 1, {});
        return aideRows(play, 1, claimForRole(player, *daily));
    });
    // The record tells the list what a run would do: ready while the task waits and can be done, done once claimed.
    addAideRecordFill(play, [task](Player& player, M_Role::Scheme& record) {
        const TaskRow* daily = dailyTaskOf(player, task.condIds);
        if (!daily) return false;
        const M_Task::TaskRecord state = taskRecordOf(player, *daily);
        record.complete = *state.finish;
        record.flag = !*state.finish && (*state.complete || task.canAct(player));
        return true;
    });
}

bool wouldAccept(const std::function<void()>& check) {
    try {
        // The check really runs and whatever it changes stays, so pass one that only reads.
        check();
        return true;
    } catch (const Refusal&) {
        return false;
    }
}

std::vector<M_Role::XZSRow> aideRows(AideType play, Amount times, const GoodsAmounts& goods, int sudId) {
    M_Role::XZSRow row{.id = aideId(play), .succeedTimes = times};
    if (sudId) row.sudId = sudId;
    if (!goods.empty()) row.goodsList = toGoods(mergeGoods(goods));
    return {row};
}

STANDIN_FEATURE(aide) {
    on(M_Role::getSchemeData, schemesOf);
    on(M_Role::setScheme, saveSchemes);
    on(M_Role::executeScheme, execute);
}

}  // namespace cloudstep::standin
