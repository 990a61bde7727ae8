/*
 * Opens an archive against its list, then hands out or writes single files from it. open() checks
 * the entries before anything is unpacked and gives each one a target and an offset; a single bad
 * entry refuses the whole archive. Afterwards stored() reads and checks the bytes of one entry,
 * contents() inflates them when needed and unpack() writes the result. One index serves both
 * _entries and _offsets, and the archive must stay where it is, since each read opens it again.
 */
#include "game/account/login/update/patch_archive.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "game/account/login/update/update_const.h"
#include "platform/files.h"
#include "platform/md5.h"
#include "platform/try_decode.h"
#include "platform/zlib_stream.h"
#include "runtime/config.h"
#include "runtime/log.h"
#include "runtime/text_format.h"

namespace cloudstep {
namespace {

// The first folder on the way to `path` that is a file of the installed package.
std::optional<std::string> packageFileOnTheWay(const std::string& path) {
    // For "a/b/c.png" this looks at "a" and "a/b", not at the file itself, which a patch may
    // replace.
    for (size_t slash = path.find('/'); slash != path.npos; slash = path.find('/', slash + 1)) {
        std::error_code error;
        const auto status = std::filesystem::status(files().packageRoot() + path.substr(0, slash), error);
        // A folder that the package lacks is no hindrance, as a patch may bring new ones.
        if (std::filesystem::exists(status) && !std::filesystem::is_directory(status)) return path.substr(0, slash);
    }
    return std::nullopt;
}

// Takes an unsigned char so that the bytes of UTF-8 letters, from 0x80 up, do not compare as
// negative and count as controls.
bool isControl(unsigned char c) {
    return c < 0x20 || c == 0x7f;
}

// A name as the list wrote it, with what could end or forge a log line shown as its code.
std::string shown(std::string_view path) {
    std::string text;
    for (const char c : path) {
        text += isControl(c) ? fmt::format("\\x{:02x}", static_cast<unsigned char>(c)) : std::string(1, c);
    }
    return text;
}

}  // namespace

std::optional<std::string> plainEntryPath(std::string_view path) {
    // Asked before the loop, which drops empty segments and would turn "/a" into "a".
    if (path.starts_with('/') || path.starts_with('\\')) return std::nullopt;
    std::string plain;
    for (size_t start = 0, end = 0; end != path.npos; start = end + 1) {
        end = path.find_first_of("/\\", start);
        std::string_view name = path.substr(start, end == path.npos ? path.npos : end - start);
        if (name == "..") return std::nullopt;
        if (name.empty() || name == ".") continue;
        // "a.txt. " becomes "a.txt". For dots and blanks alone the search gives npos, and npos + 1
        // wraps to 0, so the name comes out empty and is refused.
        name = name.substr(0, name.find_last_not_of(". ") + 1);
        if (name.empty() || std::ranges::any_of(name, isControl)) return std::nullopt;
        plain.append(plain.empty() ? "" : "/").append(name);
    }
    return isContainedPath(plain) ? std::optional(plain) : std::nullopt;
}

bool passesThroughLink(const std::string& folder, const std::string& path) {
    std::filesystem::path at(folder);
    for (const auto& part : std::filesystem::path(path)) {
        at /= part;
        std::error_code error;
        // symlink_status looks at the link itself, where status would follow it and describe what
        // it leads to.
        const auto status = std::filesystem::symlink_status(at, error);
        if (std::filesystem::is_symlink(status)) return true;
        // Nothing can lie below a part that is not there, so the rest needs no look.
        if (error || !std::filesystem::exists(status)) return false;
    }
    return false;
}

void PatchFile::read(RowReader& r) {
    r("path", path);
    r("size", size);
    r("md5", md5);
    r.optional("fileType", fileType);
    // Only a hint for the room that the install takes, which measures it anyway: a figure that is no whole number is
    // passed over.
    Json told;
    r.optional("unzipSize", told);
    unzipSize = tryDecode<std::int64_t>(told).value_or(-1);
}

std::optional<PatchArchive> PatchArchive::open(const std::string& archivePath, const std::string& listPath,
                                               std::string_view source) {
    // The list is read whole, and kept as a tree, so one far beyond any patch's is refused unread.
    if (const std::int64_t size = files().size(listPath).value_or(0); size > kLargestList) {
        log4update.warn("{0}'s list comes to {1} MiB, far beyond any patch's: {0} is refused", source,
                        numberText(mebibytes(size)));
        return std::nullopt;
    }
    const std::optional<Json> list = dbMgr().readLocalJson(listPath);
    auto entries = list ? tryDecode<std::vector<PatchFile>>(*list) : std::nullopt;
    // An archive that cannot be measured counts as empty and is refused below.
    const std::int64_t length = files().size(archivePath).value_or(0);
    if (!entries || length == 0) {
        log4update.warn("{0}'s {1}: {0} is refused", source,
                        !entries ? "list is no list of its files" : "archive is empty");
        return std::nullopt;
    }

    PatchArchive archive;
    std::int64_t offset = 0;
    for (PatchFile& entry : *entries) {
        // A compressed file loses every ".zip" in its path.
        const auto target =
            plainEntryPath(entry.fileType == PatchFile::ZIP ? replaceText(entry.path, ".zip", "") : entry.path);
        if (!target) {
            log4update.warn("{0} names {1}, which is no plain path below its folder: {0} is refused", source,
                            shown(entry.path));
            return std::nullopt;
        }
        if (const std::optional<std::string> file = packageFileOnTheWay(*target)) {
            log4update.warn("{0} names {1}, which would make a folder of the package's file {2}: {0} is refused",
                            source, entry.path, *file);
            return std::nullopt;
        }
        entry.target = *target;
        // offset never exceeds length, so the subtraction stays in range, where offset +
        // entry.size could overflow on a huge size.
        if (entry.size < 0 || entry.size > length - offset) {
            log4update.warn("{0} names {1} of {2} bytes, where its archive holds {3} more: {0} is refused", source,
                            entry.path, entry.size, length - offset);
            return std::nullopt;
        }
        // Stores the old offset and moves on: sizes 10, 0 and 5 give the offsets 0, 10 and 10 and
        // end at 15, which must be the archive's length.
        archive._offsets.push_back(std::exchange(offset, offset + entry.size));
    }
    if (offset != length) {
        log4update.warn("{0} has {1} bytes in its archive beyond the files of its list: {0} is refused", source,
                        length - offset);
        return std::nullopt;
    }
    // Resolved now, because stored() opens it with a plain stream that knows no search paths.
    archive._path = *files().resolve(archivePath);
    archive._entries = std::move(*entries);
    return archive;
}

std::optional<std::string> PatchArchive::stored(size_t index) const {
    const PatchFile& entry = _entries.at(index);
    std::string bytes(entry.size, '\0');
    std::ifstream archive(_path, std::ios::binary);
    // The digest covers the bytes as stored, so a compressed file is checked before it is
    // inflated. A short read fails the stream and gives nothing too.
    if (!archive.seekg(_offsets[index]).read(bytes.data(), entry.size) || md5Hex(bytes) != entry.md5) {
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> PatchArchive::contents(size_t index) const {
    std::optional<std::string> bytes = stored(index);
    if (bytes && _entries[index].fileType == PatchFile::ZIP) bytes = inflateBytes(*bytes, kLargestFile);
    return bytes;
}

bool PatchArchive::unpack(size_t index, const std::string& folder, Files::Durability durability) const {
    const PatchFile& entry = _entries.at(index);
    // Asked before the read, so that a refused target costs no inflating.
    if (passesThroughLink(folder, entry.target)) {
        log4update.warn("{} is not written: a symbolic link lies on its way", entry.target);
        return false;
    }
    const std::optional<std::string> bytes = contents(index);
    // This asks whether there is a result, not whether it holds bytes: an empty file is written
    // too.
    return bytes && files().write(folder + entry.target, *bytes, durability);
}

}  // namespace cloudstep
