#include "game/account/login/update/patch_install.h"

#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "game/account/login/update/patch_archive.h"
#include "game/account/login/update/update_assets.h"
#include "platform/files.h"
#include "platform/zlib_stream.h"
#include "runtime/device.h"
#include "runtime/log.h"
#include "runtime/text_format.h"

namespace cloudstep {
namespace {

namespace fs = std::filesystem;

// Left free beside a patch, for the updater's records and the log.
constexpr std::int64_t kSpareSpace = 16 << 20;

enum class Kind { none, file, folder };

Kind kindOf(const std::string& path) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (!fs::exists(status)) return Kind::none;
    return fs::is_directory(status) ? Kind::folder : Kind::file;
}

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

// Why the entries may not be written at all, or nothing; `total` comes to the bytes that they write.
std::optional<std::string> checkEntries(const PatchArchive& patch, const std::vector<size_t>& indices,
                                        std::int64_t& total) {
    for (const size_t index : indices) {
        const PatchFile& entry = patch.entries()[index];
        if (passesThroughLink(files().updateDir(), entry.target)) {
            return fmt::format("names {}, which would be written through a symbolic link", entry.path);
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
        total += static_cast<std::int64_t>(*size);
        if (total > kLargestPatch) {
            return fmt::format("inflates to more than {} MiB, far beyond any patch", kLargestPatch >> 20);
        }
    }
    const std::optional<std::int64_t> free = device().getFreeSpace(files().dataDir());
    if (free && total + kSpareSpace > *free) {
        return fmt::format("inflates to {} MiB, which with {} MiB kept spare does not fit the {} MiB free",
                           numberText(mebibytes(total)), kSpareSpace >> 20, numberText(mebibytes(*free)));
    }
    return std::nullopt;
}

// Moves what the staging folder holds into the update folder, or, should a move fail, puts back what it replaced.
bool moveIntoPlace(const std::set<std::string>& targets) {
    const std::string update = files().updateDir();
    const std::string staging = stagingFolder();
    const std::string replaced = replacedFolder();
    std::vector<std::string> moved;
    bool whole = true;
    for (const std::string& target : targets) {
        const bool replaces = kindOf(update + target) == Kind::file;
        if (replaces && !files().rename(update + target, replaced + target)) {
            whole = false;
            break;
        }
        moved.push_back(target);
        if (!files().rename(staging + target, update + target)) {
            whole = false;
            break;
        }
    }
    if (!whole) {
        for (const std::string& target : moved) {
            files().remove(update + target);
            files().rename(replaced + target, update + target);
            // The folders that the move made go too; one that holds anything else stays.
            const std::vector<std::string> folders = foldersOnTheWay(target);
            for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder) {
                std::error_code error;
                fs::remove(update + *folder, error);
            }
        }
    }
    files().remove(staging);
    files().remove(replaced);
    return whole;
}

}  // namespace

bool installPatch(const PatchArchive& patch, const std::vector<size_t>& indices, std::string_view source) {
    const auto refuse = [source](std::string_view why) {
        log4update.warn("{0} {1}: {0} is refused", source, why);
        return false;
    };
    std::int64_t total = 0;
    if (const std::optional<std::string> why = checkEntries(patch, indices, total)) return refuse(*why);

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
    if (!moveIntoPlace(targets)) {
        log4update.warn("{0} could not be moved into the update folder, which is left as it was: {0} is refused",
                        source);
        return false;
    }
    return true;
}

}  // namespace cloudstep
