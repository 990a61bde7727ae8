// Numbers as text, and texts with numbered markers.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace cloudstep {

// At most 14 significant digits and no trailing ".0".
std::string numberText(double value);

template <class Whole>
requires std::is_integral_v<Whole> std::string numberText(Whole value) {
    return std::to_string(value);
}

// A float holds about 7 digits; more would show its rounding.
std::string numberText(float value);

// A value for a marker: a text, a number, a StrongId, or a message field that holds one.
class TextArg {
public:
    template <class T>
    TextArg(const T& value) : _text(textOf(value)) {}

    const std::string& text() const { return _text; }

private:
    template <class T>
    static std::string textOf(const T& value) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else if constexpr (std::is_arithmetic_v<T>) {
            return numberText(value);
        } else if constexpr (std::is_enum_v<T>) {
            return numberText(static_cast<std::int64_t>(value));
        } else if constexpr (requires { value.value(); }) {
            return textOf(value.value());
        } else {
            return textOf(*value);
        }
    }

    std::string _text;
};

std::string fillMarkers(std::string_view text, std::initializer_list<TextArg> values);
std::string fillMarkers(std::string_view text, const std::vector<std::string>& values);

// Puts the values in place of "$1", "$2"..., stopping at the first marker that the text lacks.
template <class... Values>
std::string fillText(std::string_view text, const Values&... values) {
    return fillMarkers(text, std::initializer_list<TextArg>{TextArg(values)...});
}

// What a "%s" marker without a value gives: nothing, or the marker itself (the chat's lines keep theirs).
enum class UnfilledSlot { empty, kept };

// Puts the values in place of the "%s" markers of a table's template, in order and in one pass: any other "%" stays
// as it is, and what is put in is never read again.
std::string fillStringSlots(std::string_view text, const std::vector<std::string>& values,
                            UnfilledSlot unfilled = UnfilledSlot::empty);

template <class... Values>
std::string fillTemplate(std::string_view text, const Values&... values) {
    return fillStringSlots(text, std::vector<std::string>{TextArg(values).text()...});
}

// Nothing unless the whole text, blanks around it aside, is such a number.
std::optional<double> parseNumber(std::string_view text);
std::optional<std::int64_t> parseInteger(std::string_view text);

std::string_view trimText(std::string_view text);
// Empty pieces count.
std::vector<std::string> splitText(std::string_view text, std::string_view separator);
std::string joinText(const std::vector<std::string>& pieces, std::string_view separator);
std::string replaceText(std::string_view text, std::string_view sought, std::string_view replacement);

}  // namespace cloudstep
