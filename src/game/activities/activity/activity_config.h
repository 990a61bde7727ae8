// The rows of an activity's configuration, from its local table act_<actId> or from the server's text, and the
// order tables of the two hubs.
//
//     const ActConfView conf = model<ActivityModel>().getActConfigById(10004);
//     for (const ActivityConfRow& row : conf.rows()) if (row.subId > 0) show(row.number("params"),
//     row.rewardColumns(4));
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "game/base/goods.h"
#include "runtime/config.h"

namespace cloudstep {

// A cell of an activity row. Its kind may change from row to row of one column, so readers ask for the kind they
// expect; a cell of another kind, or none, reads as empty.
class ActValue {
public:
    using Numbers = std::vector<std::int64_t>;

    ActValue() = default;
    explicit ActValue(const Json& cell);

    // Present, whatever it holds: a `params` of 0 counts.
    bool has() const { return !std::holds_alternative<std::monostate>(_value); }
    bool isNumber() const { return std::holds_alternative<std::int64_t>(_value); }
    bool isNumbers() const { return std::holds_alternative<Numbers>(_value); }
    bool isGoods() const { return std::holds_alternative<GoodsAmounts>(_value); }
    bool isTuples() const { return std::holds_alternative<std::vector<Numbers>>(_value); }

    std::int64_t number(std::int64_t fallback = 0) const;
    // A number reads as a list of one.
    Numbers numbers() const;
    const std::string& text() const;
    // A reward list; a lone pair, [id, count] or {goodsId, count}, reads as a list of one.
    GoodsAmounts goods() const;
    // Lists of whole numbers, such as triples or stages of {bound, price}; a reward list reads as its pairs.
    std::vector<Numbers> tuples() const;

private:
    void readTuples(const Json& cell);

    std::variant<std::monostate, std::int64_t, std::string, Numbers, GoodsAmounts, std::vector<Numbers>> _value;
};

// One row of an activity's table: its sub-id, -1 for the general row, and its cells by column.
struct ActivityConfRow {
    static constexpr auto table = "act_";

    int id = 0;  // The sub-id.
    std::map<std::string, ActValue, std::less<>> cells;

    const ActValue& operator[](std::string_view column) const;
    bool has(std::string_view column) const { return (*this)[column].has(); }
    std::int64_t number(std::string_view column, std::int64_t fallback = 0) const {
        return (*this)[column].number(fallback);
    }
    const std::string& text(std::string_view column) const { return (*this)[column].text(); }
    // The pairs reward1/count1 .. rewardK/countK where both are there, in order.
    GoodsAmounts rewardColumns(int most) const;

    void read(RowReader& r);
};

// The rows of one activity by sub-id. Shared and never changed once built.
using ActRows = std::map<int, ActivityConfRow>;
using SharedActRows = std::shared_ptr<const ActRows>;

// The picture of an icon id in a folder, as "res/csbimages/main_icon/" + id + ".png". The id may come from the server:
// only a whole number of 0 or more names a file, and anything else shows the fallback's picture.
std::string actIconPath(std::string_view folder, const ActValue& icon, std::int64_t fallback);

// The rows of a table read from the server: an object or list of rows, each keyed by its sub-id.
// A row whose shape is not a row is left out with a log line.
ActRows readActRows(const Json& table, int actId);
// The local table act_<actId>, read once; empty when there is none.
SharedActRows localActRows(int actId);

// What getActConfigById gives: the rows, and the times when the server has configured the activity.
struct ActConfView {
    SharedActRows data;
    bool isRecord = false;  // From the server; else the local table alone, which has no times.
    std::optional<std::int64_t> bTime;
    std::optional<std::int64_t> eTime;

    const ActRows& rows() const;
    const ActivityConfRow* row(int subId) const;
    // The general row, or an empty one.
    const ActivityConfRow& general() const;
};

// The order of the tabs in the daily and the limited hub.
struct ActDailyConfRow {
    static constexpr auto table = "act_daily_conf";

    int id = 0;  // The activity.
    int index = 0;

    void read(RowReader& r) {
        r("id", id);
        r("index", index);
    }
};

struct ActLimitConfRow {
    static constexpr auto table = "act_limit_conf";

    int id = 0;
    std::optional<int> index;

    void read(RowReader& r) {
        r("id", id);
        r.optional("index", index);
    }
};

}  // namespace cloudstep
