/*
 * Finds the tags of a markup text and cuts the text between them into a flat list of runs.
 * findTags() gives the spans, and Walk goes through them with a stack of open tags, emitting text
 * under the innermost one. A run carries the attributes of its own tag only, with nothing
 * inherited from the tags around it. Text outside of any tag yields no run, which is why parse()
 * may first wrap the whole in a <font>.
 */
#include "ui/components/label_parser.h"

#include <algorithm>

#include "runtime/log.h"
#include "runtime/text_format.h"

namespace cloudstep {
namespace {

constexpr size_t kNpos = std::string_view::npos;

struct Span {
    size_t begin;
    size_t end;
};

bool isLetterOrDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return lower;
}

// The outermost balanced spans of angle brackets.
std::vector<Span> findTags(std::string_view text) {
    // `open` holds each "<" that is still waiting for its ">". In "<a <b> c>" the span from 3 to 6
    // is finished first, then removed when the outer one from 0 to 9 closes. A ">" with nothing
    // open is plain text.
    std::vector<Span> tags;
    std::vector<size_t> open;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '<') open.push_back(at);
        if (text[at] != '>' || open.empty()) continue;
        while (!tags.empty() && tags.back().begin > open.back()) tags.pop_back();
        tags.push_back({open.back(), at + 1});
        open.pop_back();
    }
    return tags;
}

// Skips everything before the first letter or digit, so "<font size=24>" and "</Font>" both give
// "font". A tag without any gives an empty name.
std::string parseLabelname(std::string_view tag) {
    const auto first = std::find_if(tag.begin(), tag.end(), isLetterOrDigit);
    if (first == tag.end()) printPlain("labelparser # error: label name not found");
    return lowerCase({first, std::find_if_not(first, tag.end(), isLetterOrDigit)});
}

MarkupValue parseValue(std::string_view text) {
    const size_t firstQuote = text.find_first_of("'\"");
    const size_t lastQuote = text.find_last_of("'\"");
    if (firstQuote != kNpos && lastQuote > firstQuote + 1) {
        return {MarkupValue::Kind::String, std::string(text.substr(firstQuote + 1, lastQuote - firstQuote - 1))};
    }
    if (const std::string lower = lowerCase(text); lower == "true" || lower == "false") {
        return {MarkupValue::Kind::Boolean, lower};
    }
    return {parseNumber(text) ? MarkupValue::Kind::Number : MarkupValue::Kind::String, std::string(text)};
}

// Works outwards from each "=": back over the name, on to the next whitespace or ">" for the
// value. In "<font size=24 color=red>" the first "=" is at 10, the name begins at 6 and the value
// ends at 13.
MarkupRun parseLabelHead(std::string_view tag) {
    MarkupRun run;
    run.labelname = parseLabelname(tag);
    size_t consumed = 0;
    for (size_t equals = tag.find('='); equals != kNpos; equals = tag.find('=', consumed)) {
        // The way back stops at `consumed`, so a name cannot reach into the value before it.
        size_t name = equals;
        while (name > consumed && (isLetterOrDigit(tag[name - 1]) || tag[name - 1] == '_')) --name;
        consumed = name == equals ? equals + 1 : tag.find_first_of(" \t\n\v\f\r>", equals + 1);
        // Skips an "=" that has no name before it or no value right after it. `consumed` has
        // passed it already, so the search moves on.
        if (consumed == equals + 1) continue;
        run.attributes[lowerCase(tag.substr(name, equals - name))] =
            parseValue(tag.substr(equals + 1, consumed - equals - 1));
    }
    // The run has fields of its own by these names, so attributes called the same are dropped.
    run.attributes.erase("labelname");
    run.attributes.erase("content");
    return run;
}

// Serves for one call of over(), which moves the runs out. The text is only viewed and has to
// outlive the walk; the runs own copies of their content.
class Walk {
public:
    explicit Walk(std::string_view text) : _text(text) {}

