#include "game/account/login/update/pack_manager.h"

#include "game/account/login/update/update_assets.h"
#include "platform/crypto_library.h"
#include "platform/files.h"
#include "platform/md5.h"

namespace cloudstep {
namespace {

constexpr size_t kFilesPerFrame = 16;
constexpr double kNextFrame = 0.001;
constexpr std::string_view kSource = "the first-run pack";

// Never found through the search paths, where an update could put one.
std::string inPackage(std::string_view path) {
    return files().packageRoot() + std::string(path);
}

// Written last, with the digest of the list: a release that was cut short, or is another package's, is done again.
std::string doneMark() {
    return PackManager::releaseFolder() + "released";
}

}  // namespace

std::string PackManager::releaseFolder() {
    return files().dataDir() + "pack/";
}

bool PackManager::hasPack() {
    return files().exists(inPackage(kPackList));
}

// Without the system's cryptography no release can be checked: the release screen says so.
bool PackManager::isNeedUnpack() {
    return hasPack() && (!cryptoLibrary() || files().read(doneMark()) != md5OfFile(inPackage(kPackList)));
}

void PackManager::start() {
    START.fire();
    // What an earlier start released stays for when it can be checked.
    if (!cryptoLibrary()) return ERROR.fire(Stage::check);
    files().remove(releaseFolder());
    _pack = PatchArchive::open(inPackage(kPack), inPackage(kPackList), kSource);
    if (!_pack) return ERROR.fire(Stage::unpack);
    // It carries no signature of the release key, so no code.
    _released.clear();
    for (size_t index = 0; index < _pack->entries().size(); ++index) {
        if (takesEntry(_pack->entries()[index], kSource, [] { return false; })) _released.push_back(index);
    }
    timerAfter(kNextFrame, [this] { unpackFrom(0); });
}

void PackManager::unpackFrom(size_t index) {
    const size_t count = _released.size();
    for (const size_t end = std::min(index + kFilesPerFrame, count); index < end; ++index) {
        // One wait for the disk at the end, rather than one a file.
        if (!_pack->unpack(_released[index], releaseFolder(), Files::Durability::atSync)) {
            return ERROR.fire(Stage::unpack);
        }
    }
    UNPACK.fire({.idx = static_cast<int>(index), .all = static_cast<int>(count)});
    if (index == count) CHECK.fire();
    timerAfter(kNextFrame, [this, index, count] { index < count ? unpackFrom(index) : check(); });
}

void PackManager::check() {
    for (const size_t index : _released) {
        const PatchFile& entry = _pack->entries()[index];
        const std::optional<std::string> digest = md5OfFile(releaseFolder() + entry.target);
        if (!digest || (entry.fileType == PatchFile::ORIGIN && digest != entry.md5)) return ERROR.fire(Stage::check);
    }
    // The mark says that the release is whole, so it follows the files onto the disk.
    if (!_released.empty() && !files().sync(releaseFolder())) return ERROR.fire(Stage::check);
    if (!files().write(doneMark(), md5OfFile(inPackage(kPackList)).value_or(""))) return ERROR.fire(Stage::check);
    COMPLETE.fire();
}

}  // namespace cloudstep
