#include "platform/json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/fault.h"
#include "platform/files.h"
#include "platform/utf8.h"

namespace cloudstep {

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

std::string_view typeName(Json::Type type) {
    constexpr std::string_view names[] = {"nothing", "true or false", "a number", "a text", "a list", "an object"};
    return names[static_cast<int>(type)];
}

// Feeds the parser while noting the line of the last character that was not blank.
struct LineTrackingIterator {
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    const char* at;
    int* tokenLine;
    int line = 1;

    reference operator*() const { return *at; }
    LineTrackingIterator& operator++() {
        if (*at == '\n') {
            ++line;
        } else if (*at != ' ') {
            *tokenLine = line;
        }
        ++at;
        return *this;
    }
    bool operator==(const LineTrackingIterator& other) const { return at == other.at; }
};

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

// Receives the parser's events; the method names are the parser's.
class Json::Builder {
public:
    explicit Builder(std::string_view source) : _source(std::make_shared<const std::string>(source)) {}

    bool run(std::string_view text) {
        const LineTrackingIterator first{text.data(), &_line};
        const LineTrackingIterator last{text.data() + text.size(), &_line};
        return nlohmann::json::sax_parse(first, last, this);
    }
    const Json& root() const { return _root; }
    std::string problem() const { return fmt::format("{}:{}: {}", *_source, _line, _problem); }

    bool null() { return add(Json()); }
    bool boolean(bool value) { return add(value); }
    bool number_integer(std::int64_t value) { return add(value); }
    bool number_unsigned(std::uint64_t value) {
        const bool fits = value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
        return fits ? add(value) : add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) { return add(value); }
    bool string(std::string& value) { return add(std::move(value)); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool key(std::string& name) {
        _key = std::move(name);
        return true;
    }
    bool start_object(std::size_t) { return open(object()); }
    bool start_array(std::size_t) { return open(array()); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool parse_error(std::size_t, const std::string&, const std::exception& error) {
        const std::string_view message = error.what();
        const auto detail = message.find(": ");
        _problem = utf8::sanitize(detail == std::string_view::npos ? message : message.substr(detail + 2, 200));
        return false;
    }

private:
    bool add(Json item) {
        Value& value = item.edit();
        value.line = _line;
        value.source = _source;
        if (_open.empty()) {
            _root = std::move(item);
            return true;
        }
        // Items of a list go by the list's name in messages.
        value.key = _open.back()->type == Type::Object ? std::move(_key) : _open.back()->key;
        _open.back()->children.push_back(std::move(item));
        return true;
    }

    bool open(Json container) {
        if (_open.size() >= kMaxDepth) {
            _problem = "nested too deeply";
            return false;
        }
        Value* value = container._value.get();
        add(std::move(container));
        _open.push_back(value);
        return true;
    }

    bool close() {
        _open.pop_back();
        return true;
    }

    std::shared_ptr<const std::string> _source;
    Json _root;
    std::vector<Value*> _open;
    std::string _key;
    std::string _problem;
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
    _value->real = static_cast<double>(value);
}

void Json::assignReal(double value) {
    if (!std::isfinite(value)) return;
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
    for (const auto& [key, value] : members) record.set(key, value);
    return record;
}

Json Json::parse(std::string_view text, std::string_view source) {
    Builder builder(source);
    if (!builder.run(text)) fail("{}", builder.problem());
    return builder.root();
}

std::optional<Json> Json::tryParse(std::string_view text, std::string_view source) {
    Builder builder(source);
    if (!builder.run(text)) return std::nullopt;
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

const Json::Value& Json::expect(Type wanted) const {
    if (type() != wanted) reject(fmt::format("expected {}, found {}", typeName(wanted), typeName(type())));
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
    return isArray() && index < size() ? begin()[index] : absent(fmt::format("{}[{}]", key(), index));
}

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

Json::Value& Json::edit() {
    if (!_value) {
        _value = std::make_shared<Value>();
    } else if (_value.use_count() > 1) {
        _value = std::make_shared<Value>(*_value);
    }
    return *_value;
}

Json::Value& Json::editAs(Type container) {
    if (!isNull()) expect(container);
    edit().type = container;
    return *_value;
}

Json& Json::set(std::string_view key, Json value) {
    value.edit().key = key;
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
    if (has(key)) std::erase_if(edit().children, [key](const Json& member) { return member.key() == key; });
}

std::string Json::where() const {
    std::string place = _value && _value->source ? fmt::format("{}:{}", *_value->source, _value->line) : "json";
    if (!key().empty()) place += fmt::format(": \"{}\"", key());
    return place;
}

void Json::reject(std::string_view problem) const {
    fail("{}: {}", where(), problem);
}

bool Json::operator==(const Json& other) const {
    if (type() != other.type() || size() != other.size()) return false;
    if (isNull()) return true;
    if (isArray()) return std::equal(begin(), end(), other.begin());
    if (isObject()) {
        return std::all_of(begin(), end(), [&other](const Json& member) {
            const Json* counterpart = other.find(member.key());
            return counterpart && *counterpart == member;
        });
    }
    const Value& theirs = *other._value;
    return _value->whole == theirs.whole && _value->real == theirs.real && _value->text == theirs.text;
}

}  // namespace cloudstep
