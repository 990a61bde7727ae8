/*
 * Carries HTTP requests through libcurl, which is opened at run time and called through the table
 * that curl() returns. send() makes a Transfer and puts its handle into one multi handle; poll()
 * drives that, has collectFinished() mark what has ended, and then runs the callbacks. While
 * libcurl works it reaches only receive(), which stores bytes in the Transfer, so that callbacks
 * run outside the library's calls. A refused request goes through the same list, finished from the
 * start, and is answered by poll() too.
 */
#include "platform/http_client.h"

#include <curl/curl.h>
#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

#include "platform/fault.h"
#include "platform/services.h"
#include "platform/shared_library.h"

namespace cloudstep {
namespace {

// Opened at the first request, which no start makes before its first frame, rather than mapped before main with the
// thirty libraries that it brings. Each name that those use was looked for in vain through the sixty that the client
// links itself before it was found among them: looked for among them first, opening it takes 4 ms of the processor
// where it took 7.
struct CurlLibrary {
    // Must stay the first member: those below look their functions up in it while they are
    // initialized, in the order of declaration.
    SharedLibrary library{"libcurl.so.4", SharedLibrary::Lookup::OwnFirst};
#define CURL_FUNCTION(name) decltype(&curl_##name) name = library.function<decltype(curl_##name)>("curl_" #name)
    CURL_FUNCTION(easy_init);
    CURL_FUNCTION(easy_cleanup);
    CURL_FUNCTION(easy_setopt);
    CURL_FUNCTION(easy_getinfo);
    CURL_FUNCTION(easy_strerror);
    CURL_FUNCTION(slist_append);
    CURL_FUNCTION(slist_free_all);
    CURL_FUNCTION(url);
    CURL_FUNCTION(url_set);
    CURL_FUNCTION(url_get);
    CURL_FUNCTION(url_cleanup);
    CURL_FUNCTION(free);
    CURL_FUNCTION(multi_init);
    CURL_FUNCTION(multi_cleanup);
    CURL_FUNCTION(multi_add_handle);
    CURL_FUNCTION(multi_remove_handle);
    CURL_FUNCTION(multi_perform);
    CURL_FUNCTION(multi_poll);
    CURL_FUNCTION(multi_info_read);
#undef CURL_FUNCTION
};

// Null when the system has none, or one that lacks a function.
CurlLibrary* curlLibrary() {
    // Built once, by the first thread that gets here; another that comes meanwhile waits for it.
    // openLibrary() rests on that.
    static CurlLibrary library;
    return library.library.isUsable() ? &library : nullptr;
}

// Only once curlLibrary() has answered.
CurlLibrary& curl() {
    return *curlLibrary();
}

}  // namespace

struct HttpClient::Transfer {
    // isStreamed asks this->request, as the parameter of the same name has been moved from by
    // then. So request must stay declared before isStreamed.
    Transfer(RequestId id, HttpRequest request, OnDone onDone)
        : id(id), request(std::move(request)), onDone(std::move(onDone)), isStreamed(this->request.onChunk) {}
    // Without an easy handle, as after refuse(), there may be no library to call. Otherwise the
    // handle goes first, since it still points at the header list.
    ~Transfer() {
        if (!easy) return;
        curl().easy_cleanup(easy);
        curl().slist_free_all(headers);
    }

    void configure();
    int status() const;
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* transfer);

    RequestId id;
    HttpRequest request;
    OnDone onDone;
    bool isStreamed;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    HttpResponse response;
    // Streamed bytes wait here, since callbacks may not run inside the library's own.
    std::string chunk;
    // The outcome is known, from libcurl or by a refusal; the callback may still be due.
    bool finished = false;
    // Poll() walks a copy of the list, so it learns here what a callback has cancelled meanwhile.
    bool cancelled = false;
};

namespace {

struct UrlParts {
    std::string whole;
    std::string scheme;
    std::string host;
};

// Empty when there is no library or it cannot parse the address. An address without a scheme is
// read as https: "example.com/a" gives the scheme "https" and the host "example.com".
std::optional<UrlParts> partsOf(std::string_view url) {
    if (!curlLibrary()) return std::nullopt;
    CURLU* handle = curl().url();
    UrlParts parts;
    const auto read = [handle](CURLUPart part, std::string& into) {
        char* text = nullptr;
        if (curl().url_get(handle, part, &text, 0) != CURLUE_OK) return false;
        into = text;
        curl().free(text);
        return true;
    };
    const std::string given(url);
    const bool sound = curl().url_set(handle, CURLUPART_URL, given.c_str(), CURLU_DEFAULT_SCHEME) == CURLUE_OK &&
                       read(CURLUPART_URL, parts.whole) && read(CURLUPART_SCHEME, parts.scheme) &&
                       read(CURLUPART_HOST, parts.host);
    curl().url_cleanup(handle);
    if (!sound) return std::nullopt;
    return parts;
}

bool isLoopback(std::string_view host) {
    return host == "127.0.0.1" || host == "[::1]" || strcasecmp(std::string(host).c_str(), "localhost") == 0;
}

bool allowsPlainHttp(std::string_view host) {
    if (isLoopback(host)) return true;
    const auto* allowed = Services::hasCurrent() ? Services::current().find<PlainHttpHosts>() : nullptr;
    if (!allowed) return false;
    return std::ranges::any_of(allowed->names, [host](const std::string& name) {
        // The sizes are compared first, as strncasecmp looks no further than the host's length: a
        // listed "example.com.test" would otherwise match the host "example.com".
        return name.size() == host.size() && strncasecmp(name.data(), host.data(), host.size()) == 0;
    });
}

}  // namespace

