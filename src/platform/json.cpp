/*
 * Holds JSON as a tree whose copies share their values: a Json points to a Value, and edit() gives
 * it one of its own before a change when another Json shares it. Builder reads text in one pass
 * and leaves source, line and name in each value, so that a wrong type found long after parsing is
 * still reported with its place. Typed reading goes through expect(), which ends in reject(); a
 * missing member comes back as a null that knows what was asked for. set() and push() change
 * containers through editAs(), and dump() writes the tree as text.
 */
#include "platform/json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <iterator>

#include "platform/fault.h"
#include "platform/files.h"
#include "platform/utf8.h"

namespace cloudstep {

// The type decides which fields count: whole as 0 or 1 for a Bool, whole and real for a Number,
// text for a String, children for a list or an object. A member's name is kept in the member's own
// Value rather than in the object.
struct Json::Value {
    Type type = Type::Null;
    // A whole number is kept apart from `real`, which cannot hold every 64-bit amount.
    bool isWhole = false;
    int line = 0;
    std::int64_t whole = 0;
    double real = 0;
    std::string text;
    std::string key;
    std::vector<Json> children;
    std::shared_ptr<const std::string> source;
};

namespace {

constexpr std::size_t kMaxDepth = 128;

std::string_view typeNameJson(Json::Type type) {
    // Indexed by the type's number, so the order must follow that of Json::Type.
    constexpr std::string_view names[] = {"nothing", "true or false", "a number", "a text", "a list", "an object"};
    return names[static_cast<int>(type)];
}

void appendQuoted(std::string& text, std::string_view raw) {
    text += '"';
    for (const char byte : utf8::sanitize(raw)) {
        if (byte == '"' || byte == '\\') {
            text += {'\\', byte};
        } else if (byte == '\n') {
            text += "\\n";
        } else if (static_cast<unsigned char>(byte) < 0x20) {
            text += fmt::format("\\u{:04x}", static_cast<int>(byte));
        } else {
            text += byte;
        }
    }
    text += '"';
}

}  // namespace

// Reads JSON text into values. Lines are counted as blanks are skipped: raw line breaks cannot stand elsewhere.
class Json::Builder {
public:
    Builder(std::string_view text, std::string_view source)
        : _at(text.data()),
          _end(text.data() + text.size()),
          _text(text),
          _source(std::make_shared<const std::string>(source)) {}

    bool run() {
        // A byte order mark says nothing.
        if (_text.starts_with("\xEF\xBB\xBF")) _at += 3;
        skipBlanks();
        if (!readValue(_root, 0)) return false;
        skipBlanks();
        return _at == _end || refuse("text after the end");
    }
    const Json& root() const { return _root; }
    std::string problem() const { return fmt::format("{}:{}: {}", *_source, lineOf(_problemAt), _problem); }

private:
    bool refuse(std::string problem) {
        _problem = std::move(problem);
        _problemAt = _at;
        return false;
    }

    bool refuseHere(std::string_view expected) {
        if (_at == _end) {
            // At the last thing written, rather than after the blanks that follow it.
            while (_at != _text.data() && std::isspace(static_cast<unsigned char>(_at[-1]))) --_at;
            return refuse(fmt::format("expected {}, found the end", expected));
        }
        const std::size_t offset = static_cast<std::size_t>(_at - _text.data());
        std::size_t next = offset;
        utf8::next(_text, next);
        return refuse(
            fmt::format("expected {}, found '{}'", expected, utf8::sanitize(_text.substr(offset, next - offset))));
    }

    // Counted from the start of the text, and only for a problem: _line may be ahead of the place,
    // as refuseHere() steps back over blanks.
    int lineOf(const char* at) const { return 1 + static_cast<int>(std::count(_text.data(), at, '\n')); }

    void skipBlanks() {
        for (; _at != _end; ++_at) {
            if (*_at == '\n') {
                ++_line;
            } else if (*_at != ' ' && *_at != '\t' && *_at != '\r') {
                return;
            }
        }
    }

    // The place of the value is that of its first character.
    Value& start(Json& item) {
        // Gives a null a Value too, so that it has a line and a name. It has to follow the
        // assignment to the item, which replaces the whole Value.
        Value& value = item.edit();
        value.line = _line;
        value.source = _source;
        // For a list or an object this comes before its items are read, whose own names pass
        // through _key as well.
        value.key = std::move(_key);
        return value;
    }

