#include "standin/features/content.h"

#include <algorithm>
#include <cctype>
#include <utility>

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

// The content's address is the one the client reached the service by, which a request without a host does not tell.
HttpAnswer versions(const HttpCall& call) {
    const auto host = call.headers.find("host");
    if (host == call.headers.end() || host->second.empty()) {
        return {.status = 400, .body = "<h1>Bad Request</h1>", .contentType = "text/html"};
    }
    Json reply = Json::parse(contentFile("version.json").value_or(R"({"version": 0, "baseVersion": 0})"));
    return {.body = reply.set("packageUrl", fmt::format("http://{}{}", host->second, kContentRoute)).dump()};
}

std::optional<size_t> numberIn(std::string_view digits) {
    size_t number = 0;
    if (digits.empty() || digits.size() > 18) return std::nullopt;
    for (const char digit : digits) {
        if (digit < '0' || digit > '9') return std::nullopt;
        number = number * 10 + static_cast<size_t>(digit - '0');
    }
    return number;
}

// The bytes that a range asks for of a file of that length, as first and last; nothing for the whole file, as a range
// that says more than one, or that does not read as one, is taken; and first past last where none of it lies in the
// file.
std::optional<std::pair<size_t, size_t>> rangeOf(std::string_view range, size_t length) {
    constexpr std::string_view kUnit = "bytes=";
    if (range.size() < kUnit.size() || !std::ranges::equal(range.substr(0, kUnit.size()), kUnit, [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == b;
        })) {
        return std::nullopt;
    }
    range.remove_prefix(kUnit.size());
    while (!range.empty() && (range.front() == ' ' || range.front() == '\t')) range.remove_prefix(1);
    while (!range.empty() && (range.back() == ' ' || range.back() == '\t')) range.remove_suffix(1);
    const size_t dash = range.find('-');
    if (dash == std::string_view::npos || range.find(',') != std::string_view::npos) return std::nullopt;
    const std::optional<size_t> first = numberIn(range.substr(0, dash));
    const std::optional<size_t> last = numberIn(range.substr(dash + 1));
    const std::pair<size_t, size_t> none{1, 0};
    if (!first) {
        // The last so many bytes.
        if (dash > 0 || !last) return std::nullopt;
        if (*last == 0 || length == 0) return none;
        return std::pair{length - std::min(*last, length), length - 1};
    }
    if (dash + 1 < range.size() && (!last || *last < *first)) return std::nullopt;
    if (*first >= length) return none;
    return std::pair{*first, last ? std::min(*last, length - 1) : length - 1};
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

    // A range that depends on a version of the file is not taken, as no answer tells the file's version.
    const auto range = call.headers.find("range");
    const std::optional<std::pair<size_t, size_t>> part =
        range == call.headers.end() || call.headers.contains("if-range") ? std::nullopt
                                                                         : rangeOf(range->second, length);
    if (!part) {
        return {.contentType = "application/octet-stream",
                .headers = {{"Accept-Ranges", "bytes"}},
                .filePart = HttpFilePart{.path = *full, .length = length}};
    }
    const auto [first, last] = *part;
    if (first > last) return {.status = 416, .headers = {{"Content-Range", fmt::format("bytes */{}", length)}}};
    return {.status = 206,
            .contentType = "application/octet-stream",
            .headers = {{"Content-Range", fmt::format("bytes {}-{}/{}", first, last, length)}},
            .filePart = HttpFilePart{.path = *full, .from = first, .length = last - first + 1}};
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
