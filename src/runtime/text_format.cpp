/*
 * Turns numbers into text and back, fills placeholders, and splits and joins strings. Both number
 * parsers share parseWhole, which accepts a text only if all of it is one number. Replacement is
 * built from splitting and joining, so its edge cases are those of splitText. The functions keep
 * no state, and failed parsing shows as an empty optional.
 */
#include "runtime/text_format.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace cloudstep {
namespace {

template <class Number>
std::optional<Number> parseWhole(std::string_view text) {
    text = trimText(text);
    // from_chars takes no leading plus, so one is dropped. "+-5" keeps its plus and is therefore
    // refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Refuses empty text, values out of the type's range, and anything left over, as in "12a".
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

// Adding zero turns a negative zero into a plain one.
std::string numberText(double value) {
    return fmt::format("{:.14g}", value + 0.0);
}

std::string numberText(float value) {
    // Goes through the float's shortest decimal form, so 0.1f reads 0.1; widened directly it would
    // read 0.10000000149012. Infinity and NaN, which parseNumber refuses, fall back to the value
    // itself.
    return numberText(parseNumber(fmt::to_string(value)).value_or(value));
}

std::string fillMarkers(std::string_view text, const std::vector<std::string>& values) {
    std::string filled(text);
    for (std::size_t index = 0; index < values.size(); ++index) {
        const std::string marker = fmt::format("${}", index + 1);
        auto at = filled.find(marker);
        // "$1" is not the beginning of "$10" while there is a tenth value to come.
        const auto isLongerMarker = [&] {
            // Reads as many characters after the dollar sign as the marker is long, one digit more
            // than its own number. With ten values, "$10" is skipped while seeking "$1"; with nine
            // it counts as "$1" followed by a zero.
            const auto number = parseInteger(filled.substr(at + 1, marker.size()));
            return number && *number >= 10 && std::cmp_greater(*number, index + 1) &&
                   std::cmp_less_equal(*number, values.size());
        };
        while (at != std::string::npos && isLongerMarker()) at = filled.find(marker, at + 1);
        // The first value without a marker ends the filling: "$1 of $3" with three values has only
        // "$1" replaced.
        if (at == std::string::npos) break;
        filled.replace(at, marker.size(), values[index]);
    }
    return filled;
}

std::string fillMarkers(std::string_view text, std::initializer_list<TextArg> values) {
    std::vector<std::string> texts;
    for (const TextArg& value : values) texts.push_back(value.text());
    return fillMarkers(text, texts);
}

// Works in a single pass, so a "%s" inside an inserted value is not filled again. "%s/%s" with the
// one value "3" gives "3/%s" when unfilled slots are kept, and "3/" otherwise.
std::string fillStringSlots(std::string_view text, const std::vector<std::string>& values, UnfilledSlot unfilled) {
    std::string filled;
    filled.reserve(text.size());
    std::size_t next = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '%' && at + 1 < text.size() && text[at + 1] == 's') {
            if (next < values.size()) {
                filled += values[next];
            } else if (unfilled == UnfilledSlot::kept) {
                filled += "%s";
            }
            ++next;
            ++at;
        } else {
            filled += text[at];
        }
    }
    return filled;
}

std::optional<double> parseNumber(std::string_view text) {
    const auto value = parseWhole<double>(text);
    // from_chars also reads "inf" and "nan", which are refused here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<std::int64_t> parseInteger(std::string_view text) {
    return parseWhole<std::int64_t>(text);
}

// The result is a view into the given text and must not outlive it.
std::string_view trimText(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(blanks);
    return first == std::string_view::npos ? text.substr(0, 0)
                                           : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string> splitText(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // The result has at least one piece, and neighbouring separators give empty ones: "a,,b"
    // yields "a", "" and "b". An empty separator, which would match without end, leaves the text
    // whole.
    for (auto at = text.find(separator); !separator.empty() && at != std::string_view::npos;
         at = text.find(separator)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string joinText(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

// Matches are taken from left to right without overlap, and inserted text is not searched again.
// An empty sought text changes nothing.
std::string replaceText(std::string_view text, std::string_view sought, std::string_view replacement) {
    return joinText(splitText(text, sought), replacement);
}

}  // namespace cloudstep