    bool readValue(Json& item, std::size_t depth) {
        if (_at == _end) return refuseHere("a value");
        switch (*_at) {
            case '{': return readObject(item, depth);
            case '[': return readArray(item, depth);
            case '"': {
                std::string text;
                if (!readString(text)) return false;
                item = Json(std::move(text));
                start(item);
                return true;
            }
            case 't': return readWord(item, "true", Json(true));
            case 'f': return readWord(item, "false", Json(false));
            case 'n': return readWord(item, "null", Json());
            // What begins no other value ends here too and is refused: the ']' of "[1,]" gives
            // "expected a value, found ']'".
            default: return readNumber(item);
        }
    }

    bool readWord(Json& item, std::string_view word, Json value) {
        if (!std::string_view(_at, static_cast<std::size_t>(_end - _at)).starts_with(word)) {
            return refuseHere("a value");
        }
        _at += word.size();
        item = std::move(value);
        start(item);
        return true;
    }

    bool readNumber(Json& item) {
        const char* first = _at;
        const auto digits = [this] {
            const char* from = _at;
            while (_at != _end && *_at >= '0' && *_at <= '9') ++_at;
            return _at != from;
        };
        if (_at != _end && *_at == '-') ++_at;
        if (_at == _end || *_at < '0' || *_at > '9') {
            // Back to the sign, so that "-x" is reported at the '-'.
            _at = first;
            return refuseHere("a value");
        }
        // No leading zeros.
        if (*_at == '0') {
            // Of "01" only the 0 is taken, and the caller then refuses the 1 as out of place.
            ++_at;
        } else {
            digits();
        }
        bool whole = true;
        if (_at != _end && *_at == '.') {
            ++_at;
            whole = false;
            if (!digits()) return refuseHere("a digit");
        }
        if (_at != _end && (*_at == 'e' || *_at == 'E')) {
            ++_at;
            whole = false;
            if (_at != _end && (*_at == '+' || *_at == '-')) ++_at;
            if (!digits()) return refuseHere("a digit");
        }
        // 9223372036854775807 is kept whole; 9223372036854775808 overflows here and is read again
        // below as a real.
        if (std::int64_t integer = 0; whole && std::from_chars(first, _at, integer).ec == std::errc()) {
            item = Json(integer);
        } else {
            // Whole numbers beyond 64 bits are kept as reals, as are fractions.
            double real = 0;
            const auto [end, error] = std::from_chars(first, _at, real);
            if (error != std::errc() || end != _at || !std::isfinite(real)) {
                const std::string number(first, _at);
                _at = first;
                return refuse(fmt::format("the number {} is out of range", number));
            }
            item = Json(real);
        }
        start(item);
        return true;
    }

    // Reads exactly four digits, four bits each, and leaves _at behind them: "00e9" gives 0xE9.
    // The code counts only when the result is true.
    bool readHex(std::uint32_t& code) {
        if (_end - _at < 4) return refuse("\\u needs four hex digits");
        code = 0;
        for (int i = 0; i < 4; ++i, ++_at) {
            const char digit = *_at;
            code <<= 4;
            if (digit >= '0' && digit <= '9') {
                code |= static_cast<std::uint32_t>(digit - '0');
            } else if (digit >= 'a' && digit <= 'f') {
                code |= static_cast<std::uint32_t>(digit - 'a' + 10);
            } else if (digit >= 'A' && digit <= 'F') {
                code |= static_cast<std::uint32_t>(digit - 'A' + 10);
            } else {
                return refuse("\\u needs four hex digits");
            }
        }
        return true;
    }

