// The stand-in's HTTP services hold against slow and many connections as its game port does: a request has a few
// seconds to come whole, however it trickles, and is bounded in its head and body, the connections are bounded, and a
// download is read from its file as the link takes it, so that no client holds up another's call, takes the memory or
// the files that the game's links need, or holds up the game's port.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <list>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/http_client.h"
#include "platform/json.h"
#include "platform/lifetime.h"
#include "platform/md5.h"
#include "platform/services.h"
#include "platform/tcp_socket.h"
#include "runtime/settings.h"
#include "standin/features/content.h"
#include "standin/http_reader.h"
#include "standin/server.h"
#include "support/game/wire.h"
#include "support/unit/faults.h"

extern "C" size_t __sanitizer_get_current_allocated_bytes();

namespace cloudstep {
namespace {

// A request that never comes whole: its head, one byte at a time.
constexpr std::string_view kEndlessHead =
    "GET /version HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa";

double heapMiB() {
    return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / (1 << 20);
}

// The answers in what came, each its status line and its body, as a client reads them one after the other.
struct Answered {
    std::string statusLine;
    std::string head;
    std::string body;
};

std::vector<Answered> answersIn(std::string_view bytes) {
    std::vector<Answered> answers;
    while (!bytes.empty()) {
        const size_t headEnd = bytes.find("\r\n\r\n");
        if (headEnd == std::string_view::npos) break;
        Answered answer{.statusLine = std::string(bytes.substr(0, bytes.find("\r\n"))),
                        .head = std::string(bytes.substr(0, headEnd + 2))};
        const size_t lengthAt = answer.head.find("Content-Length: ");
        const size_t length = lengthAt == std::string::npos ? 0 : std::stoul(answer.head.substr(lengthAt + 16));
        answer.body = std::string(bytes.substr(headEnd + 4, length));
        bytes.remove_prefix(std::min(bytes.size(), headEnd + 4 + length));
        answers.push_back(std::move(answer));
    }
    return answers;
}

// What the login window posts to the account service.
std::string loginForm() {
    return formEncode({{"method", "login"},
                       {"pid", "1"},
                       {"sign", md5Hex("1login" + globalSettings().API_KEY)},
                       {"noSdkLogin", "1"},
                       {"accountName", "ann"},
                       {"pwd", "123456"}});
}

// Lets the process open so many more files than it has open now, within what the system allows it.
struct RoomForFiles {
    explicit RoomForFiles(rlim_t more) {
        EXPECT_EQ(getrlimit(RLIMIT_NOFILE, &before), 0);
        rlim_t open = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++open;
        rlimit room = before;
        room.rlim_cur = std::min(before.rlim_max, open + more);
        EXPECT_EQ(setrlimit(RLIMIT_NOFILE, &room), 0);
    }
    ~RoomForFiles() { setrlimit(RLIMIT_NOFILE, &before); }
    RoomForFiles(const RoomForFiles&) = delete;
    RoomForFiles& operator=(const RoomForFiles&) = delete;
    rlimit before{};
};

// A request that the reader is given a byte at a time, or whole, with what it comes to.
struct Cut {
    const char* what;
    std::string request;
    std::string read;
};

class StandinHttp : public testing::Test {
protected:
    // Connects to the HTTP port, and gives the socket once connected.
    TcpSocket& connect(std::list<TcpSocket>& sockets) {
        TcpSocket& socket = sockets.emplace_back();
        socket.connect("127.0.0.1", server.httpPort(), false);
        for (int round = 0; round < 1000 && socket.state() == TcpSocket::State::Connecting; ++round) server.poll();
        return socket;
    }

    // Logs in to the account service as the login window does: whether it was answered within a second or two, the
    // stand-in polled as its program polls it meanwhile.
    bool logInAnswered() {
        HttpClient client;
        Owner owner;
        const HttpFields fields{
            {"method", "login"}, {"pid", "1"},           {"sign", md5Hex("1login" + globalSettings().API_KEY)},
            {"noSdkLogin", "1"}, {"accountName", "ann"}, {"pwd", "123456"}};
        std::optional<int> status;
        client.post(server.url("/auth"), fields,
                    owner.guard([&](const HttpResponse& answer) { status = answer.status; }));
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (!status && std::chrono::steady_clock::now() < deadline) {
            client.waitForAnswer(2);
            client.poll();
            server.poll();
        }
        return status == 200;
    }

    // Serves the bytes as the channel's patch: the path that downloads it.
    std::string servePatch(const std::string& bytes) {
        const std::string channel = files().dataDir() + "channel/";
        EXPECT_TRUE(files().write(channel + "patch.zip", bytes));
        server.run([&] { service<standin::Content>().channelFolder = channel; });
        return "/content/" + globalSettings().UPDATE_PATH + "/patch.zip";
    }

