/*
 * Drives an HTTP client against a listener on loopback, with both ends worked in turn on one
 * thread, so the sockets must not block. A request is handed over with send, and its callback runs
 * from the client's poll. Between polls the test accepts, reads and answers as the peer. What the
 * peer has read gathers in one string for the whole test, so a check on it may cover several
 * exchanges.
 */
#include "platform/http_client.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <chrono>
#include <optional>

#include "platform/services.h"

namespace cloudstep {
namespace {

using testing::HasSubstr;

// Serves one canned answer over loopback, on the test's own thread.
struct Http : testing::Test {
    // Port 0 lets the system choose a free port. getsockname then reads it back into the address,
    // so the URL can only be built after bind.
    Http() {
        sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
        socklen_t length = sizeof address;
        bind(listener, reinterpret_cast<sockaddr*>(&address), length);
        listen(listener, 4);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/x";
    }
    ~Http() override { close(listener); }

    // Runs one request to its end and returns what the callback was given. An empty answer leaves
    // the peer silent, so only a refusal or a timeout of the client's own ends the loop. Where the
    // client never connects, as with a file URL, peer stays -1 and recv fails on each turn.
    HttpResponse exchange(HttpRequest request, const std::string& answer) {
        std::optional<HttpResponse> response;
        client.send(std::move(request), owner.guard([&](const HttpResponse& result) { response = result; }));
        int peer = -1;
        for (; !response; usleep(1000)) {
            client.poll();
            // An accepted socket does not inherit the listener's non-blocking mode on Linux, so it
            // is asked for again. Otherwise recv would hold up the client's polls.
            if (peer < 0) peer = accept4(listener, nullptr, nullptr, SOCK_NONBLOCK);
            char bytes[1024];
            const ssize_t count = recv(peer, bytes, sizeof bytes, 0);
            if (count <= 0 || answer.empty()) continue;
            received.append(bytes, static_cast<size_t>(count));
            send(peer, answer.data(), answer.size(), MSG_NOSIGNAL);
            // Closing the sending side marks the end of a body that came without a Content-Length,
            // and cuts short one that promised more.
            shutdown(peer, SHUT_WR);
        }
        close(peer);
        return *response;
    }