    std::vector<MarkupRun> over(const std::vector<Span>& tags) {
        for (const Span span : tags) {
            const std::string_view tag = _text.substr(span.begin, span.end - span.begin);
            if (tag.starts_with("</")) {
                disposeLabelTail(tag, span);
            } else if (tag.ends_with("/>")) {
                disposeLabelSelfClosing(tag, span);
            } else {
                disposeLabelHead(tag, span);
            }
        }
        return std::move(_runs);
    }

private:
    struct OpenTag {
        std::string_view tag;
        MarkupRun head;
        // Where its pending text begins.
        size_t bound;
    };

    // No text means no run: "<b></b>" leaves nothing behind.
    void emit(const OpenTag& open, size_t end) {
        if (end == open.bound) return;
        _runs.push_back(open.head);
        _runs.back().content = _text.substr(open.bound, end - open.bound);
    }

    // The outer tag's text goes out first, to keep the runs in reading order. "<a>x<b>y</b>z</a>"
    // gives "x" under a, "y" under b and "z" under a again.
    void disposeLabelHead(std::string_view tag, Span span) {
        if (!_stack.empty()) emit(_stack.back(), span.begin);
        _stack.push_back({tag, parseLabelHead(tag), span.end});
    }

    // Closes the innermost open tag. On a match the outer tag's pending text resumes behind the
    // tail. If the names differ, the text pending in the closed tag is dropped with a message.
    void disposeLabelTail(std::string_view tag, Span span) {
        if (_stack.empty()) return;
        const OpenTag open = std::move(_stack.back());
        _stack.pop_back();
        if (open.head.labelname != parseLabelname(tag)) {
            return printPlain("labelparser # error: label can not match({}, {})", open.tag, tag);
        }
        emit(open, span.begin);
        if (!_stack.empty()) _stack.back().bound = span.end;
    }

    void disposeLabelSelfClosing(std::string_view tag, Span span) {
        if (!_stack.empty()) {
            // Splits the text around the tag: "<a>x<br/>y</a>" gives "x", the br and "y".
            emit(_stack.back(), span.begin);
            _stack.back().bound = span.end;
        }
        _runs.push_back(parseLabelHead(tag));
    }

    std::string_view _text;
    std::vector<OpenTag> _stack;
    std::vector<MarkupRun> _runs;
};

}  // namespace

std::optional<double> MarkupValue::number() const {
    return parseNumber(text);
}

bool MarkupValue::isTrue() const {
    return lowerCase(text) == "true";
}

std::vector<std::string> MarkupValue::words() const {
    return splitText(text, ",");
}

const MarkupValue* MarkupRun::find(std::string_view name) const {
    const auto found = attributes.find(name);
    return found == attributes.end() ? nullptr : &found->second;
}

// The view points into the run's own attribute, so it holds only while the run is there and
// unchanged.
std::string_view MarkupRun::text(std::string_view name) const {
    const MarkupValue* value = find(name);
    return value ? std::string_view(value->text) : std::string_view();
}

double MarkupRun::number(std::string_view name, double fallback) const {
    return parseNumber(text(name)).value_or(fallback);
}

bool MarkupRun::flag(std::string_view name) const {
    const MarkupValue* value = find(name);
    return value && value->isTrue();
}

// Attributes come out in the order of their names, and only strings are quoted, for example <font
// color='red' size=24>hi</font>.
std::string MarkupRun::toMarkup() const {
    std::string head = labelname;
    for (const auto& [name, value] : attributes) {
        head += fmt::format(" {0}={1}{2}{1}", name, value.kind == MarkupValue::Kind::String ? "'" : "", value.text);
    }
    return content.empty() ? fmt::format("<{} />", head) : fmt::format("<{}>{}</{}>", head, content, labelname);
}

std::vector<MarkupRun> labelparser::parse(std::string_view text) {
    const std::vector<Span> tags = findTags(text);
    // One tag alone does not count as enclosing, nor does text that starts before the first tag,
    // as in "hi <b>x</b>".
    const bool enclosed = tags.size() >= 2 && tags.front().begin == 0 && tags.back().end == text.size();
    if (enclosed) return Walk(text).over(tags);
    const std::string wrapped = fmt::format("<font>{}</font>", text);
    return Walk(wrapped).over(findTags(wrapped));
}

}  // namespace cloudstep