void HttpClient::Transfer::configure() {
    const std::optional<UrlParts> parts = partsOf(request.url);
    // The address as partsOf() read it, with its scheme written out, since libcurl by itself may
    // take one without a scheme for plain HTTP. One that cannot be read is set as it came, and
    // send() then refuses it.
    curl().easy_setopt(easy, CURLOPT_URL, parts ? parts->whole.c_str() : request.url.c_str());
    curl().easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl().easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl().easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl().easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl().easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    if (parts && isLoopback(parts->host)) curl().easy_setopt(easy, CURLOPT_PROXY, "");
    curl().easy_setopt(easy, CURLOPT_WRITEFUNCTION, &receive);
    curl().easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl().easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeout * 1000));
    if (isStreamed) {
        curl().easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        // Counted in whole seconds: a timeout of 0.5 would be cut to 0, which turns the check off,
        // so at least 1 is set. A stream may last as long as its bytes keep coming.
        curl().easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, std::max(1L, static_cast<long>(request.timeout)));
    } else {
        curl().easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout * 1000));
    }
    if (request.isPost) {
        curl().easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        // Libcurl keeps this pointer and copies nothing, so the body has to stay unchanged in the
        // request for as long as the handle is in use.
        curl().easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
    }
    for (const auto& [name, value] : request.headers)
        headers = curl().slist_append(headers, (name + ": " + value).c_str());
    curl().easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
}

int HttpClient::Transfer::status() const {
    long code = 0;
    curl().easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
    return static_cast<int>(code);
}

// Called by libcurl for each piece of a body. Only a streamed 200 or 206 goes to the chunk; the
// body of a streamed request's 404 is gathered like that of a plain request, up to maxBytes, and
// reaches onDone.
std::size_t HttpClient::Transfer::receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
    auto& self = *static_cast<Transfer*>(transfer);
    self.response.status = self.status();
    if (self.isStreamed && self.response.ok()) {
        self.chunk.append(bytes, count);
    } else if (self.response.body.size() + count <= self.request.maxBytes) {
        self.response.body.append(bytes, count);
    } else {
        self.response.error = fmt::format("the answer is longer than {} bytes", self.request.maxBytes);
        // Taking fewer bytes than were given makes libcurl end the transfer with an error.
        // collectFinished() then keeps the text set here rather than libcurl's own.
        return 0;
    }
    return count;
}

HttpClient::HttpClient() = default;

void HttpClient::openLibrary() {
    // Nothing takes the future's result, so it stays valid and a second call starts no other
    // thread.
    if (!_opening.valid()) _opening = std::async(std::launch::async, [] { curlLibrary(); });
}

HttpClient::~HttpClient() {
    while (!_transfers.empty()) cancel(_transfers.back()->id);
    if (_multi) curl().multi_cleanup(_multi);
}

HttpClient::RequestId HttpClient::send(HttpRequest request, OnDone onDone) {
    if (!curlLibrary()) return refuse("the system has no HTTP library (libcurl.so.4)", std::move(onDone));
    const auto transfer = std::make_shared<Transfer>(++_lastId, std::move(request), std::move(onDone));
    _transfers.push_back(transfer);
    if (!_multi) _multi = curl().multi_init();
    transfer->easy = curl().easy_init();
    transfer->configure();
    // A refused transfer is never added to the multi handle, so nothing of it is sent.
    if (std::string refusal = refusalOf(transfer->request.url); !refusal.empty()) {
        transfer->finished = true;
        transfer->response.error = std::move(refusal);
    } else if (curl().multi_add_handle(_multi, transfer->easy) != CURLM_OK) {
        transfer->finished = true;
        transfer->response.error = "the request could not be made";
    }
    // Connecting starts now rather than at the next poll, which saves a frame on every answer. The answer is still
    // handed over only by poll().
    int running = 0;
    curl().multi_perform(_multi, &running);
    return transfer->id;
}

HttpClient::RequestId HttpClient::refuse(std::string error, OnDone onDone) {
    const auto transfer = std::make_shared<Transfer>(++_lastId, HttpRequest{}, std::move(onDone));
    _transfers.push_back(transfer);
    // Answered at the next poll, as every refusal is.
    transfer->finished = true;
    transfer->response.error = std::move(error);
    return transfer->id;
}

