// A patch or first-run pack: its files' bytes one after the other, and a list that says which is which.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace cloudstep {

class RowReader;

struct PatchFile {
    enum FileType { ORIGIN = 0, ZIP = 1 };

    std::string path;  // As the list names it.
    std::int64_t size = 0;
    std::string md5;
    int fileType = ORIGIN;
    // What a compressed file inflates to, as the patch maker tells it so that the room that its install takes is known
    // before its archive is downloaded; -1 where the list does not say.
    std::int64_t unzipSize = -1;
    // Where it is written, set when its archive opens: the path, less every ".zip" when the file is compressed, made
    // plain.
    std::string target;

    void read(RowReader& r);
};

// A path from outside as the platforms' file systems take it: backslashes as slashes, "." and empty segments dropped,
// and the dots and blanks that Windows drops from the end of a name dropped too. Nothing when that is no plain path
// below the folder that it is joined to: empty, absolute, climbing out, with a name of dots and blanks only, or with
// a control character, which no file system of the platforms takes and which would break the log line naming it.
std::optional<std::string> plainEntryPath(std::string_view path);

// Whether writing `path` below `folder` would follow a symbolic link that is already there, and so could write
// anywhere.
bool passesThroughLink(const std::string& folder, const std::string& path);

class PatchArchive {
public:
    // The most that one file may inflate to.
    static constexpr size_t kLargestFile = 512 << 20;
    // The most that a list may take: some hundred thousand entries.
    static constexpr std::int64_t kLargestList = 16 << 20;

    // Nothing when the two files are unreadable or disagree, or an entry is no plain path or would make a folder of a
    // file of the installed package. The log names such an entry, and the archive by `source`, such as "patch 3".
    static std::optional<PatchArchive> open(const std::string& archivePath, const std::string& listPath,
                                            std::string_view source);

    const std::vector<PatchFile>& entries() const { return _entries; }
    // A file's bytes as the archive stores them, when they are those that the list's digest names.
    std::optional<std::string> stored(size_t index) const;
    // A file's bytes as they are written: inflated when it is compressed, within `kLargestFile`.
    std::optional<std::string> contents(size_t index) const;
    // Verifies one file and writes it below `folder` in one step, on the disk by `durability` (platform/files.h).
    bool unpack(size_t index, const std::string& folder, Files::Durability durability) const;

private:
    std::string _path;
    std::vector<PatchFile> _entries;
    std::vector<std::int64_t> _offsets;
};

}  // namespace cloudstep
