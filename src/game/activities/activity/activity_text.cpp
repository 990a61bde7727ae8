/*
 * Reads a table literal into Json by recursive descent, without evaluating anything. readActText
 * checks the size and starts a reader; chunk() handles the wrapper and calls value(), which calls
 * table() for each brace, and table() calls value() again for its fields. They share the cursor
 * _at, which moves forward except where word() and table() look ahead and put it back. Any mistake
 * throws Refusal, which readActText turns into the error text, so a half-read table never comes
 * out.
 */
#include "game/activities/activity/activity_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <variant>
#include <vector>

#include <fmt/format.h>

namespace cloudstep {
namespace {

// Thrown by refuse() and caught in readActText. Having its own type keeps other exceptions, such
// as a failed allocation, from being reported as bad text.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Words that name() turns down as a local name or a bare field name. A quoted key does not pass
// through name(), so ["end"] = 1 is still accepted.
constexpr std::array<std::string_view, 22> kKeywords{
    "and", "break", "do",  "else", "elseif", "end",    "false",  "for",  "function", "goto",  "if",
    "in",  "local", "nil", "not",  "or",     "repeat", "return", "then", "true",     "until", "while"};

bool isNameStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool isDigitActivityText(char c) {
    return c >= '0' && c <= '9';
}

// A key as written: a whole number or a text.
using ActivityTextKey = std::variant<std::int64_t, std::string>;

class ActivityTextReader {
public:
    // Only a view is kept, so the characters must outlive the reader.
    explicit ActivityTextReader(std::string_view text) : _text(text) {}

    Json chunk() {
        Json table;
        if (word("return")) {
            table = value(0);
        } else if (word("local")) {
            const std::string bound = name();
            expect('=');
            table = value(0);
            skipSemicolon();
            // The returned name must match the bound one: local t = {1} return t is read, while
            // return u after it is refused.
            if (!word("return") || name() != bound) refuse("the text must return the table it names");
        } else {
            refuse("the text must begin with return or local");
        }
        // value() also accepts plain numbers and texts, so return 5 gets this far and is refused
        // here.
        if (!table.isArray() && !table.isObject()) refuse("the text must return a table");
        skipSemicolon();
        skipSpace();
        if (_at < _text.size()) refuse("there is more after the table");
        return table;
    }

private:
    [[noreturn]] void refuse(std::string_view what) const {
        const auto line = 1 + std::count(_text.begin(), _text.begin() + static_cast<std::ptrdiff_t>(_at), '\n');
        throw Refusal(fmt::format("line {}: {}", line, what));
    }

    void skipSpace() {
        while (_at < _text.size()) {
            const char c = _text[_at];
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
                ++_at;
            } else if (_text.substr(_at, 2) == "--") {
                // Any comment starting with --[ is refused, even a one-line one such as --[note.
                if (_text.substr(_at + 2, 1) == "[") refuse("long comments are not read");
                while (_at < _text.size() && _text[_at] != '\n') ++_at;
            } else {
                return;
            }
        }
    }

    // Moves the cursor past spaces and comments before looking. At the end it gives a zero
    // character, which starts no token, so callers need no end check of their own.
    char peek() {
        skipSpace();
        return _at < _text.size() ? _text[_at] : '\0';
    }

    bool take(char c) {
        if (peek() != c) return false;
        ++_at;
        return true;
    }

    void expect(char c) {
        if (!take(c)) refuse(fmt::format("'{}' was expected", c));
    }

    void skipSemicolon() { take(';'); }

    // A name as it stands, without looking at what follows.
    std::string_view rawName() {
        if (!isNameStart(peek())) return {};
        const std::size_t begin = _at;
        while (_at < _text.size() && (isNameStart(_text[_at]) || isDigitActivityText(_text[_at]))) ++_at;
        return _text.substr(begin, _at - begin);
    }

    // Compares a whole name, so returned is not taken for return. On a mismatch the cursor goes
    // back, which lets the caller try another word at the same place.
    bool word(std::string_view wanted) {
        const std::size_t before = _at;
        if (rawName() == wanted) return true;
        _at = before;
        return false;
    }

    std::string name() {
        const std::string_view found = rawName();
        if (found.empty()) refuse("a name was expected");
        if (std::ranges::count(kKeywords, found) > 0) refuse(fmt::format("{} is not a name", found));
        return std::string(found);
    }

