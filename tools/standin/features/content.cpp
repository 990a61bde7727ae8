#include "standin/features/content.h"

#include <cstdio>

#include "platform/files.h"
#include "platform/json.h"
#include "runtime/settings.h"
#include "standin/feature.h"
#include "standin/http.h"

namespace cloudstep::standin {
namespace {

constexpr std::string_view kContentRoute = "/content/";

std::optional<std::string> contentFile(const std::string& path) {
    const std::string& folder = service<Content>().channelFolder;
    return folder.empty() || !isContainedPath(path) ? std::nullopt : files().read(folder + path);
}

HttpAnswer versions(const HttpCall& call) {
    Json reply = Json::parse(contentFile("version.json").value_or(R"({"version": 0, "baseVersion": 0})"));
    return {.body = reply.set("packageUrl", fmt::format("http://{}{}", call.headers.at("host"), kContentRoute)).dump()};
}

// Served from the file as the link takes it, a piece at a time.
HttpAnswer download(const HttpCall& call) {
    const std::string channel = fmt::format("{}{}/", kContentRoute, globalSettings().UPDATE_PATH);
    const std::string& folder = service<Content>().channelFolder;
    const std::string path = call.path.substr(std::min(call.path.size(), channel.size()));
    const bool served = call.path.starts_with(channel) && !folder.empty() && isContainedPath(path);
    const std::optional<std::string> full = served ? files().resolve(folder + path) : std::nullopt;
    const std::optional<std::int64_t> size = full && !files().isFolder(*full) ? files().size(*full) : std::nullopt;
    if (!size) return {.status = 404, .body = "<h1>Not Found</h1>", .contentType = "text/html"};
    const auto length = static_cast<size_t>(*size);

    size_t first = 0;
    const auto range = call.headers.find("range");
    if (range == call.headers.end() || std::sscanf(range->second.c_str(), "bytes=%zu-", &first) != 1) {
        return {.filePart = HttpFilePart{.path = *full, .length = length}};
    }
    if (first >= length) return {.status = 416};
    return {.status = 206,
            .contentType = "application/octet-stream",
            .headers = {{"Content-Range", fmt::format("bytes {}-{}/{}", first, length - 1, length)}},
            .filePart = HttpFilePart{.path = *full, .from = first, .length = length - first}};
}

}  // namespace

STANDIN_FEATURE(content) {
    onHttp("/version", versions);
    onHttp(std::string(kContentRoute), download);
    // The test hosts' fixed server.
    onHttp("/update/", [](const HttpCall& call) {
        if (call.path.ends_with("/version.json")) return versions(call);
        return HttpAnswer{.body = contentFile("reboot_verions.json").value_or("[]")};
    });
}

}  // namespace cloudstep::standin