    // A file of that size whose bytes tell where they lie.
    static std::string patchOf(size_t size) {
        std::string patch(size, '\0');
        for (size_t at = 0; at < patch.size(); ++at) patch[at] = static_cast<char>(at * 7 % 251);
        return patch;
    }

    // What the server sends until it closes the connection, the server polled as the clock moves.
    std::string readToTheEnd(TcpSocket& socket, double seconds = 10) {
        std::string bytes;
        for (int round = 0; round < seconds * 100 && socket.receive(bytes); ++round) {
            clock.advance(0.01);
            server.poll();
        }
        return bytes;
    }

    Services services;
    ManualClock& clock = services.provide<Clock, ManualClock>();
    standin::Server server{{.keepsRequests = false}};
};

// However a request is cut as it comes, a byte at a time among them, the reader looks at each byte a bounded number of
// times, and reads the same request as when it comes whole.
TEST(StandinHttpReader, LooksAtEachByteOfARequestOnceHoweverItIsCut) {
    std::string chunked;
    std::string chunks;
    for (int chunk = 0; chunk < 40000; ++chunk) {
        chunks += "1\r\nx\r\n";
        chunked += "x";
    }
    std::string lines;
    for (int line = 0; line < 9000; ++line) lines += "a: b\r\n";
    const std::string body(200000, 'x');
    const std::vector<Cut> cuts{
        {"a body of its length", "POST /auth HTTP/1.1\r\nHost: a\r\nContent-Length: 200000\r\n\r\n" + body,
         "POST /auth HTTP/1.1\r\nHost: a\r\nContent-Length: 200000\r\n\r\n" + body},
        {"a chunked body of 1-byte chunks",
         "POST /auth HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: chunked\r\n\r\n" + chunks + "0\r\n\r\n",
         "POST /auth HTTP/1.1\r\nHost: a\r\nContent-Length: 40000\r\n\r\n" + chunked},
        {"a head of short lines", "GET /version HTTP/1.1\r\nHost: a\r\n" + lines + "\r\n",
         "GET /version HTTP/1.1\r\nHost: a\r\n" + lines + "\r\n"},
    };
    for (const Cut& cut : cuts) {
        SCOPED_TRACE(cut.what);
        standin::RequestReader whole;
        EXPECT_EQ(whole.take(cut.request), cut.request.size());
        standin::RequestReader byByte;
        for (const char byte : cut.request) ASSERT_EQ(byByte.take(std::string_view(&byte, 1)), 1u);
        fmt::print("{}: {} bytes a byte at a time, {} looked at\n", cut.what, cut.request.size(), byByte.examined());
        ASSERT_TRUE(byByte.isWhole());
        EXPECT_EQ(byByte.request(), cut.read);
        EXPECT_EQ(whole.request(), cut.read);
        EXPECT_LE(byByte.examined(), 2 * cut.request.size());
    }
}

// A request that never comes whole, or past its bounds, is cut off within them and answered with the status that says
// why: a chunked body of ever more 1-byte chunks by its deadline, a chunk's size line that never ends and a head of
// short lines that never ends by their lengths.
TEST_F(StandinHttp, RequestsThatNeverEndAreCutOffWithinTheirBoundsAndAnswered) {
    const std::string chunkedHead = "POST /auth HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n";
    struct Endless {
        const char* what;
        std::string head;
        std::string piece;
        const char* status;
        double withinSeconds;
    };
    std::string oneByteChunks;
    for (int chunk = 0; chunk < 2000; ++chunk) oneByteChunks += "1\r\nx\r\n";
    std::string shortLines;
    for (int line = 0; line < 2000; ++line) shortLines += "a: b\r\n";
    const std::vector<Endless> endless{
        {"a chunked body that never ends", chunkedHead, oneByteChunks, "HTTP/1.1 408 Request Timeout", 5.5},
        {"a chunk's size line that never ends", chunkedHead, std::string(12000, 'f'), "HTTP/1.1 400 Bad Request", 0.5},
        {"a head of short lines that never ends", "GET /version HTTP/1.1\r\n", shortLines,
         "HTTP/1.1 431 Request Header Fields Too Large", 0.5},
    };
    for (const Endless& each : endless) {
        SCOPED_TRACE(each.what);
        std::list<TcpSocket> sockets;
        TcpSocket& socket = connect(sockets);
        socket.send(each.head);
        const double start = clock.nowMs();
        std::string bytes;
        for (int round = 0; round < 1000 && socket.receive(bytes); ++round) {
            if (!socket.hasUnsent()) socket.send(each.piece);
            clock.advance(0.01);
            server.poll();
        }
        const double seconds = (clock.nowMs() - start) / 1000;
        fmt::print("{}: closed after {:.2f} s with \"{}\"\n", each.what, seconds, bytes.substr(0, bytes.find('\r')));
        EXPECT_EQ(socket.state(), TcpSocket::State::Closed);
        EXPECT_TRUE(bytes.starts_with(each.status)) << bytes.substr(0, 80);
        EXPECT_LE(seconds, each.withinSeconds);
    }
}

// A request whose framing could be read in more than one way is refused, as is one whose head breaks the rules by
// which HTTP/1.1 is read, so that the body that a handler is given is the one that any reader of the request reads.
TEST_F(StandinHttp, ARequestWhoseFramingCouldBeReadTwoWaysIsRefused) {
    const std::string form = loginForm();
    const std::string chunkedForm = fmt::format("{:x}\r\n{}\r\n0\r\n\r\n", form.size(), form);
    const std::string post =
        "POST /auth HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
        "Content-Type: application/x-www-form-urlencoded\r\n";
    const std::string length = fmt::format("Content-Length: {}\r\n", form.size());
    struct Framed {
        const char* what;
        std::string request;
        const char* status;
    };
    const std::vector<Framed> framed{
        {"a chunked login", post + "Transfer-Encoding: chunked\r\n\r\n" + chunkedForm, "200 OK"},
        {"a chunked login with a length beside",
         post + "Transfer-Encoding: chunked\r\nContent-Length: 3\r\n\r\n" + chunkedForm, "400 Bad Request"},
        {"a login of two lengths that differ", post + "Content-Length: 3\r\n" + length + "\r\n" + form,
         "400 Bad Request"},
        {"a login of one length given twice", post + length + length + "\r\n" + form, "200 OK"},
        {"a login of one length given twice in a list",
         post + fmt::format("Content-Length: {0}, {0}\r\n\r\n", form.size()) + form, "200 OK"},
        {"a login of an unknown coding under chunked", post + "Transfer-Encoding: gzip, chunked\r\n\r\n" + chunkedForm,
         "501 Not Implemented"},
        {"a login whose last coding is not chunked", post + "Transfer-Encoding: chunked, gzip\r\n\r\n" + chunkedForm,
         "400 Bad Request"},
        {"a login chunked twice",
         post + "Transfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n\r\n" + chunkedForm, "400 Bad Request"},
        {"a length with a blank before its colon",
         post + fmt::format("Content-Length : {}\r\n\r\n", form.size()) + form, "400 Bad Request"},
        {"a folded line", post + "X-Folded: a\r\n b\r\n" + length + "\r\n" + form, "400 Bad Request"},
        {"a length after a bare line feed", post + "X-Bare: a\nContent-Length: 3\r\n" + length + "\r\n" + form,
         "400 Bad Request"},
        {"the version of HTTP/1.1 without a host", "GET /version HTTP/1.1\r\nConnection: close\r\n\r\n",
         "400 Bad Request"},
        {"the version with two hosts", "GET /version HTTP/1.1\r\nHost: a\r\nHost: b\r\nConnection: close\r\n\r\n",
         "400 Bad Request"},
        {"the version of HTTP/1.0 without a host", "GET /version HTTP/1.0\r\n\r\n", "400 Bad Request"},
        {"the version of HTTP/1.0 with a host", "GET /version HTTP/1.0\r\nHost: a\r\n\r\n", "200 OK"},
    };
    for (const Framed& each : framed) {
        SCOPED_TRACE(each.what);
        std::list<TcpSocket> sockets;
        TcpSocket& socket = connect(sockets);
        socket.send(each.request);
        const std::vector<Answered> answers = answersIn(readToTheEnd(socket, 1));
        fmt::print("{}: \"{}\"\n", each.what, answers.empty() ? "no answer" : answers[0].statusLine);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].statusLine, fmt::format("HTTP/1.1 {}", each.status));
        EXPECT_EQ(socket.state(), TcpSocket::State::Closed);
        // A login taken is the whole of it.
        if (answers[0].statusLine.ends_with("200 OK") && std::string_view(each.request).starts_with("POST")) {
            EXPECT_NE(answers[0].body.find("61440"), std::string::npos) << answers[0].body;
        }
    }
}

