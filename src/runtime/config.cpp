#include "runtime/config.h"

#include <algorithm>
#include <mutex>
#include <numeric>
#include <set>

#include "platform/fault.h"
#include "platform/files.h"
#include "runtime/log.h"

namespace cloudstep {
namespace {

struct ValueRow {
    std::string id;
    Json value;

    void read(RowReader& r) {
        r("id", id);
        r.optional("value", value);
    }
};

std::string keyText(RowKey key) {
    return key.text.empty() ? std::to_string(key.number) : std::string(key.text);
}

// The names that res/config holds in any search path, read once for as long as the files stay as they are, so that
// finding a table's files asks the disk nothing for the many tables that are a file alone.
struct TableNames {
    std::pair<const Files*, std::uint64_t> made{nullptr, 0};
    std::set<std::string, std::less<>> names;

    const std::set<std::string, std::less<>>& current() {
        const std::pair<const Files*, std::uint64_t> now{&files(), files().generation()};
        if (made == now) return names;
        const std::optional<std::vector<std::string>> found = files().names("res/config");
        // A listing that failed, for want of descriptors, is made again the next time.
        if (!found) return names;
        names = {found->begin(), found->end()};
        made = now;
        return names;
    }
};

std::vector<std::string> tableFiles(std::string_view name) {
    const std::string base = fmt::format("res/config/{}", name);
    if (!isContainedPath(base)) return {};
    const std::string file = base + ".json";
    // A table's name may lead into a folder of its own.
    const bool nested = name.find('/') != std::string_view::npos;
    const auto& names = service<TableNames>().current();
    std::vector<std::string> paths;
    if (nested) {
        paths = files().list(base, ".json");
    } else if (names.contains(name)) {
        // What a table's folder holds is its files, which need not each be asked whether they are one.
        const std::optional<std::vector<std::string>> held = files().names(base);
        // Read in part, the table would be kept so for the rest of the run.
        if (!held) fail("table {}: its folder could not be read", name);
        for (const std::string& file : *held) {
            if (file.ends_with(".json")) paths.push_back(fmt::format("{}/{}", base, file));
        }
    }
    if (nested ? files().exists(file) : names.contains(fmt::format("{}.json", name))) paths.insert(paths.begin(), file);
    return paths;
}

void appendRows(const Json& list, std::vector<Json>& rows) {
    if (!list.isArray()) list.reject("a table is a list of rows");
    rows.insert(rows.end(), list.begin(), list.end());
}

// The least number above the key at that rank that no row has, for a row that must move.
std::int64_t nextFree(const std::vector<RowKey>& keys, const std::vector<std::size_t>& order, std::size_t rank) {
    std::int64_t free = keys[order[rank]].number + 1;
    for (std::size_t next = rank + 1; next < order.size() && keys[order[next]].number <= free; ++next) {
        if (keys[order[next]].text.empty() && keys[order[next]].number == free) ++free;
    }
    return free;
}

// The managers that a test had stand a table in for its files, by their address: one made later at the same place is
// taken for one too, which costs it no more than reading its tables.
std::mutex gReplacingLock;
std::set<const DbMgr*> gReplacing;

bool replacesTables(const DbMgr& manager) {
    const std::lock_guard lock(gReplacingLock);
    return gReplacing.contains(&manager);
}

// The paths and stamps of the table's files, which stay as they are while the files do; nothing where a test replaced
// tables or one of the files is not the package's own, as a file that an update wrote is not, which may be written anew
// within the grain of its stamp.
std::optional<std::vector<std::pair<std::string, std::string>>> stampPackagedTable(const DbMgr& manager,
                                                                                   std::string_view name) {
    if (replacesTables(manager)) return std::nullopt;
    std::vector<std::pair<std::string, std::string>> stamps;
    for (const std::string& path : tableFiles(name)) {
        const std::optional<FileStamp> stamp = files().stamp(path);
        if (!stamp || stamp->where != files().packageRoot() + path) return std::nullopt;
        stamps.emplace_back(path, fmt::format("{} {} {}", stamp->node, stamp->size, stamp->writtenNanoseconds));
    }
    if (stamps.empty()) return std::nullopt;
    return stamps;
}

}  // namespace

TableBase::TableBase(std::string_view name, const std::type_info& rowType) : _name(name), _rowType(rowType) {
    // Stamped before the files are read, so that one replaced meanwhile is read again the next time.
    if (TableShelf* shelf = Services::current().find<TableShelf>()) {
        _files = stampPackagedTable(dbMgr(), name).value_or(decltype(_files){});
        if (!_files.empty() && shelf->take(*this)) {
            _files.clear();
            return;
        }
    }
    if (const auto files = dbMgr().readTableFiles(name)) {
        for (const auto& [path, text] : *files) appendRows(Json::parse(text, path), _source);
    } else {
        _source = dbMgr().readTable(name);
    }
    _keys = std::make_shared<const std::vector<Key>>(_source.size());
}

TableBase::~TableBase() = default;

void TableBase::load(const RowKind& kind) {
    const std::unique_ptr<void, void (*)(void*)> unsorted(kind.make(_source.size()), kind.release);
    const std::vector<std::size_t> order = readRows(kind.read, unsorted.get());
    const std::shared_ptr<void> sorted(kind.make(order.size()), kind.release);
    for (std::size_t rank = 0; rank < order.size(); ++rank) kind.move(unsorted.get(), order[rank], sorted.get(), rank);
    _rows = sorted;
    if (TableShelf* shelf = Services::current().find<TableShelf>(); shelf && !_files.empty()) shelf->put(*this);
    _files.clear();
}

std::vector<std::size_t> TableBase::readRows(ReadRow read, void* rows) {
    const std::vector<Json> source = std::move(_source);
    std::vector<RowKey> keys;
    for (const Json& row : source) {
        try {
            keys.push_back(read(row, rows, keys.size()));
        } catch (const Fault& fault) {
            fail("table {}, row {}: {}", _name, row.has("id") ? row["id"].dump() : row.where(), fault.what());
        }
    }

    std::vector<std::size_t> order(keys.size());
    std::vector<Key> sorted(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&keys](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    for (std::size_t rank = 0; rank < order.size(); ++rank) {
        const RowKey key = keys[order[rank]];
        if (rank > 0 && key == keys[order[rank - 1]]) {
            fail("table {}: the id {} is repeated, at {} and {}{}", _name, keyText(key),
                 source[order[rank - 1]].where(), source[order[rank]].where(),
                 key.text.empty() ? fmt::format("; {} is free", nextFree(keys, order, rank)) : "");
        }
        sorted[rank] = {key.number, std::string(key.text)};
    }
    _keys = std::make_shared<const std::vector<Key>>(std::move(sorted));
    return order;
}

std::size_t TableBase::placeOf(RowKey key) const {
    // RowKey's order, without making a key of each row passed on the way.
    const auto isBefore = [](const Key& present, RowKey sought) {
        if (present.number != sought.number) return present.number < sought.number;
        return std::string_view(present.text) < sought.text;
    };
    const std::vector<Key>& keys = *_keys;
    const auto found = std::lower_bound(keys.begin(), keys.end(), key, isBefore);
    const bool matches = found != keys.end() && found->number == key.number && found->text == key.text;
    return matches ? static_cast<std::size_t>(found - keys.begin()) : size();
}

std::size_t TableBase::requirePlace(RowKey key) const {
    const std::size_t place = placeOf(key);
    if (place == size()) fail("[{}] config not exist id:{}", _name, keyText(key));
    return place;
}

const Json& configValue(std::string_view table, std::string_view key) {
    return config<ValueRow>(std::string(table)).at(key).value;
}

const Json* findConfigValue(std::string_view table, std::string_view key) {
    const ValueRow* row = config<ValueRow>(std::string(table)).find(key);
    return row && !row->value.isNull() ? &row->value : nullptr;
}

bool DbMgr::hasTable(std::string_view name) const {
    return _replaced.contains(name) || !tableFiles(name).empty();
}

std::vector<Json> DbMgr::readTable(std::string_view name) const {
    std::vector<Json> rows;
    if (const auto replaced = _replaced.find(name); replaced != _replaced.end()) {
        appendRows(replaced->second, rows);
        return rows;
    }
    const auto read = readTableFiles(name);
    for (const auto& [path, text] : *read) appendRows(Json::parse(text, path), rows);
    return rows;
}

std::optional<std::vector<std::pair<std::string, std::string>>> DbMgr::readTableFiles(std::string_view name) const {
    if (_replaced.contains(name)) return std::nullopt;
    const std::vector<std::string> paths = tableFiles(name);
    if (paths.empty()) fail("db not exist:{}", name);
    std::vector<std::pair<std::string, std::string>> read;
    for (const std::string& path : paths) {
        std::optional<std::string> text = files().read(path);
        if (!text) fail("{}: cannot be read", path);
        read.emplace_back(path, std::move(*text));
    }
    return read;
}

void DbMgr::replaceTable(std::string_view name, std::string_view rows) {
    {
        const std::lock_guard lock(gReplacingLock);
        gReplacing.insert(this);
    }
    _replaced[std::string(name)] = Json::parse(rows, name);
}

std::optional<Json> DbMgr::readLocalJson(std::string_view path, bool showLog) const {
    const std::string text = files().read(path).value_or("");
    auto value = Json::tryParse(text, path);
    if (!value && showLog) printDebug("{}{}", text.empty() ? "readLocalJson failed:" : "decode json failed:", path);
    return value;
}

bool DbMgr::writeLocalJson(std::string_view path, const Json& value, bool showLog) const {
    const std::string_view folder = path.substr(0, path.rfind('/') + 1);
    if (!files().createFolder(folder)) {
        if (showLog) printDebug("create directory failed:{}", folder);
        return false;
    }
    const bool written = files().write(path, value.dump());
    if (!written && showLog) printDebug("writefile failed:{}", path);
    return written;
}

std::optional<Json> DbMgr::readLocalTable(std::string_view path, bool showLog) const {
    const auto failed = [&](std::string_view reason) {
        if (showLog) printDebug("readLocalTable {}:{}", reason, path);
        return std::nullopt;
    };
    const auto text = files().read(files().size(path) ? std::string(path) : std::string(path) + ".json");
    if (!text) return failed("read failed");
    const auto table = Json::tryParse(*text, path);
    if (!table) return failed("text in error");
    if (!table->isArray() && !table->isObject()) return failed("decode failed");
    return table;
}

DbMgr& dbMgr() {
    return service<DbMgr>();
}

struct TableShelf::Shelved {
    struct Entry {
        std::vector<std::pair<std::string, std::string>> files;
        std::shared_ptr<const std::vector<TableBase::Key>> keys;
        std::shared_ptr<const void> rows;
    };

    std::mutex guard;
    // By the row type's name and the table's.
    std::map<std::pair<std::string, std::string>, Entry> entries;
};

TableShelf::TableShelf() : _shelved(std::make_unique<Shelved>()) {}

TableShelf::~TableShelf() = default;

bool TableShelf::take(TableBase& table) const {
    const std::lock_guard lock(_shelved->guard);
    const auto found = _shelved->entries.find({table._rowType.name(), table._name});
    if (found == _shelved->entries.end() || found->second.files != table._files) return false;
    table._keys = found->second.keys;
    table._rows = found->second.rows;
    return true;
}

void TableShelf::put(const TableBase& table) {
    const std::lock_guard lock(_shelved->guard);
    _shelved->entries.insert_or_assign({table._rowType.name(), table._name},
                                       Shelved::Entry{.files = table._files, .keys = table._keys, .rows = table._rows});
}

}  // namespace cloudstep
