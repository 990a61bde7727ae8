// RowReader: fills a struct from JSON, forgiving the ragged ways in which tables are written.
//
//     struct Cost {
//         GoodsId goodsId;
//         std::int64_t count = 0;
//         void read(RowReader& r) { r("goodsId", goodsId); r("count", count); }
//     };
//
// A cell may be a number, bool, string, enum, StrongId, Json, such a struct, or a std::optional,
// vector, array, pair or map of these. A struct is read from an object by name or from a list by
// position, so [1001, 5] is a Cost too. Where a list is wanted, a lone item is a list of one, and
// [1001, 5] is also a list of one Cost. Numbers and their texts stand for each other.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/json.h"
#include "platform/strong_id.h"

namespace cloudstep {

void readCell(const Json& cell, bool& value);
void readCell(const Json& cell, int& value);
void readCell(const Json& cell, std::int64_t& value);
void readCell(const Json& cell, float& value);
void readCell(const Json& cell, double& value);
void readCell(const Json& cell, std::string& value);
void readCell(const Json& cell, Json& value);

class RowReader {
public:
    explicit RowReader(const Json& row);

    // The column must be there, unless the field is a std::optional, vector or map.
    template <class T>
    void operator()(std::string_view column, T& field) {
        if (const Json* cell = take(column, !mayBeAbsent<T>)) readCell(*cell, field);
    }

    // Without the column, the field keeps its default.
    template <class T>
    void optional(std::string_view column, T& field) {
        if (const Json* cell = take(column, false)) readCell(*cell, field);
    }

    // For columns that need reading by hand.
    const Json& json() const { return _row; }

private:
    template <class T>
    static constexpr bool mayBeAbsent = requires(T value) {
        value.reset();
    }
    || (requires(T value) { value.clear(); } && !std::is_same_v<T, std::string>);

    const Json* take(std::string_view column, bool required);

    const Json& _row;
    std::size_t _position = 0;
};

// `decode<std::vector<Cost>>(json)`; throws with file, line and field.
template <class T>
T decode(const Json& json) {
    T value{};
    readCell(json, value);
    return value;
}

namespace detail {

template <class T>
concept Readable = requires(T value, RowReader reader) {
    value.read(reader);
};

// Whether a T is itself written as a list.
template <class T>
inline constexpr bool isCompound = Readable<T> || requires {
    std::tuple_size<T>::value;
};
template <class T>
inline constexpr bool isCompound<std::vector<T>> = true;

bool isBlank(const Json& cell);
Json asList(const Json& cell, bool ofCompounds);
void expectItems(const Json& cell, std::size_t count);

}  // namespace detail

template <detail::Readable T>
void readCell(const Json& cell, T& record) {
    RowReader reader(cell);
    record.read(reader);
}

template <class T>
requires std::is_enum_v<T>
void readCell(const Json& cell, T& value) {
    value = static_cast<T>(decode<int>(cell));
}

template <class Tag, class Raw>
void readCell(const Json& cell, StrongId<Tag, Raw>& id) {
    id = StrongId<Tag, Raw>(decode<Raw>(cell));
}

template <class T>
void readCell(const Json& cell, std::optional<T>& value) {
    const bool absent = std::is_same_v<T, std::string> ? cell.isNull() : detail::isBlank(cell);
    if (!absent) readCell(cell, value.emplace());
}

template <class T>
void readCell(const Json& cell, std::vector<T>& list) {
    list.clear();
    for (const Json& item : detail::asList(cell, detail::isCompound<T>)) list.push_back(decode<T>(item));
}

template <class T, std::size_t N>
void readCell(const Json& cell, std::array<T, N>& items) {
    detail::expectItems(cell, N);
    for (std::size_t index = 0; index < N; ++index) readCell(cell[index], items[index]);
}

template <class First, class Second>
void readCell(const Json& cell, std::pair<First, Second>& pair) {
    detail::expectItems(cell, 2);
    readCell(cell[0], pair.first);
    readCell(cell[1], pair.second);
}

// From an object, or from a list of [key, value] pairs.
template <class Key, class T>
void readCell(const Json& cell, std::map<Key, T>& map) {
    map.clear();
    if (cell.isObject()) {
        for (const Json& member : cell) readCell(member, map[decode<Key>(member.key())]);
    } else {
        for (const Json& item : detail::asList(cell, true)) map.insert(decode<std::pair<Key, T>>(item));
    }
}

}  // namespace cloudstep
