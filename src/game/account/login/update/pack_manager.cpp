#include "game/account/login/update/pack_manager.h"

#include "platform/files.h"
#include "platform/md5.h"

namespace cloudstep {
namespace {

constexpr size_t kFilesPerFrame = 16;
constexpr double kNextFrame = 0.001;

// Written last, with the digest of the list: a release that was cut short, or is another package's, is done again.
std::string doneMark() {
    return PackManager::releaseFolder() + "released";
}

}  // namespace

std::string PackManager::releaseFolder() {
    return files().dataDir() + "pack/";
}

bool PackManager::isNeedUnpack() {
    return files().exists(kPackList) && files().read(doneMark()) != md5OfFile(kPackList);
}

void PackManager::start() {
    START.fire();
    files().remove(releaseFolder());
    _pack = PatchArchive::open(kPack, kPackList, "the first-run pack");
    if (!_pack) return ERROR.fire(Stage::unpack);
    timerAfter(kNextFrame, [this] { unpackFrom(0); });
}

void PackManager::unpackFrom(size_t index) {
    const size_t count = _pack->entries().size();
    for (const size_t end = std::min(index + kFilesPerFrame, count); index < end; ++index) {
        if (!_pack->unpack(index, releaseFolder())) return ERROR.fire(Stage::unpack);
    }
    UNPACK.fire({.idx = static_cast<int>(index), .all = static_cast<int>(count)});
    if (index == count) CHECK.fire();
    timerAfter(kNextFrame, [this, index, count] { index < count ? unpackFrom(index) : check(); });
}

void PackManager::check() {
    for (const PatchFile& entry : _pack->entries()) {
        const std::optional<std::string> digest = md5OfFile(releaseFolder() + entry.target);
        if (!digest || (entry.fileType == PatchFile::ORIGIN && digest != entry.md5)) return ERROR.fire(Stage::check);
    }
    if (!files().write(doneMark(), md5OfFile(kPackList).value_or(""))) return ERROR.fire(Stage::check);
    COMPLETE.fire();
}

}  // namespace cloudstep
