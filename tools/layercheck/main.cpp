// Checks that the game's areas include only those below them, as src/game/layers.txt orders them; that no feature
// includes another's windows (a header in its `views/` folder, a `*_view.h`, or one that declares a window class);
// and that a change reaches a window one way: no controller or model (a `*_ctrl.*` or `*_model.*` file) hands a window
// an update or closes one (`updateData`, `closeUI`, `closePermanentView`, or `close` on a window it found), and no
// model includes the window manager. The build runs it before it compiles the game, so that any of them fails the
// build with its file and line. What stays on purpose is listed in the layers file, a file and a call or header a line
// ("allow FILE CALL", "allow FILE HEADER"), with the reason.
//
//     layercheck SOURCE_ROOT LAYERS [STAMP]    check, and touch STAMP when all is well
//     layercheck --count SOURCE_ROOT LAYERS    print every include that runs up, of another's window and every call to
//                                              a window, and their numbers
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// An area and its rank: its line in the layers file. Unlisted areas share the rank of the line "*".
struct Layers {
    std::map<std::string, int> rank;
    int unlisted = -1;
    // The calls to windows that a controller or model may make, and the windows of other features that a file may
    // include, all the same: file, call or header.
    std::set<std::pair<std::string, std::string>> allowed;
    // The allowances that were needed; the others fail the check.
    mutable std::set<std::pair<std::string, std::string>> used;

    bool allows(const std::string& file, const std::string& what) const {
        if (!allowed.contains({file, what})) return false;
        used.emplace(file, what);
        return true;
    }
};

std::string trimmed(const std::string& line) {
    const std::string bare = line.substr(0, line.find('#'));
    const auto first = bare.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return bare.substr(first, bare.find_last_not_of(" \t\r") - first + 1);
}

Layers readLayers(const fs::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    Layers layers;
    std::string line;
    int rank = 0;
    while (std::getline(in, line)) {
        std::istringstream words(trimmed(line));
        if (trimmed(line).starts_with("allow ")) {
            std::string keyword, caller, call;
            words >> keyword >> caller >> call;
            if (call.empty()) {
                throw std::runtime_error(file.string() + ": an allowance names a file and a call or header");
            }
            layers.allowed.emplace(caller, call);
            continue;
        }
        std::string area;
        bool any = false;
        while (words >> area) {
            any = true;
            if (area == "*") {
                layers.unlisted = rank;
            } else if (!layers.rank.emplace(area, rank).second) {
                throw std::runtime_error(file.string() + ": " + area + " is listed twice");
            }
        }
        rank += any ? 1 : 0;
    }
    if (layers.unlisted < 0) throw std::runtime_error(file.string() + ": no line says where unlisted areas go (\"*\")");
    return layers;
}

// A listed area that holds the path, the longest one; else the top folder, or its first folder for a top folder that
// holds no sources of its own.
std::string areaOf(const std::string& path, const Layers& layers, const fs::path& root) {
    std::string best;
    for (const auto& [area, rank] : layers.rank) {
        if ((path == area || path.starts_with(area + "/")) && area.size() > best.size()) best = area;
    }
    if (!best.empty()) return best;
    const auto slash = path.find('/');
    if (slash == std::string::npos) return {};
    const std::string top = path.substr(0, slash);
    static std::map<std::string, bool> holdsSources;
    if (!holdsSources.contains(top)) {
        bool& own = holdsSources[top];
        if (fs::is_directory(root / top)) {
            for (const auto& entry : fs::directory_iterator(root / top)) {
                const auto extension = entry.path().extension();
                own = own || (entry.is_regular_file() && (extension == ".h" || extension == ".cpp"));
            }
        }
    }
    const bool ownSources = holdsSources[top];
    const auto second = path.find('/', slash + 1);
    if (ownSources || second == std::string::npos) return top;
    return path.substr(0, second);
}

int rankOf(const std::string& area, const Layers& layers) {
    const auto found = layers.rank.find(area);
    return found == layers.rank.end() ? layers.unlisted : found->second;
}

