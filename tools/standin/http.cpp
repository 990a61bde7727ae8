#include "standin/http.h"

#include <httplib.h>

#include <algorithm>
#include <future>
#include <mutex>
#include <thread>
#include <tuple>

#include "platform/fault.h"
#include "platform/services.h"

namespace cloudstep::standin {
namespace {

constexpr auto kLoopback = "127.0.0.1";
// More than a client has under way at once, so that all its calls can wait for poll() together.
constexpr size_t kWorkerCount = 16;
// As a real service, it reads no request body beyond this.
constexpr size_t kLongestBody = 1 << 20;

HttpCall callOf(const httplib::Request& request) {
    HttpCall call{.path = request.path, .fields = {request.params.begin(), request.params.end()}};
    for (const auto& [name, value] : request.headers) {
        std::string lowerCase = name;
        for (char& letter : lowerCase) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        call.headers[lowerCase] = value;
    }
    return call;
}

bool matches(const HttpCall& call, const std::string& what) {
    return call.path == what || call.field("method") == what;
}

}  // namespace

struct HttpServer::Front {
    struct Waiting {
        HttpCall call;
        std::promise<HttpAnswer> answer;
    };

    // Runs on a worker thread.
    void serve(const httplib::Request& request, httplib::Response& response) {
        // The library would otherwise cut whatever is answered to the range.
        const_cast<httplib::Request&>(request).ranges.clear();
        if (beforeEachCall) beforeEachCall();
        const HttpAnswer answer = enqueue(callOf(request)).get();
        response.status = answer.status;
        for (const auto& [name, value] : answer.headers) response.set_header(name, value);
        response.set_content(answer.body, answer.contentType);
    }

    std::future<HttpAnswer> enqueue(HttpCall call) {
        const std::lock_guard lock(mutex);
        Waiting entry{std::move(call)};
        std::future<HttpAnswer> answer = entry.answer.get_future();
        if (closing) {
            entry.answer.set_value({.status = 503});
        } else {
            waiting.push_back(std::move(entry));
        }
        return answer;
    }

    std::vector<Waiting> takeWaiting(bool last) {
        const std::lock_guard lock(mutex);
        closing = last;
        return std::exchange(waiting, {});
    }

    size_t waitingCount() {
        const std::lock_guard lock(mutex);
        return waiting.size();
    }

    std::function<void()> beforeEachCall;
    httplib::Server server;
    std::thread listener;
    int port = 0;
    std::mutex mutex;
    std::vector<Waiting> waiting;
    bool closing = false;
};

std::string HttpCall::field(const std::string& name) const {
    const auto found = fields.find(name);
    return found == fields.end() ? "" : found->second;
}

void onHttp(const std::string& path, HttpHandler handler) {
    service<HttpServer>().route(path, std::move(handler));
}

HttpServer::HttpServer(int port, std::function<void()> beforeEachCall) : _front(std::make_unique<Front>()) {
    _front->beforeEachCall = std::move(beforeEachCall);
    httplib::Server& server = _front->server;
    const auto serve = [front = _front.get()](const auto& request, auto& response) { front->serve(request, response); };
    server.Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1).set_tcp_nodelay(true);
    server.set_payload_max_length(kLongestBody);
    server.new_task_queue = [] { return new httplib::ThreadPool(kWorkerCount); };
    // The library's default would let a second server share the port.
    server.set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    _front->port = port == 0 ? server.bind_to_any_port(kLoopback) : (server.bind_to_port(kLoopback, port) ? port : -1);
    if (_front->port < 0) fail("cannot listen on port {}", port);
    _front->listener = std::thread([&server] { server.listen_after_bind(); });
}

HttpServer::~HttpServer() {
    for (Front::Waiting& entry : _front->takeWaiting(true)) entry.answer.set_value({.status = 503});
    // A server that has not begun to run would miss the stop.
    while (!_front->server.is_running()) std::this_thread::yield();
    _front->server.stop();
    _front->listener.join();
}

size_t HttpServer::waitingCount() const {
    return _front->waitingCount();
}

int HttpServer::port() const {
    return _front->port;
}

void HttpServer::poll() {
    std::vector<Front::Waiting> waiting = _front->takeWaiting(false);
    std::ranges::stable_sort(waiting, std::less{},
                             [](const Front::Waiting& entry) { return std::tie(entry.call.path, entry.call.fields); });
    for (Front::Waiting& entry : waiting) {
        HttpAnswer answer{.status = 500};
        contain(entry.call.path, [&] { answer = answerCall(entry.call); });
        entry.answer.set_value(std::move(answer));
    }
}

std::vector<HttpCall> HttpServer::received(const std::string& what) const {
    std::vector<HttpCall> calls;
    for (const HttpCall& call : _received) {
        if (matches(call, what)) calls.push_back(call);
    }
    return calls;
}

HttpAnswer HttpServer::answerCall(const HttpCall& call) {
    constexpr size_t callsRemembered = 64;
    if (_received.size() == callsRemembered) _received.erase(_received.begin());
    _received.push_back(call);
    for (auto entry = _overrides.begin(); entry != _overrides.end(); ++entry) {
        if (matches(call, entry->first)) return _overrides.extract(entry).mapped();
    }
    // Backwards, so that a longer path comes before a folder that holds it.
    for (auto route = _routes.rbegin(); route != _routes.rend(); ++route) {
        const auto& [path, handler] = *route;
        if (path.ends_with('/') ? call.path.starts_with(path) : call.path == path) return handler(call);
    }
    return {.status = 404, .body = "<h1>Not Found</h1>", .contentType = "text/html"};
}

}  // namespace cloudstep::standin