    int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    std::string url;
    std::string received;
    // Declared before the client, so it is destroyed after it.
    Owner owner;
    HttpClient client;
};

TEST_F(Http, PostsAForm) {
    const HttpResponse response =
        exchange({.url = url, .isPost = true, .body = formEncode({{"name", "仙 &"}, {"a", "1"}})},
                 "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "ok");
    // The character goes out as its three UTF-8 bytes, the space as %20 and the ampersand inside
    // the value as %26. Only the bare ampersand separates fields.
    EXPECT_THAT(received, HasSubstr("name=%E4%BB%99%20%26&a=1"));
}

TEST_F(Http, StreamsARangeButNoErrorPageAndTellsABrokenStream) {
    std::string streamed;
    HttpRequest request{.url = url, .headers = {{"Range", "bytes=2-9"}}};
    request.onChunk = owner.guard([&](std::string_view chunk, int) { streamed += chunk; });
    EXPECT_EQ(exchange(request, "HTTP/1.1 404 No\r\nConnection: close\r\n\r\nmissing").status, 404);
    // Eight bytes are promised and four arrive before the stream ends, so the status is 0 although
    // the answer began with 206. The four were already handed to onChunk, while the 404's body
    // never was.
    EXPECT_EQ(exchange(request, "HTTP/1.1 206 Partial\r\nContent-Length: 8\r\n\r\nabcd").status, 0);
    EXPECT_EQ(streamed, "abcd");
    EXPECT_THAT(received, HasSubstr("Range: bytes=2-9"));
}

TEST_F(Http, ARequestIsOnItsWayByTheFirstPoll) {
    client.send({.url = url}, owner.guard([](const HttpResponse&) {}));
    client.poll();
    int peer = -1;
    char bytes[1024];
    // Only the peer's side is worked here, so the whole request has to leave without a second
    // poll.
    for (int tries = 0; tries < 1000 && received.find("\r\n\r\n") == std::string::npos; ++tries, usleep(1000)) {
        if (peer < 0) peer = accept4(listener, nullptr, nullptr, SOCK_NONBLOCK);
        if (const ssize_t count = recv(peer, bytes, sizeof bytes, 0); count > 0) received.append(bytes, count);
    }
    close(peer);
    EXPECT_THAT(received, HasSubstr("GET /x HTTP/1.1"));
}

TEST_F(Http, WaitsForAnAnswerOnlyWhileATransferIsUnderWayAndLeavesItToThePoll) {
    const auto started = std::chrono::steady_clock::now();
    // With nothing under way the call must come back at once rather than use up its 2000 ms.
    EXPECT_FALSE(client.waitForAnswer(2000));
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(1000));

    bool answered = false;
    client.send({.url = url}, owner.guard([&](const HttpResponse&) { answered = true; }));
    int peer = -1;
    char bytes[1024];
    for (int tries = 0; tries < 1000 && received.find("\r\n\r\n") == std::string::npos; ++tries) {
        // No poll is made in this loop, so the waiting itself has to move the request along.
        EXPECT_FALSE(client.waitForAnswer(1));
        if (peer < 0) peer = accept4(listener, nullptr, nullptr, SOCK_NONBLOCK);
        if (const ssize_t count = recv(peer, bytes, sizeof bytes, 0); count > 0) received.append(bytes, count);
    }
    const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
    send(peer, answer.data(), answer.size(), MSG_NOSIGNAL);
    bool waited = false;
    for (int waits = 0; waits < 100 && !waited; ++waits) waited = client.waitForAnswer(100);
    close(peer);
    EXPECT_TRUE(waited);
    // The wait reports that the answer is in, but the callback is left to the next poll.
    EXPECT_FALSE(answered);
    client.poll();
    EXPECT_TRUE(answered);
    EXPECT_TRUE(client.isIdle());
}

TEST(HttpPolicy, PlainHttpGoesOnlyToTheLoopbackHostOrAHostAllowedByName) {
    Services scope;
    for (const char* allowed : {"http://127.0.0.1:8080/auth", "http://LOCALHOST/x", "http://[::1]:80/",
                                "https://a.example/", "a.example/auth"}) {
        EXPECT_EQ(refusalOf(allowed), "") << allowed;
    }
    for (const char* refused : {"http://a.example/auth", "http://127.0.0.2:8080/", "http://10.0.0.1/",
                                "ftp://a.example/", "file:///etc/hostname"}) {
        EXPECT_NE(refusalOf(refused), "") << refused;
    }
    scope.provide<PlainHttpHosts>(PlainHttpHosts{{"a.example", "127.0.0.2"}});
    // The case of a host's name does not matter, and allowing one host leaves others refused.
    EXPECT_EQ(refusalOf("http://A.example/auth"), "");
    EXPECT_NE(refusalOf("http://b.example/auth"), "");
}

TEST_F(Http, RefusesPlainHttpToAnotherHostWithoutSendingIt) {
    // The listener is bound to 127.0.0.1, so 127.0.0.2 is another host to the client, and not reached.
    const std::string other = std::string(url).replace(url.find("127.0.0.1"), 9, "127.0.0.2");
    std::optional<HttpResponse> response;
    client.send({.url = other}, owner.guard([&](const HttpResponse& result) { response = result; }));
    for (int frame = 0; frame < 100 && !response; ++frame, usleep(1000)) client.poll();
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, 0);
    EXPECT_THAT(response->error, HasSubstr("plain HTTP to 127.0.0.2 is refused"));
    EXPECT_TRUE(client.isIdle());
}

TEST_F(Http, FailsForOtherProtocolsOversizedBodiesAndSilence) {
    EXPECT_FALSE(exchange({.url = "file:///etc/hostname"}, "").ok());
    // No length is announced, so the limit can only be noticed while the body arrives: its fourth
    // byte passes the three allowed.
    const HttpResponse oversized = exchange({.url = url, .maxBytes = 3}, "HTTP/1.1 200 OK\r\n\r\nabcd");
    EXPECT_FALSE(oversized.ok());
    EXPECT_THAT(oversized.error, HasSubstr("longer than 3 bytes"));
    EXPECT_FALSE(exchange({.url = url, .timeout = 0.05}, "").ok());
    EXPECT_TRUE(client.isIdle());
}

}  // namespace
}  // namespace cloudstep