std::string textOf(const fs::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The text with comments and the contents of string and character literals blanked out, lines kept in place.
std::string codeOf(const std::string& text) {
    std::string code = text;
    enum { plain, line, block, string, character } state = plain;
    for (size_t at = 0; at < code.size(); ++at) {
        const char here = code[at];
        const char next = at + 1 < code.size() ? code[at + 1] : '\0';
        switch (state) {
            case plain:
                if (here == '/' && next == '/') state = line;
                if (here == '/' && next == '*') state = block;
                if (here == '"') state = string;
                if (here == '\'') state = character;
                if (state == line || state == block) code[at] = ' ';
                break;
            case line:
                if (here == '\n')
                    state = plain;
                else
                    code[at] = ' ';
                break;
            case block:
                if (here == '*' && next == '/') {
                    code[at] = code[at + 1] = ' ';
                    ++at;
                    state = plain;
                } else if (here != '\n') {
                    code[at] = ' ';
                }
                break;
            case string:
            case character:
                if (here == '\\') {
                    code[at] = ' ';
                    if (at + 1 < code.size() && code[at + 1] != '\n') code[++at] = ' ';
                } else if (here == (state == string ? '"' : '\'')) {
                    state = plain;
                } else if (here != '\n') {
                    code[at] = ' ';
                }
                break;
        }
    }
    return code;
}

bool isControllerOrModel(const std::string& file) {
    const std::string name = fs::path(file).filename().string();
    return name.find("_ctrl.") != std::string::npos || name.find("_model.") != std::string::npos;
}

// What the checks need of one source file. Each file is read only when it has changed since the last check, whose
// facts are kept beside the stamp, so that a one-file edit costs a one-file scan.
struct Facts {
    std::uintmax_t size = 0;
    std::int64_t written = 0;
    // Every include of the game or the application, as written, from "game/" or "app/".
    std::vector<std::pair<int, std::string>> includes;
    // Of a header: each class it declares, and the class it is drawn from.
    std::vector<std::pair<std::string, std::string>> classes;
    // Of a controller or model: each call that updates or closes a window ("updateData", "close", "closeUI", …).
    std::vector<std::pair<int, std::string>> windowCalls;
    // Of a model: each include of the window manager.
    std::vector<std::pair<int, std::string>> managers;
};

using Sources = std::map<std::string, Facts>;  // By path relative to the game's folder.

std::int64_t writtenAt(const fs::path& path) {
    return static_cast<std::int64_t>(fs::last_write_time(path).time_since_epoch().count());
}

Facts factsOf(const fs::path& path, const std::string& file) {
    static const std::regex include(R"re(^\s*#\s*include\s+"((game|app)/[^"]+)")re");
    static const std::regex derived(R"(\b(class|struct)\s+(\w+)\s*(final\s*)?:\s*(public\s+|protected\s+)?(\w+))");
    static const std::regex closing(R"(\b(closeUI|closePermanentView)\s*\()");
    static const std::regex updating(
        R"((viewMgr\(\)|\b(findUI|findShowUI|findShowPopUI|findPermanentUI|getUnitView)\s*\([^;{}]*\))\s*(\.|->)\s*(updateData|close)\s*\()");
    static const std::regex manager(R"re(^\s*#\s*include\s+"(ui/view_mgr\.h|ui/view\.h)")re");
    Facts facts;
    facts.size = fs::file_size(path);
    facts.written = writtenAt(path);
    const std::string text = textOf(path);
    const bool header = path.extension() == ".h", watched = isControllerOrModel(file);
    const bool model = file.find("_model.") != std::string::npos;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::smatch match;
        if (line.find("include") == std::string::npos) continue;
        if (std::regex_search(line, match, include)) facts.includes.emplace_back(number, match[1].str());
        if (model && std::regex_search(line, match, manager)) facts.managers.emplace_back(number, match[1].str());
    }
    if (!header && !watched) return facts;
    const std::string code = codeOf(text);
    const auto lineAt = [&code](std::ptrdiff_t offset) {
        return 1 + static_cast<int>(std::count(code.begin(), code.begin() + offset, '\n'));
    };
    const auto each = [&code](const std::regex& pattern, auto visit) {
        for (auto match = std::sregex_iterator(code.begin(), code.end(), pattern); match != std::sregex_iterator();
             ++match) {
            visit(*match);
        }
    };
    if (header) each(derived, [&](const std::smatch& match) { facts.classes.emplace_back(match[2], match[5]); });
    if (!watched) return facts;
    each(closing,
         [&](const std::smatch& match) { facts.windowCalls.emplace_back(lineAt(match.position()), match[1]); });
    each(updating,
         [&](const std::smatch& match) { facts.windowCalls.emplace_back(lineAt(match.position()), match[4]); });
    std::ranges::sort(facts.windowCalls);
    return facts;
}

// The facts file: a line "F size written path" a source, each followed by its facts, a line each: "I line target",
// "C class base", "W line call", "M line header". A path, a target or a header ends its line.
Sources readFacts(const fs::path& file) {
    Sources sources;
    std::ifstream in(file);
    std::string line;
    Facts* facts = nullptr;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string kind, first, second;
        words >> kind;
        if (kind == "F") {
            Facts read;
            words >> read.size >> read.written;
            std::getline(words >> std::ws, first);
            facts = &(sources[first] = std::move(read));
            continue;
        }
        if (facts == nullptr || !(words >> first) || !std::getline(words >> std::ws, second)) {
            return {};  // A torn file: everything is read again.
        }
        if (kind == "C") {
            facts->classes.emplace_back(first, second);
            continue;
        }
        auto& list = kind == "I" ? facts->includes : kind == "W" ? facts->windowCalls : facts->managers;
        list.emplace_back(std::stoi(first), second);
    }
    return sources;
}

void writeFacts(const fs::path& file, const Sources& sources) {
    const fs::path partial = file.string() + ".new";
    {
        std::ofstream out(partial);
        for (const auto& [path, facts] : sources) {
            out << "F " << facts.size << ' ' << facts.written << ' ' << path << '\n';
            for (const auto& [line, target] : facts.includes) out << "I " << line << ' ' << target << '\n';
            for (const auto& [name, base] : facts.classes) out << "C " << name << ' ' << base << '\n';
            for (const auto& [line, call] : facts.windowCalls) out << "W " << line << ' ' << call << '\n';
            for (const auto& [line, header] : facts.managers) out << "M " << line << ' ' << header << '\n';
        }
    }
    fs::rename(partial, file);
}

// The facts of every source below the root, reusing those of `known` whose file has neither grown nor been written.
Sources scan(const fs::path& root, const Sources& known) {
    Sources sources;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const auto extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
        const std::string file = fs::relative(entry.path(), root).generic_string();
        const auto found = known.find(file);
        if (found != known.end() && found->second.size == entry.file_size() &&
            found->second.written == writtenAt(entry.path())) {
            sources.emplace(file, found->second);
        } else {
            sources.emplace(file, factsOf(entry.path(), file));
        }
    }
    return sources;
}

