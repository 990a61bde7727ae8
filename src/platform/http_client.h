// HttpClient: HTTP(S) requests that never block. Callbacks run inside poll(), which the application
// calls once a frame. Certificates are verified, and no other protocol is spoken, also not by redirect. An address
// without a scheme is an https one; plain HTTP goes only to the loopback host and to the hosts of PlainHttpHosts, and
// a redirect only to https.
#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/lifetime.h"

namespace cloudstep {

using HttpFields = std::vector<std::pair<std::string, std::string>>;

// The hosts besides the loopback one to which plain HTTP may go, by name. A service of the current scope.
struct PlainHttpHosts {
    std::vector<std::string> names;
};

struct HttpRequest {
    std::string url{};
    bool isPost = false;
    std::string body{};
    // As {"Range", "bytes=0-99"}.
    HttpFields headers{};
    double connectTimeout = 10;
    // Seconds for the whole request; for a streamed one, seconds without any progress.
    double timeout = 30;
    // A body that is not streamed fails beyond this size.
    std::size_t maxBytes = 16 << 20;
    // When set, the body of a 200 or 206 answer comes here piece by piece, with that status, and is not kept.
    Callback<std::string_view, int> onChunk{};
};

struct HttpResponse {
    // 0 when no whole answer came: no connection, a time-out, a broken stream.
    int status = 0;
    std::string body{};
    std::string error{};

    bool ok() const { return status == 200 || status == 206; }
};

class HttpClient {
public:
    using RequestId = std::uint64_t;
    using OnDone = Callback<const HttpResponse&>;

    HttpClient();
    virtual ~HttpClient();

    // Opens the system's HTTP library on another thread, so that the first request need not wait for it.
    void openLibrary();

    // `onDone` is called exactly once, never from inside this call.
    virtual RequestId send(HttpRequest request, OnDone onDone);
    RequestId get(std::string url, OnDone onDone);
    // Posts the fields as an URL-encoded form.
    RequestId post(std::string url, const HttpFields& fields, OnDone onDone);
    // Makes no request and answers at the next poll as one that could not be made, with that error.
    RequestId refuse(std::string error, OnDone onDone);
    // No further callback of that request runs.
    void cancel(RequestId id);

    void poll();
    // Waits up to `milliseconds` for an answer that the next poll() will hand over; false at once when no transfer
    // is under way.
    bool waitForAnswer(double milliseconds);
    bool isIdle() const { return _transfers.empty(); }
    // The requests under way whose answers have not come, as the last poll() or waitForAnswer() saw them.
    size_t unansweredCount() const;

private:
    struct Transfer;

    void collectFinished();

    std::future<void> _opening;
    void* _multi = nullptr;
    std::vector<std::shared_ptr<Transfer>> _transfers;
    RequestId _lastId = 0;
};

HttpClient& http();

std::string urlEncode(std::string_view text);
// "a=1&b=2"
std::string formEncode(const HttpFields& fields);
bool isHttpUrl(std::string_view url);
// Why a request to the address is not made, or empty when it may be.
std::string refusalOf(std::string_view url);

}  // namespace cloudstep
