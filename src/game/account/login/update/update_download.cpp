#include "game/account/login/update/update_download.h"

#include <filesystem>

#include "game/account/login/update/patch_archive.h"
#include "platform/files.h"
#include "platform/md5.h"
#include "runtime/log.h"

namespace cloudstep {

namespace {

// Where a download cut short keeps the digest of the file that it is a part of.
std::string digestPath(const std::string& temporary) {
    return temporary + ".md5";
}

// Whether what lies at `path` below the download folder is a file of its own there, not a link nor a folder.
bool isPlainFile(const std::string& path) {
    std::error_code error;
    return !passesThroughLink(files().downloadDir(), path) &&
           std::filesystem::is_regular_file(std::filesystem::status(files().downloadDir() + path, error));
}

}  // namespace

std::string UpdateDownload::getTempFilePath(const std::string& path) {
    return files().downloadDir() + path + ".temp";
}

std::int64_t UpdateDownload::resumableBytes(const std::string& path, const std::string& md5) {
    // Only a file of the download folder is gone on from, never what a link leads to, and a digest is read only when
    // it is as long as the one that it must be.
    const std::string partial = path + ".temp";
    const std::string digest = digestPath(partial);
    if (!isPlainFile(partial) || !isPlainFile(digest) ||
        files().size(files().downloadDir() + digest) != std::ssize(md5) ||
        files().read(files().downloadDir() + digest) != md5) {
        return 0;
    }
    return files().size(getTempFilePath(path)).value_or(0);
}

void UpdateDownload::downloadOneFile(const std::string& url, const std::string& path, std::int64_t size,
                                     const std::string& md5, Callback<std::int64_t> onProgress,
                                     Callback<Outcome> onEnd) {
    http().cancel(_request);
    _tempPath = getTempFilePath(path);
    _curSize = resumableBytes(path, md5);
    _receiving = false;
    if (_curSize > size) _curSize = 0;
    if (_curSize == 0 && !(files().write(_tempPath, "") && files().write(digestPath(_tempPath), md5))) {
        return onEnd(Outcome::StorageFailed);
    }
    if (_curSize == size) return onEnd(Outcome::Complete);

    const auto onChunk = [this, size, onProgress, onEnd](std::string_view chunk, int status) {
        const bool stored = store(chunk, status);
        if (stored && _curSize <= size) return onProgress(_curSize);
        http().cancel(_request);
        // A file that outgrows its stated size is complete enough to fail its verification.
        onEnd(stored ? Outcome::Complete : Outcome::StorageFailed);
    };
    const auto onDone = [onEnd](const HttpResponse& response) {
        onEnd(response.ok() ? Outcome::Complete : response.status == 0 ? Outcome::StreamBroke : Outcome::Refused);
    };
    _request = http().send(
        {.url = url, .headers = {{"Range", fmt::format("bytes={}-{}", _curSize, size - 1)}}, .onChunk = guard(onChunk)},
        guard(onDone));
}

bool UpdateDownload::store(std::string_view chunk, int status) {
    // A server that ignores the range sends the file from its start.
    const bool restarts = !std::exchange(_receiving, true) && status == 200;
    _curSize = (restarts ? 0 : _curSize) + std::ssize(chunk);
    return restarts ? files().write(_tempPath, chunk) : files().append(_tempPath, chunk);
}

bool UpdateDownload::checkDownloadTempFile(const std::string& path, const std::string& md5) {
    const std::string temporary = getTempFilePath(path);
    const std::string verified = files().downloadDir() + path;
    // Worked out before the digest beside it goes, so that a download that could not be checked can be gone on from.
    const std::optional<std::string> digest = md5OfFile(temporary);
    files().remove(digestPath(temporary));
    if (digest == md5) {
        if (files().rename(temporary, verified)) return true;
        log4update.warn("重命名失败 {} {}", temporary, verified);
    }
    log4update.warn("checkDownloadTempFile {} {}", temporary, verified);
    files().remove(temporary);
    if (!files().isFolder(verified)) files().remove(verified);
    return false;
}

}  // namespace cloudstep