    Json number() {
        skipSpace();
        const std::size_t begin = _at;
        if (_at < _text.size() && _text[_at] == '-') ++_at;
        if (_at >= _text.size() || !isDigitActivityText(_text[_at])) refuse("a number was expected");
        while (_at < _text.size() && isDigitActivityText(_text[_at])) ++_at;
        bool whole = true;
        if (_at < _text.size() && _text[_at] == '.') {
            whole = false;
            ++_at;
            if (_at >= _text.size() || !isDigitActivityText(_text[_at])) refuse("a fraction needs its digits");
            while (_at < _text.size() && isDigitActivityText(_text[_at])) ++_at;
        }
        // Stops forms that would otherwise be cut short: 1e5, 0x10 and 1.2.3 are all refused, so
        // exponents and hexadecimal are not available.
        if (_at < _text.size() && (isNameStart(_text[_at]) || _text[_at] == '.')) refuse("that is no number");
        const std::string_view digits = _text.substr(begin, _at - begin);
        if (whole) {
            std::int64_t integer = 0;
            const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), integer);
            // Whole numbers must fit a signed 64-bit integer: 9223372036854775807 is read, one
            // more is refused rather than rounded to a real.
            if (error != std::errc() || end != digits.data() + digits.size()) refuse("the number is too large");
            return Json(integer);
        }
        double real = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), real);
        if (error != std::errc()) refuse("the number is too large");
        return Json(real);
    }

    // The cursor must already stand on the opening quote; value() and key() make sure of that with
    // peek(). The text ends at the same kind of quote, so the other kind may stand inside
    // unescaped.
    std::string text() {
        const char quote = _text[_at++];
        std::string out;
        while (true) {
            if (_at >= _text.size()) refuse("a text is not closed");
            const char c = _text[_at++];
            if (c == quote) return out;
            if (c == '\n' || c == '\r') refuse("a text runs past its line");
            if (c != '\\') {
                out += c;
                continue;
            }
            if (_at >= _text.size()) refuse("a text is not closed");
            const char escaped = _text[_at++];
            switch (escaped) {
                case 'n': out += '\n'; break;
                case 't': out += '\t'; break;
                case 'r': out += '\r'; break;
                case '\\':
                case '"':
                case '\'': out += escaped; break;
                default: {
                    if (!isDigitActivityText(escaped)) refuse("an unknown escape in a text");
                    int code = escaped - '0';
                    // A numeric escape is decimal and takes at most three digits: \65 gives A,
                    // \0651 gives A followed by the digit 1, and \300 is refused as more than a
                    // byte.
                    for (int more = 0; more < 2 && _at < _text.size() && isDigitActivityText(_text[_at]); ++more) {
                        code = code * 10 + (_text[_at++] - '0');
                    }
                    if (code > 255) refuse("an escape beyond a byte");
                    out += static_cast<char>(code);
                }
            }
        }
    }

    Json value(int depth) {
        const char c = peek();
        if (c == '{') return table(depth + 1);
        if (c == '"' || c == '\'') return Json(text());
        if (c == '-' || isDigitActivityText(c)) return number();
        if (word("true")) return Json(1);
        if (word("false")) return Json(0);
        // Any other word ends here, nil included, so a field cannot be given an empty value.
        refuse("only numbers, texts, truth values and tables may stand here");
    }

    ActivityTextKey key() {
        if (peek() == '"' || peek() == '\'') return text();
        const std::size_t begin = _at;
        const Json written = number();
        // The check looks at the written characters, not the value, so [1.0] is refused although
        // it equals a whole number.
        if (_text.substr(begin, _at - begin).find('.') != std::string_view::npos) {
            refuse("a key in brackets must be a whole number or a text");
        }
        return written.asInt64();
    }

    Json table(int depth) {
        // The outermost table has depth 1, so 32 nested tables pass and the 33rd is refused. This
        // bounds the recursion through value().
        if (depth > kActTextMostDepth) refuse("the tables nest too deep");
        expect('{');
        std::map<ActivityTextKey, Json> fields;
        std::int64_t next = 1;
        const auto put = [&](ActivityTextKey key, Json value) {
            // emplace leaves an existing field alone and reports it, so {5, [1] = 6} is refused:
            // the 5 already holds key 1.
            if (!fields.emplace(std::move(key), std::move(value)).second) refuse("a key is given twice");
        };
        while (!take('}')) {
            if (take('[')) {
                ActivityTextKey written = key();
                expect(']');
                expect('=');
                put(std::move(written), value(depth));
            } else if (isNameStart(peek())) {
                // A bare word may be a field name or a value such as true, and only a following =
                // tells them apart. The cursor is put back so that the chosen branch reads the
                // word again.
                const std::size_t before = _at;
                rawName();
                const bool named = take('=');
                _at = before;
                if (named) {
                    std::string field = name();
                    expect('=');
                    put(std::move(field), value(depth));
                } else {
                    // Only fields without a key advance the counter: in {7, a = 1, 8} the 8 gets
                    // key 2.
                    put(next++, value(depth));
                }
            } else {
                put(next++, value(depth));
            }
            // A separator may follow the last field, since the loop looks for the closing brace
            // first. Without a separator the table must end here.
            if (!take(',') && !take(';')) {
                expect('}');
                break;
            }
        }
        return build(std::move(fields));
    }

    // The map sorts whole-number keys in ascending order ahead of texts, so one pass finds whether
    // they run 1, 2, 3 without a gap. {[2] = 8, [1] = 7} becomes the list 7, 8; keys 1 and 3 make
    // an object; an empty table is an empty list.
    Json build(std::map<ActivityTextKey, Json> fields) const {
        bool isList = true;
        std::int64_t expected = 1;
        for (const auto& [key, value] : fields) {
            const auto* number = std::get_if<std::int64_t>(&key);
            if (!number || *number != expected++) {
                isList = false;
                break;
            }
        }
        Json built = isList ? Json::array() : Json::object();
        for (auto& [key, value] : fields) {
            if (isList) {
                built.push(std::move(value));
            } else {
                const auto* number = std::get_if<std::int64_t>(&key);
                const std::string name = number ? std::to_string(*number) : std::get<std::string>(key);
                // Key 1 and key "1" differ in the map but share one name in an object, so {5,
                // ["1"] = 6} is caught only here.
                if (built.has(name)) refuse("a key is given twice");
                built.set(name, std::move(value));
            }
        }
        return built;
    }

    std::string_view _text;
    std::size_t _at = 0;
};

}  // namespace

ActTextResult readActText(std::string_view text) {
    // Checked before any reading; a text of exactly the limit is still accepted.
    if (text.size() > kActTextMostBytes) {
        return {.error = fmt::format("the text has {} bytes, more than {}", text.size(), kActTextMostBytes)};
    }
    try {
        // A result holds either the table or a non-empty error, not both.
        return {.table = ActivityTextReader(text).chunk()};
    } catch (const Refusal& refusal) {
        return {.error = refusal.what()};
    }
}

}  // namespace cloudstep
