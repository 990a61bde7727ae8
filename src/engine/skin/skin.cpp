#include "engine/skin/skin.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <mutex>

#include "engine/skin/skin_colors.h"
#include "platform/fault.h"
#include "platform/files.h"
#include "platform/services.h"

namespace cloudstep {
namespace {

using Captures = std::map<std::string, std::string, std::less<>>;
constexpr size_t kNone = std::string_view::npos;
constexpr size_t kMostEntriesKept = 8192;

std::string_view trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r");
    return first == kNone ? "" : text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Removes and returns what comes before the first of `separators`.
std::string_view takeUntil(std::string_view& text, std::string_view separators) {
    const std::string_view head = text.substr(0, text.find_first_of(separators));
    text.remove_prefix(std::min(text.size(), head.size() + 1));
    return head;
}

// Where the first `{name}` or `*` of a pattern begins.
size_t firstWildcard(std::string_view pattern) {
    const auto wildcard = std::find_if(pattern.begin(), pattern.end(), [](char c) { return c == '{' || c == '*'; });
    return wildcard == pattern.end() ? kNone : static_cast<size_t>(wildcard - pattern.begin());
}

bool matches(std::string_view pattern, std::string_view path, Captures& captures) {
    const size_t literal = firstWildcard(pattern);
    if (literal == kNone) return pattern == path;
    if (!path.starts_with(pattern.substr(0, literal))) return false;
    pattern.remove_prefix(literal);
    path.remove_prefix(literal);

    const bool anything = pattern[0] == '*';
    pattern.remove_prefix(1);
    const std::string_view name = anything ? "" : takeUntil(pattern, "}");
    const size_t longest = anything ? path.size() : std::min(path.size(), path.find('/'));
    for (size_t length = anything ? 0 : 1; length <= longest; ++length) {
        if (!matches(pattern, path.substr(length), captures)) continue;
        if (!anything) captures[std::string(name)] = path.substr(0, length);
        return true;
    }
    return false;
}

std::string withWildcardsAs(std::string_view pattern, std::string_view filler) {
    std::string result;
    for (size_t at; (at = pattern.find_first_of("{*")) != kNone;) {
        result.append(pattern.substr(0, at)).append(filler);
        pattern.remove_prefix(at);
        takeUntil(pattern, "}*");
    }
    return result.append(pattern);
}

// The value of `id`, `id|a|b` or `id~a|b`.
std::string_view substitute(std::string_view expression, const Captures& captures) {
    const size_t mark = expression.find_first_of("|~");
    const auto capture = captures.find(expression.substr(0, mark));
    if (capture == captures.end()) fail("the path captures no {{{}}}", expression.substr(0, mark));
    const std::string& value = capture->second;
    if (mark == kNone) return value;

    std::string_view choices = expression.substr(mark + 1);
    const size_t count = std::count(choices.begin(), choices.end(), '|') + 1;
    size_t number = 0;
    const bool numbered = std::from_chars(value.data(), value.data() + value.size(), number).ec == std::errc{};
    // The choices go into the hash so that two picks by one id do not go hand in hand.
    size_t index = expression[mark] == '|' && numbered ? number + count - 1 : stableHash(value + std::string(choices));
    for (index %= count; index > 0; --index) takeUntil(choices, "|");
    return takeUntil(choices, "|");
}

// The innermost braces first, so that a choice may hold a capture.
std::string expand(std::string body, const Captures& captures) {
    for (size_t open = body.size(); open > 0 && (open = body.rfind('{', open - 1)) != kNone;) {
        const size_t close = body.find('}', open);
        if (close == kNone) fail("a '{{' is not closed");
        const std::string expression = body.substr(open + 1, close - open - 1);
        body.replace(open, close - open + 1, substitute(expression, captures));
    }
    return body;
}

// Told apart from every skin's before, read or added to.
std::uint64_t nextSkinRevision() {
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

// Nothing where a file is not the package's own, as one that an update wrote, which may be written anew within the
// grain of its stamp.
std::optional<std::vector<FileStamp>> packagedStamps(const Files& source, const std::vector<std::string>& paths) {
    std::vector<FileStamp> stamps;
    for (const std::string& path : paths) {
        std::optional<FileStamp> stamp = source.stamp(path);
        if (!stamp || stamp->where != source.packageRoot() + path) return std::nullopt;
        stamps.push_back(std::move(*stamp));
    }
    return stamps;
}

}  // namespace

Skin::Lines::Lines(const Lines& other) : fileNames(other.fileNames) {
    std::map<const std::string*, const std::string*> own;
    for (size_t at = 0; at < fileNames.size(); ++at) own.emplace(&other.fileNames[at], &fileNames[at]);
    const auto ownName = [&own](const Line& line) {
        Line copy = line;
        copy.file = own.at(line.file);
        return copy;
    };
    for (const Line& line : other.exact) exact.insert(ownName(line));
    for (const Line& line : other.patterns) patterns.push_back(ownName(line));
}

void Skin::init() {
    const Files& source = files();
    _reading.start([this, &source] { readFiles(source); });
}

// The lines of the files last read are kept by the files' stamps, so that the skin of an application booted again, as
// after a relogin, takes them where the package's files are as they were.
void Skin::readFiles(const Files& source) {
    static std::mutex lock;
    static std::vector<FileStamp> stampsBefore;
    static std::shared_ptr<const Lines> linesBefore;
    const std::vector<std::string> paths = source.list("res/skin", ".skin");
    const std::optional<std::vector<FileStamp>> stamps = packagedStamps(source, paths);
    if (stamps && !stamps->empty()) {
        const std::lock_guard held(lock);
        if (linesBefore && stampsBefore == *stamps) {
            _lines = linesBefore;
            _revision = nextSkinRevision();
            return;
        }
    }
    auto lines = std::make_shared<Lines>();
    for (const std::string& path : paths) addLines(*lines, path, source.read(path).value_or(""));
    _lines = lines;
    if (!stamps || stamps->empty()) return;
    const std::lock_guard held(lock);
    stampsBefore = *stamps;
    linesBefore = _lines;
}

void Skin::waitForFiles() const {
    _reading.wait();
}

std::uint64_t Skin::revision() const {
    waitForFiles();
    return _revision;
}

void Skin::addFile(const std::string& fileName, std::string_view text) {
    waitForFiles();
    auto lines = std::make_shared<Lines>(*_lines);
    addLines(*lines, fileName, text);
    _lines = std::move(lines);
}

void Skin::addLines(Lines& lines, const std::string& fileName, std::string_view text) {
    _revision = nextSkinRevision();
    const std::string& file = lines.fileNames.emplace_back(fileName);
    std::string folder;
    for (int number = 1; !text.empty(); ++number) {
        std::string_view rest = trimmed(takeUntil(text, "\n"));
        if (rest.empty() || rest[0] == '#') continue;
        const std::string_view path = takeUntil(rest, " \t");
        if (path == "dir") {
            folder = trimmed(rest);
            if (!folder.empty() && !folder.ends_with('/')) folder += '/';
            continue;
        }
        // Thousands of lines are read before the first screen shows, so each is copied as little as it can be: its
        // pattern and its body once each, and the pattern kept only in the line.
        Line line{{}, std::string(rest), &file, number};
        line.pattern.reserve(folder.size() + path.size());
        line.pattern.append(folder).append(path);
        for (; line.body.ends_with('+') && !text.empty(); ++number) {
            line.body.append(" ").append(trimmed(takeUntil(text, "\n")));
        }
        line.prefixLength = std::min(firstWildcard(line.pattern), line.pattern.size());
        if (line.prefixLength == line.pattern.size()) {
            line.literalLength = line.pattern.size();
            lines.exact.insert(std::move(line));
            continue;
        }
        line.literalLength = withWildcardsAs(line.pattern, "").size();
        const auto vaguer = [&](const Line& other) { return other.literalLength < line.literalLength; };
        lines.patterns.insert(std::find_if(lines.patterns.begin(), lines.patterns.end(), vaguer), std::move(line));
    }
}

bool Skin::has(std::string_view path) const {
    waitForFiles();
    Captures captures;
    return match(path, captures) != nullptr;
}

std::optional<SkinEntry> Skin::find(std::string_view path) const {
    waitForFiles();
    const Lines& lines = *_lines;
    {
        const std::lock_guard held(lines.foundLock);
        if (const auto known = lines.found.find(path); known != lines.found.end()) return known->second;
    }
    Captures captures;
    const Line* line = match(path, captures);
    if (!line) return std::nullopt;
    SkinEntry entry;
    try {
        if (const auto refusal = bareEmojiIn(line->body)) fail("{}", *refusal);
        entry = parseSkinEntry(expand(line->body, captures));
        entry.origin = line->origin();
    } catch (const Fault& fault) {
        fail("{}: {}", line->origin(), fault.what());
    }
    const std::lock_guard held(lines.foundLock);
    // A skin that is asked for paths without end, as a reader of any name is, keeps a bounded share of them.
    if (lines.found.size() >= kMostEntriesKept) lines.found.clear();
    lines.found.emplace(path, entry);
    return entry;
}

std::vector<std::string> Skin::samplePaths() const {
    waitForFiles();
    std::vector<std::string> paths;
    for (const Line& line : _lines->exact) paths.push_back(line.pattern);
    for (const Line& line : _lines->patterns) paths.push_back(withWildcardsAs(line.pattern, "1"));
    return paths;
}

std::vector<std::string> Skin::exactPathsUnder(std::string_view folder) const {
    waitForFiles();
    std::string prefix(folder);
    if (!prefix.ends_with('/')) prefix += '/';
    std::vector<std::string> paths;
    const auto& exact = _lines->exact;
    for (auto it = exact.lower_bound(std::string_view(prefix)); it != exact.end() && it->pattern.starts_with(prefix);
         ++it) {
        paths.push_back(it->pattern);
    }
    return paths;
}

const Skin::Line* Skin::match(std::string_view path, Captures& captures) const {
    if (const auto exact = _lines->exact.find(path); exact != _lines->exact.end()) return &*exact;
    for (const Line& line : _lines->patterns) {
        // Most lines part from the path before their first wildcard.
        if (!path.starts_with(std::string_view(line.pattern).substr(0, line.prefixLength))) continue;
        if (matches(line.pattern, path, captures)) return &line;
    }
    return nullptr;
}

Skin& skin() {
    return service<Skin>();
}

}  // namespace cloudstep
