/*
 * Turns activity tables, from the local act_<actId> files or from JSON that the server sent, into
 * typed cells and rows keyed by sub-id. An ActValue settles the kind of its cell once, when built,
 * and its readers give an empty or fallback result when that kind does not fit. readActRows
 * converts server tables, while localActRows tries two caches before it builds: the LocalActTables
 * service, then the process-wide BuiltActTables under its lock. ActConfView reads rows of either
 * origin alike and acts as an empty table when it holds none.
 */
#include "game/activities/activity/activity_config.h"

#include <cmath>
#include <limits>
#include <mutex>

#include "runtime/log.h"
#include "runtime/text_format.h"

namespace cloudstep {
namespace {

// Whole numbers only: a fraction from the server reads as no number at all.
bool isWhole(const Json& cell) {
    if (!cell.isNumber()) return false;
    const double value = cell.asDouble();
    // The bound lies just under 2 to the 53rd, so a double that passes converts to int64 exactly;
    // NaN fails the equality and infinity the bound.
    return std::trunc(value) == value && std::abs(value) < 9.0e15;
}

// An empty list passes, so a cell of [] becomes an empty Numbers value and not a reward list.
bool allWhole(const Json& list) {
    for (const Json& item : list) {
        if (!isWhole(item)) return false;
    }
    return true;
}

std::optional<GoodsAmount> pairOf(const Json& cell) {
    if (cell.isArray() && cell.size() == 2 && allWhole(cell))
        return GoodsAmount{GoodsId(cell[0].asInt64()), cell[1].asInt64()};
    if (cell.isObject()) {
        const Json* goodsId = cell.find("goodsId");
        const Json* count = cell.find("count");
        if (goodsId && count && isWhole(*goodsId) && isWhole(*count)) {
            return GoodsAmount{GoodsId(goodsId->asInt64()), count->asInt64()};
        }
    }
    return std::nullopt;
}

// Rows that localActRows has already settled, by activity id; a null entry is not settled yet.
struct LocalActTables {
    std::map<int, SharedActRows> byId;
};

// What a local table's rows came to, for every client after in the process that reads the same rows, as the tables'
// shelf hands each boot while the files stay as they are: the copy of the table holds those rows, so that no rows read
// later can take their place in memory.
struct BuiltActRows {
    Table<ActivityConfRow> table;
    SharedActRows rows;
};

// The lock covers a lookup or a store but not the building between them: two threads may both miss
// and build, and the later keep stays.
class BuiltActTables {
public:
    SharedActRows find(int actId, const Table<ActivityConfRow>& table) {
        const std::lock_guard held(_lock);
        const auto found = _built.find(actId);
        if (found == _built.end() || found->second.table.begin() != table.begin()) return nullptr;
        return found->second.rows;
    }

