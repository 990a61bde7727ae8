// Files: reading through the resource search paths, and writing that never leaves half a file.
// Nothing here throws. An absolute path is used as it stands; a relative one is looked up in the
// search paths when read, where one that would climb out of them ("..") is never found, and lies under the data
// folder when written. Below the data folder nothing is written, moved or removed through a symbolic link: a path with
// one on its way is refused, and a link at its end is replaced or removed itself, never followed.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace cloudstep {

// Which file a path leads to, as it is now: a file replaced, even by one of the same size within the same instant,
// has another stamp.
struct FileStamp {
    std::string where;
    std::uint64_t node = 0;
    std::int64_t size = 0;
    std::int64_t writtenNanoseconds = 0;

    bool operator==(const FileStamp&) const = default;
};

class Files {
public:
    // Resources under the working folder, data in a temporary folder that goes with this object.
    Files();
    // `resourceRoot` is the folder that holds res/.
    Files(std::string resourceRoot, std::string dataDir);
    ~Files();
    Files(const Files&) = delete;
    Files& operator=(const Files&) = delete;

    // The per-user data folder of a desktop: $XDG_DATA_HOME/cloudstep/.
    static std::string defaultDataDir();

    // The folder that holds the installed package's res/, ending with "/". Nothing that the client downloads lands
    // there, so what guards the client is read from it alone.
    const std::string& packageRoot() const { return _packageRoot; }
    // The writable folder and its parts; each ends with "/".
    const std::string& dataDir() const;
    std::string updateDir() const { return dataDir() + "update/"; }
    std::string downloadDir() const { return dataDir() + "download/"; }
    std::string externalDir() const { return dataDir() + "external/"; }

    // Searched before all present paths. Adding a path again moves it to the front.
    void addSearchPath(std::string folder);
    void removeSearchPath(std::string folder);
    const std::vector<std::string>& searchPaths() const { return _searchPaths; }

    // The full path of an existing file or folder. A relative path that no search path had is remembered as missing,
    // until something is written, renamed or removed under a search path here or the search paths change; one that
    // could not be looked for (descriptors or memory ran out) is looked for again the next time.
    std::optional<std::string> resolve(std::string_view path) const;
    // For a file that something else has put under a search path, such as an editor.
    void forgetMissing() const;
    // Counts the times that what is missing was forgotten, for those who keep what they made of the files.
    std::uint64_t generation() const;
    bool exists(std::string_view path) const { return resolve(path).has_value(); }
    bool isFolder(std::string_view path) const;
    std::optional<std::string> read(std::string_view path) const;
    std::optional<std::int64_t> size(std::string_view path) const;
    // Nothing when no such file is there.
    std::optional<FileStamp> stamp(std::string_view path) const;
    // The paths ("folder/name") of a folder's files that end with `suffix`, from all search paths, sorted.
    std::vector<std::string> list(std::string_view folder, std::string_view suffix = {}) const;
    // The names of all that a folder holds, files, folders and links alike, from all search paths, sorted. It asks
    // nothing of each, and so costs one look at each folder however many it holds. Nothing when a folder that may be
    // there could not be read, as when descriptors run out, so that what is kept of it is not kept.
    std::optional<std::vector<std::string>> names(std::string_view folder) const;

    // Replaces the file in one step, making missing folders. It is on the disk when this returns, or with
    // `Durability::atSync` once `sync` has run: for many files at once, which would otherwise each wait for the disk.
    enum class Durability { now, atSync };
    bool write(std::string_view path, std::string_view bytes, Durability durability = Durability::now) const;
    // Puts on the disk, in one step, all that was written to the file system that holds the folder `path`.
    bool sync(std::string_view path) const;
    bool append(std::string_view path, std::string_view bytes) const;
    bool createFolder(std::string_view path) const;
    bool rename(std::string_view from, std::string_view to) const;
    // Gives the file `from` a second name `to`, making missing folders; false where `to` is taken.
    bool link(std::string_view from, std::string_view to) const;
    // Removes a file, or a folder with all it holds. A link is removed itself, never what it leads to. True when
    // nothing is left.
    bool remove(std::string_view path) const;
    // Removes a folder that holds nothing; true when it is gone.
    bool removeEmptyFolder(std::string_view path) const;

private:
    // What resolve() finds, with `present` saying whether a full path is there; `absent` when it surely is not.
    struct Located {
        std::optional<std::string> full;
        bool absent = false;
    };
    template <class Present>
    Located locate(std::string_view path, const Present& present) const;
    std::string writablePath(std::string_view path) const;
    // After a change at this full path.
    void changed(const std::string& full) const;

    std::string _packageRoot;
    std::vector<std::string> _searchPaths;
    mutable std::string _dataDir;
    bool _dataIsTemporary = false;
    // Painters and the sound may ask from threads of their own.
    mutable std::mutex _missingLock;
    mutable std::set<std::string, std::less<>> _missing;
    // Folders, ending with "/", that some search path had.
    mutable std::set<std::string, std::less<>> _folders;
    mutable std::uint64_t _generation = 0;
};

Files& files();

// Whether a path that came from outside stays inside the folder it is joined to. Every path that a resource names
// (a layout, skin, skeleton, table or patch) must be one, so that it is read from under the resource roots.
bool isContainedPath(std::string_view path);

}  // namespace cloudstep
