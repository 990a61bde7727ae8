#include "game/account/login/update/patch_install.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "game/account/login/update/pack_manager.h"
#include "game/account/login/update/patch_archive.h"
#include "game/account/login/update/update_assets.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/try_decode.h"
#include "platform/zlib_stream.h"
#include "runtime/config.h"
#include "runtime/device.h"
#include "runtime/log.h"
#include "runtime/text_format.h"

namespace cloudstep {
namespace {

namespace fs = std::filesystem;
using namespace UpdateConst;

// A file takes whole blocks of the disk, and even an empty one a block's worth of its tables, so that a patch of many
// small files is counted by what it takes, not by its bytes alone.
constexpr std::int64_t kBlock = 4096;

// What a compressed stream may hold beyond the bytes that it inflates to: its wrapper, and the blocks that could not be
// compressed.
constexpr std::int64_t kStreamSlack = PatchArchive::kLargestFile >> 8;

std::int64_t onDisk(std::int64_t size) {
    return std::max(kBlock, (size + kBlock - 1) / kBlock * kBlock);
}

enum class PatchInstallKind { none, file, folder };

PatchInstallKind kindOfPatchInstall(const std::string& path) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (!fs::exists(status)) return PatchInstallKind::none;
    return fs::is_directory(status) ? PatchInstallKind::folder : PatchInstallKind::file;
}

std::string_view nameOfPatchInstall(PatchInstallKind kind) {
    return kind == PatchInstallKind::folder ? "folder" : "file";
}

// What the updater writes itself below the update folder.
struct UpdaterPlace {
    std::string_view path;
    std::string_view what;
};

constexpr UpdaterPlace kUpdaterPlaces[] = {
    {UPDATE_VERSION_NAME, "the updater's record"},
    {UPDATE_ASSETS_NAME, "the updater's record"},
    {SO_DOWN_NAME, "the shell's library"},
};

// A patch is written here first, then moved into the update folder. The name is longer than the update folder's, so
// that a path that could be written here fits there.
std::string stagingFolder() {
    return files().dataDir() + "update_staging/";
}

// Where the files that a patch replaces wait until all of it is in place.
std::string replacedFolder() {
    return files().dataDir() + "update_replaced/";
}

// The folders on the way to a path, nearest the top first.
std::vector<std::string> foldersOnTheWay(std::string_view path) {
    std::vector<std::string> folders;
    for (size_t slash = path.find('/'); slash != path.npos; slash = path.find('/', slash + 1)) {
        folders.emplace_back(path.substr(0, slash));
    }
    return folders;
}

// What the client reads below the update folder: the package, and the first-run pack once it is released, whose shape
// a patch keeps as it keeps the package's.
std::vector<std::string> packageFolders() {
    std::vector<std::string> folders = {files().packageRoot()};
    const std::string released = PackManager::releaseFolder();
    if (std::ranges::find(files().searchPaths(), released) != files().searchPaths().end()) folders.push_back(released);
    return folders;
}

bool packageHas(const std::vector<std::string>& folders, const std::string& path, PatchInstallKind kind) {
    return std::ranges::any_of(folders,
                               [&](const std::string& folder) { return kindOfPatchInstall(folder + path) == kind; });
}

// What an older client let a patch leave in the update folder against the package's shape, which no patch writes
// now: found on the way of an entry, it is removed once the patch is sure to be applied.
using Leftovers = std::map<std::string, PatchInstallKind>;

// What an earlier patch wrote in the update folder where a later one has a file or a folder: the later patch's shape
// wins, and the earlier file or folder is taken away as a part of its move, so that a patch refused or cut short
// leaves it in place. A code file stays, as only a signed patch may bring or take one.
using Displaced = std::map<std::string, PatchInstallKind>;

bool holdsCode(const std::string& path) {
    if (isCodeFile(path)) return true;
    if (kindOfPatchInstall(path) != PatchInstallKind::folder) return false;
    std::error_code error;
    for (auto entry = fs::recursive_directory_iterator(path, error); !error && entry != fs::end(entry);
         entry.increment(error)) {
        if (isCodeFile(entry->path().string())) return true;
    }
    return static_cast<bool>(error);
}

// Why an entry may not be written where it would go, or nothing. `targets` are all that the patch writes.
std::optional<std::string> wayRefusal(const std::string& target, const std::set<std::string>& targets,
                                      Leftovers& leftovers, Displaced& displaced) {
    const std::vector<std::string> package = packageFolders();
    const std::string update = files().updateDir();
    const std::string folded = foldedPath(target);
    for (const std::string& folder : foldersOnTheWay(target)) {
        for (const auto& [path, what] : kUpdaterPlaces) {
            if (folded.substr(0, folder.size()) == path) {
                return fmt::format("which would make a folder of {} {}", what, path);
            }
        }
        if (targets.contains(folder)) return fmt::format("which would make a folder of its own entry {}", folder);
        if (packageHas(package, folder, PatchInstallKind::file)) {
            return fmt::format("which would make a folder of the package's file {}", folder);
        }
        if (kindOfPatchInstall(update + folder) != PatchInstallKind::file) continue;
        if (packageHas(package, folder, PatchInstallKind::folder)) {
            leftovers.emplace(folder, PatchInstallKind::file);
        } else if (holdsCode(update + folder)) {
            return fmt::format("which would make a folder of the update folder's file {}", folder);
        } else {
            displaced.emplace(folder, PatchInstallKind::file);
        }
    }
    for (const auto& [path, what] : kUpdaterPlaces) {
        if (path.starts_with(folded + "/")) {
            return fmt::format("which would put a file where {} {} needs a folder", what, path);
        }
    }
    if (packageHas(package, target, PatchInstallKind::folder)) {
        return fmt::format("which would put a file where the package has the folder {}", target);
    }
    if (kindOfPatchInstall(update + target) == PatchInstallKind::folder) {
        if (packageHas(package, target, PatchInstallKind::file)) {
            leftovers.emplace(target, PatchInstallKind::folder);
        } else if (holdsCode(update + target)) {
            return fmt::format("which would put a file where the update folder has the folder {}", target);
        } else {
            displaced.emplace(target, PatchInstallKind::folder);
        }
    }
    if (passesThroughLink(update, target)) return "which would be written through a symbolic link";
    return std::nullopt;
}

// Why the entries may not be written at all, or nothing; `total` comes to the bytes that they write.
std::optional<std::string> checkEntries(const PatchArchive& patch, const std::vector<size_t>& indices,
                                        Leftovers& leftovers, Displaced& displaced, std::int64_t& total) {
    std::set<std::string> targets;
    for (const size_t index : indices) targets.insert(patch.entries()[index].target);
    for (const size_t index : indices) {
        const PatchFile& entry = patch.entries()[index];
        if (auto why = wayRefusal(entry.target, targets, leftovers, displaced)) {
            return fmt::format("names {}, {}", entry.path, *why);
        }
        // Its bytes are read whole to be checked, so one that must come out larger than a file may is refused first. A
        // compressed stream is at most a little longer than what it holds.
        const std::int64_t mostStored =
            PatchArchive::kLargestFile + (entry.fileType == PatchFile::ZIP ? kStreamSlack : 0);
        if (entry.size > mostStored) {
            return fmt::format("names {}, which inflates to more than {} MiB", entry.path,
                               PatchArchive::kLargestFile >> 20);
        }
        const std::optional<std::string> bytes = patch.stored(index);
        if (!bytes) return fmt::format("names {}, whose bytes are not those that its list gives", entry.path);
        // A compressed file is counted without being kept, and only as far as the limits.
        const auto limit =
            static_cast<size_t>(std::min<std::int64_t>(PatchArchive::kLargestFile, kLargestPatch - total));
        const std::optional<size_t> size =
            entry.fileType == PatchFile::ZIP ? inflatedSize(*bytes, limit) : std::optional(bytes->size());
        if (!size) return fmt::format("names {}, which does not inflate", entry.path);
        if (*size > PatchArchive::kLargestFile) {
            return fmt::format("names {}, which inflates to more than {} MiB", entry.path,
                               PatchArchive::kLargestFile >> 20);
        }
        total += onDisk(static_cast<std::int64_t>(*size));
        if (total > kLargestPatch) {
            return fmt::format("inflates to more than {} MiB, far beyond any patch", kLargestPatch >> 20);
        }
    }
    return std::nullopt;
}

// Why the files of a patch, coming to `total`, do not fit the disk now, or nothing.
std::optional<std::string> roomRefusal(std::int64_t total) {
    const std::optional<std::int64_t> free = device().getFreeSpace(files().dataDir());
    if (!free || total + kSpareSpace <= *free) return std::nullopt;
    return fmt::format("inflates to {} MiB, which with {} MiB kept spare does not fit the {} MiB free",
                       numberText(mebibytes(total)), kSpareSpace >> 20, numberText(mebibytes(*free)));
}

// One file of a patch on its way from the staging folder, and whether it replaces a file of the update folder; or a
// file or folder of the update folder that the patch displaces, on its way out alone.
struct Move {
    std::string target;
    bool replaces = false;
    bool displaces = false;
    // The staged file's node, which it keeps in the update folder under either name.
    std::uint64_t node = 0;
};

std::uint64_t nodeOf(const std::string& path) {
    const std::optional<FileStamp> stamp = files().stamp(path);
    return stamp ? stamp->node : 0;
}

// Names the moves of a patch while they are made, so that a start after the process died among them can undo them.
std::string movingList() {
    return files().dataDir() + "update_moving.json";
}

std::string movingListText(const std::vector<Move>& moves) {
    Json list = Json::array();
    for (const auto& [target, replaces, displaces, node] : moves) {
        Json move = Json::object({{"path", target}, {"replaces", replaces}});
        if (displaces) move.set("displaces", true);
        if (node != 0) move.set("node", std::to_string(node));
        list.push(std::move(move));
    }
    return list.dump();
}

std::optional<std::vector<Move>> readMovingList(std::string_view text) {
    const std::optional<Json> list = Json::tryParse(text, "update_moving.json");
    if (!list || !list->isArray()) return std::nullopt;
    std::vector<Move> moves;
    for (const Json& move : *list) {
        // Only what a patch's list gives: a plain path of what a patch may bring, and flags and a node of their types.
        const Json& path = move["path"];
        if (!path.isString() || plainEntryPath(path.asString()) != path.asString() ||
            whyNoPatchBrings(path.asString())) {
            return std::nullopt;
        }
        const auto isFlag = [](const Json& flag) { return flag.isNull() || flag.isBool(); };
        if (!isFlag(move["replaces"]) || !isFlag(move["displaces"])) return std::nullopt;
        std::uint64_t node = 0;
        if (const Json& text = move["node"]; !text.isNull()) {
            const std::string_view digits = text.isString() ? std::string_view(text.asString()) : std::string_view();
            const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), node);
            if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
        }
        moves.push_back({path.asString(), move["replaces"].asBool(false), move["displaces"].asBool(false), node});
    }
    return moves;
}

