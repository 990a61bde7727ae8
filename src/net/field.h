// A field of a server record: it knows whether it is present, yet reads as its zero value without ceremony.
#pragma once

#include <fmt/core.h>
#include <algorithm>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace cloudstep {

// Numbers, booleans and enums convert to T. Where a conversion is not tried (`?:`, std::max) write `*field`.
template <class T>
class Field {
public:
    constexpr Field() = default;
    constexpr Field(T value) : _value(value), _present(true) {}
    template <class Other>
    requires std::convertible_to<Other, T>
    constexpr Field(const Field<Other>& other) : _value(static_cast<T>(*other)), _present(other.has()) {}

    constexpr bool has() const { return _present; }
    constexpr operator T() const { return _value; }
    constexpr T operator*() const { return _value; }
    constexpr T orElse(T fallback) const { return _present ? _value : fallback; }
    // Makes the field present and gives its value for changing.
    constexpr T& edit() {
        _present = true;
        return _value;
    }
    constexpr void unset() { *this = {}; }

    constexpr Field& operator+=(T amount) { return *this = _value + amount; }
    constexpr Field& operator-=(T amount) { return *this = _value - amount; }
    constexpr Field& operator++() { return *this += 1; }
    constexpr Field& operator--() { return *this -= 1; }

private:
    T _value{};
    bool _present = false;
};

// A field of a text, list, map, id or record is one: `reply.role.level`, `reply.items.push_back(item)`.
// It is present once it was assigned or holds anything.
template <class T>
requires std::is_class_v<T>
class Field<T> : public T {
public:
    using T::T;
    Field() = default;
    Field(const T& value) : T(value), _present(true) {}
    Field(T&& value) : T(std::move(value)), _present(true) {}
    Field(const char* text) requires std::same_as<T, std::string> : T(text), _present(true) {}

    bool has() const {
        if constexpr (requires(const T& record) { record.blank(); }) {
            return _present || !T::blank();
        } else if constexpr (requires(const T& list) { list.empty(); }) {
            return _present || !T::empty();
        } else {
            return _present || **this != T{};
        }
    }
    const T& operator*() const { return *this; }
    const T* operator->() const { return this; }
    T orElse(T fallback) const { return has() ? **this : fallback; }
    // Makes the field present and gives its value for changing.
    T& edit() {
        _present = true;
        return *this;
    }
    void unset() { *this = Field(); }

private:
    bool _present = false;
};

// A field through which a record contains itself. Reach its value with `->`, `*` or `edit()`.
template <class T>
class BoxedField {
public:
    BoxedField() = default;
    BoxedField(const T& value) : _box(1, value) {}

    bool has() const { return !_box.empty(); }
    const T& operator*() const {
        static const T absent{};
        return has() ? _box.front() : absent;
    }
    const T* operator->() const { return &**this; }
    T& edit() {
        _box.resize(1);
        return _box.front();
    }
    void unset() { _box.clear(); }
    bool operator==(const BoxedField& other) const { return _box == other._box; }

private:
    std::vector<T> _box;
};

}  // namespace cloudstep

// Numbers and ids print as `{}` prints their value; write `*field` to give a format.
template <class T>
requires(std::is_arithmetic_v<T> || requires { typename T::ValueType; }) struct fmt::formatter<cloudstep::Field<T>> {
    constexpr auto parse(format_parse_context& context) { return context.begin(); }
    // By way of fmt::format(), as StrongId's formatter does and for the same reason.
    auto format(const cloudstep::Field<T>& field, format_context& context) const {
        const std::string text = fmt::format("{}", *field);
        return std::copy(text.begin(), text.end(), context.out());
    }
};
