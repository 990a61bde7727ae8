/*
 * Packs files end to end into one archive with a JSON list that describes them, and writes the
 * pair either as a numbered patch or as a first-run pack. A patch is also entered in the channel's
 * index files, which are read, changed and written back whole. The patch's own files are written
 * before the indexes that name them.
 */
#include "patchmaker/patch_maker.h"

#include "platform/fault.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/md5.h"
#include "platform/signature.h"
#include "platform/zlib_stream.h"

namespace cloudstep {
namespace {

// The bytes carry no separators, so a file's start is the sum of the sizes listed before it: after
// entries of 10 and 20 bytes the third starts at 30. The list must therefore keep the order of the
// bytes.
struct Archive {
    std::string bytes;
    Json list = Json::array();
};

// A file is stored compressed where that makes it smaller and leaves its name recoverable.
Archive pack(const PatchContent& content) {
    Archive archive;
    for (const auto& [path, bytes] : content) {
        const std::string deflated = deflateBytes(bytes);
        // The added .zip is what marks a compressed entry's path, so a path that already contains
        // .zip anywhere is stored as it is. Equal size also stays uncompressed.
        const bool compressed = deflated.size() < bytes.size() && path.find(".zip") == path.npos;
        const std::string& stored = compressed ? deflated : bytes;
        archive.bytes += stored;
        Json entry = Json::object({{"path", compressed ? path + ".zip" : path},
                                   {"size", stored.size()},
                                   {"md5", md5Hex(stored)},
                                   {"fileType", compressed ? 1 : 0}});
        // So that a client knows the room that the file takes before it downloads the archive.
        if (compressed) entry.set("unzipSize", bytes.size());
        archive.list.push(std::move(entry));
    }
    return archive;
}

void write(const std::string& path, const std::string& bytes) {
    if (!files().write(path, bytes)) fail("cannot write {}", path);
}

Json loadOr(const std::string& path, Json fallback) {
    return files().exists(path) ? Json::load(path) : std::move(fallback);
}

}  // namespace

void addPatch(const std::string& channelFolder, int version, const PatchContent& content, bool reboots,
              std::string_view signingKey) {
    const Archive archive = pack(content);
    Json assets = Json::array();
    for (const Json& entry : loadOr(channelFolder + "assets.json", Json::array())) {
        // Drops the earlier entries of this version, so making patch 7 again replaces its rows
        // instead of doubling them.
        if (entry["version"].asInt() != version) assets.push(entry);
    }
    // Dumped once, so that the signed, the hashed and the written list are the same bytes.
    const std::string list = archive.list.dump();
    std::vector<std::pair<std::string, std::string>> parts{{".zip", archive.bytes}, {"_config.json", list}};
    if (!signingKey.empty()) {
        parts.emplace_back(".sig", signatureOf(patchSigningText(version, list, archive.bytes), signingKey));
    }
    for (const auto& [suffix, bytes] : parts) {
        // Version 7 gives patch/7/7.zip and patch/7/7_config.json.
        const std::string path = fmt::format("patch/{0}/{0}{1}", version, suffix);
        write(channelFolder + path, bytes);
        assets.push(
            Json::object({{"path", path}, {"version", version}, {"md5", md5Hex(bytes)}, {"size", bytes.size()}}));
    }
    write(channelFolder + "assets.json", assets.dump());

    Json rebootVersions = loadOr(channelFolder + "reboot_verions.json", Json::array());
    if (reboots) rebootVersions.push(version);
    write(channelFolder + "reboot_verions.json", rebootVersions.dump());

    Json versions = loadOr(channelFolder + "version.json", Json::object({{"baseVersion", 1}}));
    write(channelFolder + "version.json",
          versions.set("version", std::max(version, versions["version"].asInt(0))).dump());
}

void writeFirstRunPack(const std::string& packageRoot, const PatchContent& content) {
    const Archive archive = pack(content);
    write(packageRoot + "res/pack/first_run.pack", archive.bytes);
    write(packageRoot + "res/pack/first_run.json", archive.list.dump());
}

}  // namespace cloudstep