    void keep(int actId, const Table<ActivityConfRow>& table, SharedActRows rows) {
        const std::lock_guard held(_lock);
        // emplace would leave an existing entry as it is, so the old one must go first.
        _built.erase(actId);
        _built.emplace(actId, BuiltActRows{table, std::move(rows)});
    }

private:
    std::mutex _lock;
    std::map<int, BuiltActRows> _built;
};

BuiltActTables& builtActTables() {
    static BuiltActTables built;
    return built;
}

const ActRows& noRows() {
    static const ActRows none;
    return none;
}

}  // namespace

ActValue::ActValue(const Json& cell) {
    if (cell.isNumber()) {
        if (isWhole(cell)) {
            _value = static_cast<std::int64_t>(cell.asDouble());
        } else {
            printDebug("activity cell {} is no whole number", cell.where());
        }
    } else if (cell.isBool()) {
        _value = std::int64_t{cell.asBool() ? 1 : 0};
    } else if (cell.isString()) {
        // Comes before the pair test, so [5, 10] is kept as Numbers and goods() makes a pair of it
        // when asked; the lone pair of the next branch is the object form.
        _value = cell.asString();
    } else if (cell.isArray() && allWhole(cell)) {
        Numbers numbers;
        for (const Json& item : cell) numbers.push_back(item.asInt64());
        _value = std::move(numbers);
    } else if (const std::optional<GoodsAmount> lone = pairOf(cell)) {
        _value = GoodsAmounts{*lone};
    } else if (cell.isArray()) {
        GoodsAmounts goods;
        for (const Json& item : cell) {
            const std::optional<GoodsAmount> pair = pairOf(item);
            if (!pair) {
                // One item that is no pair sends the whole cell to be read again as tuples: [[1,
                // 2], [3, 4, 5]] ends as {1, 2} and {3, 4, 5}, and the pairs gathered so far are
                // dropped.
                readTuples(cell);
                return;
            }
            goods.push_back(*pair);
        }
        _value = std::move(goods);
    }
}

// Lists of whole numbers of any length, such as the triples of a general row.
void ActValue::readTuples(const Json& cell) {
    std::vector<Numbers> tuples;
    for (const Json& item : cell) {
        if (!item.isArray() || !allWhole(item)) {
            printDebug("activity cell {} is neither numbers nor lists of them", cell.where());
            return;
        }
        Numbers& tuple = tuples.emplace_back();
        for (const Json& number : item) tuple.push_back(number.asInt64());
    }
    // Assigned only once the last item has fitted, so a cell that fails stays empty instead of
    // holding half a list.
    _value = std::move(tuples);
}

std::int64_t ActValue::number(std::int64_t fallback) const {
    const auto* value = std::get_if<std::int64_t>(&_value);
    return value ? *value : fallback;
}

ActValue::Numbers ActValue::numbers() const {
    if (const auto* list = std::get_if<Numbers>(&_value)) return *list;
    if (const auto* value = std::get_if<std::int64_t>(&_value)) return {*value};
    return {};
}

std::vector<ActValue::Numbers> ActValue::tuples() const {
    if (const auto* list = std::get_if<std::vector<Numbers>>(&_value)) return *list;
    std::vector<Numbers> tuples;
    if (const auto* goods = std::get_if<GoodsAmounts>(&_value)) {
        for (const GoodsAmount& pair : *goods) tuples.push_back({pair.goodsId.value(), pair.amount});
    }
    return tuples;
}

const std::string& ActValue::text() const {
    static const std::string none;
    const auto* value = std::get_if<std::string>(&_value);
    return value ? *value : none;
}

GoodsAmounts ActValue::goods() const {
    if (const auto* list = std::get_if<GoodsAmounts>(&_value)) return *list;
    // [5, 10] was stored as plain numbers and reads here as goods 5, amount 10; a flat list of any
    // other length gives no goods.
    if (const auto* pair = std::get_if<Numbers>(&_value); pair && pair->size() == 2) {
        return {{GoodsId((*pair)[0]), (*pair)[1]}};
    }
    return {};
}

// An absent column gives a shared empty value and adds no cell, so readers can chain on any name.
const ActValue& ActivityConfRow::operator[](std::string_view column) const {
    static const ActValue none;
    const auto found = cells.find(column);
    return found == cells.end() ? none : found->second;
}

GoodsAmounts ActivityConfRow::rewardColumns(int most) const {
    GoodsAmounts rewards;
    for (int n = 1; n <= most; ++n) {
        const ActValue& goods = (*this)[fmt::format("reward{}", n)];
        const ActValue& count = (*this)[fmt::format("count{}", n)];
        // A gap is skipped and does not end the list: with reward2 missing, reward1 and reward3
        // still come out.
        if (goods.isNumber() && count.isNumber()) rewards.push_back({GoodsId(goods.number()), count.number()});
    }
    return rewards;
}

void ActivityConfRow::read(RowReader& r) {
    r("subId", id);
    for (const Json& cell : r.json()) cells.emplace(cell.key(), ActValue(cell));
}

std::string actIconPath(std::string_view folder, const ActValue& icon, std::int64_t fallback) {
    const std::int64_t id = icon.isNumber() && icon.number() >= 0 ? icon.number() : fallback;
    return fmt::format("{}{}.png", folder, id);
}

ActRows readActRows(const Json& table, int actId) {
    ActRows rows;
    std::int64_t position = 0;
    for (const Json& cell : table) {
        // Counted before the shape check, so a skipped row still uses up its position and the
        // third entry keeps key 3.
        ++position;
        // An empty table reads as a list, and is an empty row.
        const bool emptyRow = cell.isArray() && cell.empty();
        if (!cell.isObject() && !emptyRow) {
            printDebug("act_{}: row {} is no row", actId, cell.where());
            continue;
        }
        ActivityConfRow row;
        for (const Json& field : cell) row.cells.emplace(field.key(), ActValue(field));
        const ActValue& subId = row["subId"];
        std::optional<std::int64_t> key;
        // A table of rows keyed 1 to n reads as a list: the position is the key.
        key = table.isObject() ? parseInteger(cell.key()) : std::optional<std::int64_t>(position);
        // Only an object entry whose key is no integer gets here without a key; in a list the
        // position wins over a subId cell.
        if (!key && subId.isNumber()) key = subId.number();
        if (!key || *key < std::numeric_limits<int>::min() || *key > std::numeric_limits<int>::max()) {
            printDebug("act_{}: row {} has no sub-id", actId, cell.where());
            continue;
        }
        row.id = static_cast<int>(*key);
        row.cells["subId"] = ActValue(Json(row.id));
        rows[row.id] = std::move(row);
    }
    return rows;
}

SharedActRows localActRows(int actId) {
    // A reference into the map, so each assignment to rows below also fills the cache.
    SharedActRows& rows = service<LocalActTables>().byId[actId];
    if (rows) return rows;
    const std::string name = fmt::format("act_{}", actId);
    // The empty result is stored as a non-null pointer, so later calls stop at the check above.
    if (!dbMgr().hasTable(name)) return rows = std::make_shared<const ActRows>();
    const Table<ActivityConfRow>& table = config<ActivityConfRow>(name);
    if (table.empty()) return rows = std::make_shared<const ActRows>();
    if ((rows = builtActTables().find(actId, table))) return rows;
    auto built = std::make_shared<ActRows>();
    for (const ActivityConfRow& row : table) (*built)[row.id] = row;
    rows = std::move(built);
    builtActTables().keep(actId, table, rows);
    return rows;
}

const ActRows& ActConfView::rows() const {
    return data ? *data : noRows();
}

// The pointer goes into data and lives no longer than those rows.
const ActivityConfRow* ActConfView::row(int subId) const {
    const auto found = rows().find(subId);
    return found == rows().end() ? nullptr : &found->second;
}

const ActivityConfRow& ActConfView::general() const {
    static const ActivityConfRow none{.id = -1};
    const ActivityConfRow* found = row(-1);
    return found ? *found : none;
}

}  // namespace cloudstep
