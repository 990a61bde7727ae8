#include "standin/http.h"

#include <httplib.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <list>
#include <optional>
#include <tuple>

#include "platform/clock.h"
#include "platform/fault.h"
#include "platform/services.h"
#include "platform/tcp_socket.h"
#include "standin/http_reader.h"

namespace cloudstep::standin {
namespace {

constexpr auto kLoopback = "127.0.0.1";
// A client sends its request at once: one that has not come whole this long after it connected, or after the answer
// before it on the same connection, is refused, however it trickles, and an answer that its client takes no byte of
// for as long is given up.
constexpr double kRequestWithinMs = 5000;
constexpr double kAnswerMovesWithinMs = 5000;
// Far more calls than clients have under way at once. Past them one that lingers goes first, then one that waits for
// another request after its answer, then the oldest whose request has not come whole, so that however many connect,
// the files of the process stay for the game's links, as the connections that have not logged in there are bounded
// too.
constexpr size_t kMostConnections = 128;
// Downloads, which last minutes where a call lasts a moment, have places of their own beside those, and past them the
// oldest download gives way: so that however many players update, and however slowly, every call finds room, and
// the port holds no more files than 128 downloads did, a socket and a file each.
constexpr size_t kMostDownloads = 64;
// What a poll reads of one connection, and of all of them, each in its turn from where the last poll stopped, and what
// it hands them of the files they download: so that however many send or read at once, a poll, and the game's port
// that is served beside it, waits for no more than a few milliseconds of it.
constexpr size_t kReadAtOnce = 8 << 10;
constexpr size_t kReadInAPoll = 256 << 10;
constexpr size_t kFilePiece = 64 << 10;
constexpr size_t kFileInAPoll = 2 << 20;
// A connection that closes once answered, its answer handed whole, shuts its sending side and reads and lets go what
// its client still sends, for so long and as much as a request may bring at most, before it closes: so that a client
// still sending what was refused reads the answer and the connection's end, where a close with its bytes unread would
// reset the connection, which can cost the client the answer on its way.
constexpr double kLingerMs = 2000;
constexpr size_t kLetGoAtMost = RequestReader::kLongestChunkedBody;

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

const char* reasonOf(int status) {
    static const std::map<int, const char*> reasons{{200, "OK"},
                                                    {204, "No Content"},
                                                    {206, "Partial Content"},
                                                    {301, "Moved Permanently"},
                                                    {302, "Found"},
                                                    {304, "Not Modified"},
                                                    {400, "Bad Request"},
                                                    {401, "Unauthorized"},
                                                    {403, "Forbidden"},
                                                    {404, "Not Found"},
                                                    {408, "Request Timeout"},
                                                    {413, "Payload Too Large"},
                                                    {416, "Range Not Satisfiable"},
                                                    {429, "Too Many Requests"},
                                                    {431, "Request Header Fields Too Large"},
                                                    {500, "Internal Server Error"},
                                                    {502, "Bad Gateway"},
                                                    {503, "Service Unavailable"},
                                                    {504, "Gateway Timeout"}};
    const auto reason = reasons.find(status);
    return reason == reasons.end() ? "" : reason->second;
}

// The status line and the headers of an answer whose body has that length.
std::string headOf(const HttpAnswer& answer, size_t length, bool closes) {
    std::string head = fmt::format("HTTP/1.1 {} {}\r\n", answer.status, reasonOf(answer.status));
    if (closes) head += "Connection: close\r\n";
    head += fmt::format("Content-Length: {}\r\n", length);
    if (length > 0 || !answer.body.empty()) head += fmt::format("Content-Type: {}\r\n", answer.contentType);
    for (const auto& [name, value] : answer.headers) head += fmt::format("{}: {}\r\n", name, value);
    return head + "\r\n";
}

std::string answerRefusing(const RequestReader::Refusal& refusal) {
    return fmt::format("HTTP/1.1 {} {}\r\nConnection: close\r\nContent-Length: 0\r\n\r\n", refusal.status,
                       refusal.reason);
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

// The library's reading of requests, without its threads and sockets.
class Parser : public httplib::Server {
public:
    // What it writes in answer to the request that it refuses; nothing where it took the request.
    std::string read(std::string_view request) {
        HeldStream stream(request);
        bool closed = false;
        process_request(stream, true, closed, [](httplib::Request& parsed) { parsed.remote_addr = kLoopback; });
        return std::move(stream.written);
    }
};

}  // namespace

// Its connections are served on the server's own thread, by its clock, without waiting: a connection costs nothing
// while its request comes, however slowly, and each is bounded in time, in number and in what it holds. A connection
// serves its requests one after the other: those that a client sends before the answer to the last are answered in
// their turn, and one that sent no more before its answer is closed with it, as the answer says.
struct HttpServer::Front {
    struct Connection {
        TcpSocket socket;
        // When its request began: when it connected, or when the answer before it was handed whole.
        double sinceMs = 0;
        RequestReader reader;
        // What came after the request, the next one's.
        std::string following;
        // The request once it has come whole, and what was read of it while it waits for poll().
        std::string request;
        std::optional<HttpCall> call;
        // A HEAD request is answered with the head alone.
        bool headOnly = false;
        // Its answer is on its way: since when the client last took some of it, and what of a file is still to go.
        bool answering = false;
        // Where its answer is a file, which download it is, counted from 1 in the order they began; else 0.
        size_t download = 0;
        bool closesAfter = true;
        size_t unsent = 0;
        double movedMs = 0;
        std::ifstream file;
        size_t fileLeft = 0;
        // Its last answer is handed whole and its sending side shut, since `sinceMs`: what came since, let go.
        bool lingering = false;
        // It has been answered before: it waits for its client's next request, if any comes.
        bool answeredBefore = false;
        size_t letGo = 0;
        // The last poll that read from it or handed it a piece of a file.
        size_t servedInPoll = 0;

