// Brings the assets up to the server's version: lists, downloads, unpacks. Only what is on disk counts between
// passes, so a pass that was cut short anywhere is simply started again.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/account/login/update/update_const.h"
#include "game/account/login/update/update_download.h"
#include "platform/json.h"
#include "runtime/timer.h"

namespace cloudstep {

class UpdateMgr;
class UpdateVersion;

// Two of the platforms' file systems ignore case, so the rules read a path in one case.
std::string foldedPath(std::string_view path);

// A file that a shell could load or run, as against the data that the client reads: a library or program by its
// suffix in any case, also with a version after it.
bool isCodeFile(std::string_view path);

struct PatchFile;

// Why no patch brings a file, which comes with the package alone or is the updater's own record, or nothing.
std::optional<std::string_view> whyNoPatchBrings(std::string_view path);

// Whether an entry of a patch or of the first-run pack, named `source` in the log ("patch 3"), may be written: never
// what comes with the package alone (the settings and the first-run pack), and a code file only when the release key
// signed what brought it, which `isSignedRelease` tells if it is asked. The log says why an entry is not.
bool takesEntry(const PatchFile& entry, std::string_view source, const std::function<bool()>& isSignedRelease);

class UpdateAssets : public Timed<Owner> {
public:
    UpdateAssets(UpdateMgr& manager, UpdateVersion& versions) : _manager(manager), _versions(versions) {}

    void init();
    void startUpdate();
    void startCopySo();

private:
    struct Asset {
        std::string path;
        int version = 0;
        std::string md5;
        std::int64_t size = 0;
        bool unpacked = false;
        Json source;  // As the server gave it.

        bool isArchive() const { return path.ends_with(".zip"); }
    };

    static std::optional<std::vector<Asset>> readAssets(const Json& list);
    void fetchList(const std::string& url, Callback<Json> onList);
    void requestAssets();
    void dropUnpublished(const std::vector<Asset>& remote);
    void mergeDiffFiles(const std::vector<Asset>& remote);
    void removeStalePartials() const;
    bool downloadsFit();
    void downloadNext();
    void onDownloaded(UpdateDownload::Outcome outcome);
    void startUnzipFiles();
    void unzipPatch(const std::vector<int>& versions, size_t index);
    // NONE when the patch is applied, the failure that drops it, or nothing when it waits whole for room on the disk.
    std::optional<UpdateResult> unpack(int version);
    void saveLocalAssets() const;

    UpdateMgr& _manager;
    UpdateVersion& _versions;
    UpdateDownload _downloader;
    std::vector<Asset> _local;
    std::set<int> _rebootVersions;
    std::vector<Asset> _downloads;
    UpdateProgress _finished;  // The downloads of this pass that are done.
};

}  // namespace cloudstep