// Undoes what of the moves was made: what a move replaced is put back, and what it added is taken away with the
// folders that it made; then what it displaced is put back in their place. Only what the staging and replaced folders
// hold is acted on, and nothing through a link, so that a list that names what no patch moved changes nothing. Each
// step may be taken again, should the process die during this too.
void putBack(const std::vector<Move>& moves) {
    const std::string update = files().updateDir();
    const std::string staging = stagingFolder();
    const std::string replaced = replacedFolder();
    const std::string data = files().dataDir();
    const auto throughLink = [&](const std::string& target) {
        return std::ranges::any_of(std::array{update, staging, replaced}, [&](const std::string& folder) {
            return passesThroughLink(data, folder.substr(data.size()) + target);
        });
    };
    for (const auto& [target, replaces, displaces, node] : moves) {
        if (displaces || throughLink(target)) continue;
        if (replaces) {
            if (kindOfPatchInstall(replaced + target) == PatchInstallKind::file)
                files().rename(replaced + target, update + target);
            continue;
        }
        // A file keeps its name in the staging folder until the whole patch is in place, or, on a disk that gives no
        // file a second name, its node: one that is not the staging folder's file was never moved.
        std::error_code error;
        const bool moved = (fs::equivalent(staging + target, update + target, error) && !error) ||
                           (node != 0 && kindOfPatchInstall(update + target) == PatchInstallKind::file &&
                            nodeOf(update + target) == node);
        if (!moved) continue;
        files().remove(update + target);
        // One that holds anything else stays.
        const std::vector<std::string> folders = foldersOnTheWay(target);
        for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder) {
            files().removeEmptyFolder(update + *folder);
        }
    }
    for (const auto& [target, replaces, displaces, node] : moves) {
        if (!displaces || throughLink(target) || kindOfPatchInstall(replaced + target) == PatchInstallKind::none)
            continue;
        files().remove(update + target);
        files().rename(replaced + target, update + target);
    }
}