        bool isOpen() { return socket.state() != TcpSocket::State::Closed; }
        bool isComing() const { return !call && !answering && !lingering; }
        bool isDownloading() const { return answering && download > 0; }
        bool isIdle() const { return isComing() && answeredBefore && !reader.hasBegun() && following.empty(); }
    };

    explicit Front(int port) : listener(port) {}

    // Accepts, reads and sends what it can, without answering.
    void exchange() {
        const double nowMs = service<Clock>().nowMs();
        while (std::optional<TcpSocket> socket = listener.accept()) {
            connections.push_back({.socket = std::move(*socket), .sinceMs = nowMs});
            makeRoom();
        }
        // Those read longest ago first, a new connection before all.
        std::vector<Connection*> inTurn;
        for (Connection& connection : connections) inTurn.push_back(&connection);
        std::ranges::stable_sort(inTurn, std::less{}, &Connection::servedInPoll);
        ++polls;
        size_t readRoom = kReadInAPoll;
        size_t fileRoom = kFileInAPoll;
        for (Connection* connection : inTurn) {
            size_t read = readFrom(*connection, nowMs, std::min(readRoom, kReadAtOnce));
            read += letGoFrom(*connection, nowMs, std::min(readRoom - read, kReadAtOnce));
            const size_t handed = sendFrom(*connection, nowMs, fileRoom);
            readRoom -= read;
            fileRoom -= handed;
            if (read > 0 || handed > 0) connection->servedInPoll = polls;
        }

        connections.remove_if([](Connection& connection) { return !connection.isOpen(); });
    }

