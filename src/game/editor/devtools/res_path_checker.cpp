/*
 * Finds images that exist in several copies and reduces a group of them to one. refresh() loads
 * the tables of layouts, groups and redundant images into memory. keep() then asks
 * layoutsToUpdate() which layouts use the other copies, has rewrite() point them to the kept path,
 * and deletes the copies no longer needed. It ends with another refresh(), so the lists match the
 * files again.
 */
#include "game/editor/devtools/res_path_checker.h"

#include "platform/files.h"
#include "runtime/config.h"
#include "runtime/log.h"

namespace cloudstep {
namespace {

constexpr std::string_view kFlaggedFile = "tools/ResScaner/resPathConfig";
constexpr std::string_view kImagesFile = "tools/ResScaner/imageConf";
constexpr std::string_view kResourceMap = "res/db/resMapConfig";

Json readData(std::string_view path) {
    // A table that can't be read becomes a null Json, and the callers index and loop over it
    // without a test of their own.
    return dbMgr().readLocalTable(path).value_or(Json());
}

ResPathChecker::Paths pathsOfResPathChecker(const Json& list) {
    ResPathChecker::Paths paths;
    for (const Json& path : list) paths.push_back(path.asString());
    return paths;
}

std::string fileName(const std::string& path) {
    // Without a slash, rfind gives npos, and adding one wraps it to 0, so the whole string is
    // returned. "ui/a.png" gives "a.png".
    return path.substr(path.rfind('/') + 1);
}

bool replaceAll(std::string& text, const std::string& from, const std::string& to) {
    bool replaced = false;
    // The search goes on behind the inserted text. Replacing "a.png" with "ui/a.png" would
    // otherwise find its own result again and never end. The text to find must not be empty.
    for (size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
        replaced = true;
    }
    return replaced;
}

}  // namespace

void ResPathSettings::read(RowReader& r) {
    r.optional("editorRoot", editorRoot);
    r.optional("digestMode", digestMode);
    r.optional("nameFilter", nameFilter);
    r.optional("replacementName", replacementName);
}

ResPathChecker::ResPathChecker(ResPathSettings settings) : _settings(std::move(settings)) {
    const Json flagged = readData(kFlaggedFile)["commList"];
    // Read once here; refresh() doesn't load this list again.
    for (const Json& entry : flagged) _flagged.push_back(entry.key());
    refresh();
}

void ResPathChecker::refresh() {
    _imagesByLayout.clear();
    const Json layouts = readData(kResourceMap)["csb"];
    for (const Json& layout : layouts) _imagesByLayout[layout.key()] = pathsOfResPathChecker(layout);

    const Json scanned = readData(kImagesFile);
    const std::string& filter = _settings.nameFilter;
    const Json groups = scanned[_settings.digestMode ? "md5" : "map"];
    _sameNames.clear();
    for (const Json& group : groups) {
        // An empty filter is found in every key, so all groups are listed.
        if (group.key().find(filter) != std::string::npos)
            _sameNames.push_back({group.key(), pathsOfResPathChecker(group)});
    }
    if (!_settings.replacementName.empty())
        _sameNames.push_back({fileName(filter), {_settings.replacementName, filter}});

    _redundant = pathsOfResPathChecker(scanned["del"]);
    const auto named = std::find_if(_redundant.begin(), _redundant.end(),
                                    [&](const std::string& path) { return fileName(path) == filter; });
    // Narrows the list to the first file whose name equals the filter. Without a match the whole
    // list stays.
    if (named != _redundant.end()) _redundant = Paths{*named};
}

// Lists, for each layout, the copies it uses apart from the kept one. A layout that uses only the
// kept path gets no entry, so an empty result means there is nothing to rewrite.
std::map<std::string, ResPathChecker::Paths> ResPathChecker::layoutsToUpdate(const Group& group,
                                                                             const std::string& kept) const {
    std::map<std::string, Paths> noted;
    for (const auto& [layout, images] : _imagesByLayout) {
        for (const std::string& path : group.paths) {
            if (path != kept && std::count(images.begin(), images.end(), path) > 0) noted[layout].push_back(path);
        }
    }
    return noted;
}

// Both arguments are copies, because refresh() refills _sameNames at the end and a caller may have
// passed a group taken from it.
void ResPathChecker::keep(Group group, std::string kept) {
    const std::map<std::string, Paths> noted = layoutsToUpdate(group, kept);
    std::set<std::string> freed;
    std::set<std::string> needed{kept};
    // No layout uses another copy, so the whole group can go, except the kept path, which is
    // already in needed.
    if (noted.empty()) freed.insert(group.paths.begin(), group.paths.end());
    for (const auto& [layout, copies] : noted) {
        (rewrite(layout, copies, kept) ? freed : needed).insert(copies.begin(), copies.end());
    }
    for (const std::string& path : freed) {
        // Being needed outweighs being freed. If one layout was rewritten but another using the
        // same copy failed, the image stays for the second.
        if (!needed.contains(path)) deleteImage(path);
    }

    if (const auto file = files().resolve(fmt::format("{}.json", kImagesFile))) {
        Json scanned = readData(kImagesFile);
        Json groups = scanned["map"];
        // Takes the settled group out of the table, under the file name of the kept image.
        groups.erase(fileName(kept));
        dbMgr().writeLocalJson(*file, scanned.set("map", groups));
    }
    refresh();
}

// Returns false when the layout can't be read or written, and keep() then leaves its images in
// place.
bool ResPathChecker::rewrite(const std::string& layout, const Paths& copies, const std::string& kept) const {
    const auto file = isContainedPath(layout) ? files().resolve(_settings.editorRoot + layout) : std::nullopt;
    std::optional<std::string> source = file ? files().read(*file) : std::nullopt;
    if (!source) {
        log4ui.warn("cannot read {}{}", _settings.editorRoot, layout);
        return false;
    }
    for (const std::string& copy : copies) {
        // The empty test comes first because replaceAll() would not end on an empty search text.
        if (copy.empty() || !replaceAll(*source, copy, kept)) log4ui.warn("更新失败 {}", copy);
    }
    printPlain("更新{}", layout);
    return files().write(*file, *source);
}

void ResPathChecker::deleteImage(const std::string& path) const {
    if (!isContainedPath(path)) return;
    // The image is removed both under its own path and under the editor root; folders are left
    // alone.
    for (const std::string& copy : {path, _settings.editorRoot + path}) {
        const auto file = files().resolve(copy);
        if (file && !files().isFolder(*file)) files().remove(*file);
    }
    printPlain("{}{}删除图片成功", _settings.editorRoot, path);
}

}  // namespace cloudstep