// Moves what the staging folder holds into the update folder, or, should a move fail, puts back what it replaced. Each
// file is given its name in the update folder beside the one that it has in the staging folder, which goes only once
// all of them are in place, so that an undo knows the files that it moved; a disk that gives no file a second name has
// it moved under the node that the list gives for it.
bool moveIntoPlace(const std::vector<Move>& moves) {
    const std::string update = files().updateDir();
    const std::string staging = stagingFolder();
    const std::string replaced = replacedFolder();
    const auto moveIn = [&](const std::string& target) {
        return files().link(staging + target, update + target) ||
               (kindOfPatchInstall(update + target) == PatchInstallKind::none &&
                files().rename(staging + target, update + target));
    };
    for (const auto& [target, replaces, displaces, node] : moves) {
        const bool cleared = !(replaces || displaces) || files().rename(update + target, replaced + target);
        if (!cleared || (!displaces && !moveIn(target))) {
            putBack(moves);
            return false;
        }
    }
    return true;
}

}  // namespace

Install installPatch(const PatchArchive& patch, const std::vector<size_t>& indices, std::string_view source) {
    const auto refuse = [source](std::string_view why) {
        log4update.warn("{0} {1}: {0} is refused", source, why);
        return Install::refused;
    };
    Leftovers leftovers;
    Displaced displaced;
    std::int64_t total = 0;
    if (const std::optional<std::string> why = checkEntries(patch, indices, leftovers, displaced, total)) {
        return refuse(*why);
    }
    if (const std::optional<std::string> why = roomRefusal(total)) {
        log4update.warn("{0} {1}: {0} waits, as it was downloaded, until there is room", source, *why);
        return Install::needsRoom;
    }

    files().remove(stagingFolder());
    files().remove(replacedFolder());
    std::set<std::string> targets;
    for (const size_t index : indices) {
        const PatchFile& entry = patch.entries()[index];
        const std::optional<std::string> bytes = patch.contents(index);
        if (!bytes || !files().write(stagingFolder() + entry.target, *bytes)) {
            files().remove(stagingFolder());
            return refuse(fmt::format("names {}, which cannot be written", entry.path));
        }
        targets.insert(entry.target);
    }
    for (const auto& [path, kind] : leftovers) {
        log4update.warn(
            "the update folder's {} {} stands where the package has a {}, as an older client let a patch "
            "leave it: it is removed",
            nameOfPatchInstall(kind), path,
            nameOfPatchInstall(kind == PatchInstallKind::file ? PatchInstallKind::folder : PatchInstallKind::file));
        files().remove(files().updateDir() + path);
    }
    // What a patch displaces leaves before its files come in where it stood.
    std::vector<Move> moves;
    for (const auto& [path, kind] : displaced) moves.push_back({path, false, true});
    for (const std::string& target : targets) {
        moves.push_back({target, kindOfPatchInstall(files().updateDir() + target) == PatchInstallKind::file, false,
                         nodeOf(stagingFolder() + target)});
    }
    const bool listed = files().write(movingList(), movingListText(moves));
    const bool whole = listed && moveIntoPlace(moves);
    files().remove(movingList());
    files().remove(stagingFolder());
    files().remove(replacedFolder());
    if (!whole) {
        log4update.warn("{0} could not be moved into the update folder, which is left as it was: {0} is refused",
                        source);
        return Install::refused;
    }
    for (const auto& [path, kind] : displaced) {
        log4update.warn(
            "{0} puts a {1} where an earlier patch left the {2} {3}: the {2} is removed", source,
            nameOfPatchInstall(kind == PatchInstallKind::file ? PatchInstallKind::folder : PatchInstallKind::file),
            nameOfPatchInstall(kind), path);
    }
    return Install::applied;
}