    // Tells how many bytes it read.
    size_t readFrom(Connection& connection, double nowMs, size_t most) {
        if (!connection.isComing() || !connection.isOpen()) return 0;
        std::string bytes = std::exchange(connection.following, {});
        const size_t had = bytes.size();
        if (bytes.empty() && most > 0) connection.socket.receive(bytes, most);
        const size_t taken = connection.reader.take(bytes);
        if (connection.reader.waitsForLeave()) connection.socket.send("HTTP/1.1 100 Continue\r\n\r\n");
        if (connection.reader.isRefused()) {
            startAnswer(connection, answerRefusing(connection.reader.refusal()), true, nowMs);
        } else if (connection.reader.isWhole()) {
            connection.following = bytes.substr(taken);
            // A client that sends more before it is answered has its requests answered in turn, and the connection
            // ends once answered only where the request asks so: a pipelined request may still be on its way.
            take(connection, nowMs, connection.reader.endsTheConnection());
        } else if (nowMs - connection.sinceMs >= kRequestWithinMs) {
            if (connection.reader.hasBegun()) {
                startAnswer(connection, answerRefusing({408, "Request Timeout"}), true, nowMs);
            } else {
                connection.socket.close("no request");
            }
        }
        return bytes.size() - had;
    }

    // Reads what the client of a closing connection still sends, and lets it go, until the client ends too or the
    // bounds are reached: tells how many bytes it read.
    static size_t letGoFrom(Connection& connection, double nowMs, size_t most) {
        if (!connection.lingering || !connection.isOpen()) return 0;
        std::string bytes;
        connection.socket.receive(bytes, std::min(most, kLetGoAtMost - connection.letGo));
        connection.letGo += bytes.size();
        if (connection.letGo >= kLetGoAtMost || nowMs - connection.sinceMs >= kLingerMs) connection.socket.close();
        return bytes.size();
    }

    void take(Connection& connection, double nowMs, bool closes) {
        connection.request = connection.reader.request();
        const std::optional<std::string> range = connection.reader.range();
        connection.reader = {};
        connection.closesAfter = closes;
        taken.reset();
        std::string refusal = parser.read(connection.request);
        if (!taken) return startAnswer(connection, std::move(refusal), true, nowMs);
        if (range) taken->headers["range"] = *range;
        connection.call = std::move(taken);
        connection.headOnly = takenHeadOnly;
        if (beforeEachCall) beforeEachCall();
    }

    void startAnswer(Connection& connection, std::string head, bool closes, double nowMs) {
        connection.call.reset();
        connection.request.clear();
        connection.reader = {};
        connection.answering = true;
        connection.closesAfter = connection.closesAfter || closes;
        if (connection.closesAfter) connection.following.clear();
        connection.socket.send(head);
        connection.unsent = connection.socket.unsentSize();
        connection.movedMs = nowMs;
    }

    // Hands the system what it takes of the answer, a piece of a file once the last has gone, within `room` of files
    // in all: tells how much of a file it handed.
    static size_t sendFrom(Connection& connection, double nowMs, size_t room) {
        if (!connection.answering || !connection.isOpen()) return 0;
        connection.socket.send();
        size_t handed = 0;
        if (connection.fileLeft > 0 && connection.socket.unsentSize() == 0 && room > 0) {
            std::string piece(std::min({connection.fileLeft, kFilePiece, room}), '\0');
            connection.file.read(piece.data(), static_cast<std::streamsize>(piece.size()));
            piece.resize(static_cast<size_t>(std::max<std::streamsize>(connection.file.gcount(), 0)));
            // The file no longer holds what the answer said: it ends short, and so does the connection.
            if (piece.empty()) {
                connection.socket.close("file cut short");
                return 0;
            }
            connection.fileLeft -= piece.size();
            handed = piece.size();
            connection.socket.send(piece);
            connection.movedMs = nowMs;
            connection.unsent = connection.socket.unsentSize();
        }
        const size_t unsent = connection.socket.unsentSize();
        if (unsent == 0 && connection.fileLeft == 0) {
            answered(connection, nowMs);
        } else if (unsent < connection.unsent) {
            connection.unsent = unsent;
            connection.movedMs = nowMs;
        } else if (nowMs - connection.movedMs >= kAnswerMovesWithinMs) {
            connection.socket.close("answer not taken");
        }
        return handed;
    }

