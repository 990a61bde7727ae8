// Writes a patch into the update folder whole, or leaves the folder as it was, so that no patch can leave the client
// unable to start or to take the next one.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace cloudstep {

class PatchArchive;

// The most that the files of one patch may come to, far beyond any real patch.
inline constexpr std::int64_t kLargestPatch = std::int64_t{2} << 30;
// Left free beside a patch and its download, for the updater's records and the log.
inline constexpr std::int64_t kSpareSpace = 16 << 20;

// What became of a patch: applied, refused for good, or refused only until the disk has room for it.
enum class Install { applied, refused, needsRoom };

// Writes the entries of `patch` at `indices` below the update folder, or nothing. Every one is checked first: its
// shape against what lies on its way (the package's files and folders, the update folder's code files, the updater's
// records, the shell's library and the patch's other entries), its bytes against the list, and all of them against
// `kLargestPatch` and the free space. Only then are they written beside the update folder and moved into place, where
// they take the place of a file or folder that an earlier patch wrote in their way. The log says why a patch is
// refused, naming it by `source`, such as "patch 3", and what an applied one took the place of.
Install installPatch(const PatchArchive& patch, const std::vector<size_t>& indices, std::string_view source);

// The most of the disk that patches take beyond what it holds now, as the updater brings them: every download first,
// then each patch installed in turn, whose downloaded files go once it is in place. At each install that is what is
// still downloaded, the files in place and the patch being written beside them, a file that a later patch replaces
// counted once.
class InstallPeak {
public:
    // `downloads` is what of the downloads is still to come.
    explicit InstallPeak(std::int64_t downloads) : _held(downloads), _peak(downloads) {}

    // The patch installed next, whose list lies at `listPath`, counted as `installPatch` counts it: its files by the
    // blocks that they take, a compressed one at no less than what it stores; without a list to read, as new files
    // of its `archiveSize`. `downloaded` is what of the download folder goes once it is installed.
    void add(const std::string& listPath, std::int64_t archiveSize, std::int64_t downloaded);

    std::int64_t peak() const { return _peak; }

private:
    std::int64_t _held;  // Beyond what the disk holds now.
    std::int64_t _peak;
    std::map<std::string, std::int64_t> _inPlace;  // What the files that the patches wrote take, by where they lie.
};

// Removes a link in the place of the update or the download folder and every link below them, never what it leads
// to, so that no update writes or clears anything outside the data folder, nor is refused for good for a link on its
// way. At each boot, once a patch cut short is undone, which follows no link either; the log names each link.
void removeLinksInUpdateFolders();

// Puts the update folder back as it was before a patch whose move into it was cut short, as when the process died
// during it, and removes what such a patch left beside it. First thing at each boot, through no link; the log says
// what it did.
void putBackCutShortPatch();

// Removes what no update writes and what would keep the updater from working, as an older client let a patch leave
// it: a folder where the updater's records or the shell's library lie, a file where the library's folder lies. First
// thing at each boot, before the records are read; the log says what it removed.
void healUpdaterPlaces();

}  // namespace cloudstep
