// The configuration tables, as const structs loaded on first use.
//
//     struct GoodsRow {
//         static constexpr auto table = "goods";
//         GoodsId id;
//         std::string name;
//         void read(RowReader& r) { r("id", id); r("name", name); }
//     };
//     config<GoodsRow>().at(id).name
//
// A row's `id` is a number, a StrongId, an enum or a text; its column may have any name. Rows without
// an `id` member keep the order of the file and go by their number from 1.
//
// The tables that entering the game reads can be read on another thread while the login screen waits for the
// player: a feature names them from install() with `readAhead<BreakRow>()`.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/row_reader.h"
#include "platform/services.h"

namespace cloudstep {

// A row's id, whatever its type.
struct RowKey {
    std::int64_t number = 0;
    std::string_view text;

    auto operator<=>(const RowKey&) const = default;

    template <class Id>
    static RowKey of(const Id& id) {
        if constexpr (std::is_convertible_v<const Id&, std::string_view>) {
            return {0, id};
        } else if constexpr (requires { id.value(); }) {
            return of(id.value());
        } else {
            return {static_cast<std::int64_t>(id), {}};
        }
    }
};

// All of a table that does not depend on its row type.
class TableBase {
public:
    std::size_t size() const { return _keys.size(); }
    bool empty() const { return _keys.empty(); }

protected:
    struct Key {
        std::int64_t number;
        std::string text;
    };
    // Reads a row into that place of `rows` and gives its id.
    using ReadRow = RowKey (*)(const Json& row, void* rows, std::size_t place);

    explicit TableBase(std::string_view name);
    TableBase(std::string_view name, std::vector<Json> source);
    TableBase(TableBase&&) noexcept = default;
    ~TableBase();

    // Reads every row and gives their places in id order.
    std::vector<std::size_t> readRows(ReadRow read, void* rows);
    // size() when there is no such row.
    std::size_t placeOf(RowKey key) const;
    std::size_t requirePlace(RowKey key) const;

private:
    std::string _name;
    std::vector<Json> _source;
    std::vector<Key> _keys;
};

template <class Row>
class Table : public TableBase {
public:
    Table() : Table(Row::table) {}

    explicit Table(std::string_view name) : TableBase(name) { sortRows(); }
    // From rows already read from the table's files.
    Table(std::string_view name, std::vector<Json> source) : TableBase(name, std::move(source)) { sortRows(); }
    Table(Table&&) noexcept = default;

    // Throws when there is no such row.
    template <class Id>
    const Row& at(const Id& id) const {
        return _rows[requirePlace(keyOf(id))];
    }
    template <class Id>
    const Row* find(const Id& id) const {
        const std::size_t place = placeOf(keyOf(id));
        return place < size() ? begin() + place : nullptr;
    }
    template <class Id>
    bool has(const Id& id) const {
        return find(id) != nullptr;
    }

    // The first row, in id order, that passes the test.
    template <class Test>
    const Row* findIf(Test test) const {
        for (const Row& row : *this) {
            if (test(row)) return &row;
        }
        return nullptr;
    }
    template <class Test>
    std::vector<const Row*> where(Test test) const {
        std::vector<const Row*> found;
        for (const Row& row : *this) {
            if (test(row)) found.push_back(&row);
        }
        return found;
    }

    const Row* begin() const { return _rows.get(); }
    const Row* end() const { return begin() + size(); }
    const Row& front() const { return *begin(); }
    const Row& back() const { return end()[-1]; }

private:
    template <class Id>
    static RowKey keyOf(const Id& id) {
        if constexpr (requires { typename decltype(Row::id)::ValueType; }) {
            static_assert(std::is_convertible_v<Id, decltype(Row::id)>, "this table has another kind of id");
        }
        return RowKey::of(id);
    }

    void sortRows() {
        _rows.reset(new Row[size()]());
        const std::unique_ptr<Row[]> unsorted(new Row[size()]());
        Row* target = _rows.get();
        for (const std::size_t place : readRows(&readRow, unsorted.get())) *target++ = std::move(unsorted[place]);
    }

