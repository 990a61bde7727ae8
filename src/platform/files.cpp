#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "platform/services.h"

namespace cloudstep {
namespace {

namespace fs = std::filesystem;

constexpr size_t kMostMissing = 4096;

// What a look at one place found. A look that failed for another reason than there being no such file (descriptors
// or memory running out, a folder that may not be searched) says nothing of the file, and is not remembered.
enum class Look { found, absent, unsure };

Look failedLook() {
    return errno == ENOENT || errno == ENOTDIR ? Look::absent : Look::unsure;
}

Look accessLook(const std::string& full) {
    return ::access(full.c_str(), F_OK) == 0 ? Look::found : failedLook();
}

std::string asFolder(std::string path) {
    std::error_code error;
    path = fs::absolute(path.empty() ? "." : path, error).lexically_normal().string();
    if (!path.ends_with('/')) path += '/';
    return path;
}

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Whether a name on the way from `root` to `full` is a symbolic link, which the system would follow: each folder below
// `root`, and with `itself` the last name too. Nothing is looked at in a path that does not lie below `root`, and what
// is not there yet is made, not followed.
bool crossesLink(const std::string& root, std::string_view full, bool itself) {
    if (!full.starts_with(root)) return false;
    while (full.size() > root.size() && full.ends_with('/')) full.remove_suffix(1);
    std::vector<size_t> ends;
    for (size_t slash = full.find('/', root.size()); slash != full.npos; slash = full.find('/', slash + 1)) {
        ends.push_back(slash);
    }
    if (itself && full.size() > root.size()) ends.push_back(full.size());
    for (const size_t end : ends) {
        if (full[end - 1] == '/') continue;
        struct stat status {};
        if (::lstat(std::string(full.substr(0, end)).c_str(), &status) != 0) return false;
        if (S_ISLNK(status.st_mode)) return true;
    }
    return false;
}

bool createParent(const std::string& path) {
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);
    return !error;
}

// The paths ("folder/name") of a folder's entries that `wanted` takes, from all search paths, sorted; nothing when a
// search path's folder could not be read for another reason than its not being there.
template <class Wanted>
std::optional<std::vector<std::string>> entriesOf(const std::vector<std::string>& searchPaths, std::string_view folder,
                                                  const Wanted& wanted) {
    std::string prefix(folder);
    if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';
    if (!prefix.empty() && !prefix.starts_with('/') && !isContainedPath(prefix)) return std::vector<std::string>{};
    const std::vector<std::string> roots = prefix.starts_with('/') ? std::vector<std::string>{""} : searchPaths;

    std::vector<std::string> paths;
    bool whole = true;
    for (const std::string& root : roots) {
        std::error_code error;
        for (fs::directory_iterator entry(root + prefix, error), end; !error && entry != end; entry.increment(error)) {
            std::string name = entry->path().filename().string();
            if (wanted(*entry, name)) paths.push_back(prefix + name);
        }
        whole =
            whole && (!error || error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory);
    }
    if (!whole) return std::nullopt;
    std::sort(paths.begin(), paths.end());
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    return paths;
}

}  // namespace

Files::Files() : _packageRoot(asFolder(".")), _searchPaths{_packageRoot}, _dataIsTemporary(true) {}

Files::Files(std::string resourceRoot, std::string dataDir)
    : _packageRoot(asFolder(std::move(resourceRoot))),
      _searchPaths{_packageRoot},
      _dataDir(asFolder(std::move(dataDir))) {}

Files::~Files() {
    if (_dataIsTemporary && !_dataDir.empty()) remove(_dataDir);
}

std::string Files::defaultDataDir() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return asFolder(data) + "cloudstep/";
    const char* home = std::getenv("HOME");
    return asFolder(home ? home : ".") + ".local/share/cloudstep/";
}

const std::string& Files::dataDir() const {
    if (_dataDir.empty()) {
        std::error_code error;
        std::string pattern = (fs::temp_directory_path(error) / "cloudstep-XXXXXX").string();
        // Should this fail, the folder is made by the first write instead.
        [[maybe_unused]] const char* made = ::mkdtemp(pattern.data());
        _dataDir = asFolder(pattern);
    }
    return _dataDir;
}

void Files::addSearchPath(std::string folder) {
    removeSearchPath(folder);
    _searchPaths.insert(_searchPaths.begin(), asFolder(std::move(folder)));
}

void Files::removeSearchPath(std::string folder) {
    std::erase(_searchPaths, asFolder(std::move(folder)));
    forgetMissing();
}

std::optional<std::string> Files::resolve(std::string_view path) const {
    return locate(path, accessLook).full;
}

