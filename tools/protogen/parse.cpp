/*
 * Turns the text of schemas, of the namespace list and of error tables into the structures that
 * resolving and writing work on. The whole text is first split into words, quoted texts and signs,
 * each with its line, and small parsers then take these tokens from left to right. Type names stay
 * plain text and are not looked up, so schemas can be read in any order. The first mistake ends
 * the parse through reject.
 */
#include <algorithm>
#include <cctype>

#include "schema.h"

namespace cloudstep::protogen {
namespace {

struct Token {
    enum Kind { Word, Text, Sign, End } kind;
    std::string text;
    int line;
};

bool isWordLetter(char letter) {
    return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_';
}

// A word may hold "." and "::" between its parts.
size_t wordEnd(const std::string& text, size_t at) {
    // Reading text[at] at the very end gives a null character, which stops the loop. A dot counts
    // only with a word letter after it, and a lone colon ends the word, so "1:integer" gives "1",
    // ":" and "integer".
    while (isWordLetter(text[at]) || (text[at] == '.' && isWordLetter(text[at + 1])) ||
           text.compare(at, 2, "::") == 0) {
        at += text[at] == ':' ? 2 : 1;
    }
    return at;
}

class Tokens {
public:
    Tokens(std::string file, const std::string& text) : _file(std::move(file)) {
        int line = 1;
        for (size_t at = 0; at < text.size();) {
            const char letter = text[at];
            size_t end = at + 1;
            if (letter == '\n') {
                ++line;
            } else if (letter == '#') {
                end = text.find('\n', at);
            } else if (letter == '"') {
                end = text.find_first_of("\"\n", at + 1);
                if (end == std::string::npos || text[end] != '"') reject({_file, line}, "the text has no end");
                // end++ gives the closing quote's position to the length and then steps past it,
                // so both quotes are dropped and an empty text is allowed.
                _tokens.push_back({Token::Text, text.substr(at + 1, end++ - at - 1), line});
            } else if (isWordLetter(letter)) {
                end = wordEnd(text, at);
                _tokens.push_back({Token::Word, text.substr(at, end - at), line});
            } else if (!std::isspace(static_cast<unsigned char>(letter))) {
                if (text.compare(at, 2, "->") == 0) ++end;
                _tokens.push_back({Token::Sign, text.substr(at, end - at), line});
            }
            at = end;
        }
        // The end mark sits one line below the last, so onSameLine is false there and an optional
        // last word is not looked for, even without a final line break.
        _tokens.push_back({Token::End, "the end of the file", line + 1});
    }

    Place place() const { return {_file, peek().line}; }
    const Token& peek(size_t ahead = 0) const { return _tokens[std::min(_at + ahead, _tokens.size() - 1)]; }
    bool atEnd() const { return peek().kind == Token::End; }
    // Needs at least one token taken already, as it compares with the one before.
    bool onSameLine() const { return peek().line == _tokens[_at - 1].line; }

    bool accept(std::string_view text) {
        if (peek().kind == Token::Text || peek().text != text) return false;
        ++_at;
        return true;
    }
    void expect(std::string_view text) {
        if (!accept(text)) reject(place(), "expected {} before {}", text, peek().text);
    }
    std::string word() { return take(Token::Word, "a name"); }
    std::string text() { return take(Token::Text, "a quoted text"); }
    int number() {
        const Place at = place();
        const std::string digits = take(Token::Word, "a number");
        // Nine digits at most keep the value, up to 999999999, within an int. A minus is a sign of
        // its own, so take has already refused a negative number.
        if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) {
            reject(at, "expected a number, not {}", digits);
        }
        return std::stoi(digits);
    }

private:
    std::string take(Token::Kind kind, std::string_view what) {
        if (peek().kind != kind) reject(place(), "expected {} before {}", what, peek().text);
        return _tokens[_at++].text;
    }

