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

std::vector<fs::path> sourcesOf(const fs::path& root) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const auto extension = entry.path().extension();
        if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp")) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

std::string textOf(const fs::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Include {
    std::string file;  // Relative to the game's folder.
    int line;
    std::string target;  // As written, from "game/" or "app/".
    std::string why;
};

// Calls `visit(file, line, target)` for every include of the game or the application in the game's sources, the file
// relative to the game's folder and the target as written, from "game/" or "app/".
template <class Visit>
void forEachInclude(const fs::path& root, Visit visit) {
    static const std::regex include(R"re(^\s*#\s*include\s+"((game|app)/[^"]+)")re");
    for (const fs::path& path : sourcesOf(root)) {
        const std::string file = fs::relative(path, root).generic_string();
        std::ifstream in(path);
        std::string text;
        for (int number = 1; std::getline(in, text); ++number) {
            std::smatch match;
            if (text.find("include") == std::string::npos || !std::regex_search(text, match, include)) continue;
            visit(file, number, match[1].str());
        }
    }
}

std::vector<Include> upwardIncludes(const fs::path& root, const Layers& layers) {
    std::vector<Include> found;
    forEachInclude(root, [&](const std::string& file, int number, const std::string& target) {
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

struct WindowCall {
    std::string file;  // Relative to the game's folder.
    int line;
    std::string call;
    std::string what;
};

// A window's update or close by name, from a controller or model; and a model that includes the window manager.
std::vector<WindowCall> windowCalls(const fs::path& root, const Layers& layers) {
    static const std::regex closing(R"(\b(closeUI|closePermanentView)\s*\()");
    static const std::regex updating(
        R"((viewMgr\(\)|\b(findUI|findShowUI|findShowPopUI|findPermanentUI|getUnitView)\s*\([^;{}]*\))\s*(\.|->)\s*(updateData|close)\s*\()");
    static const std::regex manager(R"re(^\s*#\s*include\s+"(ui/view_mgr\.h|ui/view\.h)")re");
    std::vector<WindowCall> found;
    for (const fs::path& path : sourcesOf(root)) {
        const std::string file = fs::relative(path, root).generic_string();
        if (!isControllerOrModel(file)) continue;
        const std::string text = textOf(path);
        const std::string code = codeOf(text);
        const auto lineAt = [&code](std::ptrdiff_t offset) {
            return 1 + static_cast<int>(std::count(code.begin(), code.begin() + offset, '\n'));
        };
        const auto note = [&](std::ptrdiff_t offset, const std::string& call, const std::string& what) {
            if (layers.allows(file, call)) return;
            found.push_back({file, lineAt(offset), call, what});
        };
        for (auto match = std::sregex_iterator(code.begin(), code.end(), closing); match != std::sregex_iterator();
             ++match) {
            note(match->position(), (*match)[1], "closes a window: the window closes itself on the event that ends it");
        }
        for (auto match = std::sregex_iterator(code.begin(), code.end(), updating); match != std::sregex_iterator();
             ++match) {
            const bool closes = (*match)[4] == "close";
            note(match->position(), (*match)[4],
                 closes ? "closes a window: the window closes itself on the event that ends it"
                        : "hands a window an update: the model fires an event and the window hears it (refreshOn)");
        }
        if (file.find("_model.") == std::string::npos) continue;
        std::istringstream lines(text);
        std::string line;
        for (int number = 1; std::getline(lines, line); ++number) {
            std::smatch match;
            if (line.find("include") == std::string::npos || !std::regex_search(line, match, manager)) continue;
            found.push_back({file, number, "#include \"" + match[1].str() + "\"",
                             "a model includes the window manager: it fires events and opens nothing"});
        }
    }
    return found;
}

// The headers that hold a window: those of a `views/` folder, a `*_view.h`, and those that declare a class of window,
// one drawn from `View` or `ViewBase` or from such a class of another header.
std::set<std::string> windowHeaders(const fs::path& root) {
    static const std::regex derived(R"(\b(class|struct)\s+(\w+)\s*(final\s*)?:\s*(public\s+|protected\s+)?(\w+))");
    std::map<std::string, std::string> codes;
    for (const fs::path& path : sourcesOf(root)) {
        if (path.extension() == ".h") codes[fs::relative(path, root).generic_string()] = codeOf(textOf(path));
    }
    std::set<std::string> headers;
    for (const auto& [header, code] : codes) {
        const std::string name = fs::path(header).filename().string();
        if (header.find("/views/") != std::string::npos || name.ends_with("_view.h")) headers.insert(header);
    }
    std::set<std::string> windows{"View", "ViewBase"};
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [header, code] : codes) {
            for (auto match = std::sregex_iterator(code.begin(), code.end(), derived); match != std::sregex_iterator();
                 ++match) {
                if (!windows.contains((*match)[5]) || windows.contains((*match)[2])) continue;
                windows.insert((*match)[2]);
                headers.insert(header);
                grew = true;
            }
        }
    }
    return headers;
}

// An include of another feature's window: a header of `windowHeaders` in another area above the common one.
std::vector<Include> othersWindows(const fs::path& root, const Layers& layers) {
    const std::set<std::string> headers = windowHeaders(root);
    const auto common = layers.rank.find("common");
    const int shared = common == layers.rank.end() ? -1 : common->second;
    std::vector<Include> found;
    forEachInclude(root, [&](const std::string& file, int number, const std::string& target) {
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
        const auto found = upwardIncludes(root, layers);
        for (const Include& up : found) std::cout << up.file << ": " << up.target << '\n';
        const auto windows = othersWindows(root, layers);
        for (const Include& window : windows) std::cout << window.file << ": " << window.target << '\n';
        const auto calls = windowCalls(root, layers);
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
    int faults = 0;
    for (const Include& up : upwardIncludes(root, layers)) {
        std::cerr << (root / up.file).string() << ':' << up.line << ": error: includes \"" << up.target
                  << "\": " << up.why << " (see " << args[1] << ")\n";
        ++faults;
    }
    for (const Include& window : othersWindows(root, layers)) {
        std::cerr << (root / window.file).string() << ':' << window.line << ": error: includes \"" << window.target
                  << "\": " << window.why << " (see " << args[1] << ")\n";
        ++faults;
    }
    for (const WindowCall& call : windowCalls(root, layers)) {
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
