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
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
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

class TableShelf;

// All of a table that does not depend on its row type.
class TableBase {
public:
    std::size_t size() const { return _keys->size(); }
    bool empty() const { return _keys->empty(); }

protected:
    struct Key {
        std::int64_t number;
        std::string text;
    };
    // Reads a row into that place of `rows` and gives its id.
    using ReadRow = RowKey (*)(const Json& row, void* rows, std::size_t place);
    // What loading needs of the row type, as plain functions: a table costs the compiler these few small ones for each
    // row type, where the arrays and their shared ownership, made in its constructor, cost it a hundred.
    struct RowKind {
        // `count` value-initialised rows, and their release.
        void* (*make)(std::size_t count);
        void (*release)(void* rows);
        // to[rank] = std::move(from[place])
        void (*move)(void* from, std::size_t place, void* to, std::size_t rank);
        ReadRow read;
    };

    // Takes the rows of a table of this row type that was read from the same files before, if the shelf has them.
    TableBase(std::string_view name, const std::type_info& rowType);
    ~TableBase();

    // The rows taken from the shelf or kept, in id order; null until then.
    const void* rows() const { return _rows.get(); }
    // Reads every row, keeps them sorted by id and shelves them for the next scope that reads the same files.
    void load(const RowKind& kind);
    // size() when there is no such row.
    std::size_t placeOf(RowKey key) const;
    std::size_t requirePlace(RowKey key) const;

private:
    // Reads every row into `rows` and gives their places in id order.
    std::vector<std::size_t> readRows(ReadRow read, void* rows);

    std::string _name;
    const std::type_info& _rowType;
    // The files' paths and stamps, where all were the package's own, to shelve the rows under.
    std::vector<std::pair<std::string, std::string>> _files;
    std::vector<Json> _source;
    std::shared_ptr<const std::vector<Key>> _keys;
    std::shared_ptr<const void> _rows;

    friend class TableShelf;
};

template <class Row>
class Table : public TableBase {
public:
    Table() : Table(Row::table) {}

    explicit Table(std::string_view name) : TableBase(name, typeid(Row)) {
        if (!rows()) load({&makeRows, &releaseRows, &moveRow, &readRow});
        _rows = static_cast<const Row*>(rows());
    }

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

    const Row* begin() const { return _rows; }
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

    static void* makeRows(std::size_t count) { return new Row[count](); }
    static void releaseRows(void* rows) { delete[] static_cast<Row*>(rows); }
    static void moveRow(void* from, std::size_t place, void* to, std::size_t rank) {
        static_cast<Row*>(to)[rank] = std::move(static_cast<Row*>(from)[place]);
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

    const Row* _rows = nullptr;
};

template <class Row>
const Table<Row>& config() {
    return service<Table<Row>>();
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
    // The rows of res/config/<name>.json and of every file in res/config/<name>/.
    std::vector<Json> readTable(std::string_view name) const;
    // The paths and texts of the table's files, or nothing for a table that a test replaced.
    std::optional<std::vector<std::pair<std::string, std::string>>> readTableFiles(std::string_view name) const;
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

// The tables read before, by their row type and their files' stamps, so that a scope that reads a table again from the
// same files of the package, as an application booted again does, takes the rows made before instead of reading and
// parsing them again. It keeps the latest of each table's versions. Rows are const, so scopes on any thread may share
// them.
class TableShelf {
public:
    TableShelf();
    ~TableShelf();
    TableShelf(const TableShelf&) = delete;
    TableShelf& operator=(const TableShelf&) = delete;

private:
    struct Shelved;

    // Fills the table's keys and rows where it holds them for the same files.
    bool take(TableBase& table) const;
    void put(const TableBase& table);

    std::unique_ptr<Shelved> _shelved;

    friend class TableBase;
};

}  // namespace cloudstep
