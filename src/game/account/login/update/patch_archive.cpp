#include "game/account/login/update/patch_archive.h"

#include <filesystem>
#include <fstream>

#include "platform/files.h"
#include "platform/md5.h"
#include "platform/try_decode.h"
#include "platform/zlib_stream.h"
#include "runtime/config.h"
#include "runtime/log.h"
#include "runtime/text_format.h"

namespace cloudstep {
namespace {

constexpr size_t kLargestInflatedFile = 512 << 20;

// Whether writing `path` below `folder` would follow a symbolic link that is already there, and so could write
// anywhere.
bool passesThroughLink(const std::string& folder, const std::string& path) {
    std::filesystem::path at(folder);
    for (const auto& part : std::filesystem::path(path)) {
        at /= part;
        std::error_code error;
        const auto status = std::filesystem::symlink_status(at, error);
        if (std::filesystem::is_symlink(status)) return true;
        if (error || !std::filesystem::exists(status)) return false;
    }
    return false;
}

}  // namespace

std::string PatchFile::targetPath() const {
    return fileType == ZIP ? replaceText(path, ".zip", "") : path;
}

void PatchFile::read(RowReader& r) {
    r("path", path);
    r("size", size);
    r("md5", md5);
    r.optional("fileType", fileType);
}

std::optional<PatchArchive> PatchArchive::open(const std::string& archivePath, const std::string& listPath) {
    const std::optional<Json> list = dbMgr().readLocalJson(listPath);
    auto entries = list ? tryDecode<std::vector<PatchFile>>(*list) : std::nullopt;
    const std::int64_t length = files().size(archivePath).value_or(0);
    if (!entries || length == 0) return std::nullopt;

    PatchArchive archive;
    std::int64_t offset = 0;
    for (const PatchFile& entry : *entries) {
        if (!isContainedPath(entry.path) || !isContainedPath(entry.targetPath())) return std::nullopt;
        if (entry.size < 0 || entry.size > length - offset) return std::nullopt;
        archive._offsets.push_back(std::exchange(offset, offset + entry.size));
    }
    if (offset != length) return std::nullopt;
    archive._path = *files().resolve(archivePath);
    archive._entries = std::move(*entries);
    return archive;
}

bool PatchArchive::unpack(size_t index, const std::string& folder) const {
    const PatchFile& entry = _entries.at(index);
    std::optional<std::string> bytes = std::string(entry.size, '\0');
    std::ifstream archive(_path, std::ios::binary);
    if (!archive.seekg(_offsets[index]).read(bytes->data(), entry.size) || md5Hex(*bytes) != entry.md5) return false;
    if (passesThroughLink(folder, entry.targetPath())) {
        log4update.warn("{} is not written: a symbolic link lies on its way", entry.targetPath());
        return false;
    }
    if (entry.fileType == PatchFile::ZIP) bytes = inflateBytes(*bytes, kLargestInflatedFile);
    return bytes && files().write(folder + entry.targetPath(), *bytes);
}

}  // namespace cloudstep