// A client of the HTTP port as the system gives it, that tells what each call came to: so that a reset is told from
// the connection's end.
class PlainClient {
public:
    // A receive buffer of `receiveBuffer` bytes, where it is not 0, holds back what the client has not read.
    explicit PlainClient(int port, int receiveBuffer = 0)
        : _handle(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
        if (receiveBuffer > 0) setsockopt(_handle, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        const sockaddr_in address{.sin_family = AF_INET,
                                  .sin_port = htons(static_cast<uint16_t>(port)),
                                  .sin_addr = {htonl(INADDR_LOOPBACK)}};
        ::connect(_handle, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    }
    ~PlainClient() { ::close(_handle); }
    PlainClient(const PlainClient&) = delete;
    PlainClient& operator=(const PlainClient&) = delete;

    // Hands the system what it takes of the bytes from there on: how many it took, or none and the error.
    size_t send(std::string_view bytes) {
        const ssize_t count = ::send(_handle, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (count < 0 && errno != EAGAIN && errno != EINPROGRESS) error = std::strerror(errno);
        return count > 0 ? static_cast<size_t>(count) : 0;
    }
    // Appends what has come; true once the peer has ended, or on an error.
    bool receive(std::string& bytes) {
        for (char piece[16384];;) {
            const ssize_t count = recv(_handle, piece, sizeof piece, 0);
            if (count > 0) {
                bytes.append(piece, static_cast<size_t>(count));
                continue;
            }
            if (count < 0 && errno == EAGAIN) return false;
            if (count < 0) error = std::strerror(errno);
            return true;
        }
    }

    // Whether the peer has ended the connection or reset it, whatever it sent that is still unread.
    bool ended() const {
        pollfd state{.fd = _handle, .events = POLLRDHUP};
        return ::poll(&state, 1, 0) > 0 && (state.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
    }

    std::string error;

private:
    int _handle;
};

// A client that goes on sending what the stand-in refuses, and reads nothing until it has sent it all, is given the
// refusal and then the connection's end, never a reset: the stand-in, having answered, reads and lets go what still
// comes before it closes.
TEST_F(StandinHttp, ARefusalReachesAClientThatIsStillSending) {
    constexpr size_t kSent = 3 << 20;
    const std::string chunkedHead = "POST /auth HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n";
    struct Refused {
        const char* what;
        std::string head;
        char filler;
        const char* status;
        // How long after its head the rest comes.
        double pauseSeconds = 0;
    };
    const std::vector<Refused> refused{
        {"a body past its bound",
         fmt::format("POST /auth HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {}\r\n\r\n", kSent), 'x',
         "HTTP/1.1 413 Payload Too Large"},
        {"a chunked body past its bound", chunkedHead + "300000\r\n", 'x', "HTTP/1.1 413 Payload Too Large"},
        {"a head past its bound", "GET /version HTTP/1.1\r\nX-Long: ", 'a',
         "HTTP/1.1 431 Request Header Fields Too Large"},
        {"a chunk's size line past its bound", chunkedHead, 'f', "HTTP/1.1 400 Bad Request"},
        {"a body that comes too late", "POST /auth HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 1000000\r\n\r\n", 'x',
         "HTTP/1.1 408 Request Timeout", 5},
    };
    for (const Refused& each : refused) {
        SCOPED_TRACE(each.what);
        PlainClient client(server.httpPort());
        const std::string request = each.head + std::string(kSent - each.head.size(), each.filler);
        size_t sent = 0;
        bool paused = false;
        for (int round = 0; round < 2000 && sent < request.size() && client.error.empty(); ++round) {
            sent += client.send(std::string_view(request).substr(
                sent, sent < each.head.size() ? each.head.size() - sent : std::string::npos));
            if (!paused && sent == each.head.size()) {
                paused = true;
                server.poll();
                clock.advance(each.pauseSeconds);
            }
            clock.advance(0.001);
            server.poll();
        }
        const std::string sendError = client.error;
        std::string answer;
        bool ended = false;
        for (int round = 0; round < 2000 && !ended; ++round) {
            ended = client.receive(answer);
            clock.advance(0.001);
            server.poll();
        }
        fmt::print("{}: {} of {} bytes sent{}, then \"{}\" and {}\n", each.what, sent, request.size(),
                   sendError.empty() ? "" : " (" + sendError + ")", answer.substr(0, answer.find('\r')),
                   !ended                 ? "nothing more"
                   : client.error.empty() ? "the end"
                                          : client.error);
        EXPECT_EQ(sendError, "");
        EXPECT_EQ(sent, request.size());
        EXPECT_TRUE(answer.starts_with(each.status)) << answer.substr(0, 80);
        EXPECT_TRUE(ended);
        EXPECT_EQ(client.error, "");
    }
}

// The connections that linger once answered are bounded as the others are: past the bound of connections they go
// first, so that a login is answered at once however many linger, and each closes once it has let go as much as a
// request may bring, or two seconds after its answer.
TEST_F(StandinHttp, ConnectionsLingeringAfterTheirAnswerAreBoundedAndGiveWay) {
    constexpr int kLingering = 128;
    const auto openFiles = [] {
        size_t open = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++open;
        return open;
    };
    const std::string refused =
        "POST /auth HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 3145728\r\n\r\n" + std::string(64 << 10, 'x');
    const size_t before = openFiles();
    std::list<PlainClient> lingering;
    for (int n = 0; n < kLingering; ++n) lingering.emplace_back(server.httpPort()).send(refused);
    int ended = 0;
    for (int round = 0; round < 50; ++round) {
        server.poll();
        ended = 0;
        for (PlainClient& client : lingering) {
            std::string bytes;
            ended += client.receive(bytes) && client.error.empty();
        }
    }
    // What the stand-in holds of their connections, theirs apart.
    const auto held = [&] { return openFiles() - before - lingering.size(); };
    EXPECT_EQ(ended, kLingering);
    EXPECT_EQ(held(), static_cast<size_t>(kLingering));
    EXPECT_TRUE(logInAnswered()) << "a login beside the lingering connections";
    {
        // One that never stops sending is let go of as much as a request may bring, then closed.
        PlainClient endless(server.httpPort());
        const std::string piece(1 << 20, 'x');
        size_t sent = endless.send(refused);
        for (int round = 0; round < 20000 && endless.error.empty(); ++round) {
            sent += endless.send(piece);
            server.poll();
        }
        fmt::print("a client that never stops sending: {:.1f} MiB sent, then \"{}\"\n",
                   static_cast<double>(sent) / (1 << 20), endless.error);
        EXPECT_NE(endless.error, "");
    }
    clock.advance(1.9);
    server.poll();
    const size_t lingeredFor = held();
    clock.advance(0.2);
    server.poll();
    fmt::print("{} lingering connections: {} held 1.9 s after their answer, {} at 2.1 s\n", kLingering, lingeredFor,
               held());
    EXPECT_GE(lingeredFor, static_cast<size_t>(kLingering) - 2);
    EXPECT_EQ(held(), 0u);
}

// A download is read from its file a piece at a time as its link takes it: clients that take none of a large file
// cost the stand-in a piece each, and one that reads it gets every byte, from where its range begins.
TEST_F(StandinHttp, ADownloadComesFromItsFileAPieceAtATimeAsTheLinkTakesIt) {
    constexpr int kClients = 4;
    constexpr size_t kFileSize = 8 << 20;
    constexpr double kMostMiB = 2;
    const std::string patch = patchOf(kFileSize);
    const std::string path = servePatch(patch);

    std::list<TcpSocket> sockets;
    const double before = heapMiB();
    for (int client = 0; client < kClients; ++client) {
        connect(sockets).send("GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    }
    for (int round = 0; round < 20; ++round) {
        clock.advance(0.01);
        server.poll();
    }
    const double after = heapMiB();
    fmt::print("{} clients taking none of a {} MiB download: {:.1f} MiB before, {:.1f} MiB after\n", kClients,
               kFileSize >> 20, before, after);
    EXPECT_LT(after - before, kMostMiB);

    TcpSocket& reader = connect(sockets);
    reader.send("GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nRange: bytes=1000-\r\n\r\n");
    const std::vector<Answered> answers = answersIn(readToTheEnd(reader));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].statusLine, "HTTP/1.1 206 Partial Content");
    EXPECT_NE(answers[0].head.find(fmt::format("Content-Range: bytes 1000-{}/{}", kFileSize - 1, kFileSize)),
              std::string::npos);
    EXPECT_TRUE(answers[0].body == patch.substr(1000)) << answers[0].body.size() << " bytes came";

    // A handler that answers with a file held whole is told of.
    const ExpectedFaults faults;
    server.answerHttp("/whole", {.body = patch});
    connect(sockets).send("GET /whole HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    for (int round = 0; round < 10; ++round) server.poll();
    ASSERT_EQ(faults.texts.size(), 1u);
    EXPECT_TRUE(faults.mention("/whole was answered with 8388608 bytes held whole")) << faults.texts[0];
}

// A download asked for a range of its file is given that range, whichever of the three ways it is asked, and told why
// where none of it lies in the file; a range that does not read as one, or asks for more than one, or depends on a
// version of the file, is passed over for the whole file.
TEST_F(StandinHttp, ADownloadOfARangeIsGivenThatRangeOrTheWholeFile) {
    constexpr size_t kFileSize = 1000;
    const std::string patch = patchOf(kFileSize);
    const std::string path = servePatch(patch);
    struct Ranged {
        const char* range;
        int status;
        // The bytes given, first and how many, where they are.
        size_t first = 0;
        size_t length = 0;
    };
    const std::vector<Ranged> ranged{
        {"bytes=0-99", 206, 0, 100},
        {"bytes=-100", 206, 900, 100},
        {"bytes=900-", 206, 900, 100},
        {"bytes=950-4000", 206, 950, 50},
        {"bytes=-4000", 206, 0, kFileSize},
        {"bytes=10-999", 206, 10, 990},
        {"Bytes=1-1", 206, 1, 1},
        {"bytes=1000-", 416},
        {"bytes=-0", 416},
        {"bytes=0-99, 200-299", 200, 0, kFileSize},
        {"bytes=99-0", 200, 0, kFileSize},
        {"bytes=a-", 200, 0, kFileSize},
        {"bytes=--1", 200, 0, kFileSize},
        {"lines=0-9", 200, 0, kFileSize},
        {"bytes=18446744073709551616-", 200, 0, kFileSize},
    };
    for (const Ranged& each : ranged) {
        SCOPED_TRACE(each.range);
        std::list<TcpSocket> sockets;
        TcpSocket& socket = connect(sockets);
        socket.send(fmt::format("GET {} HTTP/1.1\r\nHost: 127.0.0.1\r\nRange: {}\r\nConnection: close\r\n\r\n", path,
                                each.range));
        const std::vector<Answered> answers = answersIn(readToTheEnd(socket, 1));
        ASSERT_EQ(answers.size(), 1u);
        fmt::print("{}: \"{}\", {} bytes\n", each.range, answers[0].statusLine, answers[0].body.size());
        EXPECT_TRUE(answers[0].statusLine.starts_with(fmt::format("HTTP/1.1 {} ", each.status)));
        const std::string given = each.status == 416 ? "" : patch.substr(each.first, each.length);
        EXPECT_TRUE(answers[0].body == given) << answers[0].body.size() << " bytes";
        const std::string told = each.status == 206   ? fmt::format("Content-Range: bytes {}-{}/{}\r\n", each.first,
                                                                    each.first + each.length - 1, kFileSize)
                                 : each.status == 416 ? fmt::format("Content-Range: bytes */{}\r\n", kFileSize)
                                                      : "";
        const std::string seen = told.empty() ? "Content-Range" : told;
        EXPECT_EQ(answers[0].head.find(seen) != std::string::npos, !told.empty()) << answers[0].head;
    }
}

// However many clients download at once, and however slowly they take their files, downloads keep to places of their
// own, the oldest giving way past them, so that a login finds room, whether its request comes whole or in two parts,
// beside them and beside as many clients whose requests are still coming as the calls have places; and neither the
// logins nor those clients take a download's place.
TEST_F(StandinHttp, DownloadsKeepToPlacesOfTheirOwnAndEveryCallFindsRoom) {
    constexpr int kDownloads = 150;
    constexpr int kComing = 128;
    constexpr size_t kDownloadsKept = 64;
    const RoomForFiles room(4 * (kDownloads + kComing) + 200);
    // Larger than what the system's buffers take of a connection, so that no download ends while it is not read.
    constexpr size_t kFileSize = 8 << 20;
    const std::string download =
        fmt::format("GET {} HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", servePatch(std::string(kFileSize, 'p')));
    const auto serve = [&](int rounds) {
        for (int round = 0; round < rounds; ++round) {
            clock.advance(0.001);
            server.poll();
        }
    };
    // Each download that the stand-in keeps holds its file open.
    const auto keptDownloads = [] {
        size_t open = 0;
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
            std::error_code unread;
            open += std::filesystem::read_symlink(entry.path(), unread).filename() == "patch.zip";
        }
        return open;
    };
    std::list<PlainClient> downloads;
    for (int n = 0; n < kDownloads; ++n) {
        downloads.emplace_back(server.httpPort(), 4096).send(download);
        serve(2);
    }
    const size_t kept = keptDownloads();
    // A login whose request comes whole, and one whose body comes a quarter of a second after its head: what each was
    // answered.
    const auto logIns = [&] {
        const std::string whole = logInAnswered() ? "HTTP/1.1 200 OK" : "not answered";
        PlainClient split(server.httpPort());
        const std::string form = loginForm();
        split.send(
            fmt::format("POST /auth HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                        "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n",
                        form.size()));
        serve(250);
        split.send(form);
        std::string answer;
        for (int round = 0; round < 100 && answer.find("61440") == std::string::npos && !split.receive(answer);
             ++round) {
            serve(1);
        }
        if (answer.find("61440") == std::string::npos) answer = split.error.empty() ? "not answered" : split.error;
        return std::pair{whole, answer.substr(0, answer.find('\r'))};
    };
    const std::pair<std::string, std::string> beside = logIns();
    std::list<PlainClient> coming;
    for (int n = 0; n < kComing; ++n) coming.emplace_back(server.httpPort()).send(kEndlessHead.substr(0, 8));
    serve(5);
    const std::pair<std::string, std::string> besideBoth = logIns();
    const size_t keptAfter = keptDownloads();
    // The oldest gave way: its client reads what was on its way, and the end.
    std::string oldest;
    for (int round = 0; round < 1000 && !downloads.front().receive(oldest); ++round) serve(1);
    const bool oldestEnded = downloads.front().ended() && oldest.size() < kFileSize;
    fmt::print(
        "{} downloads: {} kept, the oldest {}; a login \"{}\" and a split one \"{}\" beside them, and beside {} "
        "requests still coming too \"{}\" and \"{}\"; {} downloads kept after\n",
        kDownloads, kept, oldestEnded ? "ended" : "not ended", beside.first, beside.second, kComing, besideBoth.first,
        besideBoth.second, keptAfter);
    EXPECT_EQ(kept, kDownloadsKept);
    EXPECT_TRUE(oldestEnded);
    for (const std::string& answer : {beside.first, beside.second, besideBoth.first, besideBoth.second}) {
        EXPECT_EQ(answer, "HTTP/1.1 200 OK");
    }
    EXPECT_EQ(keptAfter, kDownloadsKept);
}

// Requests that a client sends one after the other without waiting for their answers are answered in their turn,
// whether they come together or each as the one before is answered, and the connection stays open for the next as
// long as a request may take to come: so that a pipelined request still on its way finds it open.
TEST_F(StandinHttp, PipelinedRequestsAreEachAnsweredInTheirTurn) {
    constexpr int kRequests = 20;
    std::vector<std::string> requests;
    const auto answerEach = [&] {
        for (int n = 0; n < kRequests; ++n) {
            server.answerHttp(fmt::format("/each/{}", n), {.body = fmt::format("answer {}", n)});
        }
    };
    for (int n = 0; n < kRequests; ++n) {
        requests.push_back(fmt::format("GET /each/{} HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", n));
    }
    for (const bool together : {true, false}) {
        SCOPED_TRACE(together ? "sent together" : "sent one at a time");
        answerEach();
        std::list<TcpSocket> sockets;
        TcpSocket& socket = connect(sockets);
        std::string bytes;
        const double start = clock.nowMs();
        for (const std::string& request : requests) {
            socket.send(request);
            if (together) continue;
            for (int round = 0; round < 5; ++round) server.poll();
            socket.receive(bytes);
        }
        bytes += readToTheEnd(socket);
        const std::vector<Answered> answers = answersIn(bytes);
        const double seconds = (clock.nowMs() - start) / 1000;
        fmt::print("{} requests {}: {} answered, the connection ended {:.1f} s later\n", kRequests,
                   together ? "sent at once" : "sent one at a time", answers.size(), seconds);
        ASSERT_EQ(answers.size(), static_cast<size_t>(kRequests));
        for (int n = 0; n < kRequests; ++n) {
            EXPECT_EQ(answers[static_cast<size_t>(n)].body, fmt::format("answer {}", n));
            EXPECT_EQ(answers[static_cast<size_t>(n)].head.find("Connection: close"), std::string::npos);
        }
        EXPECT_GE(seconds, 4.9);
    }
    // One that asks for the end is given it.
    answerEach();
    std::list<TcpSocket> sockets;
    TcpSocket& socket = connect(sockets);
    socket.send(requests[0] + "GET /each/1 HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    const std::vector<Answered> answers = answersIn(readToTheEnd(socket, 1));
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_NE(answers[1].head.find("Connection: close"), std::string::npos);
    EXPECT_EQ(socket.state(), TcpSocket::State::Closed);
}

// However much the HTTP port's clients send, a poll reads a bounded share of it, and the game's port beside it is
// served: a player's heartbeat is answered in the poll that it reaches, and no poll takes long.
TEST_F(StandinHttp, TheGamesPortIsServedWhateverTheHttpPortIsSent) {
    constexpr int kFlooders = 128;
    constexpr int kRounds = 40;
    constexpr double kLongestPollMs = 250;
    std::string oneByteChunks;
    for (int chunk = 0; chunk < 10000; ++chunk) oneByteChunks += "1\r\nx\r\n";
    server.player("ann");
    Wire ann(server, "ann");
    std::list<TcpSocket> flooders;
    for (int n = 0; n < kFlooders; ++n) {
        connect(flooders).send("POST /auth HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n");
    }
    double longestMs = 0;
    for (int round = 0; round < kRounds; ++round) {
        for (TcpSocket& flooder : flooders) {
            if (!flooder.hasUnsent()) flooder.send(oneByteChunks);
        }
        clock.advance(0.1);
        const auto start = std::chrono::steady_clock::now();
        ann.send(M_Auth::heartbeat, {});
        server.poll();
        longestMs = std::max(
            longestMs, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        const std::vector<Packet> came = ann.read();
        EXPECT_TRUE(std::ranges::any_of(came,
                                        [&](const Packet& packet) {
                                            return packet.messageId == M_Auth::heartbeat.id &&
                                                   packet.serial == ann.serial();
                                        }))
            << "the heartbeat of round " << round;
        if (HasFailure()) break;
    }
    fmt::print("{} connections flooding the HTTP port: the longest poll {:.0f} ms\n", kFlooders, longestMs);
    EXPECT_LT(longestMs, kLongestPollMs);
}

// More clients than there ever were threads to read requests, each sending its request's head a byte every 4 s and
// connecting again whenever it is closed: every login is answered meanwhile, the game's links too, and each of them is
// closed within a few seconds of connecting.
TEST_F(StandinHttp, ClientsSendingTheirRequestsSlowlyHoldUpNoOtherCall) {
    constexpr int kSlow = 24;
    constexpr int kSeconds = 40;
    struct Slow {
        std::list<TcpSocket> socket;
        double openedAt = 0;
        size_t sent = 0;
    };
    server.player("ann");
    Wire ann(server, "ann");
    std::vector<Slow> slow(kSlow);
    const auto open = [&](Slow& each, double now) {
        each.socket.clear();
        connect(each.socket);
        each.openedAt = now;
        each.sent = 0;
    };
    for (Slow& each : slow) open(each, 0);
    double longestOpen = 0;
    int closed = 0;
    for (int second = 1; second <= kSeconds; ++second) {
        clock.advance(1);
        for (Slow& each : slow) {
            TcpSocket& socket = each.socket.front();
            std::string bytes;
            if (socket.receive(bytes)) {
                if (second % 4 == 0) socket.send(kEndlessHead.substr(each.sent++ % kEndlessHead.size(), 1));
                continue;
            }
            ++closed;
            longestOpen = std::max(longestOpen, second - each.openedAt);
            open(each, second);
        }
        server.poll();
        if (second % 5 == 0) {
            EXPECT_TRUE(logInAnswered()) << "a login at " << second << " s";
            EXPECT_TRUE(ann.ask(M_Auth::heartbeat).has_value()) << "ann's link at " << second << " s";
        }
        if (HasFailure()) break;
    }
    fmt::print("{} slow connections closed, each within {:.0f} s\n", closed, longestOpen);
    EXPECT_GE(closed, kSlow);
    // Its deadline, and the polls of a second either side of it.
    EXPECT_LE(longestOpen, 7.0);
}

// On either of its ports, 1,100 clients that connect and never send a whole request, where a process has little more
// room for files than they and the stand-in's own take: the stand-in keeps no more of them than it bounds, and answers
// logins and new game links meanwhile.
TEST_F(StandinHttp, ManyConnectionsToAnyPortLeaveFilesForTheGamesLinks) {
    constexpr int kMany = 1100;
    // What the stand-in may open besides its listeners and what is open now, the clients' sockets apart: far fewer
    // than the connections.
    constexpr rlim_t kStandinsRoom = 400;
    // Its bounds of the connections on each port that have not sent a whole request, or not logged in.
    constexpr size_t kMostKept = 128;
    const std::vector<std::pair<const char*, int>> ports{{"HTTP", server.httpPort()}, {"game", server.gamePort()}};
    server.player("ann");
    for (const auto& [what, port] : ports) {
        SCOPED_TRACE(fmt::format("{} port", what));
        const RoomForFiles files(kMany + kStandinsRoom);
        Wire ann(server, "ann");
        std::list<TcpSocket> many;
        for (int opened = 0; opened < kMany; ++opened) {
            TcpSocket& socket = many.emplace_back();
            socket.connect("127.0.0.1", port, false);
            if (opened % 50 == 49) {
                clock.advance(0.01);
                server.poll();
                for (TcpSocket& each : many) {
                    if (each.state() == TcpSocket::State::Connected) each.send(kEndlessHead.substr(0, 8));
                }
            }
        }
        server.poll();
        EXPECT_TRUE(logInAnswered()) << "a login";
        EXPECT_TRUE(ann.ask(M_Auth::heartbeat).has_value()) << "ann's link";
        Wire bo(server, "bo");
        EXPECT_TRUE(bo.ask(M_Auth::heartbeat).has_value()) << "a new game link";
        size_t stillOpen = 0;
        for (TcpSocket& each : many) {
            std::string bytes;
            stillOpen += each.receive(bytes);
        }
        fmt::print("{} connections to the {} port, {} of them still open\n", kMany, what, stillOpen);
        EXPECT_LE(stillOpen, kMostKept);
    }
}

}  // namespace
}  // namespace cloudstep