    // Once its answer is handed to the system, a connection that said it ends shuts its sending side and lingers,
    // and another goes on to its next request.
    static void answered(Connection& connection, double nowMs) {
        connection.file = {};
        connection.answering = false;
        connection.download = 0;
        connection.answeredBefore = true;
        connection.sinceMs = nowMs;
        if (connection.closesAfter) {
            connection.socket.shutdownSending();
            connection.lingering = true;
        }
        connection.closesAfter = true;
    }

    // Past the bound of the calls' places the oldest that lingers goes, else the oldest that waits for another request
    // after its answer, else the oldest whose request is still coming, else the oldest whose answer is on its way,
    // never a download, which keeps to its own places; one that waits for poll() is answered at the next.
    void makeRoom() {
        const auto isCall = [](Connection& connection) { return connection.isOpen() && !connection.isDownloading(); };
        auto open = static_cast<size_t>(std::ranges::count_if(connections, isCall));
        const std::vector<std::function<bool(Connection&)>> inTurn{
            [](Connection& connection) { return connection.lingering; },
            [](Connection& connection) { return connection.isIdle(); },
            [](Connection& connection) { return connection.isComing(); },
            [](Connection& connection) { return connection.answering; }, [](Connection&) { return true; }};
        for (; open > kMostConnections; --open) {
            for (const auto& goes : inTurn) {
                const auto closing = std::ranges::find_if(
                    connections, [&](Connection& connection) { return isCall(connection) && goes(connection); });
                if (closing == connections.end()) continue;
                closing->socket.close("too many connections");
                break;
            }
        }
    }

    // Past the downloads' places the oldest download gives way.
    void makeRoomForDownloads() {
        std::vector<Connection*> downloads;
        for (Connection& connection : connections) {
            if (connection.isOpen() && connection.isDownloading()) downloads.push_back(&connection);
        }
        if (downloads.size() <= kMostDownloads) return;
        std::ranges::sort(downloads, std::less{}, &Connection::download);
        for (size_t gone = 0; gone < downloads.size() - kMostDownloads; ++gone) {
            downloads[gone]->socket.close("too many downloads");
        }
    }

    // Runs inside the parser.
    void handle(const httplib::Request& request, httplib::Response&) {
        taken = callOf(request);
        takenHeadOnly = request.method == "HEAD";
    }

    // The answer's head, and its body unless a file brings it.
    void answer(Connection& connection, const HttpAnswer& answer, double nowMs) {
        const bool closes = connection.closesAfter;
        if (!answer.filePart) {
            const std::string head = headOf(answer, answer.body.size(), closes);
            return startAnswer(connection, connection.headOnly ? head : head + answer.body, closes, nowMs);
        }
        connection.file = std::ifstream(answer.filePart->path, std::ios::binary);
        connection.file.seekg(static_cast<std::streamoff>(answer.filePart->from));
        if (!connection.file) {
            const HttpAnswer missing{.status = 404, .body = "<h1>Not Found</h1>", .contentType = "text/html"};
            return startAnswer(connection, headOf(missing, missing.body.size(), true) + missing.body, true, nowMs);
        }
        connection.fileLeft = connection.headOnly ? 0 : answer.filePart->length;
        startAnswer(connection, headOf(answer, answer.filePart->length, closes), closes, nowMs);
        connection.download = ++downloads;
        makeRoomForDownloads();
    }

    std::function<void()> beforeEachCall;
    Parser parser;
    TcpListener listener;
    std::list<Connection> connections;
    size_t polls = 0;
    size_t downloads = 0;
    std::optional<HttpCall> taken;
    bool takenHeadOnly = false;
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
    _front->parser.set_payload_max_length(RequestReader::kLongestBody);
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
        // A file goes as a part of itself, read as the link takes it, so that no answer holds more than a request may.
        if (answer.body.size() > RequestReader::kLongestBody) {
            reportFault(fmt::format("{} was answered with {} bytes held whole, where a file goes as a part of itself",
                                    connection->call->path, answer.body.size()));
        }
        _front->answer(*connection, answer, nowMs);
        Front::sendFrom(*connection, nowMs, kFilePiece);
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