template <class Present>
Files::Located Files::locate(std::string_view path, const Present& present) const {
    if (path.empty() || path.find('\0') != std::string_view::npos) return {};
    if (path.starts_with('/')) {
        std::string full(path);
        return present(full) == Look::found ? Located{.full = std::move(full)} : Located{};
    }
    // A relative path is only ever looked for under the search paths.
    if (!isContainedPath(path)) return {};
    const auto missing = [&] {
        const std::lock_guard lock(_missingLock);
        // Names that come from outside must not grow it without end.
        if (_missing.size() >= kMostMissing) _missing.clear();
        _missing.emplace(path);
        return Located{.absent = true};
    };
    const std::string_view folder = path.substr(0, path.find_last_of('/') + 1);
    bool folderKnown = folder.empty();
    {
        const std::lock_guard lock(_missingLock);
        if (_missing.contains(path)) return {.absent = true};
        folderKnown = folderKnown || _folders.contains(folder);
    }
    // Many names lie in folders that no search path has, such as those of pictures that the skin draws: one look at
    // the folder answers for all of them.
    if (!folderKnown) {
        const Located found = locate(folder.substr(0, folder.size() - 1), accessLook);
        if (!found.full) return found.absent ? missing() : Located{};
        const std::lock_guard lock(_missingLock);
        if (_folders.size() >= kMostMissing) _folders.clear();
        _folders.emplace(folder);
    }
    bool unsure = false;
    for (const std::string& root : _searchPaths) {
        std::string full;
        full.reserve(root.size() + path.size());
        full.append(root).append(path);
        const Look look = present(full);
        if (look == Look::found) return {.full = std::move(full)};
        unsure = unsure || look == Look::unsure;
    }
    return unsure ? Located{} : missing();
}

void Files::forgetMissing() const {
    const std::lock_guard lock(_missingLock);
    _missing.clear();
    _folders.clear();
    ++_generation;
}

std::uint64_t Files::generation() const {
    const std::lock_guard lock(_missingLock);
    return _generation;
}

void Files::changed(const std::string& full) const {
    const bool searched = std::ranges::any_of(
        _searchPaths, [&](const std::string& folder) { return full.starts_with(folder) || folder.starts_with(full); });
    if (searched) forgetMissing();
}

bool Files::isFolder(std::string_view path) const {
    std::error_code error;
    const auto full = resolve(path);
    return full && fs::is_directory(*full, error);
}

