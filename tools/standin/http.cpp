#include "standin/http.h"

#include <httplib.h>

#include <algorithm>
#include <cstring>
#include <list>
#include <optional>
#include <tuple>

#include "platform/clock.h"
#include "platform/fault.h"
#include "platform/services.h"
#include "platform/tcp_socket.h"

namespace cloudstep::standin {
namespace {

constexpr auto kLoopback = "127.0.0.1";
// As a real service, it reads no request body beyond this, nor a head beyond this.
constexpr size_t kLongestHttpBody = 1 << 20;
constexpr size_t kLongestHead = 64 << 10;
// A client sends its request at once: one that has not come whole this long after it connected is closed, however it
// trickles, and so is an answer that its client takes no byte of for as long.
constexpr double kRequestWithinMs = 5000;
constexpr double kAnswerMovesWithinMs = 5000;
// Far more calls than clients have under way at once. Past them the oldest connection whose request has not come
// whole goes first, so that however many connect, the files of the process stay for the game's links, as the
// connections that have not logged in there are bounded too.
constexpr size_t kMostConnections = 128;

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

bool sameLetters(std::string_view one, std::string_view other) {
    return one.size() == other.size() && std::ranges::equal(one, other, [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// Where the line of that header lies in a head, its ending taken too, and its value.
struct HeaderLine {
    size_t at = std::string_view::npos;
    size_t length = 0;
    std::string_view value;
};

HeaderLine findHeader(std::string_view head, std::string_view name) {
    for (size_t at = head.find("\r\n"); at != std::string_view::npos;) {
        const size_t start = at + 2;
        const size_t end = head.find("\r\n", start);
        if (end == std::string_view::npos) break;
        const std::string_view line = head.substr(start, end - start);
        const size_t colon = line.find(':');
        if (colon != std::string_view::npos && sameLetters(trimmed(line.substr(0, colon)), name)) {
            return {.at = start, .length = end + 2 - start, .value = trimmed(line.substr(colon + 1))};
        }
        at = end;
    }
    return {};
}

std::optional<size_t> numberIn(std::string_view text, int base) {
    size_t number = 0;
    if (text.empty()) return std::nullopt;
    for (const char digit : text) {
        const int value = std::isdigit(static_cast<unsigned char>(digit)) ? digit - '0'
                          : base == 16 && std::isxdigit(static_cast<unsigned char>(digit))
                              ? std::tolower(static_cast<unsigned char>(digit)) - 'a' + 10
                              : -1;
        if (value < 0 || number > (SIZE_MAX - static_cast<size_t>(value)) / static_cast<size_t>(base)) {
            return std::nullopt;
        }
        number = number * static_cast<size_t>(base) + static_cast<size_t>(value);
    }
    return number;
}

// The end of a chunked body that begins there, once it has come whole.
std::optional<size_t> endOfChunks(std::string_view bytes, size_t at) {
    size_t body = 0;
    for (;;) {
        const size_t lineEnd = bytes.find("\r\n", at);
        if (lineEnd == std::string_view::npos) return std::nullopt;
        const std::string_view line = bytes.substr(at, lineEnd - at);
        const std::optional<size_t> size = numberIn(trimmed(line.substr(0, line.find(';'))), 16);
        // The parser refuses it as it stands.
        if (!size || *size > kLongestHttpBody - std::min(body, kLongestHttpBody)) return bytes.size();
        body += *size;
        at = lineEnd + 2;
        if (*size == 0) {
            const size_t end = bytes.find("\r\n\r\n", at - 2);
            return end == std::string_view::npos ? std::nullopt : std::optional(end + 4);
        }
        at += *size + 2;
        if (at > bytes.size()) return std::nullopt;
    }
}

// How many of the bytes make the first request, once it has come whole. One too long, or malformed, is whole as it
// stands: the parser refuses it.
std::optional<size_t> wholeRequest(std::string_view bytes) {
    const size_t headEnd = bytes.find("\r\n\r\n");
    if (headEnd == std::string_view::npos) {
        return bytes.size() > kLongestHead ? std::optional(bytes.size()) : std::nullopt;
    }
    const std::string_view head = bytes.substr(0, headEnd + 2);
    const size_t bodyAt = headEnd + 4;
    if (const HeaderLine coding = findHeader(head, "Transfer-Encoding"); coding.length > 0) {
        return sameLetters(coding.value, "chunked") ? endOfChunks(bytes, bodyAt) : bodyAt;
    }
    const HeaderLine length = findHeader(head, "Content-Length");
    if (length.length == 0) return bodyAt;
    const std::optional<size_t> size = numberIn(length.value, 10);
    if (!size || *size > kLongestHttpBody) return bodyAt;
    return bytes.size() - bodyAt >= *size ? std::optional(bodyAt + *size) : std::nullopt;
}

// A request that has come whole, for the parser to read, and what it writes in answer.
class HeldStream : public httplib::Stream {
public:
    explicit HeldStream(std::string_view request) : _request(request) {}

    bool is_readable() const override { return !_request.empty(); }
    bool is_writable() const override { return true; }
    ssize_t read(char* into, size_t size) override {
        const size_t taken = std::min(size, _request.size());
        std::memcpy(into, _request.data(), taken);
        _request.remove_prefix(taken);
        return static_cast<ssize_t>(taken);
    }
    ssize_t write(const char* from, size_t size) override {
        written.append(from, size);
        return static_cast<ssize_t>(size);
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        ip = kLoopback;
        port = 0;
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        ip = kLoopback;
        port = 0;
    }
    socket_t socket() const override { return INVALID_SOCKET; }

    std::string written;

private:
    std::string_view _request;
};

// The library's reading of requests and writing of answers, without its threads and sockets.
class Parser : public httplib::Server {
public:
    // What it writes in answer to the request: the handlers' answer, or the library's refusal.
    std::string answer(std::string_view request) {
        HeldStream stream(request);
        bool closed = false;
        process_request(stream, true, closed, [](httplib::Request& parsed) { parsed.remote_addr = kLoopback; });
        return std::move(stream.written);
    }
};

}  // namespace

// Its connections are served on the server's own thread, by its clock, without waiting: a connection costs nothing
// while its request comes, however slowly, and each is bounded in time and in number.
struct HttpServer::Front {
    struct Connection {
        TcpSocket socket;
        double openedMs = 0;
        std::string received;
        // The request once it has come whole, and what was read of it while it waits for poll().
        std::string request;
        std::optional<HttpCall> call;
        // Its answer is on its way: since when the client last took some of it.
        bool answering = false;
        size_t unsent = 0;
        double movedMs = 0;

        bool isOpen() { return socket.state() != TcpSocket::State::Closed; }
        bool isComing() const { return !call && !answering; }
    };

    explicit Front(int port) : listener(port) {}

    // Accepts, reads and sends what it can, without answering.
    void exchange() {
        const double nowMs = service<Clock>().nowMs();
        for (Connection& connection : connections) readFrom(connection, nowMs);
        while (std::optional<TcpSocket> socket = listener.accept()) {
            connections.push_back({.socket = std::move(*socket), .openedMs = nowMs});
            readFrom(connections.back(), nowMs);
            makeRoom();
        }
        for (Connection& connection : connections) sendFrom(connection, nowMs);
        connections.remove_if([](Connection& connection) { return !connection.isOpen(); });
    }

    void readFrom(Connection& connection, double nowMs) {
        if (!connection.isComing() || !connection.isOpen()) return;
        connection.socket.receive(connection.received, kLongestHead + kLongestHttpBody - connection.received.size());
        const std::optional<size_t> whole = wholeRequest(connection.received);
        if (!whole) {
            continueWhereAsked(connection);
            if (nowMs - connection.openedMs >= kRequestWithinMs) connection.socket.close("request too slow");
            return;
        }
        connection.request = connection.received.substr(0, *whole);
        connection.received.clear();
        answering = nullptr;
        taken.reset();
        std::string refusal = parser.answer(connection.request);
        if (!taken) return startAnswer(connection, std::move(refusal), nowMs);
        connection.call = std::move(taken);
        if (beforeEachCall) beforeEachCall();
    }

    // The client waits for leave to send the body that it announced: it is given at once, and the parser, which
    // reads the request only once it has come whole, is not to give it again.
    static void continueWhereAsked(Connection& connection) {
        const size_t headEnd = connection.received.find("\r\n\r\n");
        if (headEnd == std::string::npos) return;
        const HeaderLine expect = findHeader(std::string_view(connection.received).substr(0, headEnd + 2), "Expect");
        if (expect.length == 0) return;
        connection.received.erase(expect.at, expect.length);
        connection.socket.send("HTTP/1.1 100 Continue\r\n\r\n");
    }

    void startAnswer(Connection& connection, std::string bytes, double nowMs) {
        connection.call.reset();
        connection.request.clear();
        connection.answering = true;
        connection.socket.send(bytes);
        connection.unsent = connection.socket.unsentSize();
        connection.movedMs = nowMs;
    }

    // Each connection serves one request: once its answer is handed to the system, it is closed, as it said.
    static void sendFrom(Connection& connection, double nowMs) {
        if (!connection.answering || !connection.isOpen()) return;
        connection.socket.send();
        const size_t unsent = connection.socket.unsentSize();
        if (unsent == 0) return connection.socket.close();
        if (unsent < connection.unsent) {
            connection.unsent = unsent;
            connection.movedMs = nowMs;
        } else if (nowMs - connection.movedMs >= kAnswerMovesWithinMs) {
            connection.socket.close("answer not taken");
        }
    }

    // Past the bound the oldest whose request is still coming goes, else the oldest whose answer is on its way; one
    // that waits for poll() is answered at the next.
    void makeRoom() {
        size_t open = 0;
        for (Connection& connection : connections) open += connection.isOpen();
        while (open > kMostConnections) {
            auto closing = std::ranges::find_if(
                connections, [](Connection& connection) { return connection.isOpen() && connection.isComing(); });
            if (closing == connections.end()) {
                closing = std::ranges::find_if(
                    connections, [](Connection& connection) { return connection.isOpen() && connection.answering; });
            }
            if (closing == connections.end()) closing = std::prev(connections.end());
            closing->socket.close("too many connections");
            --open;
        }
    }

    // Runs inside the parser.
    void handle(const httplib::Request& request, httplib::Response& response) {
        if (!answering) {
            taken = callOf(request);
            return;
        }
        // The library would otherwise cut whatever is answered to the range.
        const_cast<httplib::Request&>(request).ranges.clear();
        response.status = answering->status;
        for (const auto& [name, value] : answering->headers) response.set_header(name, value);
        response.set_content(answering->body, answering->contentType);
    }

    std::function<void()> beforeEachCall;
    Parser parser;
    TcpListener listener;
    std::list<Connection> connections;
    // What the handler is to answer, or none while a request is only read.
    const HttpAnswer* answering = nullptr;
    std::optional<HttpCall> taken;
};

std::string HttpCall::field(const std::string& name) const {
    const auto found = fields.find(name);
    return found == fields.end() ? "" : found->second;
}

void onHttp(const std::string& path, HttpHandler handler) {
    service<HttpServer>().route(path, std::move(handler));
}

HttpServer::HttpServer(int port, std::function<void()> beforeEachCall) : _front(std::make_unique<Front>(port)) {
    _front->beforeEachCall = std::move(beforeEachCall);
    const auto serve = [front = _front.get()](const auto& request, auto& response) {
        front->handle(request, response);
    };
    _front->parser.Get(".*", serve).Post(".*", serve);
    _front->parser.set_payload_max_length(kLongestHttpBody);
}

HttpServer::~HttpServer() = default;

size_t HttpServer::waitingCount() {
    _front->exchange();
    return static_cast<size_t>(std::ranges::count_if(
        _front->connections, [](const Front::Connection& connection) { return connection.call.has_value(); }));
}

int HttpServer::port() const {
    return _front->listener.port();
}

void HttpServer::poll() {
    _front->exchange();
    std::vector<Front::Connection*> waiting;
    for (Front::Connection& connection : _front->connections) {
        if (connection.call) waiting.push_back(&connection);
    }
    std::ranges::stable_sort(waiting, std::less{}, [](const Front::Connection* connection) {
        return std::tie(connection->call->path, connection->call->fields);
    });
    const double nowMs = service<Clock>().nowMs();
    for (Front::Connection* connection : waiting) {
        HttpAnswer answer{.status = 500};
        contain(connection->call->path, [&] { answer = answerCall(*connection->call); });
        _front->answering = &answer;
        std::string bytes = _front->parser.answer(connection->request);
        _front->answering = nullptr;
        _front->startAnswer(*connection, std::move(bytes), nowMs);
        Front::sendFrom(*connection, nowMs);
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