struct Include {
    std::string file;  // Relative to the game's folder.
    int line;
    std::string target;  // As written, from "game/" or "app/".
    std::string why;
};

// Calls `visit(file, line, target)` for every include of the game or the application in the game's sources.
template <class Visit>
void forEachInclude(const Sources& sources, Visit visit) {
    for (const auto& [file, facts] : sources) {
        for (const auto& [line, target] : facts.includes) visit(file, line, target);
    }
}

std::vector<Include> upwardIncludes(const fs::path& root, const Sources& sources, const Layers& layers) {
    std::vector<Include> found;
    forEachInclude(sources, [&](const std::string& file, int number, const std::string& target) {
        if (target.starts_with("app/")) {
            found.push_back({file, number, target, "the application stands above the game"});
            return;
        }
        const std::string area = areaOf(file, layers, root);
        const std::string other = areaOf(target.substr(5), layers, root);
        if (other.empty() || other == area) return;
        const int from = rankOf(area, layers), to = rankOf(other, layers);
        if (to < from) return;
        found.push_back({file, number, target,
                         to == from ? other + " stands beside " + area + ": what both need moves down"
                                    : other + " stands above " + area});
    });
    return found;
}

struct WindowCall {
    std::string file;  // Relative to the game's folder.
    int line;
    std::string call;
    std::string what;
};

// A window's update or close by name, from a controller or model; and a model that includes the window manager.
std::vector<WindowCall> windowCalls(const Sources& sources, const Layers& layers) {
    std::vector<WindowCall> found;
    for (const auto& [file, facts] : sources) {
        for (const auto& [line, call] : facts.windowCalls) {
            if (layers.allows(file, call)) continue;
            found.push_back(
                {file, line, call,
                 call == "updateData"
                     ? "hands a window an update: the model fires an event and the window hears it (refreshOn)"
                     : "closes a window: the window closes itself on the event that ends it"});
        }
        for (const auto& [line, header] : facts.managers) {
            found.push_back({file, line, "#include \"" + header + "\"",
                             "a model includes the window manager: it fires events and opens nothing"});
        }
    }
    return found;
}

