// The stand-in's HTTP services. A feature adds a route with onHttp(); handlers run on the server's own thread.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace cloudstep::standin {

struct HttpCall {
    std::string path;
    std::map<std::string, std::string> fields;   // Of the query and the form.
    std::map<std::string, std::string> headers;  // By lower-case name.

    // Empty when it was not sent.
    std::string field(const std::string& name) const;
};

// Part of a file, by its full path, read as the link takes it: so that a download costs the server a piece of the
// file at a time, however large the file and however slowly the client reads.
struct HttpFilePart {
    std::string path;
    size_t from = 0;
    size_t length = 0;
};

struct HttpAnswer {
    int status = 200;
    std::string body;  // Sent as it is, also in answer to a range.
    std::string contentType = "application/json";
    std::map<std::string, std::string> headers;
    // Sent in place of the body. A file that no longer holds all of it ends the answer short.
    std::optional<HttpFilePart> filePart;
};

using HttpHandler = std::function<HttpAnswer(const HttpCall&)>;

// A path that ends in "/" also takes everything below it.
void onHttp(const std::string& path, HttpHandler handler);

// Listens on the loopback address, and serves its connections inside poll() without waiting for any: a request has
// a few seconds to come whole, and the connections are bounded in number, so that no client, however slow, holds up
// another's call or takes the files that the game's links need. What a poll does is bounded by what it reads, a share
// of each connection's bytes in turn, and what it holds by a request's bounds and a piece of an answer a connection,
// so that the game's port beside it is served however the clients of this one send and read.
class HttpServer {
public:
    // `beforeEachCall` runs as each call has come whole, before it waits for poll().
    explicit HttpServer(int port, std::function<void()> beforeEachCall = {});
    ~HttpServer();

    int port() const;
    // Answers the calls that have come whole, in the order of their paths and fields rather than of their coming,
    // which is the clients'.
    void poll();
    // Takes in what has come and sends what it can, and tells how many calls have come whole and wait for poll().
    size_t waitingCount();

    void route(const std::string& path, HttpHandler handler) { _routes[path] = std::move(handler); }
    // `what` is a path or the value of the field `method`.
    void answerOnce(const std::string& what, HttpAnswer answer) { _overrides.emplace(what, std::move(answer)); }
    std::vector<HttpCall> received(const std::string& what) const;

private:
    struct Front;

    HttpAnswer answerCall(const HttpCall& call);

    std::unique_ptr<Front> _front;
    std::map<std::string, HttpHandler> _routes;
    std::multimap<std::string, HttpAnswer> _overrides;
    std::vector<HttpCall> _received;
};

}  // namespace cloudstep::standin