void InstallPeak::add(const std::string& listPath, std::int64_t archiveSize, std::int64_t downloaded) {
    const std::optional<std::int64_t> listSize = files().size(listPath);
    const std::optional<Json> list =
        listSize && *listSize <= PatchArchive::kLargestList ? dbMgr().readLocalJson(listPath, false) : std::nullopt;
    const auto entries = list ? tryDecode<std::vector<PatchFile>>(*list) : std::nullopt;
    std::int64_t written = entries ? 0 : archiveSize;
    std::int64_t grown = written;
    std::map<std::string, std::int64_t> placed;
    for (const PatchFile& entry : entries.value_or(std::vector<PatchFile>())) {
        // A compressed file takes what its list says that it inflates to, where that is a size that a file may have,
        // and at least its stored bytes. One that is more than a file may be is refused at the install before anything
        // is written.
        const auto largest = static_cast<std::int64_t>(PatchArchive::kLargestFile);
        const bool told = entry.fileType == PatchFile::ZIP && entry.unzipSize <= largest;
        const std::int64_t size = told ? std::max(entry.size, entry.unzipSize) : entry.size;
        if (size > largest + kStreamSlack) continue;
        const std::int64_t blocks = onDisk(std::max<std::int64_t>(size, 0));
        written += blocks;
        const auto target =
            plainEntryPath(entry.fileType == PatchFile::ZIP ? replaceText(entry.path, ".zip", "") : entry.path);
        if (target) {
            placed[*target] = blocks;
        } else {
            grown += blocks;
        }
    }
    _peak = std::max(_peak, _held + written);
    // Once in place, a file that it replaces, written by an earlier patch or there before, goes.
    for (const auto& [target, blocks] : placed) {
        auto was = _inPlace.find(target);
        if (was == _inPlace.end()) {
            const std::string installed = files().updateDir() + target;
            const std::int64_t taken = kindOfPatchInstall(installed) == PatchInstallKind::file
                                           ? onDisk(files().size(installed).value_or(0))
                                           : 0;
            was = _inPlace.emplace(target, taken).first;
        }
        grown += blocks - was->second;
        was->second = blocks;
    }
    _held += grown - downloaded;
}