    static RowKey readRow(const Json& json, void* rows, std::size_t place) {
        Row& row = static_cast<Row*>(rows)[place];
        readCell(json, row);
        if constexpr (requires { row.id; }) {
            return RowKey::of(row.id);
        } else {
            return RowKey::of(place + 1);
        }
    }

    std::unique_ptr<Row[]> _rows;
};

// Reads tables on a thread of its own, from when the login screen is shown, so that the frames that enter the game
// find them ready. The thread sees no service: it reads files that were found beforehand and builds tables that
// nothing else can see until the game thread takes them, so a row reader that reaches for the application fails
// there, and that table is then read on first use as any other.
class TablesAhead {
public:
    TablesAhead();
    // Waits for the table being read, and reads no more.
    ~TablesAhead();
    TablesAhead(const TablesAhead&) = delete;
    TablesAhead& operator=(const TablesAhead&) = delete;

    // In the order of their first use; those named once reading has begun are read on first use.
    template <class Row>
    void add() {
        add(typeid(Row), Row::table, [](std::string_view name, std::vector<Json> source) -> std::shared_ptr<void> {
            return std::make_shared<Table<Row>>(name, std::move(source));
        });
    }
    // Once for the application. A table that a test replaced is left to its first use.
    void start();
    // The table, waiting while it is being read. Null when it was not named, not yet reached (it is then left
    // alone), or could not be read: the caller reads it then, and meets whatever fault there is.
    template <class Row>
    std::shared_ptr<Table<Row>> take() {
        return std::static_pointer_cast<Table<Row>>(take(typeid(Row)));
    }

private:
    using Build = std::shared_ptr<void> (*)(std::string_view name, std::vector<Json> source);
    struct Shared;

    static void readAll(Shared& shared);
    void add(const std::type_info& row, std::string_view name, Build build);
    std::shared_ptr<void> take(const std::type_info& row);

    std::unique_ptr<Shared> _shared;
};

template <class Row>
void readAhead() {
    service<TablesAhead>().add<Row>();
}

template <class Row>
const Table<Row>& config() {
    Services& services = Services::current();
    if (const Table<Row>* table = services.find<Table<Row>>()) return *table;
    if (const std::shared_ptr<Table<Row>> ahead = services.get<TablesAhead>().take<Row>()) {
        return services.provide<Table<Row>>(std::move(*ahead));
    }
    return services.provide<Table<Row>>();
}

// Tables that share a row type and are chosen by name while running, as "act_10001".
template <class Row>
const Table<Row>& config(const std::string& name) {
    return service<std::map<std::string, Table<Row>>>().try_emplace(name, name).first->second;
}

// A row of a table of single values: {"id": "roleMaxLevel", "value": 100}. Throws when it is missing.
const Json& configValue(std::string_view table, std::string_view key);
const Json* findConfigValue(std::string_view table, std::string_view key);

// `commonConfig<std::vector<GoodsId>>("leadingIds")`
template <class T>
T commonConfig(std::string_view key) {
    return decode<T>(configValue("common_config", key));
}

template <class T>
T commonConfig(std::string_view key, T fallback) {
    const Json* value = findConfigValue("common_config", key);
    return value ? decode<T>(*value) : fallback;
}

// DbMgr finds the tables' files and reads and writes the client's own JSON files.
class DbMgr {
public:
    bool hasTable(std::string_view name) const;
    bool isReplaced(std::string_view name) const { return _replaced.contains(name); }
    // The files of a table, in the order in which their rows follow each other.
    static std::vector<std::string> tableFiles(std::string_view name);
    // The rows of res/config/<name>.json and of every file in res/config/<name>/.
    std::vector<Json> readTable(std::string_view name) const;
    // For tests: a JSON list that stands in for the table's files. Call it before the table's first use.
    void replaceTable(std::string_view name, std::string_view rows);

    std::optional<Json> readLocalJson(std::string_view path, bool showLog = true) const;
    bool writeLocalJson(std::string_view path, const Json& value, bool showLog = true) const;
    // A data file. It is JSON, so it is only ever data; a path without an extension gets ".json".
    std::optional<Json> readLocalTable(std::string_view path, bool showLog = true) const;

private:
    std::map<std::string, Json, std::less<>> _replaced;
};

DbMgr& dbMgr();

}  // namespace cloudstep