HttpClient::RequestId HttpClient::get(std::string url, OnDone onDone) {
    return send({.url = std::move(url)}, std::move(onDone));
}

HttpClient::RequestId HttpClient::post(std::string url, const HttpFields& fields, OnDone onDone) {
    return send({.url = std::move(url), .isPost = true, .body = formEncode(fields)}, std::move(onDone));
}

// An unknown id changes nothing. The Transfer itself may outlive this call, while poll() holds its
// copy of the list.
void HttpClient::cancel(RequestId id) {
    std::erase_if(_transfers, [this, id](const auto& transfer) {
        if (transfer->id != id) return false;
        transfer->cancelled = true;
        if (transfer->easy) curl().multi_remove_handle(_multi, transfer->easy);
        return true;
    });
}

void HttpClient::collectFinished() {
    int waiting = 0;
    while (const CURLMsg* message = curl().multi_info_read(_multi, &waiting)) {
        for (const auto& transfer : _transfers) {
            if (transfer->easy != message->easy_handle) continue;
            const CURLcode result = message->data.result;
            transfer->finished = true;
            // A failed transfer loses the status it had, so that a stream that broke off after its
            // 200 does not pass for ok().
            transfer->response.status = result == CURLE_OK ? transfer->status() : 0;
            if (result != CURLE_OK && transfer->response.error.empty()) {
                transfer->response.error = curl().easy_strerror(result);
            }
        }
    }
}

void HttpClient::poll() {
    if (_transfers.empty()) return;
    if (_multi) {
        int running = 0;
        curl().multi_perform(_multi, &running);
        collectFinished();
    }

    // A copy, since callbacks may send or cancel, which changes the list. What they send is first
    // looked at by the next poll().
    for (const auto& transfer : std::vector(_transfers)) {
        // The last piece is handed over before onDone. If onChunk cancels the request, the check
        // below keeps onDone from running.
        if (const std::string chunk = std::exchange(transfer->chunk, {}); !chunk.empty() && !transfer->cancelled) {
            contain("http", [&] { transfer->request.onChunk(chunk, transfer->status()); });
        }
        if (transfer->finished && !transfer->cancelled) {
            // Taken off the list before onDone runs, so that no later poll() answers it again and
            // the callback finds the client without it.
            cancel(transfer->id);
            contain("http", [&] { transfer->onDone(transfer->response); });
        }
    }
}

bool HttpClient::waitForAnswer(double milliseconds) {
    const auto answered = [this] {
        return std::ranges::any_of(_transfers, [](const auto& transfer) { return transfer->finished; });
    };
    if (_transfers.empty() || !_multi) return answered();
    // Rounded up, so that 0.2 waits 1 ms rather than not at all. Any traffic ends the wait, so the
    // result may be false before the time is over.
    if (!answered()) curl().multi_poll(_multi, nullptr, 0, static_cast<int>(std::ceil(milliseconds)), nullptr);
    int running = 0;
    curl().multi_perform(_multi, &running);
    collectFinished();
    return answered();
}

size_t HttpClient::unansweredCount() const {
    return static_cast<size_t>(
        std::ranges::count_if(_transfers, [](const auto& transfer) { return !transfer->finished; }));
}

HttpClient& http() {
    return service<HttpClient>();
}

std::string urlEncode(std::string_view text) {
    std::string encoded;
    for (const unsigned char byte : text) {
        // The limit of 0x80 keeps out what a locale may count as letters: "é" in UTF-8 becomes
        // %C3%A9, and a space %20.
        const bool plain =
            byte < 0x80 && (std::isalnum(byte) || byte == '-' || byte == '_' || byte == '.' || byte == '~');
        encoded += plain ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
    }
    return encoded;
}

std::string formEncode(const HttpFields& fields) {
    std::string form;
    for (const auto& [name, value] : fields) {
        // The form is empty only before the first field, since even an empty name and value add a
        // "=".
        form += fmt::format("{}{}={}", form.empty() ? "" : "&", urlEncode(name), urlEncode(value));
    }
    return form;
}

bool isHttpUrl(std::string_view url) {
    const auto hasScheme = [url](std::string_view scheme) {
        return url.size() > scheme.size() && strncasecmp(url.data(), scheme.data(), scheme.size()) == 0;
    };
    return hasScheme("http://") || hasScheme("https://");
}

std::string refusalOf(std::string_view url) {
    const std::optional<UrlParts> parts = partsOf(url);
    if (!parts) return fmt::format("{} is no address", url);
    if (parts->scheme == "https" || (parts->scheme == "http" && allowsPlainHttp(parts->host))) return {};
    if (parts->scheme == "http")
        return fmt::format("plain HTTP to {} is refused; PLAIN_HTTP_HOSTS may allow it", parts->host);
    return fmt::format("{} is no HTTP address", parts->scheme);
}

}  // namespace cloudstep