std::optional<std::int64_t> Files::size(std::string_view path) const {
    const auto full = resolve(path);
    struct stat status {};
    if (!full || ::stat(full->c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return status.st_size;
}

std::optional<FileStamp> Files::stamp(std::string_view path) const {
    // The look at each place is the look at the file's status: asking first whether it is there would cost a call to
    // the system more.
    struct stat status {};
    const auto stats = [&status](const std::string& full) {
        return ::stat(full.c_str(), &status) == 0 ? Look::found : failedLook();
    };
    std::optional<std::string> full = locate(path, stats).full;
    if (!full || !S_ISREG(status.st_mode)) return std::nullopt;
    return FileStamp{.where = std::move(*full),
                     .node = static_cast<std::uint64_t>(status.st_ino),
                     .size = status.st_size,
                     .writtenNanoseconds = status.st_mtim.tv_sec * 1'000'000'000LL + status.st_mtim.tv_nsec};
}

std::optional<std::string> Files::read(std::string_view path) const {
    // Each place is opened at once: asking first whether the file is there would cost a call to the system more.
    int file = -1;
    const auto opens = [&file](const std::string& full) {
        file = ::open(full.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (file >= 0) return Look::found;
        // One that is there but may not be read ends the search, as it did.
        if (errno == EACCES) return accessLook(full);
        return failedLook();
    };
    if (!locate(path, opens).full || file < 0) return std::nullopt;
    struct stat status {};
    if (::fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(file);
        return std::nullopt;
    }

    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = ::read(file, bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        filled += static_cast<std::size_t>(got);
    }
    ::close(file);
    if (filled < bytes.size()) return std::nullopt;
    return bytes;
}

std::vector<std::string> Files::list(std::string_view folder, std::string_view suffix) const {
    return entriesOf(_searchPaths, folder,
                     [suffix](const fs::directory_entry& entry, const std::string& name) {
                         std::error_code ignored;
                         return name.ends_with(suffix) && entry.is_regular_file(ignored);
                     })
        .value_or(std::vector<std::string>{});
}

// Read as the system gives them, a name each: a listing by the library's entries would build each name as a whole
// path, then its last part, then the two joined again.
std::optional<std::vector<std::string>> Files::names(std::string_view folder) const {
    std::string prefix(folder);
    if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';
    if (!prefix.empty() && !prefix.starts_with('/') && !isContainedPath(prefix)) return std::vector<std::string>{};
    std::vector<std::string> names;
    const auto readFolder = [&names](const std::string& full) {
        DIR* const listing = ::opendir(full.empty() ? "." : full.c_str());
        if (!listing) return errno == ENOENT || errno == ENOTDIR;
        bool whole = true;
        for (;;) {
            errno = 0;
            const dirent* const entry = ::readdir(listing);
            if (!entry) {
                whole = errno == 0;
                break;
            }
            const std::string_view name = entry->d_name;
            if (name != "." && name != "..") names.emplace_back(name);
        }
        ::closedir(listing);
        return whole;
    };
    if (prefix.starts_with('/')) {
        if (!readFolder(prefix)) return std::nullopt;
    } else {
        for (const std::string& root : _searchPaths) {
            if (!readFolder(root + prefix)) return std::nullopt;
        }
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

bool Files::write(std::string_view path, std::string_view bytes, Durability durability) const {
    const std::string target = writablePath(path);
    if (crossesLink(dataDir(), target, false)) return false;
    std::string temporary = target + ".XXXXXX";
    const int file = createParent(target) ? ::mkostemp(temporary.data(), O_CLOEXEC) : -1;
    if (file < 0) return false;

    // Data that dies with the process need not wait for the disk.
    const bool waits = !_dataIsTemporary && durability == Durability::now;
    const bool written = writeAll(file, bytes) && (!waits || ::fdatasync(file) == 0);
    const bool closed = ::close(file) == 0;
    if (written && closed && ::rename(temporary.c_str(), target.c_str()) == 0) {
        changed(target);
        return true;
    }
    ::unlink(temporary.c_str());
    return false;
}

bool Files::sync(std::string_view path) const {
    const int folder = ::open(writablePath(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return false;
    const bool synced = _dataIsTemporary || ::syncfs(folder) == 0;
    return ::close(folder) == 0 && synced;
}

bool Files::append(std::string_view path, std::string_view bytes) const {
    const std::string target = writablePath(path);
    if (crossesLink(dataDir(), target, false) || !createParent(target)) return false;
    const int file = ::open(target.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (file < 0) return false;
    changed(target);
    const bool written = writeAll(file, bytes);
    return ::close(file) == 0 && written;
}

bool Files::createFolder(std::string_view path) const {
    std::error_code error;
    const std::string target = writablePath(path);
    if (crossesLink(dataDir(), target, true)) return false;
    fs::create_directories(target, error);
    changed(asFolder(target));
    return !error;
}

bool Files::rename(std::string_view from, std::string_view to) const {
    const std::string source = writablePath(from);
    const std::string target = writablePath(to);
    if (crossesLink(dataDir(), source, false) || crossesLink(dataDir(), target, false)) return false;
    const bool renamed = createParent(target) && ::rename(source.c_str(), target.c_str()) == 0;
    changed(source);
    changed(target);
    return renamed;
}

bool Files::link(std::string_view from, std::string_view to) const {
    const std::string source = writablePath(from);
    const std::string target = writablePath(to);
    if (crossesLink(dataDir(), source, false) || crossesLink(dataDir(), target, false)) return false;
    const bool linked = createParent(target) && ::link(source.c_str(), target.c_str()) == 0;
    changed(target);
    return linked;
}

bool Files::remove(std::string_view path) const {
    if (path.empty()) return false;
    // A trailing slash would have a link to a folder followed, and that folder emptied in its place.
    std::string target = writablePath(path);
    while (target.size() > 1 && target.ends_with('/')) target.pop_back();
    if (crossesLink(dataDir(), target, false)) return false;
    std::error_code error;
    fs::remove_all(target, error);
    changed(target);
    return !error;
}

bool Files::removeEmptyFolder(std::string_view path) const {
    const std::string target = writablePath(path);
    std::error_code error;
    if (crossesLink(dataDir(), target, false) || !fs::remove(target, error) || error) return false;
    changed(target);
    return true;
}

std::string Files::writablePath(std::string_view path) const {
    return path.starts_with('/') ? std::string(path) : dataDir() + std::string(path);
}

Files& files() {
    return service<Files>();
}

bool isContainedPath(std::string_view path) {
    constexpr std::string_view forbidden("\\:\0", 3);
    if (path.empty() || path.starts_with('/') || path.find_first_of(forbidden) != std::string_view::npos) return false;
    // No part between its slashes may lead up a folder; asked of every name that is looked for, so it builds nothing.
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace cloudstep