// The headers that hold a window: those of a `views/` folder, a `*_view.h`, and those that declare a class of window,
// one drawn from `View` or `ViewBase` or from such a class of another header.
std::set<std::string> windowHeaders(const Sources& sources) {
    std::set<std::string> headers;
    for (const auto& [file, facts] : sources) {
        const std::string name = fs::path(file).filename().string();
        if (name.ends_with(".h") && (file.find("/views/") != std::string::npos || name.ends_with("_view.h"))) {
            headers.insert(file);
        }
    }
    std::set<std::string> windows{"View", "ViewBase"};
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [file, facts] : sources) {
            for (const auto& [name, base] : facts.classes) {
                if (!windows.contains(base) || windows.contains(name)) continue;
                windows.insert(name);
                headers.insert(file);
                grew = true;
            }
        }
    }
    return headers;
}

// An include of another feature's window: a header of `windowHeaders` in another area above the common one.
std::vector<Include> othersWindows(const fs::path& root, const Sources& sources, const Layers& layers) {
    const std::set<std::string> headers = windowHeaders(sources);
    const auto common = layers.rank.find("common");
    const int shared = common == layers.rank.end() ? -1 : common->second;
    std::vector<Include> found;
    forEachInclude(sources, [&](const std::string& file, int number, const std::string& target) {
        if (!target.starts_with("game/") || !headers.contains(target.substr(5))) return;
        const std::string header = target.substr(5);
        const std::string area = areaOf(file, layers, root), other = areaOf(header, layers, root);
        if (other == area || rankOf(other, layers) <= shared || layers.allows(file, header)) return;
        found.push_back(
            {file, number, target,
             "a window of " + other + ": what both need moves down, or " + other + " offers a registry or hook"});
    });
    return found;
}

// The allowances of the layers file that no call or include needed any more.
std::vector<WindowCall> unusedAllowances(const Layers& layers) {
    std::vector<WindowCall> found;
    for (const auto& [file, call] : layers.allowed) {
        if (!layers.used.contains({file, call})) {
            found.push_back({file, 0, call, "is allowed in the layers file but no longer made: the allowance goes"});
        }
    }
    return found;
}

}  // namespace

int main(int argc, char** argv) try {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 3 && args[0] == "--count") {
        const fs::path root = args[1];
        const Layers layers = readLayers(args[2]);
        const Sources sources = scan(root, {});
        const auto found = upwardIncludes(root, sources, layers);
        for (const Include& up : found) std::cout << up.file << ": " << up.target << '\n';
        const auto windows = othersWindows(root, sources, layers);
        for (const Include& window : windows) std::cout << window.file << ": " << window.target << '\n';
        const auto calls = windowCalls(sources, layers);
        for (const WindowCall& call : calls) std::cout << call.file << ':' << call.line << ": " << call.call << '\n';
        std::cerr << found.size() << " includes run up, " << windows.size() << " include another's windows, "
                  << calls.size() << " calls to windows from controllers and models\n";
        return 0;
    }
    if (args.size() < 2 || args.size() > 3) {
        std::cerr << "usage: layercheck SOURCE_ROOT LAYERS [STAMP] | --count SOURCE_ROOT LAYERS\n";
        return 2;
    }
    const fs::path root = args[0];
    const Layers layers = readLayers(args[1]);
    const fs::path kept = args.size() == 3 ? fs::path(args[2] + ".facts") : fs::path();
    const Sources sources = scan(root, kept.empty() ? Sources{} : readFacts(kept));
    if (!kept.empty()) writeFacts(kept, sources);
    int faults = 0;
    for (const Include& up : upwardIncludes(root, sources, layers)) {
        std::cerr << (root / up.file).string() << ':' << up.line << ": error: includes \"" << up.target
                  << "\": " << up.why << " (see " << args[1] << ")\n";
        ++faults;
    }
    for (const Include& window : othersWindows(root, sources, layers)) {
        std::cerr << (root / window.file).string() << ':' << window.line << ": error: includes \"" << window.target
                  << "\": " << window.why << " (see " << args[1] << ")\n";
        ++faults;
    }
    for (const WindowCall& call : windowCalls(sources, layers)) {
        std::cerr << (root / call.file).string() << ':' << call.line << ": error: " << call.call << ": " << call.what
                  << " (see docs/architecture.md, \"How a window learns of a change\")\n";
        ++faults;
    }
    for (const WindowCall& unused : unusedAllowances(layers)) {
        std::cerr << args[1] << ": error: allow " << unused.file << ' ' << unused.call << ": " << unused.what << '\n';
        ++faults;
    }
    if (faults > 0) return 1;
    if (args.size() == 3) std::ofstream(args[2]).put('\n');
    return 0;
} catch (const std::exception& fault) {
    std::cerr << "layercheck: " << fault.what() << '\n';
    return 2;
}
