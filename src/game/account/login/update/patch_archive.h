// A patch or first-run pack: its files' bytes one after the other, and a list that says which is which.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace cloudstep {

class RowReader;

struct PatchFile {
    enum FileType { ORIGIN = 0, ZIP = 1 };

    std::string path;
    std::int64_t size = 0;
    std::string md5;
    int fileType = ORIGIN;

    // A compressed file loses every ".zip" in its path.
    std::string targetPath() const;
    void read(RowReader& r);
};

class PatchArchive {
public:
    // Nothing when the two files are unreadable or disagree, or a path would leave the folder it is joined to.
    static std::optional<PatchArchive> open(const std::string& archivePath, const std::string& listPath);

    const std::vector<PatchFile>& entries() const { return _entries; }
    // Verifies one file and writes it below `folder` in one step.
    bool unpack(size_t index, const std::string& folder) const;

private:
    std::string _path;
    std::vector<PatchFile> _entries;
    std::vector<std::int64_t> _offsets;
};

}  // namespace cloudstep
