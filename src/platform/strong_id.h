// Ids that look alike but must not be mixed up: `using GoodsId = StrongId<struct GoodsIdTag>;`.
#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <compare>
#include <cstdint>
#include <functional>
#include <string>

namespace cloudstep {

template <class Tag, class Value = std::int64_t>
class StrongId {
public:
    using ValueType = Value;

    constexpr StrongId() = default;
    constexpr explicit StrongId(Value value) : _value(std::move(value)) {}

    constexpr const Value& value() const { return _value; }
    // False for the zero value, which stands for "none".
    constexpr explicit operator bool() const { return _value != Value{}; }
    auto operator<=>(const StrongId&) const = default;

private:
    Value _value{};
};

}  // namespace cloudstep

template <class Tag, class Value>
struct std::hash<cloudstep::StrongId<Tag, Value>> {
    size_t operator()(const cloudstep::StrongId<Tag, Value>& id) const { return std::hash<Value>{}(id.value()); }
};

template <class Tag, class Value>
struct fmt::formatter<cloudstep::StrongId<Tag, Value>> {
    constexpr auto parse(format_parse_context& context) { return context.begin(); }
    // By way of the text that fmt::format() makes, which the library compiled once: formatted into the context, the
    // value would have each source that includes <fmt/format.h> compile the whole of that library's formatting again.
    auto format(const cloudstep::StrongId<Tag, Value>& id, format_context& context) const {
        const std::string text = fmt::format("{}", id.value());
        return std::copy(text.begin(), text.end(), context.out());
    }
};