void putBackCutShortPatch() {
    const std::vector<std::string> beside = {stagingFolder(), replacedFolder()};
    if (const std::optional<std::string> list = files().read(movingList())) {
        if (const std::optional<std::vector<Move>> moves = readMovingList(*list)) {
            log4update.warn(
                "a patch was cut short as it moved into the update folder: the update folder is put back as it was "
                "before it");
            putBack(*moves);
        }
    } else {
        for (const std::string& folder : beside) {
            if (kindOfPatchInstall(folder) == PatchInstallKind::none) continue;
            log4update.warn("{} is left beside the update folder by a patch that was cut short: it is removed",
                            folder.substr(files().dataDir().size()));
        }
    }
    // What stands in the list's place, whether it was read or not, a folder too.
    files().remove(movingList());
    for (const std::string& folder : beside) files().remove(folder);
}

void removeLinksInUpdateFolders() {
    const std::string data = files().dataDir();
    for (const std::string& place : {files().updateDir(), files().downloadDir()}) {
        const std::string folder = place.substr(0, place.size() - 1);
        std::vector<std::pair<std::string, std::string>> links;  // Where each one lies, and how the log names it.
        std::error_code error;
        if (fs::is_symlink(fs::symlink_status(folder, error))) {
            links.emplace_back(folder, place.substr(data.size()));
        } else {
            // Not followed into what a link leads to.
            for (auto entry = fs::recursive_directory_iterator(folder, error); !error && entry != fs::end(entry);
                 entry.increment(error)) {
                if (entry->is_symlink(error)) {
                    links.emplace_back(entry->path().string(), entry->path().lexically_relative(data).string());
                }
            }
        }
        for (const auto& [path, name] : links) {
            log4update.warn("{} is a symbolic link, which the updater never follows: the link is removed", name);
            files().remove(path);
        }
    }
}

void healUpdaterPlaces() {
    const std::string update = files().updateDir();
    for (const auto& [path, what] : kUpdaterPlaces) {
        for (const std::string& folder : foldersOnTheWay(path)) {
            if (kindOfPatchInstall(update + folder) != PatchInstallKind::file) continue;
            log4update.warn(
                "the update folder's file {} stands where {} {} needs a folder, as an older client let a "
                "patch leave it: it is removed",
                folder, what, path);
            files().remove(update + folder);
        }
        if (kindOfPatchInstall(update + std::string(path)) != PatchInstallKind::folder) continue;
        log4update.warn("{} {} is a folder, as an older client let a patch make it: it is removed", what, path);
        files().remove(update + std::string(path));
    }
}

}  // namespace cloudstep
