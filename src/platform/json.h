// Json: a JSON value that remembers the file and line it was read from, so that every complaint
// about it says where to look. Copies are cheap and independent. To fill a struct, see row_reader.h.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace cloudstep {

class Json {
public:
    enum class Type { Null, Bool, Number, String, Array, Object };

    Json() = default;
    Json(std::string text);
    Json(std::string_view text) : Json(std::string(text)) {}
    Json(const char* text) : Json(std::string(text)) {}
    template <class T>
    requires std::is_arithmetic_v<T> Json(T value) {
        if constexpr (std::is_same_v<T, bool>) {
            assignBool(value);
        } else if constexpr (std::is_integral_v<T>) {
            assignInteger(static_cast<std::int64_t>(value));
        } else {
            assignReal(static_cast<double>(value));
        }
    }
    template <class T>
    Json(const std::vector<T>& items) : Json(array()) {
        for (const T& item : items) push(item);
    }
    static Json array(std::initializer_list<Json> items = {});
    static Json object(std::initializer_list<std::pair<std::string_view, Json>> members = {});

    // Throws a Fault that names `source` and the line.
    static Json parse(std::string_view text, std::string_view source = "json");
    static std::optional<Json> tryParse(std::string_view text, std::string_view source = "json");
    // Reads through the search paths; throws when the file is missing or malformed.
    static Json load(std::string_view path);
    // Compact, members in their order. Invalid UTF-8 is replaced.
    std::string dump() const;

    Type type() const;
    bool isNull() const { return type() == Type::Null; }
    bool isBool() const { return type() == Type::Bool; }
    bool isNumber() const { return type() == Type::Number; }
    bool isString() const { return type() == Type::String; }
    bool isArray() const { return type() == Type::Array; }
    bool isObject() const { return type() == Type::Object; }

    // These throw for another type, and asInt also for a fraction or a number out of range.
    bool asBool() const;
    int asInt() const;
    std::int64_t asInt64() const;
    double asDouble() const;
    float asFloat() const { return static_cast<float>(asDouble()); }
    const std::string& asString() const;

    // These give the fallback for null (so for an absent member) and still throw for another type.
    bool asBool(bool fallback) const { return isNull() ? fallback : asBool(); }
    int asInt(int fallback) const { return isNull() ? fallback : asInt(); }
    std::int64_t asInt64(std::int64_t fallback) const { return isNull() ? fallback : asInt64(); }
    double asDouble(double fallback) const { return isNull() ? fallback : asDouble(); }
    float asFloat(float fallback) const { return isNull() ? fallback : asFloat(); }
    std::string asString(std::string_view fallback) const { return isNull() ? std::string(fallback) : asString(); }

    // A member or item; null, but still able to say where it was sought, when there is none.
    Json operator[](std::string_view key) const;
    Json operator[](std::size_t index) const;
    const Json* find(std::string_view key) const;
    bool has(std::string_view key) const { return find(key) != nullptr; }

    // The items of an array or the members of an object (see key()); nothing for other types.
    const Json* begin() const;
    const Json* end() const { return begin() + size(); }
    std::size_t size() const;
    bool empty() const { return size() == 0; }
    // The name under which this value stands in its object.
    const std::string& key() const;

    // A null becomes an object or an array on the first change.
    Json& set(std::string_view key, Json value);
    Json& push(Json item);
    void erase(std::string_view key);

    // As `res/skin/bag.json:12: "size"`.
    std::string where() const;
    // Throws a Fault of where() and the problem.
    [[noreturn]] void reject(std::string_view problem) const;

    bool operator==(const Json& other) const;

private:
    struct Value;
    class Builder;

    void assignBool(bool value);
    void assignInteger(std::int64_t value);
    void assignReal(double value);
    Value& edit();
    Value& editAs(Type container);
    const Value& expect(Type wanted) const;
    Json absent(std::string key) const;
    void dumpTo(std::string& text) const;

    std::shared_ptr<Value> _value;
};

}  // namespace cloudstep
