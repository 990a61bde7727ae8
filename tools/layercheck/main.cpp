// Checks that the game's areas include only those below them, as src/game/layers.txt orders them. The build runs it
// before it compiles the game, so that an include that runs up fails the build with its file and line.
//
//     layercheck SOURCE_ROOT LAYERS [STAMP]    check, and touch STAMP when all is well
//     layercheck --count SOURCE_ROOT LAYERS    print every include that runs up, and their number
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// An area and its rank: its line in the layers file. Unlisted areas share the rank of the line "*".
struct Layers {
    std::map<std::string, int> rank;
    int unlisted = -1;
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

struct Include {
    std::string file;  // Relative to the game's folder.
    int line;
    std::string target;  // As written, from "game/" or "app/".
    std::string why;
};

std::vector<Include> upwardIncludes(const fs::path& root, const Layers& layers) {
    static const std::regex include(R"re(^\s*#\s*include\s+"((game|app)/[^"]+)")re");
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const auto extension = entry.path().extension();
        if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp")) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    std::vector<Include> found;
    for (const fs::path& path : files) {
        const std::string file = fs::relative(path, root).generic_string();
        const std::string area = areaOf(file, layers, root);
        std::ifstream in(path);
        std::string text;
        int number = 0;
        while (std::getline(in, text)) {
            ++number;
            std::smatch match;
            if (text.find("include") == std::string::npos || !std::regex_search(text, match, include)) continue;
            const std::string target = match[1];
            if (target.starts_with("app/")) {
                found.push_back({file, number, target, "the application stands above the game"});
                continue;
            }
            const std::string other = areaOf(target.substr(5), layers, root);
            if (other.empty() || other == area) continue;
            const int from = rankOf(area, layers), to = rankOf(other, layers);
            if (to < from) continue;
            found.push_back({file, number, target,
                             to == from ? other + " stands beside " + area + ": what both need moves down"
                                        : other + " stands above " + area});
        }
    }
    return found;
}

}  // namespace

int main(int argc, char** argv) try {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 3 && args[0] == "--count") {
        const fs::path root = args[1];
        const auto found = upwardIncludes(root, readLayers(args[2]));
        for (const Include& up : found) std::cout << up.file << ": " << up.target << '\n';
        std::cerr << found.size() << " includes run up\n";
        return 0;
    }
    if (args.size() < 2 || args.size() > 3) {
        std::cerr << "usage: layercheck SOURCE_ROOT LAYERS [STAMP] | --count SOURCE_ROOT LAYERS\n";
        return 2;
    }
    const fs::path root = args[0];
    int faults = 0;
    for (const Include& up : upwardIncludes(root, readLayers(args[1]))) {
        std::cerr << (root / up.file).string() << ':' << up.line << ": error: includes \"" << up.target
                  << "\": " << up.why << " (see " << args[1] << ")\n";
        ++faults;
    }
    if (faults > 0) return 1;
    if (args.size() == 3) std::ofstream(args[2]).put('\n');
    return 0;
} catch (const std::exception& fault) {
    std::cerr << "layercheck: " << fault.what() << '\n';
    return 2;
}
