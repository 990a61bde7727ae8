/*
 * Lists resource folders and checks bare names. A listing merges the disk entries of each search
 * root with the paths the skin draws, then sorts them and drops duplicates.
 */
#include "game/editor/battle_edit/battle_edit_folders.h"

#include <algorithm>
#include <filesystem>

#include "engine/skin/skin.h"
#include "platform/files.h"

namespace cloudstep::battle_edit {

std::vector<std::string> listResourceFolder(std::string_view folder) {
    std::string prefix(folder);
    if (!prefix.ends_with('/')) prefix += '/';
    if (prefix.starts_with('/') || !isContainedPath(prefix)) return {};
    std::vector<std::string> names;
    for (const std::string& root : files().searchPaths()) {
        std::error_code error;
        // A root without this folder sets the error code instead of throwing, and the outer loop
        // passes on to the next root.
        for (std::filesystem::directory_iterator entry(root + prefix, error), end; !error && entry != end;
             entry.increment(error)) {
            names.push_back(entry->path().filename().string());
        }
    }
    // Real art drops in beside what the skin draws, so both count.
    for (const std::string& path : skin().exactPathsUnder(prefix)) {
        // Only the first part below the folder counts: for "a/", the path "a/b/c.png" gives "b".
        const std::string_view rest = std::string_view(path).substr(prefix.size());
        names.emplace_back(rest.substr(0, rest.find('/')));
    }
    std::sort(names.begin(), names.end());
    // Drops equal neighbours only, so it needs the sort above.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

bool isBareName(std::string_view name) {
    if (name.empty() || name.find("..") != std::string_view::npos) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.';
    });
}

}  // namespace cloudstep::battle_edit
