#include "game/account/login/update/update_assets.h"

#include <cctype>
#include <filesystem>
#include <map>

#include "game/account/login/update/pack_manager.h"
#include "game/account/login/update/patch_archive.h"
#include "game/account/login/update/patch_install.h"
#include "game/account/login/update/update_mgr.h"
#include "platform/crypto_library.h"
#include "platform/files.h"
#include "platform/md5.h"
#include "platform/signature.h"
#include "platform/try_decode.h"
#include "runtime/config.h"
#include "runtime/device.h"
#include "runtime/log.h"
#include "runtime/settings.h"
#include "runtime/text_format.h"

namespace cloudstep {
namespace {

using namespace UpdateConst;

enum AssetStatus { UNZIP = 1, COMPLETE };

constexpr double kPauseBetweenPatches = 0.1;
constexpr std::string_view kStorageFailed = "下载资源失败，请检查存储是否已满并允许读写权限(不会读取非游戏目录)";
// Every file of an update is checked by its digest, which a system without cryptography cannot work out.
constexpr std::string_view kNoCryptography = "系统缺少加密库(libcrypto.so.3)，无法校验更新文件";
constexpr std::int64_t kLargestAsset = std::int64_t{1} << 40;

bool hasReplaceableLibrary() {
    return device().isAndroid() || device().platform == Platform::Windows;
}

// What may follow the suffix of a name that still loads as code: a version ("libx.so.1.2"), or the dots and blanks
// that Windows drops from the end of a name.
bool isVersionOrNothing(std::string_view rest) {
    return rest.empty() ||
           ((rest.front() == '.' || rest.front() == ' ') && rest.find_first_not_of("0123456789. ") == rest.npos);
}

// What no patch brings, as a patch would name it in one case, and why: what only the package brings, and the
// updater's own records, which beside the patches in the update folder say what was applied and where from.
struct PackageFile {
    std::string_view path;
    std::string_view reason;
};

constexpr PackageFile kPackageFiles[] = {
    {kGlobalSettingsFile, "the settings come with the package"},
    {PackManager::kPack, "the first-run pack comes with the package"},
    {PackManager::kPackList, "the first-run pack comes with the package"},
    {UPDATE_VERSION_NAME, "the updater writes its own records"},
    {UPDATE_ASSETS_NAME, "the updater writes its own records"},
};

std::string patchFile(int version, std::string_view suffix) {
    return fmt::format("{0}patch/{1}/{1}{2}", files().downloadDir(), version, suffix);
}

// A patch's downloaded files, which go once it is installed or dropped: its archive, its list and its signature.
constexpr std::string_view kPatchParts[] = {".zip", "_config.json", ".sig"};

void removePatchFiles(int version) {
    for (const std::string_view part : kPatchParts) files().remove(patchFile(version, part));
}

bool goesWithItsPatch(std::string_view path, int version) {
    return std::ranges::any_of(
        kPatchParts, [&](std::string_view part) { return path == fmt::format("patch/{0}/{0}{1}", version, part); });
}

// Whether the release key signed the patch as it lies on disk.
bool isSignedRelease(int version) {
    const auto signature = files().read(patchFile(version, ".sig"));
    const auto list = files().read(patchFile(version, "_config.json"));
    const auto archive = files().read(patchFile(version, ".zip"));
    return signature && list && archive &&
           isSignedBy(patchSigningText(version, *list, *archive), *signature, globalSettings().RELEASE_KEY);
}

// Empty when the copy is in place, otherwise the reason.
std::string_view copyBigFile(const std::string& from, const std::string& to) {
    const std::optional<std::string> bytes = files().read(from);
    if (!bytes) return "open from failed";
    if (bytes->empty()) return "file size is 0";
    if (!files().write(to, *bytes)) return "open to failed ";
    if (md5OfFile(to) == md5Hex(*bytes)) return {};
    files().remove(to);
    return "md5 failed";
}

}  // namespace

std::string foldedPath(std::string_view path) {
    std::string lower(path);
    for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return lower;
}

bool isCodeFile(std::string_view path) {
    const std::string name = foldedPath(path.substr(path.rfind('/') + 1));
    if (name.find(SO_NAME) != name.npos) return true;
    for (const std::string_view suffix : {".so", ".dll", ".dylib", ".exe"}) {
        for (size_t at = name.find(suffix); at != name.npos; at = name.find(suffix, at + 1)) {
            if (isVersionOrNothing(std::string_view(name).substr(at + suffix.size()))) return true;
        }
    }
    return false;
}

std::optional<std::string_view> whyNoPatchBrings(std::string_view path) {
    const std::string folded = foldedPath(path);
    for (const auto& [file, reason] : kPackageFiles) {
        if (folded == file) return reason;
    }
    return std::nullopt;
}

bool takesEntry(const PatchFile& entry, std::string_view source, const std::function<bool()>& isSignedRelease) {
    if (const std::optional<std::string_view> reason = whyNoPatchBrings(entry.target)) {
        log4update.warn("{} carries {}, which is not taken: {}", source, foldedPath(entry.target), *reason);
        return false;
    }
    // Code could run: only the release key may bring it. The data beside it is applied all the same.
    if (isCodeFile(entry.target) && !isSignedRelease()) {
        log4update.warn("{} is not signed with the release key: its code file {} is refused", source, entry.target);
        return false;
    }
    return true;
}

std::optional<std::vector<UpdateAssets::Asset>> UpdateAssets::readAssets(const Json& list) {
    if (!list.isArray()) return std::nullopt;
    std::vector<Asset> assets;
    for (const Json& entry : list) {
        const std::optional<int> version = versionNumber(entry["version"]);
        const std::int64_t size = tryDecode<std::int64_t>(entry["size"]).value_or(-1);
        if (!version || size < 0 || size > kLargestAsset || !entry["path"].isString() || !entry["md5"].isString()) {
            return std::nullopt;
        }
        const std::string path = entry["path"].asString();
        if (!isContainedPath(path) || !isContainedPath(replaceText(path, ".zip", ""))) return std::nullopt;
        assets.push_back({path, *version, entry["md5"].asString(), size, entry["status"] == Json(+COMPLETE), entry});
    }
    return assets;
}

void UpdateAssets::init() {
    const Json list = dbMgr().readLocalJson(UPDATE_ASSETS_FILE(), false).value_or(Json());
    _local = readAssets(list).value_or(std::vector<Asset>());
}

void UpdateAssets::saveLocalAssets() const {
    Json list = Json::array();
    for (const Asset& asset : _local) {
        Json entry = asset.source;
        entry.erase("status");
        list.push(asset.unpacked ? entry.set("status", +COMPLETE) : entry);
    }
    dbMgr().writeLocalJson(UPDATE_ASSETS_FILE(), list);
}

void UpdateAssets::fetchList(const std::string& url, Callback<Json> onList) {
    http().get(url, guard([this, onList](const HttpResponse& response) {
                   if (!response.ok()) return _manager.onUpdateAssets(UpdateResult::HTTP_STATUS);
                   const std::optional<Json> list = Json::tryParse(response.body);
                   list ? onList(*list) : _manager.onUpdateAssets(UpdateResult::DECODE_DATA);
               }));
}

void UpdateAssets::startUpdate() {
    // Nothing is fetched or touched then, so that what earlier passes downloaded is there once it is.
    if (!cryptoLibrary()) return _manager.retryUpdate(std::string(kNoCryptography));
    log4update.info("REQ_CDN_REBOOT");
    const std::string_view folder = device().platform == Platform::Windows ? "win32" : platformName(device().platform);
    const std::string url = USE_CDN_VERSION_FILE() ? testServerUrl(folder, "reboot_verions.json")
                                                   : _versions.getCdnUrl() + CDN_REBOOT_VERSIONS_FILE();
    fetchList(url, guard([this](const Json& list) {
                  _rebootVersions.clear();
                  for (const Json& entry : list) {
                      if (const std::optional<int> version = versionNumber(entry)) _rebootVersions.insert(*version);
                  }
                  requestAssets();
              }));
}

void UpdateAssets::requestAssets() {
    log4update.info("REQ_CDN_ASSERTS");
    fetchList(_versions.getCdnUrl() + CDN_ASSETS_FILE(), guard([this](const Json& list) {
                  const auto remote = readAssets(list);
                  remote ? mergeDiffFiles(*remote) : _manager.onUpdateAssets(UpdateResult::DECODE_DATA);
              }));
}

// A patch kept from an earlier pass, downloaded and waiting to be installed, is installed only as the content server
// publishes it now: each of its files named by the list just fetched with the digest that it was downloaded by, and
// its list and signature on the disk with that digest, as its install checks the archive by the list. Otherwise it is
// deleted, and what the list holds of its version is downloaded anew.
void UpdateAssets::dropUnpublished(const std::vector<Asset>& remote) {
    // A list beyond any patch's is refused unread at its install.
    const auto isChanged = [](const Asset& asset) {
        const std::string path = files().downloadDir() + asset.path;
        return !asset.isArchive() && files().size(path).value_or(0) <= PatchArchive::kLargestList &&
               md5OfFile(path) != asset.md5;
    };
    std::set<int> dropped;
    for (const Asset& asset : _local) {
        if (asset.unpacked || dropped.contains(asset.version)) continue;
        const auto isPublished = [&asset](const Asset& entry) {
            return entry.path == asset.path && entry.md5 == asset.md5;
        };
        std::string why;
        if (!std::ranges::any_of(remote, isPublished)) {
            why = fmt::format("the content server no longer publishes its {} as it was downloaded", asset.path);
        } else if (isChanged(asset)) {
            why = fmt::format("its {} on the disk is not the file that the content server publishes", asset.path);
        } else {
            continue;
        }
        log4update.warn("patch {0} was kept to be installed, but {1}: patch {0} is deleted", asset.version, why);
        dropped.insert(asset.version);
    }
    if (dropped.empty()) return;
    for (const Asset& asset : _local) {
        if (dropped.contains(asset.version) && !asset.unpacked) files().remove(files().downloadDir() + asset.path);
    }
    for (const int version : dropped) removePatchFiles(version);
    std::erase_if(_local,
                  [&dropped](const Asset& asset) { return !asset.unpacked && dropped.contains(asset.version); });
    saveLocalAssets();
}

void UpdateAssets::mergeDiffFiles(const std::vector<Asset>& remote) {
    log4update.info("MERGE_DIFF_FILES");
    dropUnpublished(remote);
    const auto isDue = [this](const Asset& asset) {
        return asset.version > _versions.getLocalVersion() && asset.version <= _versions.getRemoteVersion();
    };
    _downloads.clear();
    _finished = {};
    for (const Asset& asset : remote) {
        const auto isHeld = [&](const Asset& local) { return isDue(local) && local.md5 == asset.md5; };
        if (!isDue(asset) || std::any_of(_local.begin(), _local.end(), isHeld)) continue;
        _downloads.push_back(asset);
        ++_finished.all;
        _finished.allSize += asset.size;
    }
    removeStalePartials();
    if (_downloads.empty()) return startUnzipFiles();
    if (!downloadsFit()) return;

    // The archives come after every patch's list, which tells better what the installs will take of the disk.
    std::stable_sort(_downloads.begin(), _downloads.end(), [](const Asset& a, const Asset& b) {
        return std::pair(a.isArchive(), a.version) < std::pair(b.isArchive(), b.version);
    });
    _manager.checkWifiBeforeDownload(_finished.allSize, guard([this] {
                                         log4update.info("START_DOWN_FILES");
                                         _manager.START_DOWNLOAD.fire(_finished);
                                         downloadNext();
                                     }));
}

// What a download cut short left that no download of this pass goes on from, as of a patch since withdrawn or
// republished, would take its room for good: it goes, with the digest beside it, before the room is counted, a link in
// their place too. A folder in their place is left, for the download to say that it cannot store the file.
void UpdateAssets::removeStalePartials() const {
    namespace fs = std::filesystem;
    std::set<fs::path> resumed;
    for (const Asset& asset : _downloads) {
        if (UpdateDownload::resumableBytes(asset.path, asset.md5) == 0) continue;
        const fs::path partial = fs::path(UpdateDownload::getTempFilePath(asset.path)).lexically_normal();
        resumed.insert(partial);
        resumed.insert(partial.string() + ".md5");
    }
    const std::string folder = files().downloadDir();
    std::vector<fs::path> stale;
    std::error_code error;
    for (auto entry = fs::recursive_directory_iterator(folder, error); !error && entry != fs::end(entry);
         entry.increment(error)) {
        const fs::path path = entry->path().lexically_normal();
        const std::string name = path.filename().string();
        if (!name.ends_with(".temp") && !name.ends_with(".temp.md5")) continue;
        entry.disable_recursion_pending();
        if (!resumed.contains(path) && !fs::is_directory(entry->symlink_status(error))) stale.push_back(path);
    }
    for (const fs::path& path : stale) {
        log4update.warn("{} was left by a download cut short that no download goes on from now: it is removed",
                        path.lexically_relative(folder).string());
        files().remove(path.string());
    }
}

// What the downloads still to come and the installs after them take of the disk at their height must fit the free
// space beside what is kept spare: the downloads all come first, then each patch of this pass is installed in turn,
// its downloaded files going once it is in place, so that no patch is downloaded that its install must refuse.
// Otherwise the player is asked to make room, and what is on the disk stays for the next try.
bool UpdateAssets::downloadsFit() {
    std::int64_t due = 0;
    std::set<int> installs;                // The versions of the patches to install.
    std::map<int, std::int64_t> archives;  // The size of each one's archive.
    std::map<int, std::int64_t> leaving;   // What of the download folder goes with each one's install.
    const auto count = [&](const Asset& asset) {
        if (asset.isArchive()) archives[asset.version] = asset.size;
        if (goesWithItsPatch(asset.path, asset.version)) leaving[asset.version] += asset.size;
    };
    for (const Asset& asset : _local) {
        if (asset.unpacked) continue;
        count(asset);
        if (asset.isArchive() && files().exists(patchFile(asset.version, ".zip"))) installs.insert(asset.version);
    }
    for (auto asset = _downloads.begin() + _finished.idx; asset != _downloads.end(); ++asset) {
        const std::int64_t held = UpdateDownload::resumableBytes(asset->path, asset->md5);
        due += held > asset->size ? asset->size : asset->size - held;
        count(*asset);
        if (asset->isArchive()) installs.insert(asset->version);
    }
    InstallPeak peak(due);
    for (const int version : installs)
        peak.add(patchFile(version, "_config.json"), archives[version], leaving[version]);
    const std::optional<std::int64_t> free = device().getFreeSpace(files().dataDir());
    if (!free || peak.peak() + kSpareSpace <= *free) return true;
    log4update.warn(
        "the patches to download come to {} MiB and with their installs take at least {} MiB of the disk at once, "
        "which with {} MiB kept spare does not fit the {} MiB free",
        numberText(mebibytes(due)), numberText(mebibytes(peak.peak())), kSpareSpace >> 20,
        numberText(mebibytes(*free)));
    _manager.retryUpdate(std::string(kStorageFailed));
    return false;
}

void UpdateAssets::downloadNext() {
    if (_finished.idx == _finished.all) return startUnzipFiles();
    if (_finished.idx > 0 && !downloadsFit()) return;
    const Asset& asset = _downloads[_finished.idx];
    const auto onProgress = [this](std::int64_t bytes) {
        _manager.DOWNLOAD_FILE.fire({_finished.idx + 1, _finished.all, _finished.curSize + bytes, _finished.allSize});
    };
    _downloader.downloadOneFile(_versions.getCdnUrl() + CHANEL_FOLDER_PATH() + asset.path, asset.path, asset.size,
                                asset.md5, guard(onProgress),
                                guard([this](UpdateDownload::Outcome outcome) { onDownloaded(outcome); }));
}

void UpdateAssets::onDownloaded(UpdateDownload::Outcome outcome) {
    using enum UpdateDownload::Outcome;
    switch (outcome) {
        case Refused: return _manager.onUpdateAssets(UpdateResult::DOWNLOAD_FILE);
        case StreamBroke: return _manager.retryUpdate("更新资源失败，请检查网络后重试");
        case StorageFailed: return _manager.retryUpdate(std::string(kStorageFailed));
        case Complete: break;
    }
    Asset asset = _downloads[_finished.idx];
    if (!UpdateDownload::checkDownloadTempFile(asset.path, asset.md5)) {
        return _manager.onUpdateAssets(UpdateResult::VERIFY_FILE);
    }
    ++_finished.idx;
    _finished.curSize += asset.size;
    asset.unpacked = false;
    _local.push_back(std::move(asset));
    saveLocalAssets();
    downloadNext();
}

void UpdateAssets::startUnzipFiles() {
    log4update.info("START_UNZIP_FILES");
    std::set<int> pending;
    for (const Asset& asset : _local) {
        if (!asset.unpacked && asset.isArchive()) pending.insert(asset.version);
    }
    unzipPatch({pending.begin(), pending.end()}, 0);
}

void UpdateAssets::unzipPatch(const std::vector<int>& versions, size_t index) {
    if (index == versions.size()) return startCopySo();
    _manager.UNZIP_FILE.fire({.idx = static_cast<int>(index) + 1, .all = static_cast<int>(versions.size())});
    const int version = versions[index];
    const std::optional<UpdateResult> unpacked = unpack(version);
    // Refused for room alone, the patch stays whole on the disk and is installed at the next try.
    if (!unpacked) return _manager.retryUpdate(std::string(kStorageFailed));
    const UpdateResult result = *unpacked;
    if (result == UpdateResult::NONE) {
        for (Asset& asset : _local) asset.unpacked |= asset.version == version;
    } else {
        std::erase_if(_local, [version](const Asset& asset) { return asset.version >= version; });
    }
    saveLocalAssets();
    if (result == UpdateResult::NONE) _versions.saveLocalUpdateVersion(version);
    removePatchFiles(version);

    if (result != UpdateResult::NONE) return _manager.onUpdateAssets(result);
    if (_rebootVersions.contains(version)) return _manager.rebootApp();
    timerAfter(kPauseBetweenPatches, [this, versions, index] { unzipPatch(versions, index + 1); });
}

std::optional<UpdateResult> UpdateAssets::unpack(int version) {
    const std::string archivePath = patchFile(version, ".zip");
    const std::string listPath = patchFile(version, "_config.json");
    if (!files().exists(archivePath) || !files().exists(listPath)) return UpdateResult::UNZIP_FILE_NOT_EXIST;
    const std::string source = fmt::format("patch {}", version);
    const std::optional<PatchArchive> patch = PatchArchive::open(archivePath, listPath, source);
    if (!patch) return UpdateResult::UNZIP_FILE_FAILED;
    std::optional<bool> signedRelease;
    const auto isSigned = [&signedRelease, version] {
        if (!signedRelease) signedRelease = isSignedRelease(version);
        return *signedRelease;
    };
    std::vector<size_t> taken;
    for (size_t index = 0; index < patch->entries().size(); ++index) {
        if (takesEntry(patch->entries()[index], source, isSigned)) taken.push_back(index);
    }
    switch (installPatch(*patch, taken, source)) {
        case Install::needsRoom: return std::nullopt;
        case Install::refused: return UpdateResult::UNZIP_FILE_FAILED;
        case Install::applied: break;
    }
    const auto bringsLibrary = [&patch](size_t index) {
        return patch->entries()[index].target.find(SO_NAME) != std::string::npos;
    };
    if (hasReplaceableLibrary() && std::ranges::any_of(taken, bringsLibrary)) _versions.saveNeedUpdateSo(true);
    return UpdateResult::NONE;
}

void UpdateAssets::startCopySo() {
    if (!cryptoLibrary()) return _manager.retryUpdate(std::string(kNoCryptography));
    log4update.info("UNZIP_FINISHED");
    if (_versions.isNeedUpdateSo() && hasReplaceableLibrary()) {
        if (const std::string_view error = copyBigFile(SO_DOWN_PATH(), SO_SAVE_PATH()); !error.empty()) {
            log4update.warn("copying {} to {}: {}", SO_DOWN_PATH(), SO_SAVE_PATH(), error);
            return _manager.onUpdateAssets(UpdateResult::COPY_SO);
        }
        _manager.setRebootBySo(true);
    }
    log4update.info("COPY_SO_FINISHED");
    _versions.saveNeedUpdateSo(false);
    _versions.saveLocalUpdateVersion(_versions.getRemoteVersion());
    _manager.onFinished();
}

}  // namespace cloudstep
