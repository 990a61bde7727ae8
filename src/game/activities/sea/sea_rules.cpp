/*
 * Reads an activity's local table into rankings, thresholds and clue rewards, and derives the day,
 * figures, tabs and order that are shown from the server's state. State figures are taken by
 * position in extraData: 0 is the day, 3 the clues and 4 the total. A missing state is accepted
 * throughout and leads to defaults.
 */
#include "game/activities/sea/sea_rules.h"

#include <algorithm>

#include "runtime/log.h"
#include "runtime/server_time.h"

namespace cloudstep {
namespace {

std::int64_t figureAt(const ActivityState* state, std::size_t position) {
    return state && state->extraData.size() > position ? state->extraData[position] : 0;
}

}  // namespace

std::int64_t SeaRows::threshold(int type) const {
    // An unknown type gets 1, the same as a type for which the table sets no threshold.
    if (type < 1 || type > kSeaTypes) return 1;
    return thresholds[static_cast<std::size_t>(type - 1)];
}

SeaRows readSeaRows(int actId) {
    // The lists and maps filled below point into this table, so it is kept in the same struct.
    SeaRows read{.table = localActRows(actId)};
    const SharedActRows& table = read.table;
    // Key -1 holds the thresholds, one triple for each type in order, with the value third. A
    // short or missing triple leaves that type at 1.
    if (const auto general = table->find(-1); general != table->end()) {
        const auto triples = general->second["params"].tuples();
        for (std::size_t t = 0; t < std::min<std::size_t>(triples.size(), kSeaTypes); ++t) {
            if (triples[t].size() >= 3) read.thresholds[t] = triples[t][2];
        }
    }
    // The rank rows run from key 1 without a gap.
    for (int key = 1;; ++key) {
        const auto found = table->find(key);
        if (found == table->end()) break;
        const ActivityConfRow& row = found->second;
        const int type = static_cast<int>(row.number("type"));
        const auto ranks = row["params"].numbers();
        if (type < 1 || type > kSeaTypes || ranks.empty()) {
            // A bad row is logged and skipped; the rows after it are still read.
            logw("sea treasure: rank row {} of {} has no type or ranks", key, actId);
            continue;
        }
        read.rankList[type].push_back(&row);
        // Params 4 and 10 cover ranks 4 to 10, and a lone 3 covers rank 3. The cap of 1000 beyond
        // the first rank keeps a huge range from flooding the map: 1 to 5000 stops at 1001.
        const std::int64_t last = std::min<std::int64_t>(ranks.size() > 1 ? ranks[1] : ranks[0], ranks[0] + 1000);
        // Where ranges overlap, the row with the higher key wins.
        for (std::int64_t rank = ranks[0]; rank <= last; ++rank) read.rankMap[type][rank] = &row;
    }
    for (const auto& [subId, row] : *table) {
        if (row.number("type") == 4 && row["params"].isNumber() && row.number("reward1") > 0) {
            read.clueRows.push_back(&row);
        }
    }
    return read;
}

std::vector<const SeaClueRow*> seaClueSources(int actId) {
    std::vector<const SeaClueRow*> rows;
    for (const SeaClueRow& row : config<SeaClueRow>(actId == kSea ? "dhmb_clue_config" : "xkfdhmb_clue_config")) {
        rows.push_back(&row);
    }
    std::ranges::stable_sort(rows, {}, &SeaClueRow::id);
    return rows;
}

int chooseSeaActivity(const ActivityModel& acts) {
    // The second activity is returned without checking that it has a state, so callers must still
    // test for one.
    return acts.getLimitDataById(kSea) ? kSea : kSeaTwo;
}

int seaDay(const ActivityState* state) {
    // No state, or a 0, counts as day 1, and anything above 3 as day 3.
    return static_cast<int>(std::clamp<std::int64_t>(figureAt(state, 0), 1, 3));
}

std::int64_t seaClues(const ActivityState* state) {
    return figureAt(state, 3);
}

std::optional<std::int64_t> seaTotalFigure(const ActivityState* state) {
    // An absent figure is told apart from 0, so that seaOwnFigure() can fall back on the ranking.
    if (!state || state->extraData.size() <= 4) return std::nullopt;
    return state->extraData[4];
}

RankType seaRankType(int type) {
    switch (type) {
        case 1: return RankType::DHMB_DAY1;
        case 2: return RankType::DHMB_DAY2;
        default: return RankType::DHMB_DAY3;
    }
}

std::vector<SeaTab> seaWindowTabs(int day) {
    switch (day) {
        case 1: return {{1, "today"}, {3, "total"}};
        case 2: return {{2, "today"}, {1, "yesterday"}, {3, "total"}};
        // On the last day the window starts with the total ranking, while the full ranking below
        // keeps it at the end.
        default: return {{3, "total"}, {2, "yesterday"}, {1, "before"}};
    }
}

std::vector<SeaTab> seaRankTabs(int day) {
    switch (day) {
        case 1: return {{1, "今天"}, {3, "总榜"}};
        case 2: return {{2, "今天"}, {1, "昨天"}, {3, "总榜"}};
        default: return {{2, "昨天"}, {1, "前天"}, {3, "总榜"}};
    }
}

std::size_t seaQualifying(const std::vector<M_Rank::RankRow>& rows, std::int64_t threshold) {
    return static_cast<std::size_t>(
        std::ranges::count_if(rows, [threshold](const M_Rank::RankRow& row) { return row.sortKey > threshold; }));
}

std::string seaOwnFigure(int type, int day, const ActivityState* state, const std::vector<M_Rank::RankRow>& rows,
                         std::optional<int> rank) {
    // The total ranking counts only from day 3; before that the figure is 0 whatever the state
    // holds.
    if (type == 3 && day < 3) return "0";
    if (type == 3) {
        if (const std::optional<std::int64_t> figure = seaTotalFigure(state)) return std::to_string(*figure);
    }
    // Ranks start at 1, so rank 1 reads rows[0]. A rank outside the rows received gives 0.
    if (rank && *rank >= 1 && *rank <= std::ssize(rows)) return std::to_string(*rows[*rank - 1].sortKey);
    return "0";
}

std::vector<const ActivityConfRow*> seaClueOrder(const std::vector<const ActivityConfRow*>& rows,
                                                 const ActivityState* state) {
    std::vector<const ActivityConfRow*> sorted = rows;
    std::ranges::stable_sort(sorted, {}, [state](const ActivityConfRow* row) {
        const bool claimed = state && state->subList->contains(row->id);
        // False sorts before true, so claimed rows go last: ids 1 (claimed), 2 and 3 come out as
        // 2, 3, 1.
        return std::pair(claimed, row->id);
    });
    return sorted;
}

}  // namespace cloudstep
