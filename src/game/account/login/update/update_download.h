// Downloads one file at a time into the download folder, going on from what an earlier attempt left of the same file.
#pragma once

#include <cstdint>
#include <string>

#include "platform/http_client.h"

namespace cloudstep {

class UpdateDownload : public Owner {
public:
    enum class Outcome { Complete, Refused, StorageFailed, StreamBroke };

    static std::string getTempFilePath(const std::string& path);
    // What of the file of that digest is on the disk to go on from: a download cut short keeps the digest of the file
    // that it is a part of beside it, and is of no use to another.
    static std::int64_t resumableBytes(const std::string& path, const std::string& md5);

    // `onProgress` is told how many of the file's bytes are on disk.
    void downloadOneFile(const std::string& url, const std::string& path, std::int64_t size, const std::string& md5,
                         Callback<std::int64_t> onProgress, Callback<Outcome> onEnd);
    // Gives the file its final name when it has that digest, and deletes it otherwise.
    static bool checkDownloadTempFile(const std::string& path, const std::string& md5);

private:
    bool store(std::string_view chunk, int status);

    std::string _tempPath;
    HttpClient::RequestId _request = 0;
    std::int64_t _curSize = 0;
    bool _receiving = false;
};

}  // namespace cloudstep