    std::string _file;
    std::vector<Token> _tokens;
    size_t _at = 0;
};

void parseAlias(Tokens& tokens, Type& type) {
    // A field may itself be called "as", but then its tag follows.
    const bool nameFollows = !std::isdigit(static_cast<unsigned char>(tokens.peek(1).text[0]));
    // In "as 3 : string" the token after "as" begins with a digit, so the word is left to be the
    // next field's name.
    if (nameFollows && tokens.accept("as")) type.alias = tokens.word();
}

FieldDef parseField(Tokens& tokens) {
    // Braced initializers run from left to right, so the place is read before the name moves the
    // tokens on, and the name before the tag.
    FieldDef field{.place = tokens.place(), .name = tokens.word(), .tag = tokens.number()};
    tokens.expect(":");
    if (tokens.accept("*")) field.shape = Shape::List;
    field.type.name = tokens.word();
    // The meaning of the brackets depends on what stands before them: integer(2) sets two
    // decimals, *Node(id) is a list keyed by the field id, and *Node() is a list of key and value
    // pairs.
    if (tokens.accept("(")) {
        if (field.type.name == "integer") {
            field.decimals = tokens.number();
        } else if (field.shape != Shape::List) {
            reject(field.place, "only a list can have a key");
        } else if (tokens.peek().kind == Token::Word) {
            field.shape = Shape::KeyedList;
            field.key = tokens.word();
        } else {
            field.shape = Shape::PairList;
        }
        tokens.expect(")");
    }
    parseAlias(tokens, field.type);
    return field;
}

void parseRecord(Tokens& tokens, Schema& schema, const Record* outer) {
    // Nested records are appended while this reference and the outer pointers are in use. A deque
    // keeps them valid when it grows at the end; a vector could move the records.
    Record& record = schema.records.emplace_back(Record{.place = tokens.place(), .schema = &schema, .outer = outer});
    record.path = (outer ? outer->path + "." : "") + tokens.word();
    tokens.expect("{");
    while (!tokens.accept("}")) {
        if (tokens.accept(".")) {
            parseRecord(tokens, schema, &record);
        } else {
            record.fields.push_back(parseField(tokens));
        }
    }
}

Type parseBody(Tokens& tokens) {
    if (tokens.accept("-")) return {};
    Type type{.name = tokens.word()};
    parseAlias(tokens, type);
    return type;
}

MessageDef parseMessage(Tokens& tokens, bool isPush) {
    MessageDef message{.place = tokens.place(), .isPush = isPush, .name = tokens.word(), .number = tokens.number()};
    // A colon directly before "->" means no request body. A push has one body, kept as its
    // response, so "push Moved 2 : Sample" fills response and leaves request empty.
    if (tokens.accept(":") && tokens.peek().text != "->")
        (isPush ? message.response : message.request) = parseBody(tokens);
    if (!isPush && tokens.accept("->")) message.response = parseBody(tokens);
    message.desc = tokens.peek().kind == Token::Text ? tokens.text() : message.name;
    if (tokens.accept("log")) message.log = tokens.word();
    return message;
}

}  // namespace

void parseSchema(const std::string& file, const std::string& text, Schema& schema) {
    Tokens tokens(file, text);
    while (!tokens.atEnd()) {
        if (tokens.accept(".")) {
            parseRecord(tokens, schema, nullptr);
        } else if (tokens.accept("request")) {
            schema.messages.push_back(parseMessage(tokens, false));
        } else if (tokens.accept("push")) {
            schema.messages.push_back(parseMessage(tokens, true));
        } else if (tokens.accept("include")) {
            schema.includes.insert(tokens.text());
        } else if (schema.namespaceName.empty() && tokens.accept("namespace")) {
            schema.namespacePlace = tokens.place();
            schema.namespaceName = tokens.word();
            // namespace M_Potion 78 potion [SERVICE]: its block of ids, its module and its server service.
            if (tokens.onSameLine() && tokens.peek().kind == Token::Word) {
                Namespace& own = schema.ownNamespace.emplace();
                own.block = tokens.number();
                own.module = tokens.word();
                if (tokens.onSameLine() && tokens.peek().kind == Token::Word) own.service = tokens.word();
            }
        } else {
            reject(tokens.place(), "expected a record or a message before {}", tokens.peek().text);
        }
    }
}

Namespaces parseNamespaces(const std::string& file, const std::string& text) {
    Namespaces namespaces;
    Tokens tokens(file, text);
    while (!tokens.atEnd()) {
        Namespace& entry = namespaces[tokens.word()];
        entry.block = tokens.number();
        entry.module = tokens.word();
        // Without the line check the next entry's name would be taken as this one's service.
        if (tokens.onSameLine()) entry.service = tokens.word();
    }
    return namespaces;
}

void parseErrors(const std::string& file, const std::string& text, std::vector<ErrorGroup>& groups) {
    // Codes and group names of earlier tables are loaded first, so a repeat is caught across files
    // as well as within one.
    std::set<int> codes;
    std::set<std::string> names;
    for (const ErrorGroup& group : groups) {
        names.insert(group.name);
        for (const ErrorDef& error : group.errors) codes.insert(error.code);
    }
    Tokens tokens(file, text);
    // Starts false for each table, so an error ahead of the table's first group is refused instead
    // of joining the last group of the table before.
    bool inGroup = false;
    while (!tokens.atEnd()) {
        if (tokens.accept("group")) {
            const Place place = tokens.place();
            const std::string name = tokens.word();
            if (!names.insert(name).second) reject(place, "the group {} is listed twice", name);
            groups.push_back({name});
            inGroup = true;
            continue;
        }
        const Place place = tokens.place();
        if (!inGroup) reject(place, "expected a group");
        const ErrorDef error{tokens.number(), tokens.word(), tokens.text()};
        if (!codes.insert(error.code).second) {
            reject(place, "had the same error code[{:x}], msg[{}]", error.code, error.text);
        }
        groups.back().errors.push_back(error);
    }
}

}  // namespace cloudstep::protogen
