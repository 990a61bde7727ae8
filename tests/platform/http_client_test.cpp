#include "platform/http_client.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <optional>

namespace cloudstep {
namespace {

using testing::HasSubstr;

// Serves one canned answer over loopback, on the test's own thread.
struct Http : testing::Test {
    Http() {
        sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
        socklen_t length = sizeof address;
        bind(listener, reinterpret_cast<sockaddr*>(&address), length);
        listen(listener, 4);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/x";
    }
    ~Http() override { close(listener); }

    HttpResponse exchange(HttpRequest request, const std::string& answer) {
        std::optional<HttpResponse> response;
        client.send(std::move(request), owner.guard([&](const HttpResponse& result) { response = result; }));
        int peer = -1;
        for (; !response; usleep(1000)) {
            client.poll();
            if (peer < 0) peer = accept4(listener, nullptr, nullptr, SOCK_NONBLOCK);
            char bytes[1024];
            const ssize_t count = recv(peer, bytes, sizeof bytes, 0);
            if (count <= 0 || answer.empty()) continue;
            received.append(bytes, static_cast<size_t>(count));
            send(peer, answer.data(), answer.size(), MSG_NOSIGNAL);
            shutdown(peer, SHUT_WR);
        }
        close(peer);
        return *response;
    }

    int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    std::string url;
    std::string received;
    Owner owner;
    HttpClient client;
};

TEST_F(Http, PostsAForm) {
    const HttpResponse response =
        exchange({.url = url, .isPost = true, .body = formEncode({{"name", "仙 &"}, {"a", "1"}})},
                 "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "ok");
    EXPECT_THAT(received, HasSubstr("name=%E4%BB%99%20%26&a=1"));
}

TEST_F(Http, StreamsARangeButNoErrorPageAndTellsABrokenStream) {
    std::string streamed;
    HttpRequest request{.url = url, .headers = {{"Range", "bytes=2-9"}}};
    request.onChunk = owner.guard([&](std::string_view chunk, int) { streamed += chunk; });
    EXPECT_EQ(exchange(request, "HTTP/1.1 404 No\r\nConnection: close\r\n\r\nmissing").status, 404);
    EXPECT_EQ(exchange(request, "HTTP/1.1 206 Partial\r\nContent-Length: 8\r\n\r\nabcd").status, 0);
    EXPECT_EQ(streamed, "abcd");
    EXPECT_THAT(received, HasSubstr("Range: bytes=2-9"));
}

TEST_F(Http, ARequestIsOnItsWayByTheFirstPoll) {
    client.send({.url = url}, owner.guard([](const HttpResponse&) {}));
    client.poll();
    int peer = -1;
    char bytes[1024];
    for (int tries = 0; tries < 1000 && received.find("\r\n\r\n") == std::string::npos; ++tries, usleep(1000)) {
        if (peer < 0) peer = accept4(listener, nullptr, nullptr, SOCK_NONBLOCK);
        if (const ssize_t count = recv(peer, bytes, sizeof bytes, 0); count > 0) received.append(bytes, count);
    }
    close(peer);
    EXPECT_THAT(received, HasSubstr("GET /x HTTP/1.1"));
}

TEST_F(Http, FailsForOtherProtocolsOversizedBodiesAndSilence) {
    EXPECT_FALSE(exchange({.url = "file:///etc/hostname"}, "").ok());
    EXPECT_FALSE(exchange({.url = url, .maxBytes = 3}, "HTTP/1.1 200 OK\r\n\r\nabcd").ok());
    EXPECT_FALSE(exchange({.url = url, .timeout = 0.05}, "").ok());
    EXPECT_TRUE(client.isIdle());
}

}  // namespace
}  // namespace cloudstep