    // Starts on the backslash and, when it succeeds, ends behind the whole escape, including the
    // second half of a surrogate pair.
    bool readEscape(std::string& text) {
        ++_at;
        if (_at == _end) return refuse("a text without its closing quote");
        const char letter = *_at++;
        switch (letter) {
            case '"':
            case '\\':
            case '/': text += letter; return true;
            case 'b': text += '\b'; return true;
            case 'f': text += '\f'; return true;
            case 'n': text += '\n'; return true;
            case 'r': text += '\r'; return true;
            case 't': text += '\t'; return true;
            case 'u': break;
            default: _at -= 2; return refuse(fmt::format("a bad escape \\{}", utf8::sanitize({&letter, 1})));
        }
        std::uint32_t code = 0;
        if (!readHex(code)) return false;
        if (code >= 0xDC00 && code <= 0xDFFF) return refuse("a lone surrogate in a text");
        if (code >= 0xD800 && code <= 0xDBFF) {
            std::uint32_t low = 0;
            if (_end - _at < 2 || _at[0] != '\\' || _at[1] != 'u') return refuse("a lone surrogate in a text");
            _at += 2;
            if (!readHex(low)) return false;
            if (low < 0xDC00 || low > 0xDFFF) return refuse("a lone surrogate in a text");
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        utf8::append(text, code);
        return true;
    }

    // Starts on the opening quote and ends behind the closing one. It appends, so the caller
    // passes an empty text. Plain characters are copied a run at a time, up to the next quote,
    // backslash or control character.
    bool readString(std::string& text) {
        ++_at;
        while (true) {
            const char* run = _at;
            bool wide = false;
            while (_at != _end && *_at != '"' && *_at != '\\' && static_cast<unsigned char>(*_at) >= 0x20) {
                wide |= static_cast<unsigned char>(*_at) >= 0x80;
                ++_at;
            }
            const std::string_view piece(run, static_cast<std::size_t>(_at - run));
            // Plain ASCII needs no check. A run ends at an ASCII byte or at the end of the text,
            // so checking it by itself splits no valid character.
            if (wide && !utf8::isValid(piece)) {
                _at = run;
                return refuse("a text that is not valid UTF-8");
            }
            text.append(piece);
            if (_at == _end) return refuse("a text without its closing quote");
            if (*_at == '"') {
                ++_at;
                return true;
            }
            if (*_at != '\\') return refuse("a control character in a text");
            if (!readEscape(text)) return false;
        }
    }

    // The depth starts at 0, so 128 containers within one another are read and one more is
    // refused. Each level is a further recursion, which would otherwise be bounded only by the
    // stack.
    bool enter(std::size_t depth) { return depth < kMaxDepth || refuse("nested too deeply"); }

    // Moves the items read since `mark` into the container, which then holds no spare room.
    void gather(Value& container, std::size_t mark) {
        container.children.reserve(_pending.size() - mark);
        std::move(_pending.begin() + static_cast<std::ptrdiff_t>(mark), _pending.end(),
                  std::back_inserter(container.children));
        _pending.resize(mark);
    }

    bool readArray(Json& item, std::size_t depth) {
        return readItems(item, array(), ']', depth, [this](const Value& list) {
            // Items of a list go by the list's name in messages.
            _key = list.key;
            return true;
        });
    }

    bool readObject(Json& item, std::size_t depth) {
        return readItems(item, object(), '}', depth, [this](const Value&) {
            if (_at == _end || *_at != '"') return refuseHere("a name in quotes");
            // Must be empty, as readString() appends to it.
            _key.clear();
            if (!readString(_key)) return false;
            skipBlanks();
            if (_at == _end || *_at != ':') return refuseHere("':'");
            ++_at;
            skipBlanks();
            return true;
        });
    }

    // The items of a list or a record, up to `close`. `begin` reads what comes before each value: a record's name.
    template <typename Begin>
    bool readItems(Json& item, Json made, char close, std::size_t depth, Begin begin) {
        if (!enter(depth)) return false;
        item = std::move(made);
        // From here on only the container is used, not the item: that may itself lie in _pending,
        // which moves its elements as it grows with the items read below. The Value is on the heap
        // and stays where it is.
        Value& container = start(item);
        ++_at;
        skipBlanks();
        // In "[1,[2,3]]" the outer list has mark 0 and the inner one mark 2. The inner takes the 2
        // and the 3, and leaves the 1 and itself for the outer.
        const std::size_t mark = _pending.size();
        if (_at != _end && *_at == close) {
            ++_at;
            return true;
        }
        while (true) {
            if (!begin(container) || !readValue(_pending.emplace_back(), depth + 1)) return false;
            skipBlanks();
            if (_at != _end && *_at == ',') {
                ++_at;
                skipBlanks();
                // Another item must follow now, so a comma before the closing bracket is refused.
                continue;
            }
            if (_at != _end && *_at == close) break;
            return refuseHere(close == ']' ? "',' or ']'" : "',' or '}'");
        }
        ++_at;
        gather(container, mark);
        return true;
    }

    const char* _at;
    const char* _end;
    std::string_view _text;
    std::shared_ptr<const std::string> _source;
    Json _root;
    // The items of the lists and objects still open, innermost last.
    std::vector<Json> _pending;
    // The name of the value about to be read.
    std::string _key;
    std::string _problem;
    const char* _problemAt = nullptr;
    int _line = 1;
};

Json::Json(std::string text) {
    edit().type = Type::String;
    _value->text = std::move(text);
}

void Json::assignBool(bool value) {
    edit().type = Type::Bool;
    _value->whole = value;
}

void Json::assignInteger(std::int64_t value) {
    edit().type = Type::Number;
    _value->isWhole = true;
    _value->whole = value;
    // Lets asDouble() read whole numbers too. Beyond 2^53 it may be rounded, while whole stays
    // exact.
    _value->real = static_cast<double>(value);
}

void Json::assignReal(double value) {
    // JSON can write neither an infinity nor a NaN, so neither is stored and the value stays as it
    // was.
    if (!std::isfinite(value)) return;
    // 3.0 is stored as the whole number 3, which asInt() accepts. The bound keeps the cast
    // defined: 2^63 itself no longer fits 64 bits.
    if (value == std::floor(value) && std::abs(value) < 0x1p63) return assignInteger(static_cast<std::int64_t>(value));
    edit().type = Type::Number;
    _value->real = value;
}

Json Json::array(std::initializer_list<Json> items) {
    Json list;
    list.editAs(Type::Array).children = items;
    return list;
}

Json Json::object(std::initializer_list<std::pair<std::string_view, Json>> members) {
    Json record;
    record.editAs(Type::Object);
    // Through set(), so that of a repeated name only the last value stays.
    for (const auto& [key, value] : members) record.set(key, value);
    return record;
}

Json Json::parse(std::string_view text, std::string_view source) {
    Builder builder(text, source);
    if (!builder.run()) fail("{}", builder.problem());
    return builder.root();
}

std::optional<Json> Json::tryParse(std::string_view text, std::string_view source) {
    Builder builder(text, source);
    // Drops the problem's text, where parse() reports it with source and line.
    if (!builder.run()) return std::nullopt;
    return builder.root();
}

Json Json::load(std::string_view path) {
    const auto text = files().read(path);
    if (!text) fail("{}: cannot be read", path);
    return parse(*text, path);
}

std::string Json::dump() const {
    std::string text;
    dumpTo(text);
    return text;
}

void Json::dumpTo(std::string& text) const {
    if (isNull()) {
        text += "null";
    } else if (isBool()) {
        text += asBool() ? "true" : "false";
    } else if (isNumber()) {
        // Whole numbers are written from the integer, so that large ones keep all their digits.
        text += _value->isWhole ? fmt::to_string(_value->whole) : fmt::to_string(_value->real);
    } else if (isString()) {
        appendQuoted(text, _value->text);
    } else {
        text += isArray() ? '[' : '{';
        for (const Json& child : *this) {
            if (&child != begin()) text += ',';
            if (isObject()) {
                appendQuoted(text, child.key());
                text += ':';
            }
            child.dumpTo(text);
        }
        text += isArray() ? ']' : '}';
    }
}

Json::Type Json::type() const {
    return _value ? _value->type : Type::Null;
}

// Rests on reject() not returning. The callers here ask for types other than Null, and a Json of
// such a type has a Value.
const Json::Value& Json::expect(Type wanted) const {
    if (type() != wanted) reject(fmt::format("expected {}, found {}", typeNameJson(wanted), typeNameJson(type())));
    return *_value;
}

bool Json::asBool() const {
    return expect(Type::Bool).whole != 0;
}

int Json::asInt() const {
    const std::int64_t value = asInt64();
    if (!std::in_range<int>(value)) reject(fmt::format("{} is out of range", value));
    return static_cast<int>(value);
}

std::int64_t Json::asInt64() const {
    const Value& value = expect(Type::Number);
    // Refuses 2.5, and also a whole number too large for 64 bits, which is held as a real.
    if (!value.isWhole) reject(fmt::format("expected a whole number, found {}", value.real));
    return value.whole;
}

double Json::asDouble() const {
    return expect(Type::Number).real;
}

const std::string& Json::asString() const {
    return expect(Type::String).text;
}

Json Json::absent(std::string key) const {
    Json nothing;
    nothing.edit().key = std::move(key);
    if (_value) {
        nothing._value->source = _value->source;
        nothing._value->line = _value->line;
    }
    return nothing;
}

Json Json::operator[](std::string_view key) const {
    const Json* member = find(key);
    return member ? *member : absent(std::string(key));
}

Json Json::operator[](std::size_t index) const {
    // The fifth item of a list "sizes" that has only four is reported as "sizes[4]".
    return isArray() && index < size() ? begin()[index] : absent(fmt::format("{}[{}]", key(), index));
}

// The pointer leads into this object's children, so it must not be kept across a change to them.
// Anything but an object has no members and gives null.
const Json* Json::find(std::string_view key) const {
    if (!isObject()) return nullptr;
    // Of a repeated key the last holds.
    for (const Json* member = end(); member != begin();) {
        if ((--member)->key() == key) return member;
    }
    return nullptr;
}

const Json* Json::begin() const {
    return _value ? _value->children.data() : nullptr;
}

std::size_t Json::size() const {
    return _value ? _value->children.size() : 0;
}

const std::string& Json::key() const {
    static const std::string none;
    return _value ? _value->key : none;
}

// Copies the Value only when another Json shares it, and then only this level: the children in the
// copy still share theirs until they are edited in turn. Each change goes through here first, or
// it would show in the other copies. Pointers got from begin() or find() before such a copy lead
// into the old Value.
Json::Value& Json::edit() {
    if (!_value) {
        _value = std::make_shared<Value>();
    } else if (_value.use_count() > 1) {
        _value = std::make_shared<Value>(*_value);
    }
    return *_value;
}

Json::Value& Json::editAs(Type container) {
    // Checked before edit(), so that a refused change leaves the value as it was. A null becomes
    // the wanted container.
    if (!isNull()) expect(container);
    edit().type = container;
    return *_value;
}

Json& Json::set(std::string_view key, Json value) {
    // The name goes into a Value that is not shared, so another Json with the same content keeps
    // its own name.
    value.edit().key = key;
    // Has to come before find(): editAs() may replace the Value, and the index worked out below
    // must count in the same children as this reference.
    std::vector<Json>& members = editAs(Type::Object).children;
    if (const Json* present = find(key)) {
        members[static_cast<std::size_t>(present - begin())] = std::move(value);
    } else {
        members.push_back(std::move(value));
    }
    return *this;
}

Json& Json::push(Json item) {
    editAs(Type::Array).children.push_back(std::move(item));
    return *this;
}

void Json::erase(std::string_view key) {
    // Takes out each member of that name, since find() would otherwise turn up an earlier repeat.
    // When there is none, edit() is not reached and nothing is copied.
    if (has(key)) std::erase_if(edit().children, [key](const Json& member) { return member.key() == key; });
}

std::string Json::where() const {
    // A value made in code rather than parsed has no source and is called "json".
    std::string place = _value && _value->source ? fmt::format("{}:{}", *_value->source, _value->line) : "json";
    if (!key().empty()) place += fmt::format(": \"{}\"", key());
    return place;
}

void Json::reject(std::string_view problem) const {
    fail("{}: {}", where(), problem);
}

bool Json::operator==(const Json& other) const {
    if (type() != other.type() || size() != other.size()) return false;
    // Must come before the Values are compared below, as a null may have none.
    if (isNull()) return true;
    if (isArray()) return std::equal(begin(), end(), other.begin());
    if (isObject()) {
        // Members are matched by name, so their order does not count, while that of a list's items
        // does.
        return std::all_of(begin(), end(), [&other](const Json& member) {
            const Json* counterpart = other.find(member.key());
            return counterpart && *counterpart == member;
        });
    }
    const Value& theirs = *other._value;
    // Names, lines and sources do not count. Both number fields are compared because 2^53 and 2^53
    // + 1 have the same real and differ only in whole.
    return _value->whole == theirs.whole && _value->real == theirs.real && _value->text == theirs.text;
}

}  // namespace cloudstep
